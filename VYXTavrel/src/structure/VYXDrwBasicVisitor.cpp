#include <VYXDrwBasicVisitor.h>

VYX_IMPLEMENTATION(VYXDrwBasicVisitor);

HRESULT VYXDrwBasicVisitor::Visit(VYXBaseUnknown* object) {
  unsigned end = 0;
  if (!list_ || object == nullptr || FAILED(list_->Count(&end))) return E_FAIL;
  return FAILED(list_->Add(end, object)) ? E_FAIL : S_OK;
}
