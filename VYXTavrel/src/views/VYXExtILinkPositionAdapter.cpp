/*
 * Ties a view's position to that of a reference view, through a relation feature kept in the
 * Relation attribute of the view's make-up. The methods that query or change a link read it back
 * with StoredLink. New links go through UpdateInfoViewLink, which works from a profile, from the
 * fold line between the two view planes or from the reference alone, and they end in LinkWith,
 * which stores the new relation before it deletes the former. The links must never form a ring, so
 * Follows is asked before a relation is made.
 */
#include <VYXDftModelToolbox.h>
#include <VYXDrawingTolerances.h>
#include <VYXDrwCoordConverter.h>
#include <VYXExtILinkPositionAdapter.h>
#include <VYXIDftViewMakeUpOwner.h>
#include <VYXIDrwFactory.h>
#include <VYXIDrwRelation.h>
#include <VYXIJovLinkViewObservable.h>
#include <VYXISketch.h>
#include <VYXMathLine2D.h>

#include "views/MakeUps.h"
#include "views/PrincipalViews.h"

namespace {

using enum VYXDftViewLinkType;
using Part = VYXIDrwRelation::Part;

constexpr const char* kRelation = "Relation";

/// What GetViewLink finds.
struct StoredLink {
  explicit StoredLink(VYXIJovViewPositioningLink& view) {
    // A failed result can still come with a relation, because GetViewLink hands that out before it
    // looks for the reference. Callers that can do without the reference test the relation too.
    result = view.GetViewLink(reference.Out(), nullptr, relation.Out());
  }

  VYXIJovViewPositioningLink_var reference;
  VYXBaseUnknown_var relation;
  HRESULT result;
};

// Free is not among them: it is expressed by switching off the X and Y parts, while the stored
// type stays.
bool IsStoredType(VYXDftViewLinkType type) { return type == Relative || type == Perpendicular || type == Parallel; }

void SwitchPosition(VYXIDrwRelation& relation, bool on) {
  relation.SwitchPart(Part::X, on);
  relation.SwitchPart(Part::Y, on);
}

void StopObserving(const VYXIJovLinkViewObservable_var& reference, VYXBaseUnknown* view) {
  if (reference) reference->RemoveLinkViewObserver(view->GetImpl());
}

/// Whether the candidate is the view, or is linked to it through any number of others.
bool Follows(VYXBaseUnknown_var candidate, const VYXBaseUnknown* view) {
  // Ends the walk on a ring that does not contain the view. If A refers to B and B to the view,
  // the walk from A reaches the view, and linking the view to A would close a ring.
  std::unordered_set<const VYXBaseUnknown*> seen;
  while (candidate && candidate != view && seen.insert(candidate).second) {
    const VYXIJovViewPositioningLink_var link(candidate);
    if (!link || FAILED(link->GetReferenceView(candidate))) return false;
  }
  return candidate == view;
}

bool IsProjectionView(const VYXIView_var& view) {
  // For these types, UpdateInfoViewLink makes no fold line link.
  return view && (IsPrincipal(view->GetViewType()) || view->GetViewType() == VYXDrwViewType::Isometric);
}

/// Null after a failed check.
VYXISpecAttrAccess_var RequireMakeUp(const VYXIDftViewMakeUpOwner_var& view) {
  VYXISpecAttrAccess_var makeUp(view ? view->GetViewMakeUp() : nullptr);
  VYX_CHECK_HANDLE(makeUp);
  return makeUp;
}

/// The parameters of a make-up, any of which may be missing.
struct Placement {
  VYXIHuxParm_var x, y, angle;

