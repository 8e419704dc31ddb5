/*
 * Leads an annotation from the owner it is given to the dress-up: AddInObject narrows the object
 * to a view, AddInView takes the view's dress-up, and the derived class's AddInDressUp picks the
 * operation that Register then calls.
 */
#include "VYXDrwDressUpComponentAdapter.h"

HRESULT VYXDrwDressUpComponentAdapter::AddInView(VYXIView* view) {
  VYX_REQUIRE_POINTER(view);
  const VYXIDrwDressUp_var dressUp = view->GetDressUp();
  VYX_REQUIRE_HANDLE(dressUp);
  VYX_REQUIRE_OK(AddInDressUp(dressUp));
  return S_OK;
}

HRESULT VYXDrwDressUpComponentAdapter::AddInObject(IUnknown* object) {
  VYX_REQUIRE_POINTER(object);
  const VYXIView_var view(object);
  VYX_REQUIRE_HANDLE(view);
  VYX_REQUIRE_OK(AddInView(view));
  return S_OK;
}

HRESULT VYXDrwDressUpComponentAdapter::Register(VYXIDrwDressUp* dressUp,
                                                HRESULT (VYXIDrwDressUp::*add)(const VYXISpecObject_var&)) {
  VYX_REQUIRE_POINTER(dressUp);
  // The extended object is itself the annotation, so it must offer VYXISpecObject.
  const VYXISpecObject_var annotation(this);
  VYX_REQUIRE_HANDLE(annotation);
  VYX_REQUIRE_OK(std::invoke(add, dressUp, annotation));
  return S_OK;
}
