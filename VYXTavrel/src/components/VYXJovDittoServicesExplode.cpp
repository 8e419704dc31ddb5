// Replacing a ditto by copies of what it shows.

#include <VYXDftModelToolbox.h>
#include <VYXI2DWFGeometry.h>
#include <VYXIAlias.h>
#include <VYXICutAndPastable.h>
#include <VYXIDftExplode.h>
#include <VYXIDrwElement.h>
#include <VYXIDrwLock.h>
#include <VYXITransfo2D.h>
#include <VYXJovCCPToolbox.h>
#include <VYXMathTransformation2D.h>
#include <VYXWyvVisuEventsToolbox.h>

#include "components/DittoSteps.h"

using namespace dittos;
using enum VYXVisPropertyType;

namespace {

// S_OK while _InternalExplode runs and E_FAIL otherwise; ExplodeContext hands it out. It is shared
// by all explodes, whichever ditto they work on.
HRESULT explodeStatus = E_FAIL;

/// The children that are copied: all but the constraints on the detail's axis, which stays behind.
HRESULT _BuildDittoReplacementList(const VYXI2DDetail_var& detail, const List& children, List& replacement) {
  VYX_TRACE_SCOPE(trace, "Replace ditto by elements");
  VYX_REQUIRE_POINTER(detail);

  VYXListValVYXISpecObject_var onAxis;
  const VYXISketch_var sketch(detail);
  // A detail that is no sketch, or has no absolute axis, excludes nothing: all its children are
  // copied.
  if (const VYXI2DAxis_var axis = sketch ? sketch->FindAbsoluteAxis() : nullptr) {
    for (const VYXISpecObject_var& element : {axis->GetOrigin(), axis->GetHDirection(), axis->GetVDirection()}) {
      VYX_REQUIRE_HANDLE(element);
      // A constraint that points at the origin or at one of the two directions would lose its
      // support in the copy.
      onAxis.AppendAll(element->ListPointingObjects(IID_VYXI2DConstraint));
    }
  }
  replacement.Reserve(children.Size());
  for (const VYXBaseUnknown_var& child : children) {
    // The order of the children is kept, so the copies are asked for in the order in which they
    // were visited.
    if (!onAxis.Contains(child)) replacement.Append(child);
  }
  return S_OK;
}

// Carries the copies from the coordinates of the detail to those of the target, using the ditto's
// matrix. Copies that know how to follow a matrix do it themselves; the rest are moved together by
// one operation.
HRESULT _ApplyDittoMatrix(const VYXISketch_var& target, const VYXI2DDitto_var& ditto, const List& copies) {
  VYX_REQUIRE_HANDLE(target);
  const VYXITransfo2D_var mover = VYXSktFactory::GetInstance().CreateTransfo2D(target);
  VYXMathTransformation2D::Coefficients coefficients;
  if (!mover || FAILED(ditto->GetMatrix(coefficients))) return E_FAIL;
  const VYXMathTransformation2D transformation(coefficients);

  VYXList<VYXIDftEquivMatrixForExplode_var> selfMoving;
  List others;
  others.Reserve(copies.Size());
  for (const VYXBaseUnknown_var& copy : copies) {
    const VYXIDftEquivMatrixForExplode_var element(copy);
    element ? selfMoving.Append(element) : others.Append(copy);
  }

  // The order matters: each self-moving element is told of the move before anything moves, and
  // told of its end only after all of them have had the matrix.
  for (const auto& element : selfMoving) element->BeginMove();
  // The list is given away here and must not be used afterwards.
  mover->SetOperands(transformation, std::move(others));
  // A failure is kept and returned at the end, so that every BeginMove still gets its EndMove. The
  // caller then deletes the copies.
  const HRESULT moved = mover->Run();
  for (const auto& element : selfMoving) element->ApplyMatrix(transformation);
  for (const auto& element : selfMoving) element->EndMove();
  return moved;
}

/// The graphic properties that a ditto imposes on what it shows.
class ImposedGraphics {
 public:
  // A property counts as imposed only if the ditto passes it on and its value could be read. One
  // that fails either test is left alone on the copies.
  explicit ImposedGraphics(const VYXVisPropertiesValues& values)
      : hasColor_(values.GetInheritance(VYXVPColor) && SUCCEEDED(values.GetColor(red_, green_, blue_))),
        hasLineType_(values.GetInheritance(VYXVPLineType) && SUCCEEDED(values.GetLineType(lineType_))),
        hasWidth_(values.GetInheritance(VYXVPWidth) && SUCCEEDED(values.GetWidth(width_))) {}

