#include <VYXDrawingExtIUseEntityAdapter.h>

HRESULT VYXDrawingExtIUseEntityAdapter::CanDeleteWyvComponent(bool& canDelete) const {
  canDelete = false;
  return S_OK;
}

HRESULT VYXDrawingExtIUseEntityAdapter::DeleteWyvComponent() {
  VYX_FAIL("Shouldnt be called");
  return E_FAIL;
}
