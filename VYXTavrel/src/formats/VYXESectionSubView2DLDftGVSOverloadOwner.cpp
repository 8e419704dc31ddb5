#include <VYXIDftGVSOverloadOwner.h>

/// The sub-view of a layout's section cannot own an overload.
class VYXESectionSubView2DLDftGVSOverloadOwner final : public VYXIDftGVSOverloadOwner {
  VYX_CLASS(VYXESectionSubView2DLDftGVSOverloadOwner, VYXIDftGVSOverloadOwner)
 public:
  VYXBaseUnknown_var GetGVSOverload() override {
    VYX_FAIL("FORBIDDEN CALL ON GetGVSOverload");
    return nullptr;
  }
  HRESULT SetGVSOverload(VYXBaseUnknown*) override {
    VYX_FAIL("FORBIDDEN CALL ON SetGVSOverload");
    return E_NOTIMPL;
  }
  HRESULT RemoveGVSOverload() override {
    VYX_FAIL("FORBIDDEN CALL ON RemoveGVSOverload");
    return E_NOTIMPL;
  }
};

VYX_CODE_EXTENSION(VYXESectionSubView2DLDftGVSOverloadOwner, "SectionSubView2DL");
VYX_BIND_BOA(VYXIDftGVSOverloadOwner, VYXESectionSubView2DLDftGVSOverloadOwner);
