#include <VYXDftFormatToolbox.h>
#include <VYXDftModelToolbox.h>
#include <VYXEDftSheetAdapter.h>
#include <VYXIDftDrawing.h>
#include <VYXIDftView.h>
#include <VYXIDftViewMakeUp.h>
#include <VYXIDrawing.h>
#include <VYXIWyvPrintArea.h>
#include <VYXKeySetDraftCatalog.h>

namespace {

using Keys = VYXKeySetDraftCatalog;
using enum VYXDftProjectionMethod;

/// Hands out what one of the sheet's getters gives, as the published interface.
template <class Internal, class Published>
HRESULT Publish(const VYXISheet_var& sheet, Internal (VYXISheet::*get)(), Published** result) {
  VYX_REQUIRE_HANDLE(sheet);
  const Internal object = std::invoke(get, *sheet);
  VYX_REQUIRE_HANDLE(object);
  return VYXQueryInto(object, Published::ClassId(), result);
}

HRESULT PassOrder(const VYXISheet_var& sheet, HRESULT (VYXISheet::*operation)(const VYXListValVYXISpecObject_var&),
                  const VYXIUnknownList* order) {
  VYX_REQUIRE_HANDLE(sheet);
  VYX_REQUIRE_POINTER(order);
  if (order->Items().Size() < 2) return E_FAIL;
  VYXListValVYXISpecObject_var features;
  for (const VYXISpecObject_var feature : order->Items()) {
    if (feature) features.Append(feature);
  }
  return std::invoke(operation, *sheet, features);
}

std::optional<VYXDftProjectionMethod> ProjectionMethodOfStandard(IUnknown* sheet) {
  VYXIDrawing_var drawing;
  VYXDftModelToolbox::FindDrawing(sheet, IID_VYXIDrawing, drawing.Out());
  VYX_REQUIRE_THAT(drawing, "No drawing available", std::nullopt);
  VYXUnicodeString parent;
  if (FAILED(VYXDftFormatToolbox::GetDrawingParentStandardName(drawing, parent))) return std::nullopt;
  if (parent == "ISO") return FirstAngle;
  VYX_REQUIRE_THAT(parent == "ANSI" || parent == "JIS", "Unknown parent standard", std::nullopt);
  return ThirdAngle;
}

}  // namespace

HRESULT VYXEDftSheetAdapter::GetDrawing(VYXIDftDrawing** drawing) {
  return Publish(this, &VYXISheet::GetDrawing, drawing);
}

HRESULT VYXEDftSheetAdapter::IsCurrent(bool* current) {
  if (current == nullptr) return E_INVALIDARG;
  *current = false;
  VYXISheet_var sheet;
  VYX_PROPAGATE(QueryInterface(IID_VYXISheet, sheet.Out()));
  *current = sheet->IsCurrent() == 1;
  return S_OK;
}

HRESULT VYXEDftSheetAdapter::IsDetail(bool* detail) {
  const VYXISheet_var sheet(this);
  VYX_REQUIRE_HANDLE(sheet);
  return detail != nullptr ? sheet->IsDetail(detail) : E_INVALIDARG;
}

HRESULT VYXEDftSheetAdapter::GetScale(double* scale) {
  const VYXISheet_var sheet(this);
  VYX_REQUIRE_HANDLE(sheet);
  VYX_REQUIRE(scale != nullptr);
  *scale = sheet->GetScale();
  return S_OK;
}

HRESULT VYXEDftSheetAdapter::SetScale(double scale) {
  const VYXISheet_var sheet(this);
  VYX_REQUIRE_HANDLE(sheet);
  sheet->SetScale(scale);
  return S_OK;
}

HRESULT VYXEDftSheetAdapter::GetProjectionMethod(VYXDftProjectionMethod* method) {
  if (method == nullptr) return E_INVALIDARG;
  *method = ThirdAngle;
  const VYXISpecAttrAccess_var attributes(this);
  VYX_REQUIRE_THAT(attributes, "Unexpected error", S_OK);
  const VYXAttrKey key = Keys::GetKeySheetProjectionMethod();
  if (attributes->IsValuated(key)) {
    *method = attributes->GetInteger(key) == static_cast<int>(ThirdAngle) ? ThirdAngle : FirstAngle;
  } else if (const auto ofStandard = ProjectionMethodOfStandard(this)) {
    *method = *ofStandard;
    SetProjectionMethod(*ofStandard);
  }
  return S_OK;
}

