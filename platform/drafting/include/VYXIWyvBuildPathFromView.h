#pragma once

#include <VYXPathElement.h>

VYX_DECLARE_INTERFACE(VYXIWyvBuildPathFromView);

class VYXIWyvBuildPathFromView : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIWyvBuildPathFromView)
 public:
  /// Fills an empty path with the objects under which this one is displayed, and with this one. Any other path is left
  /// as it is.
  virtual HRESULT BuildPath(VYXPathElement& path) = 0;
};

VYX_DECLARE_INTERFACE(VYXIWyvPosition2D);

/// An object that displays a drawing's content at a scale of its own.
class VYXIWyvPosition2D : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIWyvPosition2D)
 public:
  virtual HRESULT GetScale(double& scale) const = 0;
};
