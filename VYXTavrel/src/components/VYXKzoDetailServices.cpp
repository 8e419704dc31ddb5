/*
 * Brings a detail from elsewhere into the target's document, and cleans up or lists what uses such
 * details. A copy is made in one of two ways: as a local reference in a mirror container, or, in
 * light-weight mode, by cut and paste onto the document's private sheet. Both ways go through
 * FindOrCopy, which reuses a recorded copy and records a new one. The mode and the formats it
 * registered are shared by the whole process, while the recorded pairs are kept per document and
 * per way of copying.
 */
#include <VYXDftModelToolbox.h>
#include <VYXI2DDitto.h>
#include <VYXIAlias.h>
#include <VYXICutAndPastable.h>
#include <VYXIDrwForLocalRef.h>
#include <VYXILocalReferenceFactory.h>
#include <VYXISheet.h>
#include <VYXIStandard.h>
#include <VYXJovMirrorContToolbox.h>
#include <VYXJovPrivMirrorContToolbox.h>
#include <VYXKzoDetailServices.h>
#include <VYXSpecObjServices.h>
#include <VYXSystem.h>

#include "components/Names.h"
#include "components/VYXKzoDetailCopyContext.h"
#include "views/MakeUps.h"

namespace {

using List = VYXListValVYXBaseUnknown_var;

VYXTrace trace("DRW_DETAIL", "traces for 2D component ref");

/// The formats in which a detail passes between a drawing and a 2D layout.
constexpr struct {
  const char* source;
  const char* target;
  const char* name;
} kCrossFormats[] = {
    {kDrawingContainerType, kLayoutContainerType, "VYXDrw2DLCont"},
    {kLayoutContainerType, kDrawingContainerType, "VYX2DLDrwCont"},
};

bool lightWeightMode = false;
/// Those of the formats above that light-weight mode had to register itself.
std::vector<std::unique_ptr<VYXFormat>> ownedFormats;

void TraceObject(const char* format, const VYXBaseUnknown_var& object) {
  VYX_TRACE_LINE(trace, format, __VYXJovAliasName(object), object);
}

/// The copy that the target's document has of the detail, which is made and recorded when there is none.
template <class Context>
VYXBaseUnknown_var FindOrCopy(const VYXISpecObject_var& detail, const VYXBaseUnknown_var& target, auto makeCopy) {
  Context* context = _GetCopyContext<Context>(target);
  VYX_REQUIRE_POINTER(context, nullptr);
  VYXBaseUnknown_var copy = context->GetCopy(detail);
  if (!copy) {
    // The context is passed along because pasting needs the private sheet it knows. A failed copy
    // is not recorded, so the next request tries again.
    copy = makeCopy(*context);
    VYX_REQUIRE_HANDLE(copy, nullptr);
    context->AddCopyPair(detail, copy);
  }
  return copy;
}

void SynchronizeElements(const VYXBaseUnknown_var& copiedDetail, const List& newObjects, const List& oldObjects) {
  VYX_TRACE_SCOPE(trace, "synchro des elements adherant a VYXIDrwForLocalRef");
  // Annotations come last, since they may rest on the other elements.
  for (const bool annotations : {false, true}) {
    // The two lists run in parallel and count from 1: the copy of oldObjects[3] is newObjects[3].
    // The first pass skips annotations and the second takes only them.
    for (int i = 1; i <= oldObjects.Size(); ++i) {
      const VYXIDrwForLocalRef_var original(oldObjects[i]);
      const VYXBaseUnknown_var& copy = newObjects[i];
      if (!original || !copy || copy->IsNull() || VYXAnswers(original, IID_VYXIDrwAnnotation) != annotations) continue;
      TraceObject("%sname=%s @=%#x\n", original);
      // A copy that cannot be synchronized with its original is deleted, but the rest of the
      // detail is kept.
      if (FAILED(original->Synchronize(copiedDetail, copy))) VYXDftModelToolbox::DeleteSpec(copy);
    }
  }
}

void DropFatherlessChildren(const VYXISpecObject_var& detail) {
  const VYXAttrKey key = detail->GetAttrKey("bloc_children");
  // Runs backwards because a removal shifts the later positions. With three children, removing
  // position 2 moves the third to 2, where it has already been examined. Null entries are left in
  // place.
  for (int i = detail->GetListSize(key); i >= 1; --i) {
    const VYXISpecObject_var child = detail->GetSpecObject(key, i);
    if (child && !child->GetFather()) detail->RemovePosition(key, i);
  }
}

VYXBaseUnknown_var _DoCopyExternalDetail_LocalRef(const VYXISpecObject_var& detail, const VYXISpecObject_var& target) {
  VYX_TRACE_SCOPE(trace, "_DoCopyExternalDetail_LocalRef");
  VYX_REQUIRE_HANDLE(target, nullptr);
  const VYXILinkableObject_var container(target->GetFeatContainer());
  VYX_REQUIRE_HANDLE(container, nullptr);
  const VYXILocalReferenceFactory_var factory(container->GetDocument());
  VYX_REQUIRE_HANDLE(factory, nullptr);
  TraceObject("%siExternDetail name=%s @=%#x\n", detail);
  TraceObject("%siLocalObject name=%s @=%#x\n", target);

  VYXIUserId_var references;
  // Creates the local-reference container when there is none yet. The returned code is not
  // examined, as the pointer tells whether a container was obtained.
  VYXJovMirrorContToolbox::GetAssociatedLocalRefCont(container, IID_VYXIUserId, references.Out());
  VYX_REQUIRE_THAT(references, "GetAssociatedLocalRefCont FAILED", nullptr);
  VYXBaseUnknown_var copy;
  List newObjects, oldObjects;
  // The factory places the copy under the identifier of the local-reference container. It also
  // fills the two lists that SynchronizeElements matches by position.
  if (FAILED(factory->CopyAsLocalReference(references->GetUserId(), detail, kMirrorContainerType, copy, newObjects,
                                           oldObjects))) {
    return nullptr;
  }
  TraceObject("%soCopiedDetail name=%s @=%#x\n", copy);
  VYX_REQUIRE_HANDLE(VYXAnswers(copy, IID_VYXISpecObject), nullptr);
  SynchronizeElements(copy, newObjects, oldObjects);
  DropFatherlessChildren(copy);
  return copy;
}

VYXBaseUnknown_var _CopyExternalDetail_LocalRef(const VYXISpecObject_var& detail, const VYXBaseUnknown_var& target) {
  VYX_TRACE_SCOPE(trace, "_CopyExternalDetail_LocalRef");
  // The pair is looked up in the document of the target, so all targets in one document share a
  // single local reference per detail.
  return FindOrCopy<VYXKzoLocalRefCopyContext>(detail, target,
                                               [&](auto&) { return _DoCopyExternalDetail_LocalRef(detail, target); });
}

const VYXFormat* FormatBetween(const VYXBaseUnknown_var& source, const VYXBaseUnknown_var& target) {
  const std::string_view from = source->IsA();
  const std::string_view to = target->IsA();
  // Containers of the same type use the format named after that type. Otherwise the direction
  // counts: drawing to layout gives "VYXDrw2DLCont", layout to drawing "VYX2DLDrwCont", and other
  // pairs give null.
  if (from == to) return VYXFormat::GetRegisteredFormat(from);
  for (const auto& format : kCrossFormats) {
    if (from == format.source && to == format.target) return VYXFormat::GetRegisteredFormat(format.name);
  }
  return nullptr;
}

VYXBaseUnknown_var _DoCopyExternalDetail_GenCCP(const VYXISpecObject_var& detail, const VYXISpecObject_var& sheet) {
  VYX_REQUIRE_HANDLE(sheet, nullptr);
  const VYXICutAndPastable_var source(detail->GetFeatContainer());
  const VYXICutAndPastable_var target(sheet->GetFeatContainer());
  VYX_REQUIRE_HANDLE(source && target, nullptr);
  // The cross formats cover no mirror container, so a detail from one is copied as a local
  // reference even in light-weight mode. The copy is then recorded in both contexts: in the
  // local-reference one by this call, and in the private-sheet one by the FindOrCopy that led
  // here.
  if (VYXIsOfType(source, kMirrorContainerType)) return _CopyExternalDetail_LocalRef(detail, sheet);

  const VYXFormat* format = FormatBetween(source, target);
  VYX_REQUIRE_POINTER(format, nullptr);
  const List objects{detail};
  List boundary, targets{sheet}, pasted;
  // Pasting takes place only if the extraction reports something. Otherwise the pasted list stays
  // empty and the result is null.
  if (source->BoundaryExtract(boundary, &objects, format) != 0) pasted = target->Paste(boundary, &targets, format);
  VYX_CHECK(!pasted.IsEmpty());

  VYXI2DDetail_var copy;
  for (const VYXI2DDetail_var candidate : pasted) {
    // Pasting may return several objects. Those that are not details are passed over, and of
    // several details the last one wins.
    if (candidate && !candidate->IsNull()) copy = candidate;
  }
  VYX_CHECK(copy);
  return copy;
}

VYXBaseUnknown_var _CopyExternalDetail_GenCCP(const VYXISpecObject_var& detail, const VYXBaseUnknown_var& target) {
  VYX_TRACE_SCOPE(trace, "_CopyExternalDetail_GenCCP");
  return FindOrCopy<VYXKzoSheetPrivCopyContext>(detail, target, [&](VYXKzoSheetPrivCopyContext& context) {
    return _DoCopyExternalDetail_GenCCP(detail, context.GetPrivateSheet(target));
  });
}

/// Deletes the details on the sheet that have no ditto. That may free others, whose last ditto they held.
void _PurgePrivateSheet(const VYXISheet_var& sheet, VYXKzoDetailCopyContext& context) {
  // Repeats until a whole pass deletes nothing. Suppose the only ditto of A lies in B, and A is
  // visited first: pass 1 keeps A and deletes B, pass 2 deletes A, and pass 3 ends the loop.
  for (bool deleted = true; deleted;) {
    deleted = false;
    const VYXListValVYXISpecObject_var views = sheet->GetViewList();
    for (const VYXISpecObject_var& detail : views | std::views::reverse) {
      if (!VYXAnswers(detail, IID_VYXI2DDetail) || GetNumberOfInstances(detail) != 0) continue;
      // The pair is forgotten before the deletion, so a later copy request is not answered with a
      // detail that is being purged.
      context.RemoveCopyPair(detail);
      // The make-up must be fetched while the detail still exists, as it is reached through the
      // detail and deleted after it.
      const VYXIDftViewMakeUp_var makeUp = MakeUpOf(detail);
      // A detail that cannot be deleted does not set the flag, otherwise the outer loop would
      // never end.
      if (!VYX_CHECK_HANDLE(makeUp) || FAILED(VYXDftModelToolbox::DeleteSpec(detail))) continue;
      VYXDftModelToolbox::DeleteSpec(makeUp);
      deleted = true;
    }
  }
}

}  // namespace

