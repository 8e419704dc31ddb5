#include <VYXPLMOccurrence.h>
#include <VYXWyvPLMComponentsToolbox.h>

#include "plm/src/Database.h"

using platform::PLMRecord;
using Toolbox = VYXWyvPLMComponentsToolbox;

namespace {

constexpr const char* kFiltersOfProduct = "Filters";
constexpr const char* kProductOfFilter = "FilteredRoot";

enum class Where { Database, Session };

HRESULT ListInstances(const IUnknown* object, VYXPLMKind kind, Where where, VYXListValVYXBaseUnknown_var& instances) {
  const PLMRecord* record = PLMRecord::From(object);
  if (record == nullptr) return E_INVALIDARG;
  for (PLMRecord* instance : record->instances) {
    const VYXBaseUnknown_var found = where == Where::Session ? instance->component.Get() : VYXBaseUnknown_var(instance);
    if (found && instance->type->GetKind() == kind) instances.Append(found);
  }
  return S_OK;
}

VYXDocument_var DocumentOf(const IUnknown* representation) {
  const PLMRecord* record = PLMRecord::From(representation);
  return record != nullptr ? record->document.Get() : nullptr;
}

}  // namespace

void VYXPLMComponentInterfacesServices::GetPLMComponentOf(IUnknown* object, VYXIPLMComponent_var& component) {
  const VYXILinkableObject_var linkable(object);
  component = linkable ? platform::RepresentationOf(linkable->GetDocument()) : VYXIPLMComponent_var(object);
}

HRESULT VYXPLMApplicativeContainerServices::Retrieve(void** container, const VYXIPLMComponent_var& component,
                                                     const IID& iid, const VYXUnicodeString& identifier) {
  return VYXGetApplicativeContainer(container, DocumentOf(component), iid, identifier);
}

VYXIPLMComponent_var Toolbox::CreateSimplePLMComponent(const VYXIAdpPLMIdentificator_var& id) {
  PLMRecord* record = PLMRecord::From(id);
  return record != nullptr ? record->Load() : nullptr;
}

VYXIPLMComponent_var Toolbox::FindOrOpen(VYXQemLifeCycleRootsBag& bag, const VYXIAdpPLMIdentificator_var& id) {
  PLMRecord* record = PLMRecord::From(id);
  const VYXIPLMComponent_var component = record != nullptr ? record->Open() : nullptr;
  bag.InsertRoot(component);
  return component;
}

HRESULT Toolbox::FindInDatabase(const VYXIAdpPLMIdentificator_var& id) { return PLMRecord::From(id) ? S_OK : S_FALSE; }

VYXIPLMComponent_var Toolbox::FindInSession(const VYXIAdpPLMIdentificator_var& id) {
  const PLMRecord* record = PLMRecord::From(id);
  return record != nullptr ? record->component.Get() : nullptr;
}

VYXIPLMComponent_var Toolbox::FindPLMComponentInSession(const VYXIPLMComponent_var& component) {
  return FindInSession(GetAdpId(component));
}

VYXIAdpPLMIdentificator_var Toolbox::GetAdpId(const VYXIPLMComponent_var& component) {
  return PLMRecord::From(component);
}

VYXIAdpPLMIdentificator_var Toolbox::GetDatabaseFather(const VYXIAdpPLMIdentificator_var& id) {
  const PLMRecord* record = PLMRecord::From(id);
  return record != nullptr ? record->father : nullptr;
}

VYXIPLMComponent_var Toolbox::GetSessionFather(const VYXIPLMComponent_var& component) {
  return FindInSession(GetDatabaseFather(GetAdpId(component)));
}

HRESULT Toolbox::GetDatabaseInstances(const VYXIAdpPLMIdentificator_var& id, VYXListValVYXBaseUnknown_var& instances) {
  return ListInstances(id, VYXPLMKind::Instance, Where::Database, instances);
}

HRESULT Toolbox::GetSessionInstances(const VYXIPLMComponent_var& component, VYXListValVYXBaseUnknown_var& instances) {
  return ListInstances(component, VYXPLMKind::Instance, Where::Session, instances);
}

HRESULT Toolbox::GetDatabaseRepInstances(const VYXIAdpPLMIdentificator_var& id,
                                         VYXListValVYXBaseUnknown_var& instances) {
  return ListInstances(id, VYXPLMKind::RepInstance, Where::Database, instances);
}

HRESULT Toolbox::GetSessionRepInstances(const VYXIPLMComponent_var& component,
                                        VYXListValVYXBaseUnknown_var& instances) {
  return ListInstances(component, VYXPLMKind::RepInstance, Where::Session, instances);
}

