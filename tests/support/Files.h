#pragma once

#include <VYXFormatText.h>
#include <expat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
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

/// A document file without its project flags, which are not part of the model.
inline std::string WithoutFlags(const std::string& content) {
  std::string model;
  for (std::size_t line = 0, end = 0; line < content.size(); line = end) {
    end = std::min(content.find('\n', line), content.size() - 1) + 1;
    if (content.compare(line, 6, "<flag ") != 0) model.append(content, line, end - line);
  }
  return model;
}

/// The message of a conforming XML parser that refuses the content; empty when it is well-formed XML.
inline std::string XmlFault(const std::string& content) {
  const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr), XML_ParserFree);
  if (XML_Parse(parser.get(), content.data(), static_cast<int>(content.size()), XML_TRUE) == XML_STATUS_OK) return "";
  return VYXFormatText("%s at byte %d", XML_ErrorString(XML_GetErrorCode(parser.get())),
                       XML_GetCurrentByteIndex(parser.get()));
}
