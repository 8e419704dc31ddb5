#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

/// A path as the platform takes it, in UTF-8.
inline std::string Utf8(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

/// A path that the platform takes, as the system's library takes it.
inline std::filesystem::path PathOf(const std::string& utf8) { return std::u8string(utf8.begin(), utf8.end()); }

inline std::string ReadFile(const std::string& path) {
  return (std::ostringstream() << std::ifstream(PathOf(path), std::ios::binary).rdbuf()).str();
}

inline void WriteFile(const std::string& path, const std::string& content) {
  std::ofstream(PathOf(path), std::ios::binary) << content;
}

/// The text with the first occurrence of a part replaced; throws when there is none.
inline std::string Replaced(std::string text, const std::string& part, const std::string& replacement) {
  return text.replace(text.find(part), part.size(), replacement);
}
