#pragma once

#include <VYXUnicodeString.h>

/// A catalog of messages: the file "<name>.messages" of the catalog folder, with one `key = text` a line.
/// In a text, "/p1", "/p2", ... stand for the parameters and "\n" for a line break.
class VYX_EXPORT VYXMsgCatalog {
 public:
  /// Says where the catalogs lie, and forgets those read so far.
  static void SetFolder(const std::string& folder);

  /// The message of a key, or the default text when the catalog or the key is missing.
  static VYXUnicodeString BuildMessage(std::string_view catalog, std::string_view key,
                                       const VYXListValVYXUnicodeString& parameters = {},
                                       const VYXUnicodeString& defaultText = {});

  /// Chooses the catalog that this object reads; answers whether it exists.
  bool LoadMsgCatalog(std::string_view catalog);
  /// The message of a key, without parameters; empty when there is none.
  VYXUnicodeString GetMessage(std::string_view key) const { return BuildMessage(catalog_, key); }

 private:
  std::string catalog_;
};
