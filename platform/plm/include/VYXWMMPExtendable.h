#pragma once

// The extensions of PLM objects: typed sets of further attributes.

#include <VYXIPLMComponent.h>

#include <chrono>

using VYXTime = std::chrono::sys_seconds;

VYX_DECLARE_INTERFACE(VYXWMMPExtendable);

/// Every component answers it.
class VYXWMMPExtendable : public VYXBaseUnknown {
  VYX_INTERFACE(VYXWMMPExtendable)
 public:
  /// Null when the object has no extension of that type.
  virtual VYXBaseUnknown_var GetExtension(const VYXIAdpType_var& type) const = 0;
};

VYX_DECLARE_INTERFACE(VYXIPLMClientCoreExtendable);

/// Marks the objects that may be given extensions: every component.
class VYXIPLMClientCoreExtendable : public VYXWMMPExtendable {
  VYX_DERIVED_INTERFACE(VYXIPLMClientCoreExtendable, VYXWMMPExtendable)
};

class VYX_EXPORT VYXPLMTypeProtectedServices {
 public:
  /// Null when no type of extension has that name.
  static VYXIAdpType_var GetAdpExtType(const VYXUnicodeString& name);
};

class VYX_EXPORT VYXHuxPLMNavPublicServices {
 public:
  /// A type of objects or of extensions; E_FAIL and null when none has that name.
  static HRESULT RetrieveKnowledgeType(const VYXUnicodeString& name, VYXIAdpType_var& type);
};

class VYX_EXPORT VYXHuxPLMNavServices {
 public:
  static bool DoesObjectSupportsType(const VYXIAdpPLMIdentificator_var& id, const VYXIAdpType_var& type);
};

class VYX_EXPORT VYXHuxPLMCoreServices {
 public:
  /// Null when the type is no type of extension, or the object has such an extension.
  static VYXBaseUnknown_var CreateExtensionFromType(const VYXIPLMClientCoreExtendable_var& object,
                                                    const VYXIAdpType_var& type);
};

/// Reads and writes one set of attributes of an extension. E_INVALIDARG when the extension has no such set; a getter
/// answers E_FAIL for an attribute that has no value of that kind.
class VYX_EXPORT VYXWMMPAttributeMgr {
 public:
  VYXWMMPAttributeMgr(const VYXBaseUnknown_var& extension, const VYXUnicodeString& attributeSet);

  HRESULT GetString(const VYXString& name, VYXUnicodeString& value) const;
  HRESULT SetString(const VYXString& name, const VYXUnicodeString& value);
  HRESULT GetDate(const VYXString& name, VYXTime& value) const;
  HRESULT SetDate(const VYXString& name, const VYXTime& value);
  /// S_OK or S_FALSE.
  HRESULT IsValuated(const VYXString& name) const;
  HRESULT Unset(const VYXString& name);

 private:
  VYXBaseUnknown_var extension_;  ///< Null when it has no such set.
};