  // An element that offers to take the properties at explode gets them directly, and nothing more
  // is done to it. Any other object has them set for each geometry type it accepts.
  void GiveTo(const VYXIVisProperties_var& object) const {
    if (!hasColor_ && !hasLineType_ && !hasWidth_) return;
    if (const VYXIDftSetPropAtExplode_var element{object}) {
      if (hasColor_) element->SetColor(red_, green_, blue_, true);
      if (hasLineType_) element->SetLineType(lineType_, true);
      if (hasWidth_) element->SetWidth(width_, true);
      return;
    }
    using enum VYXVisGeomType;
    for (const VYXVisGeomType geometry : {Assembly, Line, Point, Mesh, Edge}) {
      if (object->AcceptsGeometryType(geometry)) GiveTo(object, geometry);
    }
  }

 private:
  void GiveTo(const VYXIVisProperties_var& object, VYXVisGeomType geometry) const {
    VYX_TRACE_LINE(trace, "%s geomtype=%d \n", geometry);
    VYXVisPropertiesValues values;
    // The present values are read first because the whole set is written back below; without this,
    // a ditto that imposes only a colour would also reset line type and width.
    object->GetProperties(values, VYXVPAsm, geometry);
    if (hasColor_) values.SetColor(red_, green_, blue_);
    if (hasLineType_) values.SetLineType(lineType_);
    if (hasWidth_) values.SetWidth(width_);
    for (const auto& [type, imposed] :
         {std::pair(VYXVPColor, hasColor_), std::pair(VYXVPLineType, hasLineType_), std::pair(VYXVPWidth, hasWidth_)}) {
      // The flag is raised only for what was imposed, so the other properties keep the inheritance
      // they had.
      if (imposed) values.SetInheritance(type, true);
    }
    object->SetProperties(values, VYXVPAsm, geometry);
    VYXWyvVisuEventsToolbox::DispatchModifyVisProperties(object, geometry, VYXVPAsm, values);
  }

