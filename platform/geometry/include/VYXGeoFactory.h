#pragma once

#include <VYXHandle.h>

/// The size of the things that a geometry container models.
enum class VYXWTNScaleCategory { Small = -1, Normal = 0, Large = 1 };

/// The tolerances of a geometry container.
struct VYXTolerance {
  double factor = 1.0;  ///< Of its lengths to those of a model of normal size.
  int errorMark = 0;    ///< Positive when the stored category is none; the factor is then the normal one.
};

/// Logs that a tolerance object with an error mark is in use.
VYX_EXPORT void VYXToleranceError(const VYXTolerance& tolerance);

VYX_DECLARE_INTERFACE(VYXIWTNContainer);

/// A container of late type "WTNGeom" answers it.
class VYXIWTNContainer : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIWTNContainer)
 public:
  virtual VYXTolerance GetToleranceObject() const = 0;
};

VYX_DECLARE_INTERFACE(VYXGeoFactory);

class VYXGeoFactory : public VYXIWTNContainer {
  VYX_DERIVED_INTERFACE(VYXGeoFactory, VYXIWTNContainer)
 public:
  virtual VYXWTNScaleCategory GetScaleCategory() const = 0;
};

VYX_DECLARE_INTERFACE(VYXGeoFactoryProtected);

/// What only the creator of a geometry container may do to it.
class VYXGeoFactoryProtected : public VYXGeoFactory {
  VYX_DERIVED_INTERFACE(VYXGeoFactoryProtected, VYXGeoFactory)
 public:
  static VYXGeoFactoryProtected_var GetFactoryProtectedInterface(const VYXGeoFactory_var& factory) { return factory; }

  virtual void SetScaleCategory(VYXWTNScaleCategory category) = 0;
};

VYX_DECLARE_INTERFACE(VYXIWTNObject);

/// Marks an object of the geometric modeler.
class VYXIWTNObject : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIWTNObject)
};
