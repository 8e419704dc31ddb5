// What a sheet tells of itself. Adding, rescaling and removing views each have a file beside this one.

#include <VYXDftModelToolbox.h>
#include <VYXIDftViewMakeUp.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXKzoViewActivationToolbox.h>
#include <VYXMsgCatalog.h>
#include <VYXSheetAdapter.h>

using Keys = VYXKeySetDraftCatalog;

VYXUnicodeString VYXSheetAdapter::GetDisplayName() {
  const VYXUnicodeString name = VYXSpecObjectExt::GetDisplayName();
  int useNew = 0;
  if (!VYX_CHECK_THAT(SUCCEEDED(UseNewNameManagement(useNew)),
                      "Failed to state whether we should use the new name management.")) {
    useNew = 0;
  }
  bool detail = false;
  if (useNew || FAILED(IsDetail(&detail)) || !detail) return name;
  return name + " (" + VYXMsgCatalog::BuildMessage("VYXSheet", "DetailSuffix") + ")";
}

VYXIDrawing_var VYXSheetAdapter::GetDrawing() { return GetFather(); }

int VYXSheetAdapter::IsCurrent() {
  const VYXIDrawing_var drawing = GetDrawing();
  if (!drawing) return 0;
  const VYXISheet_var current = drawing->GetCurrentSheet();
  int isCurrent = IsEqual(current);
  VYX_CHECK_THAT(SUCCEEDED(BypassIsCurrent(current, isCurrent)), "bypass for the new drawing case failed.");
  return isCurrent;
}

HRESULT VYXSheetAdapter::IsDetail(bool* detail) {
  if (detail == nullptr) return E_INVALIDARG;
  const VYXISpecAttrAccess_var attributes(this);
  if (!attributes) return E_FAIL;
  *detail = attributes->GetBoolean(Keys::GetKeySheetDetail());
  return S_OK;
}

VYXUnicodeString VYXSheetAdapter::GetComment() {
  return VYXISpecAttrAccess_var(this)->GetString(Keys::GetKeySheetComment());
}

void VYXSheetAdapter::SetComment(const VYXUnicodeString& comment) {
  const VYXISpecAttrAccess_var attributes(this);
  VYX_REQUIRE_HANDLE(attributes, void());
  attributes->SetString(Keys::GetKeySheetComment(), comment);
}

VYXListValVYXISpecObject_var VYXSheetAdapter::GetViewList() {
  const VYXISpecAttrAccess_var attributes(this);
  if (!attributes) return {};
  return attributes->GetSpecObjects(Keys::GetKeySheetViewList());
}

VYXListValVYXISpecObject_var VYXSheetAdapter::GetViewMUList() {
  const VYXISpecAttrAccess_var attributes(this);
  VYX_REQUIRE_THAT(attributes, "Unable to access the attributes.", {});
  return attributes->GetSpecObjects(Keys::GetKeySheetViewMU());
}

VYXIView_var VYXSheetAdapter::GetMainView() {
  const VYXISpecAttrAccess_var attributes(this);
  if (!attributes) return nullptr;
  VYXIView_var view = attributes->GetSpecObject(Keys::GetKeySheetViewList(), 1);
  VYX_REQUIRE_THAT(!view || view->GetViewType() == VYXDrwViewType::Main, "Corrupted model", nullptr);
  return view;
}

VYXIView_var VYXSheetAdapter::GetBackgroundView() {
  const VYXISpecAttrAccess_var attributes(this);
  VYX_REQUIRE_THAT(attributes, "Failed to retrieve VYXISpecAttrAccess.", nullptr);
  const VYXISpecObject_var entry = attributes->GetSpecObject(Keys::GetKeySheetViewList(), 2);
  VYX_REQUIRE_THAT(entry, "Corrupted model", nullptr);
  const VYXIView_var view(entry);
  VYX_REQUIRE_THAT(view, "Corrupted model.", nullptr);
  // The background view may have been removed.
  return view->GetViewType() == VYXDrwViewType::Background ? view : nullptr;
}

VYXIView_var VYXSheetAdapter::GetCurrentView() {
  const VYXISpecAttrAccess_var attributes(this);
  VYX_REQUIRE_HANDLE(attributes, nullptr);
  const int index = attributes->GetInteger(Keys::GetKeySheetCurrent_View());
  VYX_REQUIRE(index >= 1, nullptr);
  const VYXISpecObject_var entry = attributes->GetSpecObject(Keys::GetKeySheetViewList(), index);
  VYX_REQUIRE_POINTER(entry, nullptr);
  VYXIView_var view(entry);
  VYX_CHECK_HANDLE(view);
  return view;
}

HRESULT VYXSheetAdapter::GetMakeUpAt(int position, VYXIDftViewMakeUp** makeUp) {
  if (makeUp == nullptr) return E_INVALIDARG;
  const VYXISpecAttrAccess_var attributes(this);
  VYX_REQUIRE_THAT(attributes, "Failed to retrieve VYXISpecAttrAccess on this sheet.", E_FAIL);
  const VYXISpecObject_var entry = attributes->GetSpecObject(Keys::GetKeySheetViewMU(), position);
  if (!entry) return E_FAIL;
  VYX_REQUIRE_THAT(SUCCEEDED(VYXQueryInto(entry, IID_VYXIDftViewMakeUp, makeUp)),
                   "Didnt get a makeup. Model is corrupted", E_FAIL);
  return S_OK;
}

HRESULT VYXSheetAdapter::GetMainViewMakeUp(VYXIDftViewMakeUp** makeUp) { return GetMakeUpAt(1, makeUp); }

HRESULT VYXSheetAdapter::GetBackgroundViewMakeUp(VYXIDftViewMakeUp** makeUp) { return GetMakeUpAt(2, makeUp); }

HRESULT VYXSheetAdapter::GetCurrentViewMakeUp(VYXIDftViewMakeUp** makeUp) {
  const VYXIView_var view = GetCurrentView();
  return view ? VYXDftModelToolbox::FindMakeup(view, makeUp) : E_FAIL;
}

void VYXSheetAdapter::SetPickMode(const int& mode) { VYXKzoViewActivationToolbox::SetPickMode(this, mode); }

HRESULT VYXSheetAdapter::AddViewsListener(VYXBaseUnknown* listener) {
  VYX_REQUIRE_HANDLE(VYXISheetViewsObserver_var(listener));
  return listeners_.AddListener(listener);
}

int VYXSheetAdapter::IsUpdated() {
  VYX_FAIL("Invalid call, method deprecated");
  return 1;
}

void VYXSheetAdapter::UpdateStatus(const int&) { VYX_FAIL("Invalid call, method deprecated"); }