HRESULT VYXKzoDetailServices::CopyExternalDetail(VYXI2DDetail* detail, IUnknown* target, const IID& iid,
                                                 IUnknown** copy) {
  static bool modeAskedFor = VYXGetEnv("VYX_2DCS2_LA") != nullptr;
  // The environment variable can switch the mode on only at the first call, because the exchange
  // clears the request. A later DeActivateLightWeightMode is therefore not undone by the next
  // copy.
  if (std::exchange(modeAskedFor, false) && !lightWeightMode) ActivateLightWeightMode();
  VYX_REQUIRE_POINTER(detail && target && copy);
  const VYXISpecObject_var original(detail);
  VYX_REQUIRE_HANDLE(original);

  // The private sheet belongs to a drawing, so a target whose container has none gets a local
  // reference even in light-weight mode.
  const VYXBaseUnknown_var local = lightWeightMode && _GetDrawingOfObject(target)
                                       ? _CopyExternalDetail_GenCCP(original, target)
                                       : _CopyExternalDetail_LocalRef(original, target);
  return local ? VYXQueryInto(local, iid, copy) : E_UNEXPECTED;
}

void VYXKzoDetailServices::ActivateLightWeightMode() {
  VYX_CHECK_THAT(!lightWeightMode, "Light Weight Mode for 2D Component already Activated");
  lightWeightMode = true;
  for (const auto& format : kCrossFormats) {
    if (!VYXFormat::GetRegisteredFormat(format.name)) ownedFormats.push_back(std::make_unique<VYXFormat>(format.name));
    // Creating a format is expected to register it under its name, and this second lookup verifies
    // that.
    VYX_REQUIRE_POINTER(VYXFormat::GetRegisteredFormat(format.name), void());
  }
}

