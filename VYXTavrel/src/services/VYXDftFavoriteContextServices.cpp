/*
 * Opens or loads a drawing in its context, starting from the identificator of its representation,
 * and checks whether a product or a path fits a representation. An open goes from identificator to
 * component to document, asks the document's access interface, and only then uses its opening
 * interface. Parent checks climb from the child through instances and their fathers until the
 * parent is met, in the session for components and in the database for identificators. The opens
 * share the member bag_, except LoadInFavoriteContext, which works in the caller's bag.
 */
#include <VYXDftFavoriteContextServices.h>
#include <VYXIDftFCOpenPriv.h>
#include <VYXWyvPLMComponentsToolbox.h>

namespace {

using Platform = VYXWyvPLMComponentsToolbox;
using Services = VYXDftFavoriteContextServices;

// Clears the output first, so that an early return leaves it null. A lookup that succeeds without
// yielding a document answers kNoDocument, which callers can tell from other failures.
HRESULT OpenRepDocument(VYXQemLifeCycleRootsBag& bag, const VYXIAdpPLMIdentificator_var& id, VYXDocument*& document) {
  document = nullptr;
  VYX_REQUIRE_HANDLE(id);
  const VYXIPLMComponent_var component = Platform::FindOrOpen(bag, id);
  VYX_REQUIRE_HANDLE(component);
  VYX_REQUIRE_OK(Platform::GetDocument(component, document));
  return document != nullptr ? S_OK : Services::kNoDocument;
}

/// S_FALSE when the document refuses to be opened in its context.
HRESULT OpenWithAccessCheck(VYXQemLifeCycleRootsBag& bag, const VYXIAdpPLMIdentificator_var& id,
                            VYXDocument*& document) {
  VYX_REQUIRE_HANDLE(id);
  const HRESULT opened = OpenRepDocument(bag, id, document);
  // Handed on before the general check of the result, so that callers still receive kNoDocument as
  // a separate answer.
  if (opened == Services::kNoDocument) return opened;
  VYX_REQUIRE_OK(opened);
  const VYXIDftFavoriteContextAccess_var access(document);
  VYX_REQUIRE_HANDLE(access);
  const HRESULT allowed = access->CanOpenInContext();
  VYX_REQUIRE_OK(allowed);
  return allowed == S_FALSE ? S_FALSE : S_OK;
}

// If a is a component, b must be one too and the handles must be equal. Otherwise both must answer
// as identificators and IsSame decides. A comparison that fails counts as different.
bool IsSamePLMObject(const VYXBaseUnknown_var& a, const VYXBaseUnknown_var& b) {
  if (VYXAnswers(a, IID_VYXIPLMComponent)) return VYX_CHECK_HANDLE(VYXAnswers(b, IID_VYXIPLMComponent)) && a == b;
  const VYXIAdpPLMIdentificator_var first(a);
  const VYXIAdpPLMIdentificator_var second(b);
  VYX_REQUIRE_HANDLE(first && second, false);
  bool same = false;
  return VYX_CHECK_OK(first->IsSame(second, same)) && same;
}

// A component shows its kind by the interface it answers, an identificator by the kind of its
// type. An object without a type is taken as no representation.
bool IsPLMRepReference(const VYXBaseUnknown_var& object) {
  if (VYXAnswers(object, IID_VYXIPLMComponent)) return VYXAnswers(object, IID_VYXIPLMNavRepReference);
  const VYXIAdpPLMIdentificator_var id(object);
  const VYXIAdpType_var type = id ? id->GetType() : nullptr;
  return VYX_CHECK_HANDLE(type) && type->GetKind() == VYXPLMKind::RepReference;
}

/// A component is followed in the session, an identificator in the database.
HRESULT ListInstances(const VYXBaseUnknown_var& object, VYXListValVYXBaseUnknown_var& instances) {
  const bool isRepresentation = IsPLMRepReference(object);
  if (const VYXIPLMComponent_var component(object); component) {
    return isRepresentation ? Platform::GetSessionRepInstances(component, instances)
                            : Platform::GetSessionInstances(component, instances);
  }
  return isRepresentation ? Platform::GetDatabaseRepInstances(object, instances)
                          : Platform::GetDatabaseInstances(object, instances);
}

VYXBaseUnknown_var GetFather(const VYXBaseUnknown_var& instance) {
  if (const VYXIPLMComponent_var component(instance); component) return Platform::GetSessionFather(component);
  return Platform::GetDatabaseFather(instance);
}

// Climbs depth first and fills path on the way back, so the parent comes first and the instance
// nearest to the child last. If C is instantiated by i2 in B, and B by i1 in A, the search from C
// for A gives A, i1, i2. If parent and child are the same object, path gets that object alone. A
// search that returns false has appended nothing.
bool FindPLMPath(const VYXBaseUnknown_var& parent, const VYXBaseUnknown_var& current,
                 VYXListValVYXBaseUnknown_var& path, bool& unique) {
  if (IsSamePLMObject(parent, current)) {
    path.Append(parent);
    return true;
  }
  VYXListValVYXBaseUnknown_var instances;
  VYX_REQUIRE_OK(ListInstances(current, instances), false);
  // One visited object with two instances is enough to clear unique, even when only one of them
  // leads to the parent.
  if (instances.Size() > 1) unique = false;

  bool found = false;
  for (const VYXBaseUnknown_var& instance : instances) {
    const VYXBaseUnknown_var father = GetFather(instance);
    // An instance without a father, or whose father does not lead to the parent, is passed over
    // and the other instances are still tried.
    if (!father || !FindPLMPath(parent, father, path, unique)) continue;
    path.Append(instance);
    found = true;
  }
  return found;
}

}  // namespace

