/*
 * Applies randomly chosen operations to a drawing, for tests that must hold after arbitrary
 * editing. Choosers in the first part draw an object or a value from the bench's random source,
 * and the edits after them pass those to the library. When an object is missing or does not answer
 * an interface, As throws NothingToChoose and TryOn ends the edit quietly, keeping whatever was
 * already done. The tables at the end pair the edits with names and weights for ChooseAmong. The
 * random source and the clipboard are held by reference, so edits influence later ones, and the
 * order of draws decides what a run does.
 */
#include "Edits.h"

#include <LifeCycleObject.h>
#include <VYXDftStandardToolbox.h>
#include <VYXDocument.h>
#include <VYXI2DDitto.h>
#include <VYXI2DWFFactory.h>
#include <VYXIAlias.h>
#include <VYXICutAndPastable.h>
#include <VYXIDescendants.h>
#include <VYXIDftDrawingFormats.h>
#include <VYXIDftGVSManager.h>
#include <VYXIDftReorder.h>
#include <VYXIDftSheetFormat.h>
#include <VYXIDftViewPositioning.h>
#include <VYXIDrwLock.h>
#include <VYXIDrwText.h>
#include <VYXIJovSheetsContainer.h>
#include <VYXIJovViewPositioningLink.h>
#include <VYXIJovViewsContainer.h>
#include <VYXIUpgrade.h>
#include <VYXIView.h>
#include <VYXIWyvPrivateSheetsManager.h>
#include <VYXIWyvUseEntity.h>
#include <VYXJovCCPToolbox.h>
#include <VYXJovDittoServices.h>
#include <VYXJovStandardSwitchToolbox.h>
#include <VYXJovViewToolbox.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXKzoDetailServices.h>
#include <VYXLog.h>
#include <VYXSpecObjServices.h>
#include <VYXXebSUHandler.h>

