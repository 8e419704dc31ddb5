/*
 * Adds annotations to a view or a sub-sketch and lists those of a view. AddAnnotation lets the
 * annotation's own VYXIJovPrivateViewElt decide where it goes, so no kinds are told apart here.
 */
#include <VYXIAnnSet.h>
#include <VYXIDrwText.h>
#include <VYXIJovPrivateViewElt.h>

/// The annotations of a view. A sub-sketch, which is its own dress-up, takes annotations but does not list them.
class VYXExtIAnnSet final : public VYXIAnnSet {
  VYX_CLASS(VYXExtIAnnSet, VYXIAnnSet)
 public:
  HRESULT AddAnnotation(IUnknown* annotation) override;
  HRESULT ListAnnotations(VYXListValVYXBaseUnknown_var& annotations) override;
};

VYX_CODE_EXTENSION(VYXExtIAnnSet, "View", "View2DL", "DftSubSketch", "DftSubSketchWithLink");
VYX_BIND_BOA(VYXIAnnSet, VYXExtIAnnSet);

HRESULT VYXExtIAnnSet::AddAnnotation(IUnknown* annotation) {
  VYX_REQUIRE_POINTER(annotation);
  const VYXIJovPrivateViewElt_var element(annotation);
  VYX_REQUIRE_HANDLE(element);
  // A view must be handed over as a view: a picture goes to another list by AddInView than by
  // AddInDressUp.
  if (const VYXIView_var view(this); view) return element->AddInView(view);
  const VYXIDrwDressUp_var dressUp(this);
  VYX_REQUIRE_HANDLE(dressUp);
  return element->AddInDressUp(dressUp);
}

HRESULT VYXExtIAnnSet::ListAnnotations(VYXListValVYXBaseUnknown_var& annotations) {
  // Emptied first, so that a call that fails, as on a sub-sketch, leaves no old entries behind.
  annotations.RemoveAll();
  const VYXIView_var view(this);
  const VYXIDrwDressUp_var dressUp = view ? view->GetDressUp() : nullptr;
  VYX_REQUIRE_HANDLE(dressUp);
  VYXListValVYXISpecObject_var components;
  dressUp->ListComponents(IID_VYXIAnnAnnotation, components);
  annotations.AppendAll(components);
  return S_OK;
}
