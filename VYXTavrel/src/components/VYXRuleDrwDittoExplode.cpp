/*
 * Checks the reference links of a feature's components and repairs those that fail. Checking and
 * cleaning share one path: the iterator lists the components, Passes picks the test for an early
 * or a late component, and a failure becomes either a line in a report or a call to Repair. A
 * repair ends by running the same test again, except where it deletes the component. The InView
 * methods run the same code with a local report that they drop.
 */
#include <VYXDftModelToolbox.h>
#include <VYXDocument.h>
#include <VYXIAlias.h>
#include <VYXKzoPrivateSpecToolbox.h>
#include <VYXMsgCatalog.h>
#include <VYXRuleDrwDittoExplode.h>
#include <VYXSpecInstanceServices.h>

#include <iostream>

#include "components/Names.h"

namespace {

VYXTrace trace("DRWCLEAN_VIEW_2", "VYXRuleDrwDittoExplode");

VYXUnicodeString Message(const char* key) { return VYXMsgCatalog::BuildMessage("VYXJovClean", key); }

// Nothing is formatted or written unless the trace is active, so the calls at the head of each
// step can stay in place.
void TraceStep(const VYXISpecObject_var& component, const char* step) {
  if (trace.IsActive()) std::cout << VYXFormatText("%s @=%#x info=%s\n", __VYXJovAliasName(component), component, step);
}

/// Walks the components of a feature that lie in its container: depth first, and each once.
class VYXRuleDrwDittoExplodeIterator {
 public:
  // The whole walk happens here, before the first Next, so a repair that deletes a component
  // cannot disturb the traversal. A failure is only reported, and the components gathered so far
  // remain usable.
  explicit VYXRuleDrwDittoExplodeIterator(const VYXISpecObject_var& root) { VYX_CHECK_OK(Collect(root)); }

  /// Null at the end. A component that has been deleted since the walk began is passed over.
  VYXISpecObject_var Next() {
    while (index_ < components_.Size()) {
      // The index is raised before it is used, so a list of three is read at 1, 2 and 3. The loop
      // test has to be a strict comparison for that reason.
      if (const VYXISpecObject_var& component = components_[++index_]; !component->IsNull()) return component;
    }
    return nullptr;
  }

 private:
  // A component is appended before its own components are collected, so a parent is judged ahead
  // of what lies below it. Recursion uses the container of the feature it is given, which is the
  // root's throughout, since components from other containers are dropped.
  HRESULT Collect(const VYXISpecObject_var& feature) {
    const VYXIContainer_var container = feature->GetFeatContainer();
    VYX_REQUIRE_HANDLE(container);
    VYXListValVYXISpecObject_var components;
    VYXKzoPrivateSpecToolbox::ListComponents(feature, VYXISpecObject::ClassName(), components);
    for (const VYXISpecObject_var& component : components) {
      // The insertion into visited_ fails on a second meeting, which keeps a shared component from
      // being listed twice and ends the recursion when components refer to each other in a circle.
      if (component->GetFeatContainer() != container || !visited_.insert(component).second) continue;
      components_.Append(component);
      VYX_CHECK_OK(Collect(component));
    }
    return S_OK;
  }

