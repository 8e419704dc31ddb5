/*
 * Protects a section sub-view from removal until SetRemoveLock releases it. The lock is held per
 * sub-view and starts closed.
 */
#include <VYXIJovApplicativeRemoveLock.h>
#include <VYXSpecObjServices.h>

class VYXExtIJovApplicativeRemoveLock final : public VYXIJovApplicativeRemoveLock {
  VYX_CLASS(VYXExtIJovApplicativeRemoveLock, VYXIJovApplicativeRemoveLock)
 public:
  unsigned char IsRemoveLocked() override {
    const VYXISpecObject_var feature(this);
    VYX_REQUIRE_HANDLE(feature, kUnlocked);
    // Removal while closing is let through without touching locked_, so the stored lock still
    // applies afterwards.
    return VYXSpecObjServices::IsUnderRemoveForCloseContext(feature) ? kUnlocked : locked_;
  }
  HRESULT SetRemoveLock(unsigned char locked) override {
    locked_ = locked;
    return S_OK;
  }
  HRESULT ChangeComponentState(ComponentState from, ComponentState to,
                               const VYXSysChangeComponentStateContext*) override {
    // A sub-view that comes back from deletion is locked again, so an earlier release does not
    // outlast the deletion.
    if (from == ComponentState::Deleted && to == ComponentState::Alive) locked_ = kLocked;
    return S_OK;
  }

 private:
  static constexpr unsigned char kUnlocked = 0;
  static constexpr unsigned char kLocked = 1;

  unsigned char locked_ = kLocked;
};

VYX_DATA_EXTENSION(VYXExtIJovApplicativeRemoveLock, "SectionSubView2DL");
VYX_BIND_BOA(VYXIJovApplicativeRemoveLock, VYXExtIJovApplicativeRemoveLock);