  // A parameter without a value counts as 0, but x and y themselves must exist, which LinkWith
  // checks before it calls this.
  VYXMathPoint2D Origin() const { return {x->Value() ? x->AsReal() : 0.0, y->Value() ? y->AsReal() : 0.0}; }
};

HRESULT ReadPlacement(const VYXISpecAttrAccess& makeUp, Placement& placement) {
  for (const auto& [name, parameter] :
       {std::pair("X", &placement.x), std::pair("Y", &placement.y), std::pair("Angle", &placement.angle)}) {
    const VYXAttrKey key = makeUp.GetAttrKey(name);
    // A missing key is an error, whereas a key without a parameter only leaves a null in the
    // placement.
    VYX_REQUIRE_HANDLE(key);
    *parameter = makeUp.GetSpecObject(key);
  }
  return S_OK;
}

HRESULT GetViewPlane(const VYXBaseUnknown_var& view, VYXMathPlane& plane) {
  const VYXISketch_var sketch(view);
  VYX_REQUIRE_HANDLE(sketch);
  VYXMathPoint origin;
  VYXMathVector first;
  VYXMathVector second;
  VYX_REQUIRE_OK(sketch->GetAbsoluteAxisData(origin, first, second));
  const VYXMathDirection u(first);
  const VYXMathDirection v(second);
  // Two directions along the same line span no plane.
  VYX_REQUIRE(VYXMathPlane::AreIndependent(u, v));
  plane = VYXMathPlane(origin, u, v);
  return S_OK;
}

/// Moves the view to the nearest point of a line from the fold point, but not onto that point itself.
void MoveOntoGuide(VYXIDftViewPositioning& view, const VYXMathLine2D& guide) {
  constexpr double kClearance = 0.001;
  const VYXMathPoint2D nearest = guide.Project(view.GetOrigin());
  // On the fold point itself, the gap that LinkWith computes would be zero and have no direction.
  // For a line from (100, 50) along (0, 1), a view at (130, 80) goes to (100, 80), but one at
  // (130, 50) would land on the start and goes to (100, 51).
  view.SetOrigin(nearest.DistanceTo(guide.GetOrigin()) < kClearance ? nearest + guide.GetDirection() : nearest);
}

}  // namespace

HRESULT VYXExtILinkPositionAdapter::GetViewLink(VYXIJovViewPositioningLink** reference, VYXDftViewLinkType* type,
                                                IUnknown** relation) {
  if (reference == nullptr || relation == nullptr) return E_INVALIDARG;
  const VYXIDftViewMakeUpOwner_var owner(this);
  VYX_REQUIRE_HANDLE(owner);
  const VYXISpecAttrAccess_var makeUp(owner->GetViewMakeUp());
  // A view without a make-up, or without a relation below, is simply not linked, so this fails
  // without a report.
  if (!makeUp) return E_FAIL;
  const VYXAttrKey key = makeUp->GetAttrKey(kRelation);
  VYX_REQUIRE_HANDLE(key);
  const VYXISpecObject_var feature = makeUp->GetSpecObject(key);
  if (!feature) return E_FAIL;

  *relation = VYXBaseUnknown_var(feature).Detach();
  const VYXIDrwRelation_var link(feature);
  VYX_REQUIRE_THAT(link, "Fail to retrieve interface VYXIDrwRelation.", E_FAIL);
  // The type is optional, unlike the other two outputs.
  if (type != nullptr) *type = static_cast<VYXDftViewLinkType>(link->GetLinkType());

  VYXBaseUnknown_var object;
  const HRESULT result = link->GetReferenceObject(object);
  const VYXIView_var view = ViewOf(object);
  // The reference object may be a make-up or the like; its view is preferred, and the object
  // itself serves if it leads to none.
  VYXIJovViewPositioningLink_var found(view ? VYXBaseUnknown_var(view) : object);
  if (!view && !found) return E_FAIL;
  *reference = found.Detach();
  return result;
}

HRESULT VYXExtILinkPositionAdapter::GetReferenceView(VYXBaseUnknown_var& reference) {
  const StoredLink link(*this);
  // The output is cleared on failure, so no earlier reference survives in it.
  reference = SUCCEEDED(link.result) ? link.reference : nullptr;
  return SUCCEEDED(link.result) ? S_OK : E_FAIL;
}

HRESULT VYXExtILinkPositionAdapter::SetReferenceView(VYXBaseUnknown_var reference, VYXDftViewLinkType type,
                                                     unsigned char orientation) {
  VYX_REQUIRE_HANDLE(reference);
  // Refuses the view itself as well as one that is already linked to it.
  VYX_REQUIRE(!Follows(reference, this));
  // S_FALSE passes as success here. It comes from planes without a fold line, and then no new
  // relation has been made and the former one stays.
  VYX_REQUIRE_OK(UpdateInfoViewLink(reference, type, orientation));
  return S_OK;
}

