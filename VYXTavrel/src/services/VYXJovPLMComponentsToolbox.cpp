/*
 * Passes questions about PLM components on to VYXWyvPLMComponentsToolbox, with arguments and
 * results unchanged. Fathers and instances can be followed in two ways, in the session from a
 * component or in the database from an identificator. IsAZirkDrawing adds a test of its own by
 * combining several platform answers.
 */
#include <VYXJovPLMComponentsToolbox.h>
#include <VYXWyvPLMComponentsToolbox.h>

#include "DraftingRepresentation.h"

using Platform = VYXWyvPLMComponentsToolbox;

VYXIPLMComponent_var VYXJovPLMComponentsToolbox::CreateSimplePLMComponent(const Id& id) {
  return Platform::CreateSimplePLMComponent(id);
}

// Gives only a result code. A caller that needs the component itself uses FindOrOpen.
HRESULT VYXJovPLMComponentsToolbox::FindInDatabase(const Id& id) { return Platform::FindInDatabase(id); }

VYXIPLMComponent_var VYXJovPLMComponentsToolbox::FindInSession(const Id& id) { return Platform::FindInSession(id); }

// Callers must test the result before using it, as OpenRepDocument does. The bag is the caller's,
// whereas FindInSession needs none.
VYXIPLMComponent_var VYXJovPLMComponentsToolbox::FindOrOpen(VYXQemLifeCycleRootsBag& bag, const Id& id) {
  return Platform::FindOrOpen(bag, id);
}

VYXIPLMComponent_var VYXJovPLMComponentsToolbox::FindPLMComponentInSession(const Component& component) {
  return Platform::FindPLMComponentInSession(component);
}

VYXIAdpPLMIdentificator_var VYXJovPLMComponentsToolbox::GetAdpId(const Component& component) {
  return Platform::GetAdpId(component);
}

HRESULT VYXJovPLMComponentsToolbox::GetApplicativContainer(const VYXIPLMNavRepReference_var& representation,
                                                           const VYXUnicodeString& name, VYXIContainer_var& container) {
  return Platform::GetApplicativContainer(representation, name, container);
}

// Returns an identificator again, so a climb can go on in the database from the result without a
// component.
VYXIAdpPLMIdentificator_var VYXJovPLMComponentsToolbox::GetDatabaseFather(const Id& id) {
  return Platform::GetDatabaseFather(id);
}

HRESULT VYXJovPLMComponentsToolbox::GetDatabaseInstances(const Id& id, Objects& instances) {
  return Platform::GetDatabaseInstances(id, instances);
}

// For instances of a representation reference, while GetDatabaseInstances is for other references.
// ListInstances in the favorite context services chooses between the two in this way.
HRESULT VYXJovPLMComponentsToolbox::GetDatabaseRepInstances(const Id& id, Objects& instances) {
  return Platform::GetDatabaseRepInstances(id, instances);
}

HRESULT VYXJovPLMComponentsToolbox::GetDirectPLMRelationFromAttribut(const VYXISpecAttrAccess_var& access,
                                                                     VYXAttrKey key, Objects& representations,
                                                                     int position) {
  return Platform::GetDirectPLMRelationFromAttribut(access, key, representations, position);
}

// Success alone does not promise a document, so test the pointer as well, as OpenRepDocument does.
HRESULT VYXJovPLMComponentsToolbox::GetDocument(const VYXIPLMNavRepReference_var& representation,
                                                VYXDocument*& document) {
  return Platform::GetDocument(representation, document);
}

HRESULT VYXJovPLMComponentsToolbox::GetPLMDisciplineAndUsage(const Component& component, VYXUnicodeString& discipline,
                                                             VYXUnicodeString& usage) {
  return Platform::GetPLMDisciplineAndUsage(component, discipline, usage);
}

VYXBaseUnknown_var VYXJovPLMComponentsToolbox::GetPLMRepresentation(const VYXBaseUnknown_var& object) {
  return Platform::GetPLMRepresentation(object);
}

// The session counterpart of GetDatabaseFather, which takes and returns components, so a climb
// stays in the session.
VYXIPLMComponent_var VYXJovPLMComponentsToolbox::GetSessionFather(const Component& component) {
  return Platform::GetSessionFather(component);
}

HRESULT VYXJovPLMComponentsToolbox::GetSessionInstances(const Component& component, Objects& instances) {
  return Platform::GetSessionInstances(component, instances);
}

HRESULT VYXJovPLMComponentsToolbox::GetSessionRepInstances(const Component& component, Objects& instances) {
  return Platform::GetSessionRepInstances(component, instances);
}

HRESULT VYXJovPLMComponentsToolbox::GetDirectPLMRelation(const Id&, const VYXString&, Objects&) {
  VYX_FAIL("NOT IMPLEMENTED");
  return E_FAIL;
}

// True only if discipline, usage and main stream all fit. A null component or a failed query
// answers false, so false does not prove that the component is something else.
bool VYXJovPLMComponentsToolbox::IsAZirkDrawing(const Component& component) {
  VYX_REQUIRE_HANDLE(component, false);
  VYXUnicodeString discipline;
  VYXUnicodeString usage;
  VYX_REQUIRE_OK(Platform::GetPLMDisciplineAndUsage(component, discipline, usage), false);
  // Compared first, so that the main stream is asked about only for components that can still
  // qualify.
  if (discipline != kDraftingDiscipline || usage != kDraftingUsage) return false;
  const HRESULT holdsDrawing = Platform::CheckPLMMainStreamDescriptor(component, "VYXDrawing");
  // S_FALSE is also a success code, so the comparison with S_OK is needed. With a fitting
  // discipline and usage but S_FALSE for the stream, the answer is false.
  return VYX_CHECK_OK(holdsDrawing) && holdsDrawing == S_OK;
}
