#include <VYXIDftReorder.h>
#include <VYXIDrawing.h>

/// Says that a sheet is reordered by its drawing, among the sheets of its own sort.
class VYXESheetReorderableObject final : public VYXIDftReorderableObject {
  VYX_CLASS(VYXESheetReorderableObject, VYXIDftReorderableObject)
 public:
  HRESULT IsReorderable() override { return S_OK; }
  HRESULT GetReorderOwner(VYXBaseUnknown_var& owner, IID& iid) override;
};

VYX_CODE_EXTENSION(VYXESheetReorderableObject, "Sheet", "Sheet2DL");
VYX_BIND_BOA(VYXIDftReorderableObject, VYXESheetReorderableObject);

HRESULT VYXESheetReorderableObject::GetReorderOwner(VYXBaseUnknown_var& owner, IID& iid) {
  const VYXISheet_var sheet(this);
  VYX_REQUIRE_HANDLE(sheet);
  bool detail = false;
  VYX_REQUIRE_OK(sheet->IsDetail(&detail));
  iid = detail ? IID_VYXIDftReorderDetailSheets : IID_VYXIDftReorderDesignSheets;

  const VYXIDrawing_var drawing = sheet->GetDrawing();
  VYX_REQUIRE_HANDLE(drawing);
  owner = drawing;
  return S_OK;
}
