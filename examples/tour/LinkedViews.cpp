/*
 * Builds three views as projections of one view box, links two of them to the front view, and
 * prints all the origins after each move of the front view. The link of the top view is cut
 * between two moves, so the printed lines show what a link does and what its absence does. At the
 * end the front view gets a text, which is read again after a change of scale.
 */
#include <VYXIDftViewPositioning.h>
#include <VYXIDrwText.h>
#include <VYXIDrwViewTextAccess.h>
#include <VYXIJovViewPositioningLink.h>
#include <VYXIJovViewsContainer.h>
#include <VYXISketch.h>
#include <VYXIView.h>
#include <VYXJovViewBoxToolbox.h>

#include "Tour.h"

namespace {

/// A view on the plane that the box gives its type.
VYXIView_var AddProjection(const VYXIJovViewsContainer_var& sheet, VYXIJovViewBox* box, VYXDrwViewType type,
                           const VYXMathPoint2D& origin) {
  VYXBaseUnknown_var created;
  sheet->CreateView(type, created);
  const VYXIView_var view(created);
  VYXIDftViewPositioning_var(view)->SetOrigin(origin);

  VYXMathPlane plane;
  // The origin given above places the view on the sheet, while this plane places it in space. The
  // plane depends only on the box and the type.
  VYXJovViewBoxToolbox::GetPlaneFromProjectionType(box, type, plane);
  VYXISketch_var(view)->SetAbsoluteAxisData(plane.GetOrigin(), plane.GetFirstDirection(), plane.GetSecondDirection());
  const VYXMathPoint& centre = plane.GetOrigin();
  std::cout << view->GetNameParameter()->Show() << " sees the face at (" << centre.x << ", " << centre.y << ", "
            << centre.z << ")\n";
  return view;
}

void PrintOrigins(const char* title, std::span<const VYXIView_var> views) {
  std::cout << title;
  for (const VYXIView_var& view : views) {
    const VYXMathPoint2D origin = VYXIDftViewPositioning_var(view)->GetOrigin();
    std::cout << "  " << view->GetNameParameter()->Show() << " (" << origin.x << ", " << origin.y << ")";
  }
  std::cout << '\n';
}

}  // namespace

void ShowLinkedViews(VYXDraftingSession& session) {
  const VYXISheet_var sheet = session.NewDrawing()->GetCurrentSheet();
  VYXIJovViewBox_var box;
  VYXJovViewBoxToolbox::CreateJovViewBoxParam(box.Out());
  box->SetViewBoxFromStandard(sheet);

  const VYXIView_var views[] = {AddProjection(sheet, box, VYXDrwViewType::Front, {100, 300}),
                                AddProjection(sheet, box, VYXDrwViewType::Left, {250, 300}),
                                AddProjection(sheet, box, VYXDrwViewType::Top, {100, 150})};
  // The names follow the order of the array, so the two must change together, or the wrong view
  // would become the reference.
  const auto& [front, left, top] = views;
  for (const VYXIJovViewPositioningLink_var link : {left, top}) {
    link->SetReferenceView(front, VYXDftViewLinkType::Relative, VYXIJovViewPositioningLink::kOriented);
  }
  PrintOrigins("Linked to the front view:", views);

  const VYXIDftViewPositioning_var placement(front);
  // Both moves are by (40, 20), so the lines printed after them can be compared directly: only the
  // cut link differs.
  placement->SetOrigin({140, 320});
  PrintOrigins("The front view moves:    ", views);
  VYXIJovViewPositioningLink_var(top)->UnAlignedWithReferenceView();
  placement->SetOrigin({180, 340});
  PrintOrigins("Again, top de-aligned:   ", views);

  const VYXIDrwViewTextAccess_var caption(front);
  caption->AddViewText();
  // Comes after the text is added and before it is read, so that what is printed shows the text
  // following the scale.
  placement->SetScale(0.2);
  VYXBaseUnknown_var text;
  caption->GetViewText(text);
  std::cout << "Its text follows its scale:\n" << VYXIDrwText_var(text)->GetDisplayedText() << '\n';
}
