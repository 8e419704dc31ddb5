#pragma once

#include <VYXISpecObject.h>

/// Services of the feature modeler that are no operation of one feature.
class VYX_EXPORT VYXSpecObjServices {
 public:
  /// The direct instances of a feature, oldest first. A start-up lists none.
  static VYXListValVYXISpecObject_var ListInstances(const VYXISpecObject_var& feature);
  /// Makes the feature an instance of another of the same start-up, or of that start-up. It keeps its own values and
  /// reads the others through from then on. E_FAIL for another type, when the feature would be its own reference, or
  /// when it or one of its instances has an attribute that the reference's chain names with another kind.
  static HRESULT PlugInstanceToReference(const VYXISpecObject_var& instance, const VYXISpecObject_var& reference);
  /// The same, but the feature keeps the values that it read through its former reference.
  static HRESULT ChangeReference(const VYXISpecObject_var& instance, const VYXISpecObject_var& reference);

  /// The attribute of its father that holds the feature, or null.
  static VYXAttrKey GetOwningAttribute(const VYXISpecObject_var& feature);

  /// Deletes features together. All are marked first, so that each father's CanRemove knows what else will go; those
  /// that it refuses stay, and then the result is S_FALSE.
  static HRESULT RemoveAll(const VYXListValVYXISpecObject_var& features);
  /// Whether a running RemoveAll has marked the feature.
  static bool WillBeRemoved(const VYXISpecObject_var& feature);
  /// Whether the feature's document is being closed.
  static bool IsUnderRemoveForCloseContext(const VYXISpecObject_var& feature);
};

/// S_OK for a start-up of a catalog, E_FAIL for anything else.
VYX_EXPORT HRESULT VYXSpecIsAStartUp(const IUnknown* object);
VYX_EXPORT int GetNumberOfInstances(const VYXISpecObject_var& feature);
/// The feature's number in its document, which grows with each creation and survives saving; 0 for no feature.
VYX_EXPORT unsigned VYXGetUniqueIdentifier(const VYXISpecObject_var& feature);
