/*
 * Turns the one dispatch call of a listener into the typed notification that the concrete
 * operation supplies through Tell.
 */
#include "SheetViewsOperations.h"

namespace {

VYXTrace trace("DRW_SHEET_VIEWS", "Observation on sheet views");

}  // namespace

VYX_IMPLEMENTATION(VYXAddViewOperation);
VYX_IMPLEMENTATION(VYXDeleteViewOperation);
VYX_IMPLEMENTATION(VYXAfterDeleteViewOperation);
VYX_IMPLEMENTATION(VYXChangeCurrentViewOperation);
VYX_IMPLEMENTATION(VYXReorderViewsOperation);

HRESULT SheetViewsOperation::Invoke(VYXBaseUnknown* listener) {
  const VYXISheetViewsObserver_var observer(listener);
  VYX_REQUIRE_HANDLE(observer);
  Tell(*observer);
  return S_OK;
}

VYXReorderViewsOperation::VYXReorderViewsOperation(const VYXBaseUnknown* sheet,
                                                   VYXListValVYXISpecObject_var formerOrder)
    : SheetViewsOperation(sheet), formerOrder_(std::move(formerOrder)) {
  // These checks only report: the operation is built all the same, even without a sheet or with an
  // empty former order.
  VYX_CHECK_MSG(sheet_, "internal error");
  VYX_CHECK_MSG(!formerOrder_.IsEmpty(), "internal error");
}
