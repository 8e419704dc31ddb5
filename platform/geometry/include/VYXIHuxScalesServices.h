#pragma once

#include <VYXGeoFactory.h>

/// The design range of a model, as the knowledge services name it.
enum class VYXHuxScale { Small = 0, Normal = 1, Large = 2 };

VYX_DECLARE_INTERFACE(VYXIHuxScalesServices);

class VYXIHuxScalesServices : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIHuxScalesServices)
 public:
  /// The attribute "V_scale" of the object's PLM component: "Small", "Large", or "Normal", which is the default.
  /// E_FAIL outside PLM, and for any other text.
  virtual HRESULT GetScale(IUnknown* object, VYXHuxScale& scale) const = 0;
};

class VYX_EXPORT VYXGlobalFunctions2 {
 public:
  /// Null without a session.
  static VYXIHuxScalesServices_var GetScalesServices();
};

class VYX_EXPORT VYXWyvScaleServices {
 public:
  static HRESULT GetWTNScaleFromHUX(VYXHuxScale scale, VYXWTNScaleCategory& category);
};