HRESULT VYXExtILinkPositionAdapter::AlignedWithReferenceView(VYXDftViewLinkType) {
  const StoredLink link(*this);
  // A relation that has lost its reference can still be switched on. The requested type is not
  // looked at.
  if (FAILED(link.result) && !link.relation) return E_FAIL;
  const VYXIHuxRelation_var relation(link.relation);
  VYX_REQUIRE_HANDLE(relation);
  if (!relation->IsActive()) relation->SetActive(VYXHux::True);
  return S_OK;
}

HRESULT VYXExtILinkPositionAdapter::UnAlignedWithReferenceView() {
  const StoredLink link(*this);
  if (FAILED(link.result) && !link.relation) return E_FAIL;
  const VYXIHuxRelation_var relation(link.relation);
  VYX_REQUIRE_HANDLE(relation);
  // A de-alignment that succeeds has done the whole job; otherwise the relation is just made
  // inactive.
  if (relation->IsActive() && FAILED(DoComputeDeAlignment(relation))) relation->SetActive(VYXHux::False);
  return S_OK;
}

HRESULT VYXExtILinkPositionAdapter::IsAlignedWithReferenceView(unsigned char& aligned) {
  aligned = 0;
  const StoredLink link(*this);
  // No link reads as not aligned, and so does a relation whose reference is lost, even an active
  // one.
  if (FAILED(link.result)) return S_OK;
  const VYXIHuxRelation_var relation(link.relation);
  VYX_REQUIRE_HANDLE(relation);
  aligned = relation->IsActive() ? 1 : 0;
  return S_OK;
}

HRESULT VYXExtILinkPositionAdapter::GetPositionLinkMode(VYXDftViewLinkType& type) {
  const StoredLink link(*this);
  if (!link.relation) return E_FAIL;
  const VYXIDrwRelation_var relation(link.relation);
  VYX_REQUIRE_HANDLE(relation);
  // Free needs both parts off. The type stored in the relation is then not consulted.
  if (!relation->IsPartOn(Part::X) && !relation->IsPartOn(Part::Y)) {
    type = Free;
    return S_OK;
  }
  const auto stored = static_cast<VYXDftViewLinkType>(relation->GetLinkType());
  VYX_REQUIRE_THAT(IsStoredType(stored), "No mode on relation.", E_FAIL);
  type = stored;
  return S_OK;
}

HRESULT VYXExtILinkPositionAdapter::ChangePositionLinkMode(VYXDftViewLinkType type) {
  const StoredLink link(*this);
  if (!link.relation) return E_FAIL;
  VYXBaseUnknown_var reference;
  GetReferenceView(reference);
  const VYXIDrwRelation_var relation(link.relation);
  VYX_REQUIRE_HANDLE(relation);
  // The position parts go on for whatever mode follows, and Free switches them off again below.
  SwitchPosition(*relation, true);
  // Read now, because the relation that LinkWith creates must be given the orientation of the one
  // it replaces.
  unsigned char orientation = 0;
  VYX_REQUIRE_OK(GetOrientLinkMode(orientation));

  if (type == Free) {
    // The relation itself is kept, so the view can leave this mode again later.
    SwitchPosition(*relation, false);
    return S_OK;
  }
  VYX_REQUIRE_THAT(IsStoredType(type), "Mode unknown", E_FAIL);
  // Where LinkWith is reached, it replaces this relation by one of the new type. For a principal
  // or isometric view without a profile, Perpendicular and Parallel do not get that far, and this
  // write is what changes the mode.
  relation->SetLinkType(static_cast<int>(type));
  VYX_REQUIRE_OK(UpdateInfoViewLink(reference, type, orientation));
  return S_OK;
}

HRESULT VYXExtILinkPositionAdapter::RemoveViewLink() {
  const StoredLink link(*this);
  if (FAILED(link.result)) return E_FAIL;
  // The reference was fetched along with the relation, so it is still at hand for the next line
  // once the relation is gone.
  VYXDftModelToolbox::DeleteSpec(link.relation);
  StopObserving(link.reference, this);
  return S_OK;
}

