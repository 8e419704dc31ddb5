#include <VYXIDftViewPositioning.h>
#include <VYXIDrawing.h>
#include <VYXIJovSheetsContainer.h>
#include <VYXIJovViewsContainer.h>
#include <VYXIView.h>
#include <VYXIWyvCsvTableRootGenerator.h>
#include <VYXIWyvSheetFormat.h>

/// Gives a table that has filled its sheet the place where it continues.
class VYXDrwDrawingExtICsvRootGenerator final : public VYXIWyvCsvTableRootGenerator {
  VYX_CLASS(VYXDrwDrawingExtICsvRootGenerator, VYXIWyvCsvTableRootGenerator)
 public:
  HRESULT GenerateCsvTableRoot(const VYXBaseUnknown_var& object, VYXBaseUnknown_var& root) override;
};

VYX_DATA_EXTENSION(VYXDrwDrawingExtICsvRootGenerator, "DrwDrawing", "Layout2DL");
VYX_BIND_BOA(VYXIWyvCsvTableRootGenerator, VYXDrwDrawingExtICsvRootGenerator);

namespace {

HRESULT CopyPaper(const VYXIWyvSheetFormat_var& from, const VYXIWyvSheetFormat_var& to) {
  VYX_REQUIRE_HANDLE(from);
  VYX_REQUIRE_HANDLE(to);
  VYXIWyvFormat_var format;
  VYX_REQUIRE_OK(from->GetFormat(IID_VYXIWyvFormat, format.Out()));
  VYX_REQUIRE_OK(to->SetFormat(format));
  int orientation = 0;
  VYX_REQUIRE_OK(from->GetOrientation(orientation));
  VYX_REQUIRE_OK(to->SetOrientation(orientation));
  return S_OK;
}

/// An untyped view that is placed like the model, which may be null.
HRESULT CreateViewLike(const VYXIDftViewPositioning_var& model, const VYXIJovViewsContainer_var& sheet,
                       VYXBaseUnknown_var& result) {
  VYX_REQUIRE_HANDLE(sheet);
  VYXBaseUnknown_var view;
  VYX_REQUIRE_OK(sheet->CreateView(VYXDrwViewType::Untyped, view));
  const VYXIDftViewPositioning_var positioning(view);
  VYX_REQUIRE_HANDLE(positioning);
  positioning->SetOrigin(model ? model->GetOrigin() : VYXMathPoint2D());
  positioning->SetScale(model ? model->GetScale() : 1.0);
  positioning->SetAngle(model ? model->GetAngle() : 0.0);
  result = view;
  return S_OK;
}

}  // namespace

HRESULT VYXDrwDrawingExtICsvRootGenerator::GenerateCsvTableRoot(const VYXBaseUnknown_var& object,
                                                                VYXBaseUnknown_var& root) {
  const VYXIView_var view(object);
  VYX_REQUIRE_HANDLE(view && VYXISpecObject_var(view));
  const VYXISheet_var sheet = view->GetSheet();
  VYX_REQUIRE_HANDLE(sheet);
  const VYXIDrawing_var drawing = sheet->GetDrawing();
  const VYXIJovSheetsContainer_var sheets(drawing);
  VYX_REQUIRE_HANDLE(sheets);

  VYXBaseUnknown_var created;
  sheets->CreateSheet(created);
  const VYXISheet_var next(created);
  VYX_REQUIRE_HANDLE(next);
  drawing->SetCurrentSheet(next);
  VYX_PROPAGATE(CopyPaper(sheet, next));

  switch (view->GetViewType()) {
    case VYXDrwViewType::Background:
      root = next->GetBackgroundView();
      return S_OK;
    case VYXDrwViewType::Main:
      root = next->GetMainView();
      return S_OK;
    default:
      return CreateViewLike(view, next, root);
  }
}