  // These must stay declared before the flags. Members are initialised in order of declaration,
  // and the getters that set the flags fill these values; the other way round, the zeros would
  // overwrite what was read.
  int red_ = 0, green_ = 0, blue_ = 0, lineType_ = 0, width_ = 0;
  bool hasColor_, hasLineType_, hasWidth_;
};

// An empty result means that the attribute could not be read, which callers must not take for
// visible.
std::optional<VYXShowAttribut> ShowOf(const VYXIVisProperties& object) {
  VYXVisPropertiesValues values;
  VYXShowAttribut show{};
  if (FAILED(object.GetProperties(values, VYXVPShow)) || FAILED(values.GetShowAttr(show))) return std::nullopt;
  return show;
}

// Only the show attribute is filled in and named in the call, so colour and the like are not
// written.
void SetShow(const VYXIVisProperties_var& object, VYXShowAttribut show) {
  VYXVisPropertiesValues values;
  values.SetShowAttr(show);
  object->SetProperties(values, VYXVPShow);
  VYXWyvVisuEventsToolbox::DispatchModifyVisProperties(object, VYXVisGeomType::Global, VYXVPShow, values);
  VYX_TRACE_LINE(trace, "%s=>  to %s \n", __VYXJovAliasName(object));
}

// Gives the copies the look they had through the ditto. In a nested explode the inner ditto has
// done this to its copies already, and the outer one does it afterwards: with red imposed inside
// and blue outside, the elements end up blue.
void _CopyProperties(const VYXIVisProperties_var& ditto, const List& copies) {
  VYX_TRACE_SCOPE(trace, "_CopyProperties", "from  %s\n", __VYXJovAliasName(ditto));
  VYX_REQUIRE_HANDLE(ditto, void());
  const std::optional<VYXShowAttribut> show = ShowOf(*ditto);
  VYX_REQUIRE_THAT(show, "ditto get attribut VYXVPShow FAILED", void());
  VYXVisPropertiesValues values;
  // The properties that a ditto imposes are read from its Assembly geometry type, whatever
  // geometry the copies have.
  VYX_REQUIRE_THAT(SUCCEEDED(ditto->GetProperties(values, VYXVPAsm, VYXVisGeomType::Assembly)),
                   "ditto get all attribut VYXVPAsm FAILED", void());

  const bool hidden = show == VYXShowAttribut::Hidden || show == VYXShowAttribut::AlwaysHidden;
  const ImposedGraphics graphics(values);
  for (const VYXIVisProperties_var copy : copies) {
    if (!VYX_CHECK_HANDLE(copy)) continue;
    const std::optional<VYXShowAttribut> own = ShowOf(*copy);
    if (!VYX_CHECK_THAT(own, "Get attribut VYXVPShow FAILED")) continue;
    // A hidden ditto hides its copies, but a visible one does not show those that are hidden
    // themselves. A copy that has the same state already is not written again.
    if (hidden && own != show) SetShow(copy, *show);
    graphics.GiveTo(copy);
  }
}

/// Answers like _InternalExplode. `enclosing` holds the details whose explode has led to this ditto.
HRESULT _ReplaceDittoByElems(const VYXBaseUnknown_var& target, const VYXI2DDitto_var& ditto, List enclosing,
                             List& copies) {
  VYX_TRACE_SCOPE(trace, "Replace ditto by elements");
  // The links of the detail's own elements are cleaned only once the copies stand: a failed explode changes nothing.
  const VYXI2DDetail_var detail = DetailOf(ditto);
  if (enclosing.Contains(detail)) return E_FAIL;  // Only a damaged file has a detail that contains itself.
  // The list is passed by value, so a detail is barred only inside itself. Two dittos of B side by
  // side are both exploded, while a B found within B is refused.
  enclosing.Append(detail);

  VYXIUnknownListImpl children;
  // Holds the ditto's own modifiable elements as well as those of the detail, so changed texts are
  // copied as the ditto shows them.
  VYX_REQUIRE_OK(VYXJovDittoServices::GetDittoChildrenList(ditto, &children));
  List replacement;
  if (FAILED(_BuildDittoReplacementList(detail, children.Items(), replacement))) return E_FAIL;
  const List pasted = _CCPList(target, replacement);
  // An empty detail explodes into nothing with success; an empty paste is a failure only if there
  // was something to copy.
  if (pasted.IsEmpty() && !replacement.IsEmpty()) return E_FAIL;
  // Must come before the recursion, because a nested ditto is moved like any other copy and its
  // own elements then follow its new matrix. If the outer ditto shifts by 100 and the nested one
  // sits at 10, the inner elements are placed from 110.
  if (!VYX_CHECK_THAT(SUCCEEDED(_ApplyDittoMatrix(target, ditto, pasted)),
                      "_ReplaceDittoByElems. Failed to apply transformation on ditto pasted elements.\n")) {
    // Nothing has been added to the caller's list yet, so deleting the copies undoes the attempt.
    for (const VYXBaseUnknown_var& copy : pasted) VYXDftModelToolbox::DeleteSpec(copy);
    return E_FAIL;
  }

  List result;
  result.Reserve(pasted.Size());
  for (const VYXISpecObject_var copy : pasted) {
    if (const VYXI2DDitto_var nested{copy}) {
      VYX_TRACE_LINE(trace, "%s_ReplaceDittoByElems: recursion on sub-ditto %s\n", __VYXJovAliasName(nested));
      // A nested ditto whose copies still depend on its detail stays beside them.
      if (_ReplaceDittoByElems(target, nested, enclosing, result) == S_OK) VYXDftModelToolbox::DeleteSpec(nested);
    } else if (copy->GetFather()) {
      // A copy without a father is left out of the result, and so out of the re-plug and the
      // properties too.
      result.Append(copy);
    }
  }
  // Done before the re-plug, so that the caller also gets the copies when the answer is S_FALSE.
  copies.AppendAll(result);

  // The list includes what the nested dittos left behind, so copies that could not be freed during
  // the recursion are tried once more here.
  const bool freed =
      VYX_CHECK_THAT(SUCCEEDED(_PlugListOnStartup(result, {.mergeModifiableTexts = true})),
                     "_ReplaceDittoByElems. Impossible to plug list of ditto pasted elements on startup.\n");
  _CopyProperties(ditto, result);
  _CheckAndCleanRefLinkList(result);
  _CheckAndCleanRefLinkList(children.Items());
  return freed ? S_OK : S_FALSE;
}

}  // namespace

