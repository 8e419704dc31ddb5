#include <VYXIDrwLock.h>
#include <VYXISheet.h>
#include <VYXIView.h>
#include <VYXViewExtIUseEntityAdapter.h>

namespace {

bool IsPartOfSheet(VYXDrwViewType type) { return type == VYXDrwViewType::Main || type == VYXDrwViewType::Background; }

HRESULT AllowUnlessLocked(const VYXIDrwLock_var& lock, unsigned char& allowed) {
  allowed = 0;
  VYX_REQUIRE_HANDLE(lock);
  bool locked = true;
  VYX_REQUIRE_OK(lock->IsLocked(locked, ""));
  allowed = !locked;
  return S_OK;
}

}  // namespace

VYXDrwViewType VYXViewExtIUseEntityAdapter::GetViewType() const {
  const VYXIView_var view(this);
  VYX_REQUIRE_HANDLE(view, VYXDrwViewType::Untyped);
  return view->GetViewType();
}

HRESULT VYXViewExtIUseEntityAdapter::CanDeleteWyvComponent(unsigned char& canDelete) const {
  canDelete = 0;
  return IsPartOfSheet(GetViewType()) ? S_OK : AllowUnlessLocked(this, canDelete);
}

HRESULT VYXViewExtIUseEntityAdapter::AllowWyvCCPAsTarget(const VYXListValVYXBaseUnknown_var&, const VYXBaseUnknown*,
                                                         unsigned char& allowed) const {
  return AllowUnlessLocked(this, allowed);
}

HRESULT VYXViewExtIUseEntityAdapter::AllowWyvCCPAsSource(const VYXListValVYXBaseUnknown_var&,
                                                         const VYXBaseUnknown* target, unsigned char& allowed) const {
  VYX_REQUIRE_POINTER(target);
  allowed = 0;
  if (IsPartOfSheet(GetViewType()) || !VYXIsOfType(target, GetCopyTargetLateType().Utf8())) return S_OK;
  const VYXISheet_var sheet(target);
  if (!sheet) return S_OK;
  bool isDetailSheet = true;
  VYX_REQUIRE_OK(sheet->IsDetail(&isDetailSheet));
  allowed = !isDetailSheet;
  return S_OK;
}
