#pragma once

// What keeps instances in step with their references, and what frees them.

#include <VYXISpecObject.h>

VYX_DECLARE_INTERFACE(VYXIPermanentInstance);

/// Marks an instance that is nothing without its reference, and is therefore never re-plugged on its start-up.
class VYXIPermanentInstance : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIPermanentInstance)
};

VYX_DECLARE_INTERFACE(VYXIEarlySpec);

/// Marks a feature whose type is defined by code rather than by a catalog.
class VYXIEarlySpec : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIEarlySpec)
};

/// The late type of a placeholder for a feature whose reference is lost.
inline constexpr const char* kVYXBrokenFeatureType = "VYXSpecObject_Broken";

class VYX_EXPORT VYXSpecDUAServices {
 public:
  /// The feature's reference; null for a start-up, a deleted feature and a placeholder.
  static VYXISpecObject_var GetReference(const VYXISpecObject_var& feature);
  /// The farthest reference that the feature can be plugged on: its start-up, or the reference of a permanent instance.
  static VYXISpecObject_var GetFarthestReference(const VYXISpecObject_var& feature);
};

/// Which reference a re-plug frees a feature from.
enum class VYXReplugFrom { OtherDocument = 0, AnyReference = 1 };

/// Makes an instance a feature of its start-up, with the values that it had. S_OK when it did, or with `checkOnly`
/// would; S_FALSE when the feature has no such reference; E_FAIL for a permanent instance that has one, or, with the
/// feature as it was, when it cannot take over a value.
VYX_EXPORT HRESULT VYXXebReplugToStartUp(const VYXISpecObject_var& feature, VYXReplugFrom from, bool checkOnly = false);

/// Gives an instance its own instance of each component that it should have one of. Components that stem from a former
/// reference stay, and are freed from it.
VYX_EXPORT HRESULT VYXSpecSmartSynchro(const VYXISpecObject_var& instance);
/// Does so for every instance in the feature's document. For those in other documents, the session's reference-link
/// listeners are told instead.
VYX_EXPORT HRESULT VYXSpecSmartSynchroAllInstances(const VYXISpecObject_var& reference);

/// Moves a component to the end of another list of its father. E_FAIL when it is not in the first list.
VYX_EXPORT HRESULT VYXSpecMoveComponent(const VYXISpecObject_var& component, std::string_view from,
                                        std::string_view to);
