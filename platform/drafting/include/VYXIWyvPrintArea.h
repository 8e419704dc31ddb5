#pragma once

#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(VYXIWyvPrintArea);

/// The part of a sheet that is printed while the area is active: four numbers, x, y, width and height.
class VYXIWyvPrintArea : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIWyvPrintArea)
 public:
  /// E_FAIL when none was set.
  virtual HRESULT GetArea(double* area) = 0;
  virtual HRESULT SetArea(const double* area) = 0;
  virtual bool IsActive() = 0;
  virtual HRESULT SetActive(bool active) = 0;
};