void VYXKzoDetailServices::DeActivateLightWeightMode() {
  VYX_CHECK_THAT(lightWeightMode, "Light Weight Mode for 2D Component already DeActivated");
  lightWeightMode = false;
  // Destroys just the formats that activation created. Copies already made and their recorded
  // pairs are not touched.
  ownedFormats.clear();
}

unsigned char VYXKzoDetailServices::IsLightWeightModeActivated() { return lightWeightMode ? 1 : 0; }

HRESULT VYXKzoDetailServices::CleanForLightWeightMode(const VYXBaseUnknown_var& object, unsigned char& mirrorsRemoved) {
  mirrorsRemoved = 0;
  VYX_REQUIRE_HANDLE(VYXAnswers(object, IID_VYXILinkableObject));
  auto* context = _GetCopyContext<VYXKzoSheetPrivCopyContext>(object);
  if (context == nullptr) return E_FAIL;

  // The order matters. Purging the sheet can remove the last dittos of local references, which are
  // then removed as orphans, and the mirror containers left without a detail go last.
  if (const VYXISheet_var sheet{context->GetPrivateSheet(object)}) _PurgePrivateSheet(sheet, *context);
  VYXJovPrivMirrorContToolbox::CleanOrphanLocalRefs(object);
  // Only the removal of mirror containers is reported. S_FALSE and errors both give 0, and the
  // method itself still returns S_OK.
  mirrorsRemoved = VYXJovPrivMirrorContToolbox::CleanMirrorConts(object) == S_OK ? 1 : 0;
  return S_OK;
}

