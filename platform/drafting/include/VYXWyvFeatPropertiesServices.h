#pragma once

#include <VYXList.h>
#include <VYXUnicodeString.h>

/// The named lists of components of a feature. Both operations answer E_FAIL for an owner that is no feature.
class VYX_EXPORT VYXWyvFeatPropertiesServices {
 public:
  /// Appends a feature that has no father; the list is added first when the owner lacks it.
  static HRESULT AddFeature(IUnknown* owner, const VYXUnicodeString& list, IUnknown* feature);
  /// Appends what the list holds, if the owner has it.
  static HRESULT GetFeatureList(IUnknown* owner, const VYXUnicodeString& list, VYXListValVYXBaseUnknown_var& features);
};
