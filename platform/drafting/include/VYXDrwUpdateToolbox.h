#pragma once

#include <VYXISpecObject.h>

/// Says what the update of a feature depends on: its components, and the features that were added here.
class VYX_EXPORT VYXDrwUpdateToolbox {
 public:
  /// Nothing is stored for a component, or for an input that is known already. E_FAIL unless both are living features.
  static HRESULT AddDependency(IUnknown* dependent, IUnknown* input);
  static bool DependsOn(IUnknown* dependent, IUnknown* input);
};
