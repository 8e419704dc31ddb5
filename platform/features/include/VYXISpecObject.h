#pragma once

#include <VYXIContainer.h>
#include <VYXISpecAttrAccess.h>

VYX_DECLARE_INTERFACE(VYXISpecObject);

/// A feature: a typed, named set of attributes in a container. Its late type is the name of its start-up.
///
/// A deleted feature has no container, father, reference or attribute.
class VYXISpecObject : public VYXISpecAttrAccess {
  VYX_DERIVED_INTERFACE(VYXISpecObject, VYXISpecAttrAccess)
 public:
  /// For a feature that was given no name, its type and its number in the document.
  virtual VYXUnicodeString GetName() const = 0;
  virtual HRESULT SetName(const VYXUnicodeString& name) = 0;
  virtual const char* GetType() const = 0;

  virtual VYXIContainer_var GetFeatContainer() const = 0;
  /// The feature that holds this one as a component, if any.
  virtual VYXISpecObject_var GetFather() const = 0;
  /// The feature that this one is an instance of: its start-up, or another feature.
  virtual VYXISpecObject_var GetReference() const = 0;
  virtual VYXISpecObject_var GetStartUp() const = 0;

  /// A new instance of this feature in the container, or null. It copies nothing, but gets instances of its own of
  /// the components in the lists that the start-up names for that.
  virtual VYXISpecObject_var Instantiate(const VYXIContainer_var& container, const VYXUnicodeString& name = {}) = 0;

  /// Adds an attribute without value and gives its key; null when the feature has one of that name or is deleted, or
  /// when one of its instances, in any document, added one of that name and another kind.
  virtual VYXAttrKey AddAttribute(std::string_view name, VYXAttrKind kind,
                                  VYXAttrKind itemKind = VYXAttrKind::None) = 0;
  /// The attribute of that name, which is added first when it is missing.
  VYXAttrKey EnsureAttribute(std::string_view name, VYXAttrKind kind, VYXAttrKind itemKind = VYXAttrKind::None) {
    const VYXAttrKey key = GetAttrKey(name);
    return key != nullptr ? key : AddAttribute(name, kind, itemKind);
  }

  // These go to the feature's VYXISpecBehavior.

  /// Removes a component, if the feature's rules allow: the component answers IsNull() when it went.
  virtual void Remove(const VYXBaseUnknown_var& child, int onClose = 0) = 0;
  virtual int Update() = 0;
  virtual bool IsUpToDate() const = 0;
};
