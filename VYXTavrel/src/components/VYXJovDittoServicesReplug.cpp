// Freeing copied elements from what they were copied from.

#include <VYXDocument.h>
#include <VYXError.h>
#include <VYXIAlias.h>
#include <VYXIDescendants.h>
#include <VYXRuleDrwDittoExplode.h>
#include <VYXSpecObjServices.h>
#include <VYXWTNTransaction.h>

#include "components/DittoSteps.h"

using namespace dittos;

namespace {

void _CheckAndCleanRefLink(const VYXISpecObject_var& element) {
  VYX_TRACE_SCOPE(trace, "_CheckAndCleanRefLink");
  VYX_REQUIRE_HANDLE(element, void());
  // Only S_FALSE asks for cleaning. An element that passes the check, or whose check fails, is
  // left alone, and so is one that has been deleted.
  if (element->IsNull() || VYXRuleDrwDittoExplode::CheckObjectInView(element) != S_FALSE) return;
  VYX_CHECK_THAT(SUCCEEDED(VYXRuleDrwDittoExplode::CleanObjectInView(element)), "CleanObject FAILED");
}

/// Whether a list holds the component. One that an element counts as its own may lie in no attribute of it.
bool IsListed(const VYXISpecObject_var& component) {
  const VYXAttrKey key = VYXSpecObjServices::GetOwningAttribute(component);
  return key != nullptr && key->IsList();
}

// Gives the direct children only. Deeper levels are reached because each child goes through
// _PlugListOnStartup in turn.
List _GetAgregateObjectList(const VYXISpecObject_var& element) {
  VYX_TRACE_SCOPE(trace, "_GetAgregateObjectList");
  VYXListValVYXISpecObject_var components;
  if (const VYXIDescendants_var descendants{element}) descendants->GetDirectChildren(IID_VYXISpecObject, components);
  for (const VYXISpecObject_var& component : components) {
    // Whether a list holds the component changes only the text of the trace; both kinds are
    // returned.
    VYX_TRACE_LINE(trace, IsListed(component) ? "%sAgreg de  %s\n" : "%sAgreg de  %s \n", __VYXJovAliasName(component));
  }
  return List(components);
}

VYXDocument* DocumentOf(const VYXILinkableObject_var& object) { return object ? object->GetDocument() : nullptr; }

/// The farthest feature up the element's chain of references that lies in its document; null when it has no document.
VYXISpecObject_var _GetLastReference(VYXISpecObject_var element) {
  // From here on the document is known not to be null, which also ends the loop at a missing
  // reference. If the element refers to R1 and R1 to R2 in the same document, and R2 to something
  // in another, R2 is the result. If its first reference lies elsewhere, the element itself is.
  const VYXDocument* document = DocumentOf(element);
  if (document == nullptr) return nullptr;
  while (DocumentOf(element->GetReference()) == document) element = element->GetReference();
  return element;
}

/// What is left to try when the platform's re-plug has failed.
HRESULT ChangeReference(const VYXISpecObject_var& element, const VYXISpecObject_var& reference, HRESULT onError) {
  // Stays in force for the whole call, including when that throws.
  const WTNTkCompatCtx compatibility;
  try {
    return VYXSpecObjServices::ChangeReference(element, reference);
  } catch (const VYXError::ThrowSmartPtr&) {
    VYX_FAIL("VYXSpecObjServices::ChangeReference assertion");
    // The fallback value covers a thrown error only; a failure that the call returns is passed on
    // as it is.
    return onError;
  }
}

// Tries the cheapest way first: a reference that is a StartUp already is kept, then the platform's
// re-plug is called, and only when that fails is the reference changed directly.
HRESULT Replug(const VYXISpecObject_var& element, VYXReplugFrom from) {
  const VYXISpecObject_var reference = VYXSpecDUAServices::GetReference(element);
  if (reference) {
    VYX_TRACE_LINE(trace, "%sObject has a valid reference\n");
    if (VYXSpecIsAStartUp(reference) == S_OK) {
      VYX_TRACE_LINE(trace, "%sReference is already a StartUp\n");
      return S_OK;
    }
    VYX_TRACE_LINE(trace, "%sReference is not a StartUp\n");
  }

  const VYXISpecObject_var farthest = VYXSpecDUAServices::GetFarthestReference(element);
  // In this case the outcome of the re-plug is not looked at, and the element counts as plugged.
  if (reference && !farthest) {
    VYX_TRACE_LINE(trace, "%sPlug d'un early : %s\n", __VYXJovAliasName(element));
    VYXXebReplugToStartUp(element, from);
    return S_OK;
  }
  if (reference && reference == farthest) return S_OK;  // A ditto keeps its detail.

  VYX_TRACE_LINE(trace, reference ? "%sPlug de :%s\n" : "%sPlug de (NO REF):%s\n", __VYXJovAliasName(element));
  if (SUCCEEDED(VYXXebReplugToStartUp(element, from))) {
    VYX_TRACE_LINE(trace, "%sreplug succeeded with VYXSpecMoveReferenceUp\n");
    return S_OK;
  }
  // The re-plug may report a failure although the reference has become a StartUp, so the state
  // decides and not the return code.
  if (VYXSpecIsAStartUp(element->GetReference()) == S_OK) {
    VYX_TRACE_LINE(trace, "%sreplug succeeded\n");
    return S_OK;
  }
  VYX_TRACE_LINE(trace, "%sreplug failed\n");
  if (!reference && VYXAnswers(element, IID_VYXIEarlySpec)) return S_OK;
  // If this throws, an element that had a reference still counts as plugged, while one without any
  // is a failure.
  return ChangeReference(element, farthest, reference ? S_OK : E_FAIL);
}

HRESULT _PlugInstanceOnStartup(const VYXISpecObject_var& element, bool cleanLinks, VYXReplugFrom from) {
  VYX_TRACE_SCOPE(trace, "_PlugInstanceOnStartup");
  VYX_REQUIRE_HANDLE(element);
  if (element->IsNull()) {
    VYX_TRACE_LINE(trace, "%sObject is deleted (IsNull state)\n");
    return S_OK;
  }
  const HRESULT result = Replug(element, from);
  // Cleaning does not depend on the re-plug; the result returned is that of the re-plug alone.
  if (cleanLinks) _CheckAndCleanRefLink(element);
  return result;
}

bool PlugComponents(const VYXISpecObject_var& element, const ReplugOptions& options) {
  const List components = _GetAgregateObjectList(element);
  // An element without components counts as plugged, which also ends the recursion.
  return components.IsEmpty() || SUCCEEDED(_PlugListOnStartup(components, options));
}

// Takes the components before the ditto itself. A failure among them does not keep the ditto from
// being plugged, but it shows in the result.
bool PlugDitto(const VYXISpecObject_var& ditto, const ReplugOptions& options) {
  if (options.recurseOnDittos) VYX_TRACE_LINE(trace, "%sditto with recursion\n");
  const bool components = !options.recurseOnDittos || PlugComponents(ditto, options);
  return SUCCEEDED(_PlugInstanceOnStartup(ditto, false, options.from)) && components;
}

bool PlugDetail(const VYXISpecObject_var& detail, ReplugOptions options) {
  // The flag is cleared in the local copy of the options, so it holds for this detail only.
  // Details found among its components have their contents plugged but not themselves.
  const bool itself = std::exchange(options.replugTopDetail, false);
  if (itself) VYX_TRACE_LINE(trace, "%sdetail\n ");
  const bool plugged = !itself || SUCCEEDED(_PlugInstanceOnStartup(detail, false, options.from));
  // The components stand first in the test so that they are handled even when the detail itself
  // has failed.
  return PlugComponents(detail, options) && plugged;
}

bool PlugElement(const VYXISpecObject_var& element, ReplugOptions options, bool withComponents) {
  // When modifiable texts are kept, the end of the chain of references within the document is
  // plugged instead of the element, which so keeps its link to the text it came from.
  const VYXISpecObject_var plugged = options.mergeModifiableTexts ? element : _GetLastReference(element);
  VYX_REQUIRE_THAT(plugged || options.mergeModifiableTexts,
                   "VYXJovDittoServices::PlugListOnStartUp. Call to get last reference failed.", false);
  if (FAILED(_PlugInstanceOnStartup(plugged, options.cleanLinks, options.from))) return false;
  // Below an ordinary element, dittos are plugged but their components are left alone.
  options.recurseOnDittos = false;
  return !withComponents || PlugComponents(element, options);
}

}  // namespace

