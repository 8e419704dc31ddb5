#include <VYXHuxValueServices.h>
#include <VYXIDocPersistencyExits.h>
#include <VYXInit.h>

/// Starts the default sub-container up. It inherits the drawing container's extensions, but must not be started like
/// it.
class VYXExtInitDrwDefaultCont final : public VYXBaseUnknown {
  VYX_CLASS(VYXExtInitDrwDefaultCont, VYXBaseUnknown)
 public:
  void Init(unsigned char) { VYXHuxValueServices::ForceDictionaryInit(); }
  VYXBaseUnknown_var GetRootContainer(const IID& iid);

  HRESULT ExecuteBeforeLoad(VYXDocument*) { return S_OK; }
  HRESULT ExecuteAfterLoad(VYXDocument*) { return S_OK; }
  HRESULT ExecuteBeforeSave(VYXDocument*) { return S_OK; }
  HRESULT ExecuteAfterSave(VYXDocument*) { return S_OK; }
};

VYX_DATA_EXTENSION(VYXExtInitDrwDefaultCont, "VYXDrwDefaultCont");
VYX_BIND_TIE(VYXInit, VYXExtInitDrwDefaultCont);
VYX_BIND_TIE(VYXIDocPersistencyExits, VYXExtInitDrwDefaultCont);

VYXBaseUnknown_var VYXExtInitDrwDefaultCont::GetRootContainer(const IID& iid) {
  const VYXILinkableObject_var linkable(this);
  VYX_REQUIRE_HANDLE(linkable, nullptr);
  const VYXInit_var document(linkable->GetDocument());
  VYX_REQUIRE_HANDLE(document, nullptr);
  return document->GetRootContainer(iid);
}
