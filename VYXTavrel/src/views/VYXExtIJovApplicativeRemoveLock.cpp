#include <VYXIJovApplicativeRemoveLock.h>
#include <VYXSpecObjServices.h>

class VYXExtIJovApplicativeRemoveLock final : public VYXIJovApplicativeRemoveLock {
  VYX_CLASS(VYXExtIJovApplicativeRemoveLock, VYXIJovApplicativeRemoveLock)
 public:
  bool IsRemoveLocked() override {
    const VYXISpecObject_var feature(this);
    VYX_REQUIRE_HANDLE(feature, false);
    return locked_ && !VYXSpecObjServices::IsUnderRemoveForCloseContext(feature);
  }
  HRESULT SetRemoveLock(bool locked) override {
    locked_ = locked;
    return S_OK;
  }
  HRESULT ChangeComponentState(ComponentState from, ComponentState to,
                               const VYXSysChangeComponentStateContext*) override {
    if (from == ComponentState::Deleted && to == ComponentState::Alive) locked_ = true;
    return S_OK;
  }

 private:
  bool locked_ = true;
};

VYX_DATA_EXTENSION(VYXExtIJovApplicativeRemoveLock, "SectionSubView2DL");
VYX_BIND_BOA(VYXIJovApplicativeRemoveLock, VYXExtIJovApplicativeRemoveLock);
