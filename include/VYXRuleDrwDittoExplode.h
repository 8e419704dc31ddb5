#pragma once

#include <VYXCheckRule.h>

/// Checks that no component of a feature depends on a reference that is lost or lies in another document, and frees
/// those that do. The feature itself is not checked. Derive from it to give the checker such a rule.
class VYX_TAVREL_EXPORT VYXRuleDrwDittoExplode : public VYXCheckRule {
 public:
  /// E_FAIL, with a line in the report for each component that fails; S_OK otherwise, also when nothing was checked.
  HRESULT CheckObject(VYXBaseUnknown* object, VYXBaseUnknown* context) override;

  /// S_FALSE when a component fails.
  static HRESULT CheckObjectInView(VYXBaseUnknown* object);
  /// Appends a line to the report for each repaired component. A repair that fails is only logged.
  static HRESULT CleanObject(IUnknown* object, VYXUnicodeString& report);
  static HRESULT CleanObjectInView(VYXBaseUnknown* object);

 protected:
  VYXRuleDrwDittoExplode() = default;
  ~VYXRuleDrwDittoExplode() override = default;

  /// S_FALSE to leave the object unchecked.
  virtual HRESULT PreCheckObject(VYXBaseUnknown* object, VYXBaseUnknown* context) = 0;
};