HRESULT VYXExtILinkPositionAdapter::ChangeOrientLinkMode(unsigned char orientation) {
  VYXBaseUnknown_var reference;
  GetReferenceView(reference);
  VYX_REQUIRE_HANDLE(reference);
  const StoredLink link(*this);
  VYX_REQUIRE_POINTER(link.relation);
  const VYXIDrwRelation_var relation(link.relation);
  VYX_REQUIRE_HANDLE(relation);
  // Any value other than kOriented switches the part off.
  relation->SwitchPart(Part::Orientation, orientation == kOriented);
  return S_OK;
}

HRESULT VYXExtILinkPositionAdapter::GetOrientLinkMode(unsigned char& orientation) {
  orientation = 0;
  const StoredLink link(*this);
  // Without a link, the view reads as not oriented, with S_OK.
  if (!link.relation) return S_OK;
  const VYXIDrwRelation_var relation(link.relation);
  VYX_REQUIRE_HANDLE(relation);
  if (relation->IsPartOn(Part::Orientation)) orientation = kOriented;
  return S_OK;
}

HRESULT VYXExtILinkPositionAdapter::UpdateInfoViewLink(const VYXBaseUnknown_var& reference, VYXDftViewLinkType type,
                                                       unsigned char orientation) {
  VYX_REQUIRE_HANDLE(reference);
  VYXIDftViewPositioning_var positioning(reference);
  // A reference that has no positioning of its own is positioned by its make-up.
  if (const VYXIDftViewMakeUpOwner_var owner(reference); !positioning && owner) positioning = owner->GetViewMakeUp();
  VYX_REQUIRE_HANDLE(positioning);

  // A profile takes precedence over the fold line. For Relative the code goes on after it, and the
  // plain link at the end replaces the one made from the profile.
  if (ProfileDefExist() != 0) {
    VYX_PROPAGATE(LinkByProfile(reference, positioning, type, orientation));
  } else if (type != Relative && !IsProjectionView(this)) {
    return LinkByFoldLine(reference, positioning, type, orientation);
  }
  // Other types are finished here: either the profile has linked them, or the view is a principal
  // or isometric one, which gets no new relation.
  if (type != Relative) return S_OK;

  const VYXIJovViewPositioningLink_var link(reference);
  VYX_REQUIRE_HANDLE(link);
  VYX_REQUIRE_OK(LinkWith(link, {}, 0.0, static_cast<int>(Relative), orientation));
  return S_OK;
}

HRESULT VYXExtILinkPositionAdapter::LinkByFoldLine(const VYXBaseUnknown_var& reference,
                                                   const VYXIDftViewPositioning_var& referencePositioning,
                                                   VYXDftViewLinkType type, unsigned char orientation) {
  // The plane may be that of another view than the reference, whose positioning is still what the
  // link is made to.
  const VYXBaseUnknown_var planeView = RetrieveRefViewPlane(reference);
  VYX_REQUIRE_HANDLE(planeView);
  VYXMathPlane referencePlane;
  VYXMathPlane plane;
  VYX_PROPAGATE(GetViewPlane(planeView, referencePlane));
  VYX_PROPAGATE(GetViewPlane(this, plane));

  const VYXMathVector referenceNormal = referencePlane.GetNormal();
  const VYXMathVector normal = plane.GetNormal();
  // The cross product of the normals vanishes for parallel planes, which have no fold line. The
  // former link is left as it is.
  if (referenceNormal.Cross(normal).Norm() <= GetDrwTolerance(DrwToleranceType::Length)) return S_FALSE;
  const std::optional<VYXMathLine> fold = referencePlane.Intersect(plane);
  if (!fold) return S_FALSE;

  const VYXDrwCoordConverter converter(planeView);
  const VYXMathVector2D direction = converter.ViewToSheet(converter.SpaceToView(fold->direction));
  // The foot of this view's origin on the reference plane, brought to the sheet, is the fold point
  // from which the view is placed.
  const VYXMathPoint2D point = converter.ViewToSheet(converter.SpaceToView(referencePlane.Project(plane.GetOrigin())));
  // Adds the turn from the reference's second direction to the fold and the turn from the fold to
  // this view's second direction, each about its own plane's normal. Turns of 30 and 60 degrees
  // make 90.
  const double angle = referencePlane.GetSecondDirection().GetAngleTo(fold->direction, referenceNormal) +
                       fold->direction.GetAngleTo(plane.GetSecondDirection(), normal);

  if (type == Perpendicular || type == Parallel) {
    const VYXIDftViewPositioning_var view(this);
    VYX_REQUIRE_HANDLE(view);
    // A parallel link lets the view slide along the fold line, a perpendicular one across it.
    // Moving comes before LinkWith, which measures the distance from the position it finds.
    MoveOntoGuide(*view, VYXMathLine2D::Along(point, type == Parallel ? direction : direction.Perpendicular()));
  }
  // Reaches from the reference's origin to the fold point, so that LinkWith measures from that
  // point.
  const VYXMathVector2D offset = point - referencePositioning->GetOrigin();
  VYX_REQUIRE_OK(LinkWith(referencePositioning, offset, angle, static_cast<int>(type), orientation));

  const VYXIJovLinkViewObservable_var observable(referencePositioning);
  const VYXIJovLinkViewObserver_var observer(this);
  // Registered only once the link exists, so a failed link leaves no observer behind.
  if (observable && observer) observable->AddLinkViewObserver(observer);
  return S_OK;
}

