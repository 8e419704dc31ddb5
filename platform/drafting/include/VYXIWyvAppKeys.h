#pragma once

#include <VYXIHuxParm.h>
#include <VYXIType.h>
#include <VYXPathElement.h>

VYX_DECLARE_INTERFACE(VYXIWyvAppKey);

/// Names a computed attribute of an object, such as the number that a title block shows for its sheet.
class VYXIWyvAppKey : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIWyvAppKey)
 public:
  virtual HRESULT GetAttributeInfos(VYXAttributeInfos& description) const = 0;
  /// The path of the object that the key is evaluated on; E_FAIL while it has none.
  virtual HRESULT GetPath(VYXPathElement& path) const = 0;
  virtual void SetPath(const VYXPathElement& path) = 0;
};

VYX_DECLARE_INTERFACE(VYXIWyvAppSpecialKey);

/// A key that stands for no attribute of the knowledge type.
class VYXIWyvAppSpecialKey : public VYXIWyvAppKey {
  VYX_DERIVED_INTERFACE(VYXIWyvAppSpecialKey, VYXIWyvAppKey)
};

class VYX_EXPORT VYXWyvAppKeyFactory {
 public:
  /// Null without a type or a name.
  static VYXIWyvAppSpecialKey_var CreateAppSpecialKey(const VYXIType_var& type, const VYXAttributeInfos& description);
};

VYX_DECLARE_INTERFACE(VYXIWyvAppKeys);

/// The application keys that an object offers.
class VYXIWyvAppKeys : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIWyvAppKeys)
 public:
  /// The object's knowledge type.
  virtual HRESULT GetType(VYXIType_var& type) = 0;
  /// Appends the keys, each with the object's path.
  virtual HRESULT GetListOfKey(std::vector<VYXIWyvAppKey_var>& keys) = 0;
  virtual HRESULT GetValue(const VYXIWyvAppKey_var& key, VYXIValue_var& value) = 0;
};

/// Base of the keys of a feature that answers VYXIInstance.
class VYX_EXPORT VYXWyvAppKeysFeatureAdapter : public VYXIWyvAppKeys {
 public:
  HRESULT GetType(VYXIType_var& type) override;
  HRESULT GetListOfKey(std::vector<VYXIWyvAppKey_var>& keys) override;
  HRESULT GetValue(const VYXIWyvAppKey_var& key, VYXIValue_var& value) override { return GetAppKeyValue(key, value); }

 protected:
  virtual HRESULT GetAppKeyValue(const VYXIWyvAppKey_var& key, VYXIValue_var& value) = 0;
  virtual HRESULT GetAppKeyList(std::vector<VYXIWyvAppKey_var>& keys) = 0;
};
