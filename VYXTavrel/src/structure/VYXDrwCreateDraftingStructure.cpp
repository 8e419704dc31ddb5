#include <VYXIDrwCreateDraftingStructure.h>
#include <VYXIPLMComponent.h>
#include <VYXInit.h>

/// The one place where a document gets its drawing container.
class VYXDrwCreateDraftingStructure final : public VYXIDrwCreateDraftingStructure {
  VYX_CLASS(VYXDrwCreateDraftingStructure, VYXIDrwCreateDraftingStructure)
 public:
  HRESULT GetOrCreateDrawingContainer(VYXIContainer** container) override;
};

VYX_DATA_EXTENSION(VYXDrwCreateDraftingStructure, "VYXCompoundCont");
VYX_BIND_BOA(VYXIDrwCreateDraftingStructure, VYXDrwCreateDraftingStructure);

HRESULT VYXDrwCreateDraftingStructure::GetOrCreateDrawingContainer(VYXIContainer** container) {
  VYX_REQUIRE_POINTER(container);
  *container = nullptr;
  const VYXILinkableObject_var linkable(this);
  VYX_REQUIRE_HANDLE(linkable);

  VYXIPLMComponent_var component;
  VYXPLMComponentInterfacesServices::GetPLMComponentOf(this, component);
  if (component && !VYXAnswers(component, IID_VYXIWyvDrwContCreation)) return E_FAIL;

  constexpr const char* kIdentifier = "VYXDrwCont";
  VYXDocument* document = linkable->GetDocument();
  VYXIContainer_var found;
  if (SUCCEEDED(VYXGetApplicativeContainer(found.Out(), document, IID_VYXIContainer, kIdentifier))) {
    *container = found.Detach();
    return S_FALSE;
  }
  if (FAILED(VYXCreateApplicativeContainer(found.Out(), document, kIdentifier, IID_VYXIContainer, "VYXFeatCont",
                                           kIdentifier))) {
    return E_FAIL;
  }

  const VYXInit_var init(found);
  *container = found.Detach();
  VYX_REQUIRE_HANDLE(init);
  init->Init(1);
  return S_OK;
}
