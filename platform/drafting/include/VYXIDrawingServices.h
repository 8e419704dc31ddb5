#pragma once

#include <VYXUnicodeString.h>

class VYXDrwCoordConverter;

VYX_DECLARE_INTERFACE(VYXIDrawingServices);

/// A drawing answers it, and so does its container.
class VYXIDrawingServices : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDrawingServices)
 public:
  /// The name of the drafting standard; empty when there is none.
  virtual VYXUnicodeString GetStandardName() = 0;
  /// Keeps a copy of the active view's converter for this session.
  virtual void SetActiveViewConverter(const VYXDrwCoordConverter* converter) = 0;
  /// That copy, valid until the next one comes, or null.
  virtual VYXDrwCoordConverter* GetActiveViewConverter() = 0;
};
