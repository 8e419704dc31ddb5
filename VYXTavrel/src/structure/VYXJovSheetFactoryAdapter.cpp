#include <VYXDrwUpdateToolbox.h>
#include <VYXIDftDrawingFormats.h>
#include <VYXIDftRuntimeInit.h>
#include <VYXIDftSheetFormat.h>
#include <VYXIDrawing.h>
#include <VYXIJovViewFactory.h>
#include <VYXISheetPageManager.h>
#include <VYXIView.h>
#include <VYXIWyvSheetsContainer.h>
#include <VYXJovSheetFactoryAdapter.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXKzoViewActivationToolbox.h>

namespace {

HRESULT AddNewView(VYXIJovViewFactory& factory, VYXDrwViewType type, VYXBaseUnknown_var& view) {
  VYX_REQUIRE_OK(factory.CreateView(type, view));
  VYX_REQUIRE_OK(factory.AppendView(view));
  VYX_REQUIRE_HANDLE(view);
  return S_OK;
}

/// Empty when the drawing has no format.
VYXUnicodeString FirstFormatName(VYXIDftDrawingFormats& drawing) {
  VYXUnicodeString name;
  VYXListValVYXISpecObject_var formats;
  if (FAILED(drawing.GetFormats(formats)) || formats.IsEmpty()) return name;
  if (const VYXIWyvFormat_var first(formats[1]); first) first->GetFormatName(name);
  return name;
}

}  // namespace

HRESULT VYXJovSheetFactoryAdapter::AppendSheet(const VYXISheet_var& sheet) {
  const VYXIDrawing_var drawing(this);
  VYX_REQUIRE_HANDLE(drawing);
  VYX_REQUIRE_HANDLE(sheet);
  const VYXISpecAttrAccess_var attributes(this);
  VYX_REQUIRE_HANDLE(attributes);
  const VYXAttrKey sheets = VYXKeySetDraftCatalog::GetKeyDrwDrawingSheetList();
  VYX_REQUIRE_MSG(attributes->LocateSpecObject(sheets, sheet) == 0,
                  "Trying to add a Sheet that is already in the Sheet list of this drawing.");
  VYX_REQUIRE_OK(attributes->SetSpecObject(sheets, sheet));
  VYX_REQUIRE_OK(VYXDrwUpdateToolbox::AddDependency(this, sheet));

  const VYXIWyvSheetsContainerModification_var observers(this);
  VYX_REQUIRE_HANDLE(observers);
  VYX_REQUIRE_OK(observers->NotifySheetAdded(sheet));

  const VYXISheetPageManager_var pages(this);
  VYX_REQUIRE_HANDLE(pages);
  VYX_REQUIRE_OK(pages->AddPage(sheet));
  return S_OK;
}

HRESULT VYXJovSheetFactoryAdapter::AppendPrivateSheet(const VYXISheet_var& sheet) {
  VYX_REQUIRE_POINTER(sheet);
  const VYXISpecAttrAccess_var attributes(this);
  VYX_REQUIRE_HANDLE(attributes);
  VYX_REQUIRE_OK(attributes->SetSpecObject(VYXKeySetDraftCatalog::GetKeyDrwDrawingPrivateSheetList(), sheet));
  return S_OK;
}

HRESULT VYXJovSheetFactoryAdapter::InitSheetProperties(VYXISheet_var& sheet) {
  const VYXIJovViewFactory_var views(sheet);
  VYX_REQUIRE_HANDLE(views);
  const VYXIDftRuntimeInit_var runtime(sheet);
  VYX_REQUIRE_HANDLE(runtime);
  runtime->InitRuntime();

  VYXBaseUnknown_var mainView;
  VYX_PROPAGATE(AddNewView(*views, VYXDrwViewType::Main, mainView));
  sheet->SetCurrentView(mainView);
  VYXBaseUnknown_var backgroundView;
  VYX_PROPAGATE(AddNewView(*views, VYXDrwViewType::Background, backgroundView));

  const VYXIDftDrawingFormats_var formats(this);
  VYX_REQUIRE_HANDLE(formats);
  const VYXIDftSheetFormat_var paper(sheet);
  VYX_REQUIRE_HANDLE(paper);
  VYX_REQUIRE_OK(paper->SetFormatByName(FirstFormatName(*formats)));
  VYX_REQUIRE_OK(VYXKzoViewActivationToolbox::SetPickMode(sheet, VYXKzoViewActivationToolbox::kPickViews));
  return S_OK;
}
