#include <VYXDftStandardToolbox.h>
#include <VYXIDftDrawingFormats.h>
#include <VYXIDftGVSManager.h>
#include <VYXIDftSheetFormat.h>
#include <VYXIDftStdModifObserver.h>
#include <VYXIJovViewsContainer.h>
#include <VYXJovStandardSwitchToolbox.h>

#include "Tour.h"

namespace {

void PrintFormats(const VYXIDftDrawingFormats_var& drawing) {
  VYXListValVYXISpecObject_var formats;
  drawing->GetFormats(formats);
  for (const VYXIDftFormat_var format : formats) {
    VYXUnicodeString name;
    double width = 0;
    double height = 0;
    format->GetFormatName(name);
    format->GetFormatWidth(width);
    format->GetFormatHeight(height);
    std::cout << "  " << name << ": " << width << " x " << height << " mm\n";
  }
}

class Announcer final : public VYXIDftStdModifObserver {
 public:
  HRESULT BeforeSwitch(VYXBaseUnknown*, const VYXUnicodeString&) override { return Say("is about to be switched"); }
  HRESULT AfterSwitch(VYXBaseUnknown*) override { return Say("was switched"); }
  HRESULT BeforeUpgrade(VYXBaseUnknown*) override { return Say("is about to be upgraded"); }
  HRESULT AfterUpgrade(VYXBaseUnknown*) override { return Say("was upgraded"); }

 private:
  static HRESULT Say(const char* step) {
    std::cout << "Observer: the standard " << step << ".\n";
    return S_OK;
  }
};

}  // namespace

void ShowStandards(VYXDraftingSession& session) {
  const VYXIDrawing_var drawing = session.NewDrawing("ISO");
  VYXIDftCustomFormat_var poster;
  VYXIDftDrawingFormats_var(drawing)->CreateCustomFormat("Poster", poster.Out());
  poster->SetCustomFormatSize(800, 400);
  std::cout << "The formats of an ISO drawing, and a custom one:\n";
  PrintFormats(drawing);

  const VYXIDftStdModifObservable_var document(VYXILinkableObject_var(drawing)->GetDocument());
  document->AddObserver(VYXMake<Announcer>());
  VYXJovStandardSwitchToolbox::ImportDftStandard(drawing, "ANSI");
  std::cout << "Under ANSI:\n";
  PrintFormats(drawing);
}

void ShowStyles(VYXDraftingSession& session) {
  const VYXIDrawing_var drawing = session.NewDrawing("ISO");
  const VYXISheet_var sheet = drawing->GetCurrentSheet();
  VYXDftStandardToolbox::ApplyStyle(sheet, "Sheet", "Small part");
  double width = 0;
  double height = 0;
  VYXIDftSheetFormat_var(sheet)->GetSize(width, height);
  std::cout << "The sheet style \"Small part\": " << width << " x " << height << " mm at scale " << sheet->GetScale()
            << '\n';

  VYXBaseUnknown_var view;
  VYXIJovViewsContainer_var(sheet)->CreateView(VYXDrwViewType::Front, view);
  const VYXIDftGVSManager_var styles(drawing);
  styles->AddViewStyleProperties("Outline");
  styles->AddViewStyleProperties("Workshop")->AssociateViewStyle(view);
  std::cout << "A front view takes the view style \"Workshop\".\n";
  for (const VYXIDftGVSProperties_var style : styles->ListUnusedViewStyles()) {
    std::cout << "No view uses \"" << style->GetViewStyleName() << "\".\n";
  }
}
