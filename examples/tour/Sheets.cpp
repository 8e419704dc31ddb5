/*
 * Builds the sample drawing that other parts of the tour also use, and prints any drawing as a
 * tree of sheets with their views. The printing reads everything from the drawing each time, so
 * calling PrintTree before and after an operation shows what it changed. Here that operation is a
 * switch of the drafting standard.
 */
#include <VYXIDftSheetFormat.h>
#include <VYXIDftSheetViews.h>
#include <VYXIDftViewPositioning.h>
#include <VYXIJovSheetsContainer.h>
#include <VYXIJovViewsContainer.h>
#include <VYXIView.h>
#include <VYXJovStandardSwitchToolbox.h>
#include <VYXKzoPrivateSpecToolbox.h>

#include "Tour.h"

namespace {

void AddView(const VYXIJovViewsContainer_var& sheet, VYXDrwViewType type, const VYXMathPoint2D& origin, double scale) {
  VYXBaseUnknown_var view;
  sheet->CreateView(type, view);
  const VYXIDftViewPositioning_var placement(view);
  placement->SetOrigin(origin);
  placement->SetScale(scale);
}

void PrintView(const VYXIView_var& view) {
  const VYXIHuxParm_var name = view->GetNameParameter();
  const VYXIDftViewPositioning_var placement(view);
  // A view can lack a name parameter, as the view of a detail does, so the pointer is tested
  // before it is used.
  std::cout << "    " << (name ? name->Show() : "A detail") << " at (" << placement->GetOrigin().x << ", "
            << placement->GetOrigin().y << "), " << placement->GetScaleParameter()->Show() << '\n';
}

void PrintSheet(const VYXISheet_var& sheet) {
  const VYXIDftSheetFormat_var paper(sheet);
  VYXIDftFormat_var format;
  paper->GetFormat(IID_VYXIDftFormat, format.Out());
  VYXUnicodeString formatName;
  format->GetFormatName(formatName);
  double width = 0, height = 0;
  paper->GetSize(width, height);
  std::cout << (sheet->IsCurrent() ? "* " : "  ") << sheet->GetDisplayName() << ": " << formatName << ", " << width
            << " x " << height << " mm, " << VYXKzoPrivateSpecToolbox::GetAttrAsLiteral(sheet, "Scale")->Show() << '\n';

  VYXListValVYXBaseUnknown_var views;
  VYXIDftSheetViews_var(sheet)->GetTreeChildren(views);
  for (const VYXBaseUnknown_var& view : views) PrintView(view);
}

}  // namespace

// Edit and ShowKnowledge pick sheets and views by number, so the order of creation here matters.
// The sheets are 1, 2 and, for details, 3. In the first sheet's list the front view is number 3
// and the top view number 4, and the section is number 3 on the second sheet.
VYXIDrawing_var BuildSampleDrawing(VYXDraftingSession& session) {
  const VYXIDrawing_var drawing = session.NewDrawing("ISO");
  const VYXISheet_var first = drawing->GetCurrentSheet();
  VYXIDftSheetFormat_var(first)->SetFormatByName("A3 ISO");
  AddView(first, VYXDrwViewType::Front, {120, 200}, 0.5);
  AddView(first, VYXDrwViewType::Top, {120, 80}, 0.5);

  const VYXIJovSheetsContainer_var sheets(drawing);
  VYXBaseUnknown_var second, details, detail;
  sheets->CreateSheet(second);
  AddView(second, VYXDrwViewType::Section, {150, 100}, 2);
  sheets->CreateDetailSheet(details);
  VYXIJovViewsContainer_var(details)->CreateDetailView(detail);
  return drawing;
}

void PrintTree(const char* caption, const VYXIDrawing_var& drawing) {
  std::cout << caption << '\n';
  for (const VYXISpecObject_var& sheet : drawing->GetSheetList()) PrintSheet(sheet);
}

void ShowSheetsAndViews(VYXDraftingSession& session) {
  const VYXIDrawing_var drawing = BuildSampleDrawing(session);
  PrintTree("Under ISO (* marks the current sheet):", drawing);
  // Changes the same drawing in place, so whatever differs between the two trees comes from the
  // switch.
  VYXJovStandardSwitchToolbox::ImportDftStandard(drawing, "ANSI");
  PrintTree("After a switch to ANSI:", drawing);
}