HRESULT VYXExtILinkPositionAdapter::LinkByProfile(const VYXBaseUnknown_var& reference,
                                                  const VYXIDftViewPositioning_var& referencePositioning,
                                                  VYXDftViewLinkType type, unsigned char orientation) {
  VYXMathPoint2D first;
  VYXMathPoint2D second;
  VYXMathPlane plane;
  VYX_REQUIRE_OK(GetFirstProfilePointsAndPlane(first, second, plane));
  const VYXBaseUnknown_var planeView = RetrieveRefViewPlane(reference);
  VYX_REQUIRE_HANDLE(planeView);
  VYXMathPlane referencePlane;
  VYX_PROPAGATE(GetViewPlane(planeView, referencePlane));

  const VYXDrwCoordConverter converter(planeView);
  // The callout runs from the first profile point to the second, as seen in the reference plane.
  const VYXMathVector2D callout = converter.SpaceToView(plane.EvalPoint(second.x, second.y)) -
                                  converter.SpaceToView(plane.EvalPoint(first.x, first.y));
  // Points that coincide in that plane give neither an angle nor a guide.
  VYX_REQUIRE(callout.Norm() > GetDrwTolerance(DrwToleranceType::Epsilon));

  const VYXIDftViewPositioning_var view(this);
  VYX_REQUIRE_HANDLE(view);
  // The callout is measured in the reference's coordinates, so the reference's own angle is added:
  // 30 degrees there and 15 for the reference make 45.
  view->SetAngle(GetAngleFromCalloutDir(callout) + referencePositioning->GetAngle());
  VYX_REQUIRE_OK(ComputeAndSetLinkPos(referencePositioning, view, converter.ViewToSheet(callout.Perpendicular())));
  // The call above has placed the view and linked it to the reference as Relative. This link to
  // the plane's view takes the place of that one and carries the requested type and orientation,
  // so the order matters.
  VYX_REQUIRE_OK(LinkWith(planeView, {}, 0.0, static_cast<int>(type), orientation));
  return S_OK;
}

HRESULT VYXExtILinkPositionAdapter::ComputeAndSetLinkPos(const VYXIDftViewPositioning_var& reference,
                                                         const VYXIDftViewPositioning_var& view,
                                                         VYXMathVector2D direction) {
  VYX_REQUIRE_HANDLE(reference);
  VYX_REQUIRE_HANDLE(view);
  const auto line = VYXMathLine2D::Along(reference->GetOrigin(), direction);
  const VYXMathPoint2D nearest = line.Project(view->GetOrigin());
  // A view that would land exactly on the reference's origin is moved on by the line's direction,
  // so that the gap between the two is not zero.
  const VYXMathPoint2D origin = nearest == line.GetOrigin() ? nearest + line.GetDirection() : nearest;
  // A failed move is reported, but the link is still made, from wherever the view is.
  VYX_CHECK_THAT(SUCCEEDED(view->SetOrigin(origin)), "Unable to set the origin of the 2DL section.");
  VYX_REQUIRE_OK(LinkWith(reference, {}, 0.0, static_cast<int>(Relative), 0));
  return S_OK;
}