HRESULT VYXEDftSheetAdapter::SetProjectionMethod(VYXDftProjectionMethod method) {
  const VYXISpecAttrAccess_var attributes(this);
  if (VYX_CHECK_HANDLE(attributes))
    attributes->SetInteger(Keys::GetKeySheetProjectionMethod(), static_cast<int>(method));
  return S_OK;
}

HRESULT VYXEDftSheetAdapter::GetFramePoints(double& xMin, double& yMin, double& xMax, double& yMax) {
  const VYXISheet_var sheet(this);
  return sheet && sheet->GetFramePoints(xMin, yMin, xMax, yMax) ? S_OK : E_FAIL;
}

HRESULT VYXEDftSheetAdapter::SetPrintArea(const double* area) {
  const VYXIWyvPrintArea_var printArea(this);
  VYX_REQUIRE_HANDLE(printArea);
  return printArea->SetArea(area);
}

HRESULT VYXEDftSheetAdapter::SetPrintAreaActivationState(bool active) {
  const VYXIWyvPrintArea_var printArea(this);
  VYX_REQUIRE_HANDLE(printArea);
  return printArea->SetActive(active);
}

HRESULT VYXEDftSheetAdapter::AddView(const VYXIDftView* published, const double* position) {
  const VYXIView_var view(published);
  if (!view) return E_FAIL;
  const VYXISheet_var sheet(this);
  VYX_REQUIRE_HANDLE(sheet);
  sheet->AddView(view, position);
  return S_OK;
}

HRESULT VYXEDftSheetAdapter::AddView(const VYXIDftViewMakeUp* makeUp, bool flag) {
  const VYXISheet_var sheet(this);
  VYX_REQUIRE_HANDLE(sheet);
  return sheet->AddView(makeUp, flag);
}

HRESULT VYXEDftSheetAdapter::GetMainView(VYXIDftView** view) { return Publish(this, &VYXISheet::GetMainView, view); }

HRESULT VYXEDftSheetAdapter::GetBackgroundView(VYXIDftView** view) {
  return Publish(this, &VYXISheet::GetBackgroundView, view);
}

HRESULT VYXEDftSheetAdapter::GetDefaultActiveView(VYXIDftView** view) {
  return Publish(this, &VYXISheet::GetCurrentView, view);
}

HRESULT VYXEDftSheetAdapter::SetDefaultActiveView(const VYXIDftView* published) {
  VYXIView_var view;
  VYX_PROPAGATE(VYXQueryInto<VYXIView>(published, IID_VYXIView, view.Out()));
  const VYXISheet_var sheet(this);
  VYX_REQUIRE_HANDLE(sheet);
  sheet->SetCurrentView(view);
  return S_OK;
}

HRESULT VYXEDftSheetAdapter::GetViews(VYXIUnknownList** views) const {
  if (views == nullptr) return E_FAIL;
  *views = new VYXIUnknownListImpl;
  const VYXISpecObject_var sheet(this);
  VYX_REQUIRE_HANDLE(sheet);
  constexpr int kMainAndBackground = 2;
  const VYXListValVYXISpecObject_var makeUps = sheet->GetSpecObjects(Keys::GetKeySheetViewMU());
  for (const VYXIDftViewMakeUp_var makeUp : makeUps | std::views::drop(kMainAndBackground)) {
    if (VYXIView_var view; makeUp && SUCCEEDED(makeUp->GetView(view)) && view) (*views)->Append(view);
  }
  return S_OK;
}

HRESULT VYXEDftSheetAdapter::ValidateViewOrder(VYXIUnknownList* order) {
  return PassOrder(this, &VYXISheet::ValidateViewOrder, order);
}

HRESULT VYXEDftSheetAdapter::ReorderViews(VYXIUnknownList* order) {
  return PassOrder(this, &VYXISheet::ReorderViews, order);
}
