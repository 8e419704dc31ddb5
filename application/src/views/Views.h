#pragma once

// What the application's view extensions share.

#include <VYXI2DDitto.h>
#include <VYXIDftViewMakeUp.h>
#include <VYXXebSUHandler.h>

#include "views/ViewKeys.h"

/// Makes a class the code extension through which every kind of view answers an interface. A ditto has the late type of
/// its detail, but is no view.
#define EXTEND_EVERY_VIEW(Interface, Class) \
  VYX_CODE_EXTENSION(Class, "DrwViewBase"); \
  VYX_BIND_BOA_IF(Interface, Class, VYXIsNoDitto)

/// The feature that an extension extends.
inline VYXISpecObject_var FeatureOf(const VYXBaseUnknown* extension) { return extension; }

/// The make-up that places a view, or null.
VYXISpecObject_var MakeUpFeatureOf(const VYXBaseUnknown* view);

/// False for what is no view.
bool IsViewLocked(const VYXBaseUnknown* view);

/// A new feature of the drafting catalog in a container, or null.
inline VYXISpecObject_var NewDraftingFeature(const char* startUp, const VYXIContainer_var& container) {
  VYXISpecObject_var feature;
  VYXXebSUHandler(startUp, kVYXDraftCatalog).Instantiate(feature, container);
  return feature;
}

/// The value of a parameter, which may be null.
inline std::optional<double> RealOf(const VYXIHuxParm_var& parameter) {
  return parameter && parameter->Value() ? std::optional(parameter->AsReal()) : std::nullopt;
}

/// Tells the views that observe this one that the place of its fold lines changed.
void NotifyLinkObservers(const VYXISpecObject_var& view);
