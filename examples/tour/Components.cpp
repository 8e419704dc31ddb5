/*
 * Shows what can be done with details and views as reusable parts: a detail built from dittos of
 * another detail and then exploded, a detail used from another document, and a view pasted twice.
 * Each demonstration makes its own drawing in the session it is given and prints what came of it.
 * The helpers wrap calls that return their result through an argument, so that new objects can be
 * nested in expressions.
 */
#include <VYXI2DWFFactory.h>
#include <VYXIDrawing.h>
#include <VYXIJovSheetsContainer.h>
#include <VYXIJovViewsContainer.h>
#include <VYXIView.h>
#include <VYXJovCCPToolbox.h>
#include <VYXJovDittoServices.h>
#include <VYXMathPoint2D.h>

#include "Tour.h"

namespace {

// Makes a detail sheet for each detail, so two details of one drawing lie on different sheets.
VYXBaseUnknown_var NewDetail(const VYXIJovSheetsContainer_var& drawing) {
  VYXBaseUnknown_var sheet, detail;
  drawing->CreateDetailSheet(sheet);
  VYXIJovViewsContainer_var(sheet)->CreateDetailView(detail);
  return detail;
}

VYXBaseUnknown_var NewView(const VYXIDrawing_var& drawing) {
  VYXBaseUnknown_var view;
  VYXIJovViewsContainer_var(drawing->GetCurrentSheet())->CreateView(VYXDrwViewType::Front, view);
  return view;
}

VYXI2DDitto_var NewDitto(const VYXISketch_var& sketch, const VYXBaseUnknown_var& detail) {
  VYXI2DDitto_var ditto;
  VYXJovDittoServices::CreateDitto(sketch, detail, ditto.Out());
  return ditto;
}

}  // namespace

void ShowDittos(VYXDraftingSession& session) {
  const VYXIDrawing_var drawing = session.NewDrawing();
  const VYXBaseUnknown_var slope = NewDetail(drawing);
  VYXI2DWFFactory_var(slope)->CreateLine({0, 0}, {2, 1});

  // The roof holds no lines of its own, only two dittos of the slope, the second of them mirrored.
  const VYXBaseUnknown_var roof = NewDetail(drawing);
  NewDitto(roof, slope);
  VYXJovDittoServices::SetPosition(NewDitto(roof, slope), 4, 0, 0, 1, 0, 0, /*mirror=*/true);

  const VYXI2DDitto_var ditto = NewDitto(NewView(drawing), roof);
  VYXJovDittoServices::SetPosition(ditto, 100, 50, /*degrees=*/90, /*scale=*/10);
  VYXIUnknownListImpl lines;
  VYXJovDittoServices::Explode(ditto, /*withDeletion=*/1, &lines);

  std::cout << "A roof of two slopes, turned and enlarged at (100, 50), explodes into:\n";
  // Each item is used as a line without a check, so the explosion has to go through both levels,
  // from the roof to the slopes and from the slopes to their lines.
  for (const VYXI2DLine_var line : lines.Items()) {
    const VYXMathPoint2D start = line->GetStart(), end = line->GetEnd();
    std::cout << VYXFormatText("  a line from (%g, %g) to (%g, %g)\n", start.x, start.y, end.x, end.y);
  }
}

void ShowExternalDetail(VYXDraftingSession& session) {
  const VYXBaseUnknown_var washer = NewDetail(session.NewDrawing());
  VYXI2DWFFactory_var(washer)->CreateCircle({0, 0}, 8);

  // A second drawing, so that the ditto's view and the washer belong to different documents.
  const VYXIDrawing_var drawing = session.NewDrawing();
  const VYXI2DDitto_var ditto = NewDitto(NewView(drawing), washer);
  VYXI2DDetail_var detail, exposed;
  ditto->GetDetail(IID_VYXI2DDetail, detail.Out());
  std::cout << "The detail of another document is copied into a " << VYXGetContainerOf(detail)->IsA() << '\n';

  // The detail sheet is made before the detail is exposed, so that the drawing has one for it to
  // lie on.
  VYXBaseUnknown_var sheet;
  VYXIJovSheetsContainer_var(drawing)->CreateDetailSheet(sheet);
  VYXJovDittoServices::Exposes(detail, IID_VYXI2DDetail, exposed.Out());
  std::cout << "Once exposed, it lies on " << VYXIView_var(exposed)->GetSheet()->GetDisplayName() << '\n';
}

void ShowPaste(VYXDraftingSession& session) {
  const VYXIDrawing_var drawing = session.NewDrawing();
  // These lists count from 1, so [1] is their first item.
  VYXListValVYXBaseUnknown_var selection{NewView(drawing)}, pasted;
  VYXPathElement target(drawing->GetCurrentSheet());
  for (int time = 0; time < 2; ++time) {
    VYXJovCCPToolbox::DirectPaste(selection, target, &pasted);
    std::cout << VYXIView_var(selection[1])->GetNameParameter()->AsString() << " is pasted as "
              << VYXIView_var(pasted[1])->GetNameParameter()->AsString() << '\n';
  }
}
