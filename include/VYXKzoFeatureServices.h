#pragma once

#include <VYXISpecAttribute.h>

/// Tells where its father holds a feature. Both operations answer E_FAIL for an object without father.
class VYX_TAVREL_EXPORT VYXKzoFeatureServices {
 public:
  /// Hands out the father's attribute with a reference for the caller.
  static HRESULT GetFatherAttribute(VYXBaseUnknown* object, VYXISpecAttribute** attribute);
  /// S_OK when it is the attribute of that name, S_FALSE when it is another.
  static HRESULT IsObjectInAttribute(VYXBaseUnknown* object, const VYXUnicodeString& name);
};
