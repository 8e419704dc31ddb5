#pragma once

#include <VYXI2DDetail.h>

#include <span>

VYX_DECLARE_INTERFACE(VYXI2DDitto);

/// A placed instance of a detail. It has its detail's late type, but is no sketch.
class VYXI2DDitto : public VYXBaseUnknown {
  VYX_INTERFACE(VYXI2DDitto)
 public:
  /// Hands the detail out with a reference for the caller; E_FAIL when the ditto has lost it.
  virtual HRESULT GetDetail(const IID& iid, void** detail) const = 0;
  /// What takes the detail's coordinates to the sketch's: the linear part row by row, then the translation.
  virtual HRESULT GetMatrix(std::span<double, 6> coefficients) const = 0;
  virtual HRESULT SetMatrix(std::span<const double, 6> coefficients) = 0;
};

// Preconditions for the bindings on a type that details and their dittos share.

VYX_EXPORT int VYXIsDitto(IUnknown* object);
VYX_EXPORT int VYXIsNoDitto(IUnknown* object);

VYX_DECLARE_INTERFACE(VYXISktEventsHolder);

/// Lets a change in several steps keep a ditto from announcing each of them. Holding is a flag, not a count.
class VYXISktEventsHolder : public VYXBaseUnknown {
  VYX_INTERFACE(VYXISktEventsHolder)
 public:
  virtual void HoldEvents() = 0;
  virtual void ResumeEvents() = 0;
  /// S_OK or S_FALSE.
  virtual HRESULT IsHolding() const = 0;
};
