#include <VYXDrawingExtIUseEntityAdapter.h>

HRESULT VYXDrawingExtIUseEntityAdapter::CanDeleteWyvComponent(unsigned char& canDelete) const {
  canDelete = 0;
  return S_OK;
}

HRESULT VYXDrawingExtIUseEntityAdapter::DeleteWyvComponent() {
  VYX_FAIL("Shouldnt be called");
  return E_FAIL;
}
