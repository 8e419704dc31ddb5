// The scale of a sheet, and the properties that one sheet takes over from another.

#include <VYXIDftInheritedViewLock.h>
#include <VYXIDftSheet.h>
#include <VYXIDftSheetFormat.h>
#include <VYXIDftSheetViews.h>
#include <VYXIDftViewPositioning.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXSheetAdapter.h>
#include <VYXSystem.h>
#include <VYXWyvTolerances.h>

using Keys = VYXKeySetDraftCatalog;

double VYXSheetAdapter::GetScale() {
  const VYXISpecAttrAccess_var attributes(this);
  VYX_REQUIRE_HANDLE(attributes, 1.0);
  const VYXISpecObject_var held = attributes->GetSpecObject(Keys::GetKeySheetScale());
  if (!held) return 1.0;
  const VYXIHuxParm_var parameter(held);
  VYX_REQUIRE_HANDLE(parameter, 1.0);
  const VYXIValue_var value = parameter->Value();
  VYX_REQUIRE_HANDLE(value, 1.0);
  return value->AsReal();
}

bool VYXSheetAdapter::WithinAcceptedScaleRange(const double& scale) {
  const VYXIWyvTolerancesManager_var tolerances(VYXGetContainerOf(this));
  if (!VYX_CHECK_HANDLE(tolerances)) return std::isfinite(scale) && scale > 0.0;
  return scale >= tolerances->GetTolerance(WyvToleranceType::SmallestScale) &&
         scale <= tolerances->GetTolerance(WyvToleranceType::LargestScale);
}

void VYXSheetAdapter::SetScale(const double& scale) {
  VYX_REQUIRE(WithinAcceptedScaleRange(scale), void());
  const VYXISpecAttrAccess_var attributes(this);
  VYX_REQUIRE_HANDLE(attributes, void());
  double former = GetScale();
  if (!VYX_CHECK_THAT(WithinAcceptedScaleRange(former), "Internal error")) former = 1.0;
  const VYXIHuxParm_var parameter(attributes->GetSpecObject(Keys::GetKeySheetScale()));
  VYX_REQUIRE_HANDLE(parameter, void());
  parameter->Valuate(scale);

  const VYXIDftSheetViews_var sheetViews(this);
  VYX_REQUIRE_HANDLE(sheetViews, void());
  VYXListValVYXBaseUnknown_var views;
  VYX_REQUIRE_OK(sheetViews->GetAllViews(views), void());
  static const bool withMainView = VYXGetEnv("VYX_SSIMN_LA") != nullptr;
  for (int position = 1; position <= views.Size(); ++position) {
    const bool follows = position > 2 || (position == 1 && withMainView);
    if (follows) RescaleView(views[position], scale / former);
  }
}

void VYXSheetAdapter::RescaleView(const VYXBaseUnknown_var& view, double factor) {
  const VYXIDftInheritedViewLock_var lock(view);
  VYX_REQUIRE_HANDLE(lock, void());
  if (lock->IsScaleLocked()) return;
  const VYXIDftViewPositioning_var positioning(view);
  VYX_REQUIRE_HANDLE(positioning, void());
  double scale = positioning->GetScale();
  if (!VYX_CHECK_THAT(WithinAcceptedScaleRange(scale), "Internal error")) scale = 1.0;
  VYX_CHECK_MSG(SUCCEEDED(positioning->SetScale(factor * scale)), "Internal error");
}

void VYXSheetAdapter::DuplicatePropertiesFrom(VYXISheet_var source) {
  VYX_REQUIRE_HANDLE(source, void());
  const VYXIDftSheetFormat_var paper(this);
  const VYXIDftSheetFormat_var sourcePaper(source);
  VYX_REQUIRE(paper && sourcePaper, void());
  VYXIDftFormat_var format;
  sourcePaper->GetFormat(IID_VYXIDftFormat, format.Out());
  VYX_REQUIRE_HANDLE(format, void());

  VYX_CHECK_MSG(SUCCEEDED(paper->SetFormat(format)), "Format could not be transfered");
  int orientation = 0;
  VYX_CHECK_MSG(SUCCEEDED(sourcePaper->GetOrientation(orientation)) && SUCCEEDED(paper->SetOrientation(orientation)),
                "Orientation could not be transfered");
  bool shown = false;
  VYX_CHECK_MSG(SUCCEEDED(sourcePaper->GetShow(shown)) && SUCCEEDED(paper->SetShow(shown)),
                "Displaymode could not be transfered");
  SetScale(source->GetScale());

  const VYXIDftSheet_var published(source);
  VYX_REQUIRE_HANDLE(published, void());
  if (VYXDftProjectionMethod method{}; SUCCEEDED(published->GetProjectionMethod(&method))) {
    VYXISpecAttrAccess_var(this)->SetInteger(Keys::GetKeySheetProjectionMethod(), static_cast<int>(method));
  }
}