// Sends each element to the routine for its kind, and these come back here with its components, so
// the whole tree is walked. A failure does not stop the list; it only turns the final answer into
// E_FAIL.
HRESULT dittos::_PlugListOnStartup(const List& elements, const ReplugOptions& options) {
  VYX_TRACE_SCOPE(trace, "_PlugListOnStartup");
  VYX_TRACE_LINE(trace, "%s%s, %s, %s, %s\n", options.replugTopDetail ? "replug top detail" : "no replug top detail",
                 options.mergeModifiableTexts ? "Merge modifiable texts" : "Keep modifiable texts",
                 options.recurseOnDittos ? "Recurse on dittos" : "No recursion on dittos",
                 options.cleanLinks ? "Clean InstRef Link" : "No Cleaning Link");
  bool allPlugged = true;
  for (const VYXBaseUnknown_var& element : elements) {
    VYX_TRACE_LINE(trace, "%sPlugging Element %s\n", __VYXJovAliasName(element));
    if (!VYX_CHECK_THAT(element, "not a VYXBaseUnknown")) continue;
    // Tested before the detail, because an object can answer to both interfaces and must then be
    // treated as a ditto.
    if (VYXAnswers(element, IID_VYXI2DDitto)) {
      allPlugged &= PlugDitto(element, options);
    } else if (VYXAnswers(element, IID_VYXI2DDetail)) {
      allPlugged &= PlugDetail(element, options);
    } else {
      // After a failure, later ordinary elements are still plugged themselves, but their
      // components are no longer entered.
      allPlugged &= PlugElement(element, options, allPlugged);
    }
  }
  return allPlugged ? S_OK : E_FAIL;
}

// Works on each element by itself, so deleted entries in the list are passed over and do not stop
// the rest.
void dittos::_CheckAndCleanRefLinkList(const List& elements) {
  VYX_TRACE_SCOPE(trace, "_CheckAndCleanRefLinkList");
  for (const VYXBaseUnknown_var& element : elements) _CheckAndCleanRefLink(element);
}