namespace {

using Dittos = VYXJovDittoServices;
using Feature = VYXISpecObject_var;
using Features = VYXListValVYXISpecObject_var;
using Objects = VYXListValVYXBaseUnknown_var;

// Choosing. A damaged drawing may hold anything anywhere, so an object is only used through what it answers.

template <class Interface>
VYXHandle<Interface> As(const VYXBaseUnknown_var& object) {
  // The null test turns an object that lacks the interface into the end of the whole edit. Edits
  // therefore ask for their interfaces before they change something, where they can.
  const VYXHandle<Interface> answer(object);
  return answer ? answer : throw NothingToChoose();
}

Features Sheets(const VYXIDrawing_var& drawing, bool detail) {
  Features sheets;
  // A sheet that is null, or whose IsDetail fails, is in neither the design list nor the detail
  // list. Choosers built on this function pass over it, while AnySheet can still meet it.
  for (const VYXISheet_var sheet : drawing->GetSheetList()) {
    bool isDetail = false;
    if (sheet && SUCCEEDED(sheet->IsDetail(&isDetail)) && isDetail == detail) sheets.Append(sheet);
  }
  return sheets;
}

/// Those of the design sheets or of the detail sheets, without the main and background views.
Features Views(const VYXIDrawing_var& drawing, bool detail) {
  Features views;
  for (const VYXISheet_var sheet : Sheets(drawing, detail)) {
    // Relies on the main and background views being the first two of the list. A sheet with two
    // views or fewer adds nothing, and one with five adds its last three.
    for (const Feature& view : sheet->GetViewList() | std::views::drop(2)) views.Append(view);
  }
  return views;
}

// Draws from the drawing's own list, which can hold an element that is no sheet, hence the As. The
// two choosers below start from lists that Sheets has already filtered.
VYXISheet_var AnySheet(Workbench& b) { return As<VYXISheet>(b.random.Among(b.drawing->GetSheetList())); }
VYXISheet_var AnyDesignSheet(Workbench& b) { return b.random.Among(Sheets(b.drawing, false)); }
VYXISheet_var AnyDetailSheet(Workbench& b) { return b.random.Among(Sheets(b.drawing, true)); }
Feature AnyView(Workbench& b) { return b.random.Among(Views(b.drawing, false)); }
Feature AnyDetail(Workbench& b) { return b.random.Among(Views(b.drawing, true)); }
Feature AnyViewOrDetail(Workbench& b) { return b.random.OneIn(2) ? AnyView(b) : AnyDetail(b); }

/// What lies in any view or detail and answers the interface.
template <class Interface>
VYXHandle<Interface> AnyElement(Workbench& b) {
  // Main and background views are not searched, because Views leaves them out.
  Features elements;
  for (const bool detail : {false, true}) {
    for (const VYXIDescendants_var view : Views(b.drawing, detail))
      view->GetAllChildren(Interface::ClassId(), elements);
  }
  return b.random.Among(elements);
}

// One time in eight a sub-sketch, wherever it lies; otherwise a view or a detail, at seven in
// sixteen each.
Feature AnySketch(Workbench& b) {
  return b.random.OneIn(8) ? Feature(AnyElement<VYXISubSketch>(b)) : AnyViewOrDetail(b);
}

// One time in four a text from any view or detail. Otherwise one sketch is chosen first and then
// one of its elements, so an element of a sparse sketch comes up more often than one of a crowded
// sketch.
Feature AnyDrawnElement(Workbench& b) {
  return b.random.OneIn(4) ? Feature(AnyElement<VYXIDrwText>(b))
                           : b.random.Among(As<VYXISketch>(AnySketch(b))->GetElements());
}

/// Something of this drawing or of the other one.
Feature FromEither(Workbench& b, Feature (*choose)(Workbench&)) {
  // The temporary bench has no other drawing, so the chooser passed in may use only its drawing
  // and its random source. Random source and clipboard are those of the caller's bench, so the
  // draws continue the same sequence.
  Workbench source{b.random, b.random.OneIn(2) ? b.drawing : b.other, nullptr, b.clipboard};
  return choose(source);
}

// Spans about -142.86 to 142.86 in steps of a seventh: a draw of 0 gives -1000 / 7, 1000 gives 0
// and 2000 gives 1000 / 7. The cast comes first so that the subtraction is done in double and can
// go below zero.
double AnyLength(Workbench& b) { return (static_cast<double>(b.random.Below(2001)) - 1000) / 7; }
// Braces evaluate their items from left to right, so x is drawn before y with every compiler.
VYXMathPoint2D AnyPoint(Workbench& b) { return {AnyLength(b), AnyLength(b)}; }
double AnyScale(Workbench& b) { return b.random.Among({0.2, 1.0 / 3, 0.5, 1.0, 2.0}); }
// Besides plain names there are line breaks, outer blanks, quotes, markup characters and an
// accented letter. The last one holds a backslash followed by the digit 0, not a terminating zero.
VYXUnicodeString AnyName(Workbench& b) {
  return b.random.Among({"A", "B", "Sheet.2", "A[2]", " two\nlines\t", "<\"é\" & \\0>"});
}

/// Makes a call that logs a failed check when it refuses what it is given. One that succeeds must still log nothing.
void MayRefuse(const std::function<HRESULT()>& call) {
  // The capture lives only as long as the if statement, so the errors are moved out here and
  // logged again once it is gone. After a refusal the list stays empty and what was captured is
  // dropped. An exception from the call passes through, which lets a lambda use As.
  std::vector<std::string> unexpected;
  if (VYXLogCapture log; SUCCEEDED(call())) unexpected = log.TakeErrors();
  std::ranges::for_each(unexpected, VYXSysLogError);
}

/// Refreshing the dittos of a detail logs a failed check for each copy that another document has of it.
std::unique_ptr<VYXLogCapture> MuteLogIfCopied(const Feature& detail) {
  // An instance that is no ditto counts as a copy. Without one the result is null and nothing is
  // muted, so errors still show. The caller has to keep the result in a variable until its call
  // into the library is over.
  const auto isCopy = [](const Feature& instance) { return !VYXIsDitto(instance); };
  return std::ranges::any_of(VYXSpecObjServices::ListInstances(detail), isCopy) ? std::make_unique<VYXLogCapture>()
                                                                                : nullptr;
}

// Sheets.

void AddSheet(Workbench& b) {
  VYXBaseUnknown_var sheet;
  As<VYXIJovSheetsContainer>(b.drawing)->CreateSheet(sheet);
}

void AddDetailSheet(Workbench& b) {
  VYXBaseUnknown_var sheet;
  As<VYXIJovSheetsContainer>(b.drawing)->CreateDetailSheet(sheet);
}

void RemoveSheet(Workbench& b) { b.drawing->RemoveSheet(AnySheet(b)); }
void ActivateSheet(Workbench& b) { b.drawing->SetCurrentSheet(AnySheet(b)); }
void RenameSheet(Workbench& b) { As<VYXIAlias>(AnySheet(b))->SetAlias(AnyName(b)); }
void RescaleSheet(Workbench& b) { AnySheet(b)->SetScale(AnyScale(b)); }
void SetPickMode(Workbench& b) { AnySheet(b)->SetPickMode(b.random.Among({0, 1, 2})); }
// The two draws are independent, so a sheet may be asked to copy from itself.
void CopySheetProperties(Workbench& b) { AnySheet(b)->DuplicatePropertiesFrom(AnySheet(b)); }

// Shared by the sheet and view reorderings, which differ in the owner's interface and in the
// children they pass. The moved child and the target may be the same one.
void Reorder(Workbench& b, const VYXIDftReorder_var& owner, const Features& children) {
  const Feature moved = b.random.Among(children);
  const Feature target = b.random.Among(children);
  const unsigned char after = b.random.OneIn(2) ? 1 : 0;
  // Compared with S_OK and not tested with SUCCEEDED, because a success code such as S_FALSE must
  // not count as consent to the new order.
  if (owner->ValidateObjectsOrder({moved}, target, after) == S_OK) owner->ReorderObjects({moved}, target, after);
}

void ReorderSheets(Workbench& b) { Reorder(b, As<VYXIDftReorderDesignSheets>(b.drawing), Sheets(b.drawing, false)); }

void ToggleHiddenSheet(Workbench& b) {
  const auto manager = As<VYXIWyvPrivateSheetsManager>(b.drawing);
  Objects sheets;
  manager->GetPrivateSheets("Partner", sheets);
  // Makes a hidden sheet when there is none and removes the first one otherwise, so repeated edits
  // go back and forth. Lists of the library count from one, which makes sheets[1] the first.
  if (sheets.IsEmpty()) {
    manager->CreatePrivateSheet("Partner", b.random.OneIn(2));
  } else {
    manager->RemovePrivateSheet("Partner", sheets[1]);
  }
}

// Formats, standards and styles.

void ChangeFormat(Workbench& b) {
  Features formats;
  As<VYXIDftDrawingFormats>(b.drawing)->GetFormats(formats);
  As<VYXIDftSheetFormat>(AnySheet(b))->SetFormat(As<VYXIDftFormat>(b.random.Among(formats)));
}

void TurnPaper(Workbench& b) { As<VYXIDftSheetFormat>(AnySheet(b))->SetOrientation(b.random.Among({0, 1})); }

void AddCustomFormat(Workbench& b) {
  VYXIDftCustomFormat_var format;
  // With two names to draw from, repeated edits soon ask for a name that is taken. If no format
  // comes back, the As below ends the edit before a size is set.
  As<VYXIDftDrawingFormats>(b.drawing)->CreateCustomFormat(b.random.Among({"Plate", "Strip"}), format.Out());
  As<VYXIDftCustomFormat>(format)->SetCustomFormatSize(500, b.random.Among({100, 400}));
}

void SwitchStandard(Workbench& b) {
  VYXJovStandardSwitchToolbox::ImportDftStandard(b.drawing, b.random.Among({"ISO", "ANSI", "JIS", "Older", "Newer"}));
}

void StyleSheet(Workbench& b) {
  const VYXISheet_var sheet = AnySheet(b);
  MayRefuse([&] {
    return VYXDftStandardToolbox::ApplyStyle(sheet, "Sheet", b.random.Among({"Default", "Small part"}));
  });
}

void StyleView(Workbench& b) {
  // Asked for before the style is added, so that a view without this interface does not leave a
  // new style behind in the drawing.
  const auto view = As<VYXIDftComponentWithGVS>(AnyView(b));
  const auto style = As<VYXIDftGVSManager>(b.drawing)->AddViewStyleProperties(b.random.Among({"Outline", "Workshop"}));
  // Associates only when the style was obtained, the view accepts one and the view is not among
  // the style's components yet.
  if (style && view->AcceptsViewStyle() && !style->ListViewStyleComponents(view).Contains(view))
    style->AssociateViewStyle(view);
}

void RemoveViewStyle(Workbench& b) {
  const auto styles = As<VYXIDftGVSManager>(b.drawing);
  styles->RemoveViewStyleProperties(As<VYXIDftGVSProperties>(b.random.Among(styles->ListEmbededViewStyles())));
}

// Views.

void AddView(Workbench& b) {
  using enum VYXDrwViewType;
  // Goes to design sheets only; the views of detail sheets are made by AddDetail.
  const VYXDrwViewType type = b.random.Among({Front, Left, Top, Auxiliary, Isometric, Section, Detail, PureSketch});
  VYXBaseUnknown_var view;
  As<VYXIJovViewsContainer>(AnyDesignSheet(b))->CreateView(type, view);
}

void RemoveView(Workbench& b) { As<VYXIWyvUseEntity>(AnyView(b))->Delete(); }

/// Past the editing commands: through the feature modeler, and by its make-up.
void RemoveMakeUp(Workbench& b) {
  const Features makeUps = Feature(AnySheet(b))->GetSpecObjects(VYXKeySetDraftCatalog::GetKeySheetViewMU());
  const Feature makeUp = b.random.Among(makeUps);
  constexpr int kBackground = 2;  // A sheet that has lost it can no longer be rescaled or reordered.
  if (makeUps.Locate(makeUp) != kBackground) As<LifeCycleObject>(makeUp)->remove();
}

void RenameView(Workbench& b) { As<VYXIAlias>(AnyViewOrDetail(b))->SetAlias(AnyName(b)); }
void MoveView(Workbench& b) { As<VYXIDftViewPositioning>(AnyView(b))->SetOrigin(AnyPoint(b)); }
// Divided by 50, the length becomes an angle between about -2.86 and 2.86.
void TurnView(Workbench& b) { As<VYXIDftViewPositioning>(AnyView(b))->SetAngle(AnyLength(b) / 50); }
void RescaleView(Workbench& b) { As<VYXIDftViewPositioning>(AnyView(b))->SetScale(AnyScale(b)); }
void UpgradeView(Workbench& b) { As<VYXIUpgrade>(AnyViewOrDetail(b))->Upgrade(nullptr); }
void LockView(Workbench& b) { As<VYXIDrwLock>(AnyView(b))->SetLock(b.random.OneIn(2), "Test"); }

void ActivateView(Workbench& b) {
  const VYXISheet_var sheet = AnySheet(b);
  // Takes the whole view list, so the main and background views can become current too, unlike
  // with AnyView.
  sheet->SetCurrentView(As<VYXIView>(b.random.Among(sheet->GetViewList())));
}

void ReorderViews(Workbench& b) {
  const auto owner = As<VYXIDftReorderViews>(AnySheet(b));
  Features views;
  // The children come from the owner that will reorder them, in its own order, and not from the
  // sheet's view list.
  owner->GetSpecsTreeOrderedChildren(views);
  Reorder(b, owner, views);
}

void LinkView(Workbench& b) {
  using enum VYXDftViewLinkType;
  const Feature view = AnyView(b);
  // From the sheet that holds the view, with its main and background views included. The view
  // itself can be drawn as its own reference.
  const Feature reference = b.random.Among(As<VYXISheet>(view->GetFather())->GetViewList());
  // Relative is listed twice to be drawn half of the time, the other two a quarter each.
  const VYXDftViewLinkType type = b.random.Among({Relative, Relative, Perpendicular, Parallel});
  // A link that would close a loop is refused.
  MayRefuse([&] {
    return As<VYXIJovViewPositioningLink>(view)->SetReferenceView(reference, type, b.random.OneIn(2) ? 1 : 0);
  });
}

void ChangeLinkType(Workbench& b) {
  using enum VYXDftViewLinkType;
  // Chosen outside the lambda, so only the change of type itself runs with the log captured. Free
  // is offered here but not in LinkView.
  const auto link = As<VYXIJovViewPositioningLink>(AnyView(b));
  MayRefuse([&] { return link->ChangePositionLinkMode(b.random.Among({Relative, Perpendicular, Parallel, Free})); });
}

void ToggleAlignment(Workbench& b) {
  const auto link = As<VYXIJovViewPositioningLink>(AnyView(b));
  // Starts at 0, so if the query leaves it untouched the view is treated as not aligned and the
  // edit tries to align it.
  unsigned char aligned = 0;
  link->IsAlignedWithReferenceView(aligned);
  aligned ? link->UnAlignedWithReferenceView() : link->AlignedWithReferenceView(VYXDftViewLinkType::Relative);
}

void UnlinkView(Workbench& b) { As<VYXIJovViewPositioningLink>(AnyView(b))->RemoveViewLink(); }

// What is drawn.

void DrawLine(Workbench& b) {
  // Drawn into a variable because the order in which function arguments are evaluated is
  // unspecified. Two draws inside one call could swap the end points between compilers, and a seed
  // would no longer give the same drawing.
  const VYXMathPoint2D start = AnyPoint(b);
  As<VYXI2DWFFactory>(AnyViewOrDetail(b))->CreateLine(start, AnyPoint(b));
}

void DrawSubSketch(Workbench& b) {
  // The inner As asks for the factory of the view or detail, the outer one for that of the new
  // sub-sketch. If no sub-sketch comes back, the edit ends there.
  As<VYXI2DWFFactory>(As<VYXI2DWFFactory>(AnyViewOrDetail(b))->CreateSubSketch())->CreateCircle(AnyPoint(b), 3);
}

void Constrain(Workbench& b) {
  // The lines are drawn independently: they may lie in different views, or be one and the same.
  // The constraint is asked of the sketch that holds the first.
  const Feature first = AnyElement<VYXI2DLine>(b);
  const Feature second = AnyElement<VYXI2DLine>(b);
  As<VYXI2DWFFactory>(first->GetFather())->CreateConstraint(VYX2DConstraintType::Parallelism, first, second);
}

void WriteText(Workbench& b) { As<VYXIAnnBaseFactory>(AnyViewOrDetail(b))->CreateText(1, 2, AnyName(b)); }

void WriteViewName(Workbench& b) {
  const Feature target = AnyView(b);
  VYXJovViewToolbox::CreateTextFromViewName(target, AnyView(b), {0, 0}, true, true);
}

void RemoveElement(Workbench& b) { As<LifeCycleObject>(AnyDrawnElement(b))->remove(); }

// Details and dittos.

void AddDetail(Workbench& b) {
  VYXBaseUnknown_var detail;
  As<VYXIJovViewsContainer>(AnyDetailSheet(b))->CreateDetailView(detail);
}

void RemoveDetail(Workbench& b) { As<LifeCycleObject>(AnyDetail(b))->remove(); }

void MakeTextModifiable(Workbench& b) {
  const Feature detail = AnyDetail(b);
  const VYXIDrwText_var text = As<VYXIAnnBaseFactory>(detail)->CreateText(0, 0, "Number");
  // Has to stand before the call that refreshes the dittos, and to stay alive until the function
  // returns.
  const auto muted = MuteLogIfCopied(detail);
  Dittos::BecomeModifiable(text, /*synchronize=*/!b.random.OneIn(3));
}

void Place(Workbench& b) {
  const auto sketch = As<VYXISketch>(AnySketch(b));
  VYXI2DDitto_var ditto;
  // The sketch may itself be a detail, even the one being placed, so nested dittos and requests
  // for a detail within itself both occur.
  Dittos::CreateDitto(sketch, FromEither(b, AnyDetail), ditto.Out());
}

void MoveDitto(Workbench& b) {
  const auto ditto = AnyElement<VYXI2DDitto>(b);
  // Point and scale are drawn ahead of the call, which leaves a single draw among its arguments
  // and keeps the sequence fixed.
  const VYXMathPoint2D to = AnyPoint(b);
  const double scale = AnyScale(b);
  Dittos::SetPosition(ditto, to.x, to.y, /*degrees=*/30, scale, 0, 0, b.random.OneIn(2));
}

void Explode(Workbench& b) {
  const auto ditto = AnyElement<VYXI2DDitto>(b);
  Dittos::Explode(ditto, b.random.OneIn(2) ? 1 : 0);
}

void Expose(Workbench& b) {
  const auto ditto = AnyElement<VYXI2DDitto>(b);
  // Only S_OK goes on; a success code with another meaning ends the edit like a failure does.
  if (Dittos::IsDittoExposable(ditto) != S_OK) return;
  VYXI2DDetail_var external, exposed;
  ditto->GetDetail(IID_VYXI2DDetail, external.Out());
  // The As also checks that the ditto gave a detail, before Exposes is called with it. If there is
  // no detail sheet, the exception from the last argument releases the mute as well.
  const auto muted = MuteLogIfCopied(As<VYXISpecObject>(external));
  Dittos::Exposes(external, IID_VYXI2DDetail, exposed.Out(), AnyDetailSheet(b));
}

void ReplaceDetail(Workbench& b) {
  const auto ditto = AnyElement<VYXI2DDitto>(b);
  const Feature detail = FromEither(b, AnyDetail);
  // One draw supplies all four flags, so the order in which the arguments are evaluated cannot
  // matter. A draw of 10, binary 1010, gives 0, 1, 0, 1 for bits 0 to 3.
  const auto flag = [bits = b.random.Below(16)](int bit) { return static_cast<unsigned char>(bits >> bit & 1); };
  Dittos::ReplaceDetail(ditto, detail, flag(0), flag(1), flag(2), flag(3));
}

void CleanCopiedDetails(Workbench& b) {
  unsigned char mirrorsRemoved = 0;
  VYXKzoDetailServices::CleanForLightWeightMode(b.drawing, mirrorsRemoved);
}

// Cut, copy and paste.

void PasteUnder(const VYXBaseUnknown_var& target, Objects objects) {
  // The list comes by value, so PasteClipboard hands over a list of its own and the bench keeps
  // the one it has for later pastes.
  VYXPathElement path(target);
  VYXJovCCPToolbox::DirectPaste(objects, path);
}

void PasteViews(Workbench& b) {
  const VYXISheet_var target = AnyDesignSheet(b);
  const Feature view = FromEither(b, AnyView);
  // Comes from the same sheet as the view and may be that very view, or the main or background
  // one, so a selection can name one object twice.
  const Feature neighbour = b.random.Among(As<VYXISheet>(view->GetFather())->GetViewList());
  PasteUnder(target, {view, neighbour});
}

void PasteDetail(Workbench& b) {
  const VYXISheet_var target = AnyDetailSheet(b);
  PasteUnder(target, {FromEither(b, AnyDetail)});
}

void PasteElement(Workbench& b) {
  const Feature target = AnySketch(b);
  PasteUnder(target, {FromEither(b, AnyDrawnElement)});
}

void Cut(Workbench& b) {
  const Objects selection{b.random.OneIn(2) ? AnyViewOrDetail(b) : AnyDrawnElement(b)};
  // The container of the selected object decides which formats can be extracted. One of them is
  // chosen and then used for the boundary, the extraction and the removal alike.
  const auto container = As<VYXICutAndPastable>(VYXGetContainerOf(selection[1]));
  const VYXFormat* format = b.random.Among(container->ListExtractFormats());
  Objects boundary;
  container->BoundaryExtract(boundary, &selection, format);
  // Extraction comes before removal, since the objects must still be in the container to be taken
  // out. The new content replaces whatever the clipboard held.
  b.clipboard = container->Extract(boundary, format);
  container->Remove(boundary, format);
}

/// Under anything: most targets must refuse.
void PasteClipboard(Workbench& b) {
  // Returns before a target is chosen, so an edit without anything to paste takes no draws from
  // the random source.
  if (b.clipboard.IsEmpty() || b.clipboard[1]->IsNull()) return;
  PasteUnder(b.random.OneIn(2) ? Feature(AnySheet(b)) : AnyViewOrDetail(b), b.clipboard);
}

// Features that the two drawings share: of a type of the tests' own, with values and components, which instances in
// the other drawing read through, and links from one drawing to the other. The library meets them beside its own in
// the containers of a drawing.

using enum VYXAttrKind;

// Objects of one source file are initialized from top to bottom. The keys must therefore stay
// above kShared, whose initializer reads them.
const VYXAttrKey kCount = VYXISpecAttrKey::Intern("Count", Integer);
const VYXAttrKey kLength = VYXISpecAttrKey::Intern("Length", Double);
const VYXAttrKey kLabel = VYXISpecAttrKey::Intern("Label", String);
const VYXAttrKey kPart = VYXISpecAttrKey::Intern("Part", Component);
const VYXAttrKey kParts = VYXISpecAttrKey::Intern("Parts", List, Component);
const VYXAttrKey kTarget = VYXISpecAttrKey::Intern("Target", Link);
const VYXAttrKey kTargets = VYXISpecAttrKey::Intern("Targets", List, Link);

// The registration, the instantiations and the search in SharedFeatures all go by this name, so
// they must keep using the one constant.
constexpr const char* kSharedType = "WalkFeature";
constexpr const char* kSharedCatalog = "Walk.feat";

/// Its instances read the values and the component in "Part" through, and get instances of their own of the
/// components in "Parts".
const VYXStartUpRegistration kShared({
    .catalog = kSharedCatalog,
    .name = kSharedType,
    .attributes =
        {{kCount, 1}, {kLength, 0.5}, {kLabel, VYXUnicodeString("start")}, {kPart}, {kParts}, {kTarget}, {kTargets}},
    .instantiatedLists = {"Parts"},
});

VYXListValVYXIContainer_var Containers(const VYXIDrawing_var& drawing) {
  // Asks the document and not the drawing, because shared features are put into any container that
  // the document lists.
  return VYXILinkableObject_var(drawing)->GetDocument()->ListContainers();
}

Features SharedFeatures(const VYXIDrawing_var& drawing) {
  Features shared;
  for (const VYXIContainer_var& container : Containers(drawing)) {
    for (const Feature feature : container->GetMembers(IID_VYXISpecObject)) {
      // The string_view makes this a comparison of characters; two plain pointers would be
      // compared by address. Components and instances have the same type and are found too.
      if (std::string_view(feature->GetType()) == kSharedType) shared.Append(feature);
    }
  }
  return shared;
}

Feature AnyShared(Workbench& b) { return b.random.Among(SharedFeatures(b.drawing)); }

VYXIContainer_var AnyContainer(Workbench& b) { return b.random.Among(Containers(b.drawing)); }

/// Without a father, in the container of the feature that is to hold it.
Feature NewComponentFor(const Feature& owner) {
  Feature component;
  // The component is of the shared type itself, so later edits can choose it like any other
  // feature and give it components in turn. Callers attach it at once by setting it as a value.
  VYXXebSUHandler(kSharedType, kSharedCatalog).Instantiate(component, owner->GetFeatContainer());
  return component;
}

void WriteValue(Workbench& b, const Feature& feature) {
  // Each attribute has one chance in five. For the single component, one write in four clears it
  // with null and the others put a new component there.
  switch (b.random.Below(5)) {
    case 0:
      feature->SetInteger(kCount, static_cast<int>(b.random.Below(100)));
      break;
    case 1:
      feature->SetDouble(kLength, AnyLength(b));
      break;
    case 2:
      feature->SetString(kLabel, AnyName(b));
      break;
    case 3:
      feature->SetSpecObject(kPart, b.random.OneIn(4) ? nullptr : NewComponentFor(feature));
      break;
    default:
      feature->SetSpecObject(kParts, NewComponentFor(feature));
  }
}

/// With a component of its own, which its instances read, and values of its own.
void MakeShared(Workbench& b) {
  Feature feature;
  VYXXebSUHandler(kSharedType, kSharedCatalog).Instantiate(feature, AnyContainer(b));
  // Set before the random values, which may still replace or clear it.
  feature->SetSpecObject(kPart, NewComponentFor(feature));
  // A draw of 0 to 2 gives one to three writes, and several of them may hit the same attribute.
  const auto values = static_cast<int>(b.random.Below(3)) + 1;
  for (int value = 0; value < values; ++value) WriteValue(b, feature);
}

/// Mostly of one that is no component, which holds a component that the instance reads.
void InstantiateShared(Workbench& b) {
  Features free;
  for (const Feature& feature : SharedFeatures(b.other)) {
    if (!feature->GetFather()) free.Append(feature);
  }
  // One time in four any shared feature of the other drawing, a component included; otherwise one
  // without a father. The instance itself goes into a container of the edited drawing's document.
  const Feature reference = b.random.OneIn(4) ? b.random.Among(SharedFeatures(b.other)) : b.random.Among(free);
  reference->Instantiate(AnyContainer(b));
}

void WriteShared(Workbench& b) {
  const Feature feature = AnyShared(b);
  // One time in six a value is taken away instead of written, whichever attribute it is and
  // whether or not the feature has a value of its own.
  if (b.random.OneIn(6)) {
    feature->Unset(b.random.Among({kCount, kLength, kLabel, kPart, kParts, kTarget, kTargets}));
  } else {
    WriteValue(b, feature);
  }
}

/// To a feature of the drawing's own, or to one of the library's, which its edits delete.
void LinkAcross(Workbench& b) {
  const Feature feature = AnyShared(b);
  // The bench turned round, so that the usual choosers pick from the other drawing. It has no
  // other drawing of its own, so only choosers that do without one may be given it.
  Workbench other{b.random, b.other, nullptr, b.clipboard};
  // Half of the links go to a shared feature, a sixth to a sheet and a third to a view or detail.
  const Feature target = b.random.OneIn(2)   ? AnyShared(other)
                         : b.random.OneIn(3) ? Feature(AnySheet(other))
                                             : AnyViewOrDetail(other);
  feature->SetSpecObject(b.random.OneIn(2) ? kTarget : kTargets, target);
}

/// Whether another document holds an instance of the feature.
bool IsReadAbroad(const Feature& feature) {
  const VYXDocument* document = VYXILinkableObject_var(feature)->GetDocument();
  const auto abroad = [&](const Feature& other) { return VYXILinkableObject_var(other)->GetDocument() != document; };
  // One instance outside the feature's own document is enough.
  return std::ranges::any_of(VYXSpecObjServices::ListInstances(feature), abroad);
}

/// Mostly one that the other drawing reads: the library's own deletions cut links to this drawing too.
void RemoveShared(Workbench& b) {
  Features readAbroad;
  for (const Feature& feature : SharedFeatures(b.drawing)) {
    if (IsReadAbroad(feature)) readAbroad.Append(feature);
  }
  // The || binds tighter than the ?:, so any shared feature is taken one time in four, and also
  // whenever none is read abroad.
  const Feature feature = b.random.OneIn(4) || readAbroad.IsEmpty() ? AnyShared(b) : b.random.Among(readAbroad);
  // A feature without a father is always removed through its own life cycle. A component goes half
  // of the time that way and half through its father.
  if (const Feature father = feature->GetFather(); father && b.random.OneIn(2)) {
    father->Remove(feature);
  } else {
    As<LifeCycleObject>(feature)->remove();
  }
}

// The weights add up to 16. In ChooseAmong a ticket of 7 becomes 5, then 1, then -2, and so
// selects the third edit.
const Edit kSharingEdits[] = {
    {"make a feature to share", MakeShared, 2},    {"instantiate the other's feature", InstantiateShared, 4},
    {"write on a shared feature", WriteShared, 3}, {"link to the other drawing", LinkAcross, 3},
    {"remove a shared feature", RemoveShared, 4},
};

// Weights count against the sum of the table, here 114, so placing a ditto comes up 9 times in
// 114. A new entry or another order changes which edits a given seed selects.
const Edit kEdits[] = {
    {"add a sheet", AddSheet, 1},
    {"add a detail sheet", AddDetailSheet, 1},
    {"remove a sheet", RemoveSheet, 2},
    {"activate a sheet", ActivateSheet, 2},
    {"rename a sheet", RenameSheet, 1},
    {"rescale a sheet", RescaleSheet, 2},
    {"set the pick mode", SetPickMode, 1},
    {"copy a sheet's properties", CopySheetProperties, 1},
    {"reorder sheets", ReorderSheets, 3},
    {"add or remove a hidden sheet", ToggleHiddenSheet, 1},
    {"change a format", ChangeFormat, 1},
    {"turn the paper", TurnPaper, 1},
    {"add a custom format", AddCustomFormat, 1},
    {"switch the standard", SwitchStandard, 2},
    {"style a sheet", StyleSheet, 1},
    {"style a view", StyleView, 2},
    {"remove a view style", RemoveViewStyle, 2},
    {"add a view", AddView, 3},
    {"remove a view", RemoveView, 3},
    {"remove a make-up", RemoveMakeUp, 2},
    {"rename a view", RenameView, 1},
    {"move a view", MoveView, 2},
    {"turn a view", TurnView, 1},
    {"rescale a view", RescaleView, 1},
    {"upgrade a view", UpgradeView, 2},
    {"lock a view", LockView, 1},
    {"activate a view", ActivateView, 3},
    {"reorder views", ReorderViews, 3},
    {"link a view", LinkView, 5},
    {"change a link's type", ChangeLinkType, 4},
    {"align or free a view", ToggleAlignment, 4},
    {"unlink a view", UnlinkView, 3},
    {"draw a line", DrawLine, 3},
    {"draw a sub-sketch", DrawSubSketch, 1},
    {"constrain two lines", Constrain, 2},
    {"write a text", WriteText, 1},
    {"write a view's name", WriteViewName, 1},
    {"remove an element", RemoveElement, 2},
    {"add a detail", AddDetail, 2},
    {"remove a detail", RemoveDetail, 1},
    {"make a text modifiable", MakeTextModifiable, 2},
    {"place a ditto", Place, 9},
    {"move a ditto", MoveDitto, 1},
    {"explode a ditto", Explode, 3},
    {"expose a detail", Expose, 3},
    {"replace a detail", ReplaceDetail, 3},
    {"clean the copied details", CleanCopiedDetails, 1},
    {"paste views", PasteViews, 3},
    {"paste a detail", PasteDetail, 2},
    {"paste an element", PasteElement, 3},
    {"cut", Cut, 3},
    {"paste the clipboard", PasteClipboard, 5},
};

}  // namespace