// Copies the sources into the container of the target by a cut and paste that the program runs
// itself. An empty list comes back for a failure as well as for empty sources, so callers have to
// compare it with what they passed.
List dittos::_CCPList(const VYXISpecObject_var& target, const List& sources) {
  VYX_TRACE_SCOPE(trace, "_CCPList");
  VYX_TRACE_LINE(trace, "%slist of original elements :\n");
  const VYXICutAndPastable_var container(target ? target->GetFeatContainer() : nullptr);
  if (!container || sources.IsEmpty()) return {};

  const VYXFormat* format = VYXJovCCPToolbox::GetContainerNativeFormat(container);
  VYXCCP_global_services::SetCCPType(VYXCCPType::DirectPaste);
  // The paste type is global state. The guard resets it on the early return below too; otherwise
  // later pastes would still count as direct ones.
  const VYXScopeExit endOfPaste([] { VYXCCP_global_services::SetCCPType(VYXCCPType::None); });
  List boundary;
  if (container->BoundaryExtract(boundary, &sources, format) == 0) return {};

  const VYXIPathAccess_var access(target);
  List targets{VYXMake<VYXPathElement>(access ? access->GetPath() : VYXPathElement(target))};
  const List made = container->Paste(boundary, &targets, format);

  VYX_TRACE_LINE(trace, "%slist of copied elements :\n");
  List pasted;
  pasted.Reserve(made.Size());
  int destroyed = 0;
  for (const VYXBaseUnknown_var& copy : made) {
    if (!VYX_CHECK_THAT(copy, "Search KO") || !VYX_CHECK_THAT(VYXAnswers(copy, IID_VYXISpecObject), "Search FAILED")) {
      continue;
    }
    // The paste can return objects that have been destroyed since. They are counted for the trace
    // only: with two live copies and one destroyed, the last line is numbered 3.
    if (copy->IsNull()) {
      ++destroyed;
    } else {
      pasted.Append(copy);
      VYX_TRACE_LINE(trace, "%s%d : %s\n", pasted.Size() + destroyed, __VYXJovAliasName(copy));
    }
  }
  if (destroyed != 0) VYX_TRACE_LINE(trace, "%s_CCPList [%d] have been destroyed\n", destroyed);
  return pasted;
}

// S_OK means that the copies stand on their own, S_FALSE that they exist but some still depend on
// the detail. After either, the ditto is deleted if asked.
HRESULT dittos::_InternalExplode(const VYXBaseUnknown_var& target, const VYXI2DDitto_var& ditto,
                                 unsigned char withDeletion, List& copies) {
  VYX_TRACE_SCOPE(trace, "Internal Explode");
  const VYXScopedValue running(explodeStatus, S_OK);
  const HRESULT result = _ReplaceDittoByElems(target, ditto, {}, copies);
  if (const VYXISketchEditor_var editor{target}) {
    // The edition is saved after a failed explode too, and an error in saving does not change the
    // result.
    VYX_CHECK_MSG(SUCCEEDED(editor->SaveCurrentEdition()), "error in save edition");
  }
  // Comes last, since the matrix, the graphics and the children are all read from the ditto.
  if (withDeletion != 0 && SUCCEEDED(result)) VYXDftModelToolbox::DeleteSpec(ditto);
  return result;
}

// Picks where the copies go: into the sub-sketch that holds the ditto, or otherwise into its view,
// provided that the view is not locked. A ditto without a father is refused.
HRESULT VYXJovDittoServices::Explode(VYXI2DDitto* ditto, unsigned char withDeletion, VYXIUnknownList* copies) {
  VYX_TRACE_SCOPE(trace, "VYXJovDittoServices::Explode");
  VYX_TRACE_LINE(trace, "%siDitto %s iWithDeletion=%d\n", __VYXJovAliasName(ditto), withDeletion);
  VYX_REQUIRE_POINTER(ditto);
  const VYXIDrwEltInView_var element(ditto);
  const VYXISpecObject_var feature(ditto);
  VYX_REQUIRE_HANDLE(element && feature && feature->GetFather());

  // The lock of a view does not reach into its sub-sketches.
  VYXISpecObject_var target = feature->GetFather();
  if (!VYXAnswers(target, IID_VYXISubSketch)) {
    target = element->GetView();
    VYX_REQUIRE_HANDLE(target);
    bool locked = false;
    // A view that offers no lock counts as unlocked.
    if (const VYXIDrwLock_var lock{target}) VYX_REQUIRE_OK(lock->IsLocked(locked, {}));
    if (locked) return E_FAIL;
  }

  List made;
  if (FAILED(_InternalExplode(target, ditto, withDeletion, made))) return E_FAIL;
  if (copies != nullptr) {
    // Copies are added to what the caller's list already holds. The list may be null when nobody
    // needs them.
    for (const VYXBaseUnknown_var& copy : made) copies->Append(copy);
  }
  return S_OK;
}

// Lets code that is called during an explode find out that one is running: S_OK then, E_FAIL at
// other times.
HRESULT VYXJovDittoServices::ExplodeContext() { return explodeStatus; }

HRESULT VYXJovDittoServices::ExplodeObject(VYXBaseUnknown*, VYXI2DDitto*, VYXBaseUnknown**) { return E_NOTIMPL; }
