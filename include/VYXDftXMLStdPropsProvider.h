#pragma once

#include <VYXIDftStdPropsManager.h>

/// Provides the set of a property file. A document that holds the set already reads it again; if that fails, it keeps
/// what it had.
class VYX_TAVREL_EXPORT VYXDftXMLStdPropsProvider : public VYXDftStdPropsProvider {
 public:
  /// Works once. E_FAIL, and it may be tried again, when the type has no file of that name.
  HRESULT InitializeStdPropsProvider(const VYXUnicodeString& type, const VYXUnicodeString& name);

  HRESULT GetStdPropsCharacteristics(DftStdPropsDescr& description) const override;
  HRESULT WriteStandardManager(VYXBaseUnknown* document) const override;

 private:
  std::optional<DftStdPropsDescr> set_;
};
