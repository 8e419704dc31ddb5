#include <VYXExtInitDrwContAdapter.h>
#include <VYXFormat.h>

namespace application {

/// Starts the container of a 2D layout up like a drawing's. It has no older data, and so no flags or upgrades.
class LayoutContainerInit final : public VYXExtInitDrwContAdapter {
  VYX_CLASS(LayoutContainerInit, VYXExtInitDrwContAdapter)
 public:
  HRESULT BuildContainerStructure() override { return CreateContainerDraftingStructure(); }
  HRESULT CompleteInit(bool) override {
    SpecBindNativeFormat("VYX2DLCont");
    return S_OK;
  }

  HRESULT SetMirrorContsFlag(bool) override { return S_OK; }
  HRESULT MigrateLocalRefData(bool, int) override { return S_OK; }
  HRESULT UpgradeApplicativeData(const VYXListValVYXUnicodeString&) override { return S_OK; }
  HRESULT AddFlagsOnRead(VYXListValVYXUnicodeString&) override { return S_OK; }
  HRESULT AddFlagsOnWrite(VYXListValVYXUnicodeString&) override { return S_OK; }
};

VYX_DATA_EXTENSION(LayoutContainerInit, "VYX2DLCont");
VYX_BIND_TIE(VYXInit, LayoutContainerInit);

}  // namespace application
