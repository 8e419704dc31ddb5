#pragma once

#include <VYXUnicodeString.h>

/// A named form in which objects are cut, copied and pasted. A format is registered for as long as it lives.
class VYX_EXPORT VYXFormat {
 public:
  explicit VYXFormat(VYXUnicodeString name);
  VYXFormat(const VYXFormat&) = delete;
  VYXFormat& operator=(const VYXFormat&) = delete;
  ~VYXFormat();

  /// The oldest format of that name, or null.
  static const VYXFormat* GetRegisteredFormat(std::string_view name);

  const VYXUnicodeString& GetName() const { return name_; }

 private:
  VYXUnicodeString name_;
};

/// Gives the containers of that late type, and of those derived from it, a native format of the same name for the
/// rest of the process. Binding it again changes nothing.
VYX_EXPORT void SpecBindNativeFormat(std::string_view containerType);
