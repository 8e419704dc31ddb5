// What a drawing, a sheet and a view answer to the editing commands. Each is up to date when what it holds is.

#include <VYXDrawingExtIUseEntityAdapter.h>
#include <VYXIDrawing.h>
#include <VYXIView.h>
#include <VYXJovUpdateToolbox.h>
#include <VYXSheetExtIUseEntityAdapter.h>
#include <VYXViewExtIUseEntityAdapter.h>

namespace application {

/// Updates those that need it, and goes on after a failure.
static HRESULT UpdateAll(const VYXListValVYXISpecObject_var& features) {
  HRESULT result = S_OK;
  for (const VYXIWyvUseEntity_var entity : features) {
    if (entity && !entity->IsUpToDate() && FAILED(entity->Update())) result = E_FAIL;
  }
  return result;
}

class DrawingUseEntity final : public VYXDrawingExtIUseEntityAdapter {
  VYX_CLASS(DrawingUseEntity, VYXDrawingExtIUseEntityAdapter)

  HRESULT IsWyvUpToDate(unsigned char& upToDate) const override {
    upToDate = std::ranges::all_of(VYXIDrawing_var(this)->GetSheetList(),
                                   [](const VYXIWyvUseEntity_var& sheet) { return !sheet || sheet->IsUpToDate(); });
    return S_OK;
  }
  HRESULT UpdateWyvComponent() override { return UpdateAll(VYXIDrawing_var(this)->GetSheetList()); }
};

VYX_CODE_EXTENSION(DrawingUseEntity, "DrwDrawing", "Layout2DL");
VYX_BIND_BOA(VYXIWyvUseEntity, DrawingUseEntity);

class SheetUseEntity final : public VYXSheetExtIUseEntityAdapter {
  VYX_CLASS(SheetUseEntity, VYXSheetExtIUseEntityAdapter)

  HRESULT IsWyvUpToDate(unsigned char& upToDate) const override {
    int nothingToUpdate = 0;
    int ignored[5] = {};
    VYX_PROPAGATE(VYXJovUpdateToolbox::GetSheetUpdateStatus(GetImpl(), nothingToUpdate, ignored[0], ignored[1],
                                                            ignored[2], ignored[3], ignored[4],
                                                            VYXJovUpdateToolbox::kFullMode));
    upToDate = nothingToUpdate != 0;
    return S_OK;
  }
  HRESULT UpdateWyvComponent() override {
    const VYXISheet_var sheet(this);
    VYX_PROPAGATE(UpdateAll(sheet->GetViewList()));
    VYX_PROPAGATE(VYXJovUpdateToolbox::UpdateSheetExtensions(sheet));
    return S_OK;
  }
  /// A design sheet takes views, and nothing else.
  HRESULT AllowDesignSheetCCPAsTarget(const VYXListValVYXBaseUnknown_var& objects, const VYXBaseUnknown*,
                                      unsigned char& allowed) const override {
    allowed = std::ranges::all_of(objects, [](const auto& object) { return VYXAnswers(object, IID_VYXIView); });
    return S_OK;
  }
};

VYX_CODE_EXTENSION(SheetUseEntity, "Sheet", "Sheet2DL");
VYX_BIND_BOA(VYXIWyvUseEntity, SheetUseEntity);

class ViewUseEntity final : public VYXViewExtIUseEntityAdapter {
  VYX_CLASS(ViewUseEntity, VYXViewExtIUseEntityAdapter)

  HRESULT IsWyvUpToDate(unsigned char& upToDate) const override {
    int status = VYXJovUpdateToolbox::kNoStatus;
    VYX_PROPAGATE(VYXJovUpdateToolbox::GetViewUpdateStatus(GetImpl(), status, VYXJovUpdateToolbox::kFullMode));
    upToDate = status == VYXJovUpdateToolbox::kUpToDate || status == VYXJovUpdateToolbox::kNeverUpdated;
    return S_OK;
  }
  HRESULT UpdateWyvComponent() override { return VYXWyvUseEntityAdapter::UpdateWyvComponent(); }
  VYXUnicodeString GetCopyTargetLateType() const override {
    return VYXIsOfType(this, "View2DL") ? "Sheet2DL" : "Sheet";
  }
};

VYX_CODE_EXTENSION(ViewUseEntity, "View", "View2DL");
VYX_BIND_BOA(VYXIWyvUseEntity, ViewUseEntity);

}  // namespace application
