#include <VYXICutAndPastable.h>
#include <VYXISpecObject.h>
#include <VYXIWyvUseEntity.h>

/// Deletes a view as a cut would: with everything that its container says travels with it.
class VYXViewExtIApplicativeDelete final : public VYXIWyvApplicativeDelete {
  VYX_CLASS(VYXViewExtIApplicativeDelete, VYXIWyvApplicativeDelete)
 public:
  HRESULT Delete() override;
};

VYX_CODE_EXTENSION(VYXViewExtIApplicativeDelete, "View", "Section2DL", "View2DL");
VYX_BIND_BOA(VYXIWyvApplicativeDelete, VYXViewExtIApplicativeDelete);

HRESULT VYXViewExtIApplicativeDelete::Delete() {
  const VYXISpecObject_var view(this);
  VYX_REQUIRE_HANDLE(view);
  const VYXICutAndPastable_var container(view->GetFeatContainer());
  VYX_REQUIRE_HANDLE(container);
  const VYXFormat* format = VYXFormat::GetRegisteredFormat(container->GetImpl()->IsA());
  VYX_REQUIRE_POINTER(format);

  const VYXListValVYXBaseUnknown_var selection{view};
  VYXListValVYXBaseUnknown_var boundary;
  container->BoundaryExtract(boundary, &selection, format);
  container->Remove(boundary, format);
  return S_OK;
}
