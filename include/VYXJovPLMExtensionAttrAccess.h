#pragma once

#include <VYXWMMPExtendable.h>

#include <memory>

/// Reads and writes the attributes of a drafting extension, with the results of VYXWMMPAttributeMgr.
class VYX_TAVREL_EXPORT VYXJovPLMExtensionAttrAccess {
 public:
  /// E_ACCESSDENIED, and no accessor, when the representation has no drafting extension.
  static HRESULT CreatePLMExtensionAttrAccessor(VYXIPsiRepresentationReference* representation,
                                                std::unique_ptr<VYXJovPLMExtensionAttrAccess>& accessor);

  HRESULT GetString(const VYXString& name, VYXUnicodeString& value) const;
  HRESULT SetString(const VYXString& name, const VYXUnicodeString& value);
  HRESULT GetDate(const VYXString& name, VYXTime& value) const;
  HRESULT SetDate(const VYXString& name, const VYXTime& value);
  HRESULT IsValuated(const VYXString& name) const;
  HRESULT Unset(const VYXString& name);

 private:
  explicit VYXJovPLMExtensionAttrAccess(const VYXBaseUnknown_var& extension);

  VYXWMMPAttributeMgr attributes_;
};
