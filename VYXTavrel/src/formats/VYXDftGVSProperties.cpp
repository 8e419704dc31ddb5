/*
 * Gives a property set the behaviour of a view style: it lists, attaches and detaches components,
 * and synchronizes a component with the style. The class keeps no data of its own; it reaches the
 * set through another interface of the same object and stores the stamp on the component.
 */
#include <VYXIDftGVSManager.h>
#include <VYXIDftGVSOverloadOwner.h>
#include <VYXIDftStdProperties.h>
#include <VYXISpecObject.h>

/// Makes a set of the type "generativeparameters" a view style, and is that type's plug-in.
class VYXDftGVSProperties final : public VYXBaseUnknown {
  VYX_CLASS(VYXDftGVSProperties, VYXBaseUnknown)
 public:
  VYXUnicodeString GetViewStyleName() {
    DftStdPropsDescr description;
    VYX_REQUIRE_OK(Set()->GetStdPropsDescr(description), {});
    return description.name;
  }

  VYXListValVYXBaseUnknown_var ListViewStyleComponents(VYXBaseUnknown* context) {
    return Set()->ListAssociatedComponents(context);
  }

  // Only a component that can carry a view style and says that it accepts one is attached.
  // Detaching asks neither question.
  HRESULT AssociateViewStyle(VYXBaseUnknown* component) {
    VYX_REQUIRE_POINTER(component);
    const VYXIDftComponentWithGVS_var styled(component);
    VYX_REQUIRE_HANDLE(styled);
    VYX_REQUIRE(styled->AcceptsViewStyle());
    return Set()->AssociateComponent(component);
  }

  HRESULT DissociateViewStyle(VYXBaseUnknown* component) {
    VYX_REQUIRE_POINTER(component);
    return Set()->DissociateComponent(component);
  }

  void SynchronizeComponent(VYXBaseUnknown* component) {
    VYX_REQUIRE_POINTER(component, void());
    const VYXIDftComponentWithGVS_var styled(component);
    VYX_REQUIRE_HANDLE(styled, void());
    // The overload goes before the stamp is raised. A component without an owner for overloads is
    // still stamped.
    if (const VYXIDftGVSOverloadOwner_var owner{styled->GetOverloadOwner()}) owner->RemoveGVSOverload();
    VYX_CHECK_THAT(SUCCEEDED(IncrementTimeStamp(*styled)), "Synchronization failed");
  }

 private:
  // Converting this to the handle asks the extended object for its property interface.
  VYXIDftStdProperties_var Set() { return this; }

  static HRESULT IncrementTimeStamp(VYXIDftComponentWithGVS& component) {
    const VYXISpecAttrAccess_var attributes(&component);
    VYX_REQUIRE_HANDLE(attributes);
    const VYXAttrKey key = attributes->GetAttrKey("GVS_ts");
    VYX_REQUIRE_POINTER(key);
    // Unsigned, so that the greatest stamp that a file can hold wraps round.
    VYX_REQUIRE_OK(attributes->SetInteger(key, static_cast<int>(static_cast<unsigned>(component.GetTimeStamp()) + 1)));
    return S_OK;
  }
};

VYX_CACHE_EXTENSION(VYXDftGVSProperties, "DftStdProperties_generativeparameters");
VYX_BIND_TIE(VYXIDftGVSProperties, VYXDftGVSProperties);
VYX_BIND_TIE(VYXIDftStdPropertiesPlugin, VYXDftGVSProperties);