HRESULT VYXKzoDetailServices::GetTrueDittoList(IUnknown* detail, VYXIUnknownList* dittos) {
  // A null argument is answered with S_OK and nothing is appended, whereas an object that is not a
  // detail gives E_FAIL.
  VYX_REQUIRE_POINTER(detail && dittos, S_OK);
  const VYXISpecObject_var feature(detail);
  VYX_REQUIRE_HANDLE(feature, S_OK);
  VYX_REQUIRE_THAT(VYXAnswers(detail, IID_VYXI2DDetail), "Not a VYXI2DDetail", E_FAIL);
  for (const VYXIStandard_var instance : VYXSpecObjServices::ListInstances(feature)) {
    // Instances that do not report themselves as standard are left out, so the list can be shorter
    // than the full list of instances.
    if (VYX_CHECK_THAT(instance, "not a VYXIStandard") && instance->IsStandard()) dittos->Append(instance);
  }
  return S_OK;
}

HRESULT VYXKzoDetailServices::VYXGetDittosFromDetail(VYXI2DDetail* detail, VYXListPtrVYXBaseUnknown& dittos) {
  VYX_REQUIRE_POINTER(detail);
  VYXIUnknownListImpl found;
  VYX_REQUIRE_OK(GetTrueDittoList(detail, &found));
  // The loop variable is a copy with its own reference, which Detach gives up. The raw pointers in
  // the list thus remain valid after the local list is gone, and whoever receives them has to
  // release them.
  for (VYXBaseUnknown_var ditto : found.Items()) dittos.Append(ditto.Detach());
  return S_OK;
}

int VYXDrwDetailPreCond(IUnknown* object) { return VYXAnswers(object, IID_VYXI2DDetail); }

int VYXDrwDittoPreCond(IUnknown* object) { return VYXAnswers(object, IID_VYXI2DDitto); }
