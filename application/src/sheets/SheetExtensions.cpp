// The smaller interfaces of a sheet.

#include <VYXDftReorderViewsAdapter.h>
#include <VYXEDftSheetAdapter.h>
#include <VYXIDrawing.h>
#include <VYXISheetPageManager.h>
#include <VYXIView.h>
#include <VYXIWyvPrintArea.h>
#include <VYXIWyvSheetsContainer.h>
#include <VYXSheetAliasAdapter.h>
#include <VYXSheetViewsAdapter.h>

#include "sheets/Catalog.h"

namespace application {

/// Whether it is a view that users made, as opposed to the two that every sheet is born with.
static bool IsOrdinaryView(const VYXIView_var& view) {
  // A null handle counts as not ordinary, so callers may pass any object: one that is not a view
  // is turned down like the main and background views.
  return view && view->GetViewType() != VYXDrwViewType::Main && view->GetViewType() != VYXDrwViewType::Background;
}

class PublishedSheet final : public VYXEDftSheetAdapter {
  VYX_CLASS(PublishedSheet, VYXEDftSheetAdapter)
};

VYX_CODE_EXTENSION(PublishedSheet, "Sheet", "Sheet2DL");
VYX_BIND_TIE(VYXIDftSheet, PublishedSheet);

class SheetAlias final : public VYXSheetAliasAdapter {
  VYX_CLASS(SheetAlias, VYXSheetAliasAdapter)

  HRESULT OnAliasSet(VYXUnicodeString) override {
    const VYXIDrawing_var drawing = VYXISheet_var(this)->GetDrawing();
    // A sheet can get its alias before it is in a drawing's list. It then has no page to rename,
    // which is a success and not an error.
    if (!drawing || !drawing->GetSheetList().Contains(this)) return S_OK;
    // The page takes the name that GetAlias returns, not the argument of OnAliasSet. The
    // notification comes last, so listeners find the page already renamed, and it is left out if
    // the renaming fails.
    VYX_PROPAGATE(VYXISheetPageManager_var(drawing)->RenamePage(this, GetAlias()));
    return VYXIWyvSheetsContainerModification_var(drawing)->NotifySheetChanged(this);
  }
};

VYX_CODE_EXTENSION(SheetAlias, "Sheet", "Sheet2DL");
VYX_BIND_BOA(VYXIAlias, SheetAlias);

class SheetViews final : public VYXSheetViewsAdapter {
  VYX_CLASS(SheetViews, VYXSheetViewsAdapter)
 public:
  // The tree leaves out the main and background views, whereas GetAllViews below includes them and
  // checks them. The children are added to whatever the list already holds.
  HRESULT GetTreeChildren(VYXListValVYXBaseUnknown_var& children) override {
    for (const VYXISpecObject_var& view : VYXISheet_var(this)->GetViewList()) {
      if (IsOrdinaryView(view)) children.Append(view);
    }
    return S_OK;
  }
  HRESULT GetViewsForReordering(VYXListValVYXBaseUnknown_var& views) override { return GetViews(views); }
  HRESULT GetAllViews(VYXListValVYXBaseUnknown_var& views) override {
    // The views are gathered in a list of their own first, so the caller's list stays untouched
    // when the gathering or the integrity check fails.
    VYXListValVYXBaseUnknown_var all;
    VYX_PROPAGATE(GetViews(all));
    VYX_PROPAGATE(CheckMainAndBackgroundViewsIntegrity(all));
    views.AppendAll(all);
    return S_OK;
  }
};

VYX_CODE_EXTENSION(SheetViews, "Sheet", "Sheet2DL");
VYX_BIND_BOA(VYXIDftSheetViews, SheetViews);

class ReorderViews final : public VYXDftReorderViewsAdapter {
  VYX_CLASS(ReorderViews, VYXDftReorderViewsAdapter)
 public:
  HRESULT ComputeNewViewOrder(const VYXListValVYXISpecObject_var& moved, const VYXBaseUnknown_var& target,
                              unsigned char after, VYXListValVYXISpecObject_var& order) override {
    // The new order is computed by the adapter, which is given the moved views, the target and the
    // side of the target on which they go.
    return ReorderViewsAndSections(moved, target, after, order);
  }
};

VYX_CODE_EXTENSION(ReorderViews, "Sheet", "Sheet2DL");
VYX_BIND_BOA(VYXIDftReorderViews, ReorderViews);

/// A view's side of that reordering.
class ReorderableView final : public VYXIDftReorderableObject {
  VYX_CLASS(ReorderableView, VYXIDftReorderableObject)
 public:
  // S_FALSE is a plain no, for the main and background views; it passes SUCCEEDED, so callers must
  // compare with S_OK.
  HRESULT IsReorderable() override { return IsOrdinaryView(this) ? S_OK : S_FALSE; }
  // Names both the sheet and the interface to ask it for, which ReorderViews above provides. A
  // view that is on no sheet has no owner and gives E_FAIL, though the interface id is filled in
  // even then.
  HRESULT GetReorderOwner(VYXBaseUnknown_var& owner, IID& iid) override {
    const VYXIView_var view(this);
    owner = view ? view->GetSheet() : nullptr;
    iid = IID_VYXIDftReorderViews;
    return owner ? S_OK : E_FAIL;
  }
};

VYX_CODE_EXTENSION(ReorderableView, "View", "View2DL", "DrwDetail");
VYX_BIND_BOA(VYXIDftReorderableObject, ReorderableView);

class PrintArea final : public VYXIWyvPrintArea {
  VYX_CLASS(PrintArea, VYXIWyvPrintArea)
 public:
  HRESULT GetArea(double* area) override {
    if (area == nullptr) return E_INVALIDARG;
    // A list of another length, such as the empty one of a sheet without an area, is no area. The
    // caller's array, which must have room for four numbers, is then left as it was.
    if (Sheet()->GetListSize(SheetKeys::PrintArea()) != kNumbers) return E_FAIL;
    // The attribute list counts from 1 and the array from 0: area[0] is element 1 and area[3] is
    // element 4. SetArea uses the same shift, so both must change together.
    for (int i = 0; i < kNumbers; ++i) area[i] = Sheet()->GetDouble(SheetKeys::PrintArea(), i + 1);
    return S_OK;
  }
  HRESULT SetArea(const double* area) override {
    if (area == nullptr) return E_INVALIDARG;
    for (int i = 0; i < kNumbers; ++i) VYX_PROPAGATE(Sheet()->SetDouble(SheetKeys::PrintArea(), area[i], i + 1));
    return S_OK;
  }
  // The switch is an attribute apart from the four numbers. Turning it off keeps the area for
  // later, and turning it on does not check that there is one.
  bool IsActive() override { return Sheet()->GetBoolean(SheetKeys::PrintAreaActive()); }
  HRESULT SetActive(bool active) override { return Sheet()->SetBoolean(SheetKeys::PrintAreaActive(), active); }

 private:
  static constexpr int kNumbers = 4;

  VYXISpecAttrAccess_var Sheet() const { return this; }
};

VYX_CODE_EXTENSION(PrintArea, "Sheet", "Sheet2DL");
VYX_BIND_BOA(VYXIWyvPrintArea, PrintArea);

}  // namespace application
