#include <VYXDftModelToolbox.h>
#include <VYXIDftGVSOverloadOwner.h>
#include <VYXISpecObject.h>

class VYXEViewDftGVSOverloadOwner final : public VYXIDftGVSOverloadOwner {
  VYX_CLASS(VYXEViewDftGVSOverloadOwner, VYXIDftGVSOverloadOwner)
 public:
  VYXBaseUnknown_var GetGVSOverload() override {
    const VYXISpecAttrAccess_var view(this);
    const VYXAttrKey key = view->GetAttrKey(kOverload);
    VYX_REQUIRE_POINTER(key, nullptr);
    return view->GetSpecObject(key);
  }

  HRESULT SetGVSOverload(VYXBaseUnknown* overload) override {
    VYX_REQUIRE_POINTER(overload);
    const VYXISpecAttrAccess_var view(this);
    const VYXAttrKey key = view->GetAttrKey(kOverload);
    VYX_REQUIRE_POINTER(key);
    const VYXISpecObject_var feature(overload);
    VYX_REQUIRE_HANDLE(feature);
    VYX_REQUIRE_OK(view->SetSpecObject(key, feature));
    return S_OK;
  }

  HRESULT RemoveGVSOverload() override {
    if (const VYXBaseUnknown_var overload = GetGVSOverload()) VYX_REQUIRE_OK(VYXDftModelToolbox::DeleteSpec(overload));
    return S_OK;
  }

 private:
  static constexpr const char* kOverload = "GVSOverload";
};

VYX_CODE_EXTENSION(VYXEViewDftGVSOverloadOwner, "View", "View2DL", "Section2DL");
VYX_BIND_BOA(VYXIDftGVSOverloadOwner, VYXEViewDftGVSOverloadOwner);