void Furnish(Workbench& bench) {
  // The order matters: details need the detail sheet, lines need a view or detail, and the
  // modifiable text needs a detail. The edits are called directly, so a missing object throws out
  // of here instead of being passed over. None of them reads the bench's other drawing.
  for (const auto edit :
       {AddView, AddView, AddDetailSheet, AddDetail, AddDetail, DrawLine, DrawLine, MakeTextModifiable})
    edit(bench);
}

std::span<const Edit> AllEdits() { return kEdits; }

std::span<const Edit> SharingEdits() { return kSharingEdits; }

void FurnishShared(Workbench& first, Workbench& second) {
  // Both drawings get their feature before the loop, because each pass instantiates one from the
  // opposite drawing.
  MakeShared(first);
  MakeShared(second);
  for (Workbench* bench : {&first, &second}) {
    InstantiateShared(*bench);
    Workbench other{bench->random, bench->other, nullptr, bench->clipboard};
    // The feature that links and the one that watches are drawn separately and may be the same, a
    // component or the new instance.
    const Feature linking = AnyShared(*bench);
    linking->SetSpecObject(kTargets, AnyShared(other));
    const Feature watching = AnyShared(*bench);
    // Needs a view or detail in the opposite drawing, so both drawings must have been furnished
    // first; otherwise NothingToChoose leaves this function.
    watching->SetSpecObject(kTarget, AnyViewOrDetail(other));
  }
}

// Draws from the general table alone; the sharing edits have to be chosen through ChooseAmong with
// SharingEdits. The reference points into a static table and stays valid.
const Edit& ChooseEdit(Random& random) { return ChooseAmong(AllEdits(), random); }