VYXDftFavoriteContextServices::~VYXDftFavoriteContextServices() = default;

HRESULT VYXDftFavoriteContextServices::HasFavoriteContext(const VYXIAdpPLMIdentificator_var& representation) {
  VYX_REQUIRE_HANDLE(representation);
  return Platform::HasPLMRelationInDatabase(representation, VYXIDftFavoriteContextAccess::kRelation);
}

// Does not ask CanOpenInContext, so a document that refuses to be opened in its context still
// reaches Check.
HRESULT VYXDftFavoriteContextServices::CheckFavoriteContext(const VYXIAdpPLMIdentificator_var& representation,
                                                            unsigned& code) {
  VYX_REQUIRE_HANDLE(representation);
  VYXDocument* document = nullptr;
  VYX_REQUIRE_OK(OpenRepDocument(bag_, representation, document));
  const VYXIDftFavoriteContextAccess_var access(document);
  VYX_REQUIRE_HANDLE(access);
  return access->Check(code);
}

HRESULT VYXDftFavoriteContextServices::OpenInFavoriteContext(const VYXIAdpPLMIdentificator_var& representation) {
  VYX_REQUIRE_HANDLE(representation);
  VYXDocument* document = nullptr;
  const HRESULT opened = OpenWithAccessCheck(bag_, representation, document);
  // S_FALSE is a success code, so the refusal must be turned into kAccessRefused before the check
  // for failures, which would let it through.
  if (opened == S_FALSE) return kAccessRefused;
  if (opened == kNoDocument) return opened;
  VYX_REQUIRE_OK(opened);
  const VYXIDftFCOpenPriv_var opener(document);
  VYX_REQUIRE_HANDLE(opener);
  return opener->OpenDrawing();
}

// Uses the caller's bag both for the open and for the load, and leaves bag_ alone.
HRESULT VYXDftFavoriteContextServices::LoadInFavoriteContext(VYXQemLifeCycleRootsBag& bag,
                                                             const VYXIAdpPLMIdentificator_var& representation) {
  VYXDocument* document = nullptr;
  const HRESULT opened = OpenWithAccessCheck(bag, representation, document);
  if (opened == S_FALSE) return kAccessRefused;
  VYX_REQUIRE_OK(opened);
  const VYXIDftFCOpenPriv_var opener(document);
  VYX_REQUIRE_HANDLE(opener);
  return opener->LoadDrawing(bag);
}

// Sets unique anew but only appends to path, so pass an empty list to get this search alone.
// S_FALSE means that no path was found.
HRESULT VYXDftFavoriteContextServices::CheckPLMParent(const VYXBaseUnknown_var& parent, const VYXBaseUnknown_var& child,
                                                      VYXListValVYXBaseUnknown_var& path, bool& unique) {
  VYX_REQUIRE_HANDLE(parent && child);
  unique = true;
  return FindPLMPath(parent, child, path, unique) ? S_OK : S_FALSE;
}

HRESULT VYXDftFavoriteContextServices::IsRootProductValid(const VYXIPLMComponent_var& representation,
                                                          const VYXIPLMComponent_var& rootProduct) {
  VYX_REQUIRE_HANDLE(representation && rootProduct);
  VYX_REQUIRE_OK(bag_.InsertRoot(representation));
  VYX_REQUIRE_OK(bag_.InsertRoot(rootProduct));
  const VYXIAdpPLMIdentificator_var representationId = Platform::GetAdpId(representation);
  const VYXIAdpPLMIdentificator_var rootId = Platform::GetAdpId(rootProduct);
  VYX_REQUIRE_HANDLE(representationId && rootId);

  VYXListValVYXBaseUnknown_var path;
  bool unique = true;
  // The components are followed in the session first. If that finds no path, the identificators
  // are followed in the database, and path is still empty for this second search.
  if (CheckPLMParent(rootProduct, representation, path, unique) == S_OK) return S_OK;
  return CheckPLMParent(rootId, representationId, path, unique);
}

HRESULT VYXDftFavoriteContextServices::IsPathValid(const VYXIPLMComponent_var& representation,
                                                   const PLMIQemVirtualObjectDescriptor_var& path) {
  VYX_REQUIRE_HANDLE(representation && path);
  // A path that is broken, that resolves to an object, or that names no PLM component is answered
  // with S_FALSE, which is a plain no and not an error.
  if (path->IsBroken() || path->GetObject(CLSID_VYXBaseUnknown) || !path->GetPLMComponent()) return S_FALSE;
  const VYXIPLMNavRepInstance_var instance(path->GetPLMComponent());
  VYX_REQUIRE_HANDLE(instance);
  const VYXIPLMComponent_var instantiated(instance->GetRepReference());
  VYX_REQUIRE_HANDLE(instantiated);

  // The comparison goes through identificators and not through component handles, so IsSame
  // decides whether the path ends at the wanted representation.
  const VYXIAdpPLMIdentificator_var wanted = Platform::GetAdpId(representation);
  const VYXIAdpPLMIdentificator_var reached = Platform::GetAdpId(instantiated);
  VYX_REQUIRE_HANDLE(wanted && reached);
  bool same = false;
  VYX_REQUIRE_OK(wanted->IsSame(reached, same));
  return same ? S_OK : S_FALSE;
}