VYXBaseUnknown_var Toolbox::GetPLMRepresentation(const VYXBaseUnknown_var& object) {
  const VYXILinkableObject_var linkable(object);
  return linkable ? platform::RepresentationOf(linkable->GetDocument()) : nullptr;
}

HRESULT Toolbox::GetDocument(const VYXIPLMNavRepReference_var& representation, VYXDocument*& document) {
  document = DocumentOf(representation);
  return representation ? S_OK : E_INVALIDARG;
}

HRESULT Toolbox::GetApplicativContainer(const VYXIPLMNavRepReference_var& representation, const VYXUnicodeString& name,
                                        VYXIContainer_var& container) {
  return VYXPLMApplicativeContainerServices::Retrieve(container.Out(), representation, IID_VYXIContainer, name);
}

HRESULT Toolbox::GetPLMDisciplineAndUsage(const VYXIPLMComponent_var& component, VYXUnicodeString& discipline,
                                          VYXUnicodeString& usage) {
  if (!component) return E_INVALIDARG;
  discipline = component->GetAttribute("V_discipline").value_or("");
  usage = component->GetAttribute("V_usage").value_or("");
  return S_OK;
}

HRESULT Toolbox::CheckPLMMainStreamDescriptor(const VYXIPLMComponent_var& component, std::string_view stream) {
  if (!component) return E_INVALIDARG;
  return VYXIsOfType(DocumentOf(component), stream) ? S_OK : S_FALSE;
}

HRESULT Toolbox::HasPLMRelationInDatabase(const VYXIAdpPLMIdentificator_var& id, const VYXString& relation) {
  if (!id) return E_INVALIDARG;
  return VYXPLMStore::GetRelated(id, relation).IsEmpty() ? S_FALSE : S_OK;
}

HRESULT Toolbox::GetDirectPLMRelationFromAttribut(const VYXISpecAttrAccess_var& access, VYXAttrKey key,
                                                  VYXListValVYXBaseUnknown_var& representations, int position) {
  if (!access || !access->HasAttribute(key)) return E_INVALIDARG;
  const auto features =
      position == 0 ? access->GetSpecObjects(key) : VYXListValVYXISpecObject_var{access->GetSpecObject(key, position)};
  for (const VYXISpecObject_var& feature : features) {
    if (const VYXBaseUnknown_var representation = GetPLMRepresentation(feature)) representations.Append(representation);
  }
  return S_OK;
}

HRESULT VYXDftPLMFilterServices::FindOrOpenFilteredRoot(const VYXIPLMComponent_var& filter,
                                                        VYXIPLMComponent_var& product) {
  if (!filter) return E_INVALIDARG;
  const auto products = VYXPLMStore::GetRelated(Toolbox::GetAdpId(filter), kProductOfFilter);
  product = products.IsEmpty() ? nullptr : Toolbox::FindOrOpen(bag_, products[1]);
  return product ? S_OK : E_FAIL;
}

HRESULT VYXDftPLMFilterServices::GetStoredFilterList(const VYXIPLMComponent_var& product,
                                                     VYXListValVYXBaseUnknown_var& filters) {
  if (!product) return E_INVALIDARG;
  filters.AppendAll(VYXPLMStore::GetRelated(Toolbox::GetAdpId(product), kFiltersOfProduct));
  return S_OK;
}

HRESULT VYXDftPLMFilterServices::StorePLMFilterOnProduct(const VYXIPLMComponent_var& filter,
                                                         VYXIPLMComponent_var& product) {
  const VYXPLMStore::Id filterId = Toolbox::GetAdpId(filter);
  const VYXPLMStore::Id productId = Toolbox::GetAdpId(product);
  if (Toolbox::HasPLMRelationInDatabase(filterId, kProductOfFilter) == S_OK) return E_FAIL;
  VYX_PROPAGATE(VYXPLMStore::Relate(filterId, kProductOfFilter, {productId}));
  return VYXPLMStore::Relate(productId, kFiltersOfProduct, {filterId});
}

VYX_IMPLEMENTATION(VYXPLMOccurrence);

bool VYXPLMOccurrence::IsBroken() const {
  const PLMRecord* reference = path_.IsEmpty() ? nullptr : PLMRecord::From(path_[1]);
  for (int position = 2; reference != nullptr && position <= path_.Size(); ++position) {
    const PLMRecord* instance = PLMRecord::From(path_[position]);
    reference = instance != nullptr && instance->father == reference ? instance->instantiated : nullptr;
  }
  return reference == nullptr;
}

VYXHandle<VYXPathElement> VYXPLMOccurrenceWrapper::BuildPathElement() const {
  if (!IsValid()) return nullptr;
  const auto path = VYXMake<VYXPathElement>();
  for (const VYXIPLMComponent_var& component : occurrence_->GetPath()) path->AddChildElement(component);
  return path;
}
