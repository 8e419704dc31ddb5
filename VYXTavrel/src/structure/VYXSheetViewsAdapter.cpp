#include <VYXISheet.h>
#include <VYXIView.h>
#include <VYXSheetViewsAdapter.h>

#include "Lists.h"

namespace {

HRESULT RequireViewOfType(const VYXIView_var& view, VYXDrwViewType type) {
  VYX_REQUIRE_HANDLE(view);
  VYX_REQUIRE(view->GetViewType() == type);
  return S_OK;
}

}  // namespace

HRESULT VYXSheetViewsAdapter::GetViews(VYXListValVYXBaseUnknown_var& views) {
  const VYXISheet_var sheet(this);
  VYX_REQUIRE_HANDLE(sheet);
  AppendChecked(views, sheet->GetViewList());
  return S_OK;
}

HRESULT VYXSheetViewsAdapter::CheckMainAndBackgroundViewsIntegrity(const VYXListValVYXBaseUnknown_var& views) {
  VYX_REQUIRE(views.Size() >= 2);
  VYX_PROPAGATE(RequireViewOfType(views[1], VYXDrwViewType::Main));
  return RequireViewOfType(views[2], VYXDrwViewType::Background);
}