HRESULT VYXExtILinkPositionAdapter::LinkWith(const VYXIJovViewPositioningLink_var& reference, VYXMathVector2D offset,
                                             double angle, int type, unsigned char orientation) {
  VYX_REQUIRE_HANDLE(reference);
  // A profile link ties the view to another view than the one that SetReferenceView has checked.
  VYX_REQUIRE(!Follows(reference, this));
  const VYXISpecAttrAccess_var makeUp = RequireMakeUp(this);
  const VYXISpecAttrAccess_var referenceMakeUp = makeUp ? RequireMakeUp(reference) : nullptr;
  if (!referenceMakeUp) return E_UNEXPECTED;
  Placement from;
  Placement to;
  VYX_PROPAGATE(ReadPlacement(*referenceMakeUp, from));
  VYX_PROPAGATE(ReadPlacement(*makeUp, to));
  const VYXIDrwFactory_var factory(VYXGetContainerOf(this));
  // The angles may be missing, the coordinates may not. Nothing has been changed up to here.
  if (!from.x || !from.y || !to.x || !to.y || !factory) return E_FAIL;

  // With the reference at (100, 50), an offset of (20, 0) and the view at (120, 90), the gap is
  // (0, 40): a distance of 40 at a quarter turn from the x axis.
  const VYXMathVector2D gap = to.Origin() - (from.Origin() + offset);
  const VYXDrwRelationDefinition definition{
      .referenceX = from.x,
      .referenceY = from.y,
      .x = to.x,
      .y = to.y,
      .referenceAngle = from.angle,
      .viewAngle = to.angle,
      .angle = angle,
      .distance = gap.Norm(),
      .directionAngle = VYXMathVector2D{1.0, 0.0}.GetAngleTo(gap),
      .offset = offset,
      .type = type,
  };
  VYXIDrwRelation_var relation;
  if (FAILED(factory->CreateRelation(definition, IID_VYXIDrwRelation, relation.Out())) || !relation) return E_FAIL;

  // Must be read before the attribute is overwritten, or it would find the new relation and delete
  // that.
  const StoredLink former(*this);
  if (FAILED(makeUp->SetSpecObject(makeUp->GetAttrKey(kRelation), relation))) {
    // The new relation has no place in the model, so it is removed, and the former link stays in
    // force.
    VYXDftModelToolbox::DeleteSpec(relation);
    return E_FAIL;
  }
  if (const VYXIDrwRelation_var replaced(former.relation); replaced) {
    // The former relation goes only after its successor is stored. It is disconnected first, so
    // that it lets go of its parameters before it is deleted.
    replaced->Disconnect();
    VYXDftModelToolbox::DeleteSpec(replaced);
  }
  // With an unchanged reference, the view goes on observing it.
  if (former.reference != reference) StopObserving(former.reference, this);

  const auto linkType = static_cast<VYXDftViewLinkType>(type);
  // An unknown type leaves the position parts as the factory made them.
  if (IsStoredType(linkType) || linkType == Free) SwitchPosition(*relation, linkType != Free);
  relation->SwitchPart(Part::Orientation, orientation == kOriented);
  // Comes last, when the parts have their final state.
  relation->Finish();
  return S_OK;
}

// Failing makes UnAlignedWithReferenceView fall back on switching the relation off.
HRESULT VYXExtILinkPositionAdapter::DoComputeDeAlignment(VYXIHuxRelation*) { return E_FAIL; }

// A null answer makes both the fold line and the profile link fail, so these need a class that
// names the view whose plane counts.
VYXBaseUnknown_var VYXExtILinkPositionAdapter::RetrieveRefViewPlane(VYXBaseUnknown_var) { return nullptr; }

// Zero means no profile, which sends UpdateInfoViewLink to the fold line or the plain link.
unsigned char VYXExtILinkPositionAdapter::ProfileDefExist() { return 0; }

HRESULT VYXExtILinkPositionAdapter::GetFirstProfilePointsAndPlane(VYXMathPoint2D&, VYXMathPoint2D&, VYXMathPlane&) {
  // The points are left as the caller made them. In LinkByProfile they are then equal, so no
  // callout comes of them.
  return S_OK;
}

// Adds nothing, so the view would take the reference's angle.
double VYXExtILinkPositionAdapter::GetAngleFromCalloutDir(VYXMathVector2D) { return 0.0; }