  VYXListValVYXISpecObject_var components_;
  std::unordered_set<const VYXISpecObject*> visited_;
  int index_ = 0;
};

// S_OK from this call means the component fails the check; any other result passes.
// _CleanEarlyRefLink relies on both readings: its own replug must give S_OK, and this check must
// then no longer get it.
bool _CheckEarlyRefLink(const VYXISpecObject_var& component) {
  TraceStep(component, "_CheckEarlyRefLink");
  return VYXXebReplugToStartUp(component, VYXReplugFrom::OtherDocument, true) != S_OK;
}

// The tests run from the cheapest exemption to the comparison of documents. Details and components
// in a mirror container pass without a look at their reference; any other component without a
// reference fails.
bool _CheckLateRefLink(const VYXISpecObject_var& component) {
  TraceStep(component, "_CheckLateRefLink");
  if (component->IsAKindOf(kDetailType) || VYXIsOfType(component->GetFeatContainer(), kMirrorContainerType))
    return true;
  const VYXISpecObject_var reference = VYXSpecDUAServices::GetReference(component);
  if (!reference) return false;

  // A component is not judged on links whose documents cannot be told.
  const VYXILinkableObject_var ownLink(component), otherLink(reference);
  VYX_REQUIRE_HANDLE(ownLink && otherLink, true);
  const VYXDocument* own = ownLink->GetDocument();
  const VYXDocument* other = otherLink->GetDocument();
  VYX_REQUIRE_POINTER(own && other, true);
  // A start-up lies in a feature catalog.
  return own == other || std::string_view(other->IsA()).find("feat") != std::string_view::npos;
}

bool _CleanEarlyRefLink(const VYXISpecObject_var& component) {
  TraceStep(component, "_CleanEarlyRefLink");
  return VYX_CHECK(VYXXebReplugToStartUp(component, VYXReplugFrom::OtherDocument) == S_OK) &&
         VYX_CHECK(_CheckEarlyRefLink(component));
}

// S_FALSE from the replug is not a failure in itself. A broken feature that also has no reference
// is deleted, and that counts as a successful repair; everything else must pass the late check
// again.
bool _CleanLateRefLink(const VYXISpecObject_var& component) {
  TraceStep(component, "_CleanLateRefLink");
  const HRESULT replugged = VYXXebReplugToStartUp(component, VYXReplugFrom::OtherDocument);
  VYX_REQUIRE_OK(replugged, false);
  if (replugged == S_FALSE && component->IsAKindOf(kVYXBrokenFeatureType) &&
      !VYXSpecDUAServices::GetReference(component)) {
    // The component must not be tested after this, hence the direct return.
    VYXDftModelToolbox::DeleteSpec(component);
    return true;
  }
  return VYX_CHECK(_CheckLateRefLink(component));
}

bool IsEarly(const VYXISpecObject_var& component) { return VYXAnswers(component, IID_VYXIEarlySpec); }

bool Passes(const VYXISpecObject_var& component) {
  return IsEarly(component) ? _CheckEarlyRefLink(component) : _CheckLateRefLink(component);
}

bool Repair(const VYXISpecObject_var& component) {
  return IsEarly(component) ? VYX_CHECK_THAT(_CleanEarlyRefLink(component), "CleanEarlyRefLink FAILED")
                            : VYX_CHECK_THAT(_CleanLateRefLink(component), "CleanLateRefLink FAILED");
}

// Goes on after a failure, so the report names every component that fails. It appends to the
// report and leaves what was there before; one failure is enough for E_FAIL.
HRESULT _CheckComponentRefLinks(const VYXISpecObject_var& feature, VYXUnicodeString& report) {
  HRESULT result = S_OK;
  VYXRuleDrwDittoExplodeIterator components(feature);
  while (const VYXISpecObject_var component = components.Next()) {
    if (Passes(component)) continue;
    report += "\n '" + component->GetName() + "' : " + Message("DrwView_2.ErrorMessage");
    result = E_FAIL;
  }
  return result;
}

}  // namespace

HRESULT VYXRuleDrwDittoExplode::CheckObject(VYXBaseUnknown* object, VYXBaseUnknown* context) {
  VYX_TRACE_SCOPE(trace, "VYXRuleDrwDittoExplode::CheckObject", "@= %#x \n", object);
  VYX_REQUIRE_POINTER(object, S_OK);
  // S_FALSE from the pre-check means that the rule does not apply to this object. That case, a
  // failed pre-check and an object that is no spec object all end in S_OK, with nothing added to
  // the report.
  const HRESULT wanted = PreCheckObject(object, context);
  VYX_REQUIRE_THAT(SUCCEEDED(wanted), "Internal error during pre-check operation", S_OK);
  if (wanted == S_FALSE) return S_OK;
  const VYXISpecObject_var feature(object);
  VYX_REQUIRE_HANDLE(feature, S_OK);
  return _CheckComponentRefLinks(feature, report_);
}

HRESULT VYXRuleDrwDittoExplode::CheckObjectInView(VYXBaseUnknown* object) {
  const VYXISpecObject_var feature(object);
  VYX_REQUIRE_HANDLE(feature);
  VYXUnicodeString report;
  // A failed check is turned into S_FALSE here, so a caller has to compare with S_OK; SUCCEEDED
  // would be true for both answers.
  return FAILED(_CheckComponentRefLinks(feature, report)) ? S_FALSE : S_OK;
}

HRESULT VYXRuleDrwDittoExplode::CleanObject(IUnknown* object, VYXUnicodeString& report) {
  VYX_TRACE_SCOPE(trace, "VYXRuleDrwDittoExplode::CleanObject", "@= %#x \n", object);
  VYX_REQUIRE_POINTER(object, E_FAIL);
  const VYXISpecObject_var feature(object);
  VYX_REQUIRE_HANDLE(feature, E_FAIL);

  VYXRuleDrwDittoExplodeIterator components(feature);
  while (const VYXISpecObject_var component = components.Next()) {
    // Components that already pass are left untouched and do not appear in the report.
    if (Passes(component)) continue;
    const VYXUnicodeString name = component->GetName();  // The repair may delete it.
    // Only a successful repair is reported. One that fails does not stop the loop and does not
    // alter the S_OK at the end.
    if (Repair(component)) report += Message("DrwView_2.CleanComponentMessage") + name + "\n";
  }
  return S_OK;
}

HRESULT VYXRuleDrwDittoExplode::CleanObjectInView(VYXBaseUnknown* object) {
  VYX_REQUIRE_HANDLE(VYXAnswers(object, IID_VYXISpecObject));
  VYXUnicodeString report;
  CleanObject(object, report);
  return S_OK;
}
