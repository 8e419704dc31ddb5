#include "plm/src/Database.h"

#include "documents/src/SessionState.h"

VYX_IMPLEMENTATION(VYXQemAfterSwitchEvent);

namespace platform {

VYX_IMPLEMENTATION(PLMType);
VYX_IMPLEMENTATION(PLMExtension);
VYX_IMPLEMENTATION(PLMRecord);

class PLMDatabase final : public VYXBaseUnknown {
  VYX_CLASS(PLMDatabase, VYXBaseUnknown)
 public:
  ~PLMDatabase() override {
    for (const VYXHandle<PLMRecord>& record : records) record->Drop();
  }

  std::map<VYXUnicodeString, VYXHandle<PLMType>> types;
  std::vector<VYXHandle<PLMRecord>> records;
};

VYX_DATA_EXTENSION(PLMDatabase, "VYXSession");

class PLMComponent final : public VYXIPLMComponent {
 public:
  explicit PLMComponent(PLMRecord& record) : record(&record), type_(LateTypeOf(*record.type)) {}

  const VYXMetaClass& GetMetaObject() const override { return type_; }
  std::optional<VYXUnicodeString> GetAttribute(const VYXUnicodeString& name) const override {
    const auto found = record->attributes.find(name);
    return found != record->attributes.end() ? std::optional(found->second) : std::nullopt;
  }

  const VYXHandle<PLMRecord> record;
  VYXListValVYXBaseUnknown_var held;

 private:
  static const VYXMetaClass& LateTypeOf(const PLMType& type) {
    constexpr const char* kKinds[] = {"PLMReference", "PLMInstance", "PLMRepReference", "PLMRepInstance"};
    const VYXMetaClass& root = VYXMetaClass::LateType("PLMComponent", VYXIPLMComponent::MetaObject());
    const VYXMetaClass& kind = VYXMetaClass::LateType(kKinds[static_cast<int>(type.GetKind())], root);
    return VYXMetaClass::LateType(type.GetName().Utf8(), kind);
  }

  const VYXMetaClass& type_;
};

PLMRecord* PLMRecord::From(const IUnknown* object) {
  const VYXBaseUnknown_var impl(object);
  const auto* component = dynamic_cast<const PLMComponent*>(impl.Get());
  PLMRecord* record = component != nullptr ? component->record.Get() : dynamic_cast<PLMRecord*>(impl.Get());
  return record != nullptr && !record->IsNull() ? record : nullptr;
}

VYXIPLMComponent_var PLMRecord::Load() {
  VYXIPLMComponent_var loaded = component.Get();
  if (!loaded) {
    loaded = VYXMake<PLMComponent>(*this);
    component.Reset(loaded);
  }
  return loaded;
}

VYXIPLMComponent_var PLMRecord::Open() {
  const VYXIPLMComponent_var opened = Load();
  VYXListValVYXBaseUnknown_var held;
  for (PLMRecord* child : children) held.Append(child->Open());
  if (instantiated != nullptr) held.Append(instantiated->Open());
  static_cast<PLMComponent&>(*opened).held = std::move(held);
  return opened;
}

class PLMRepresentation final : public VYXIPsiRepresentationReference {
  VYX_CLASS(PLMRepresentation, VYXIPsiRepresentationReference)
};

VYX_CODE_EXTENSION(PLMRepresentation, "PLMRepReference");
VYX_BIND_BOA(VYXIPLMNavRepReference, PLMRepresentation);
VYX_BIND_BOA(VYXIPsiRepresentationReference, PLMRepresentation);

class PLMRepInstance final : public VYXIPLMNavRepInstance {
  VYX_CLASS(PLMRepInstance, VYXIPLMNavRepInstance)
 public:
  VYXIPLMNavRepReference_var GetRepReference() const override {
    const PLMRecord* record = PLMRecord::From(this);
    return record != nullptr && record->instantiated != nullptr ? record->instantiated->component.Get() : nullptr;
  }
};

VYX_CODE_EXTENSION(PLMRepInstance, "PLMRepInstance");
VYX_BIND_BOA(VYXIPLMNavRepInstance, PLMRepInstance);

/// Ties a document to its representation.
class DocumentRepresentation final : public VYXIPrdDocumentToProducts {
  VYX_CLASS(DocumentRepresentation, VYXIPrdDocumentToProducts)
 public:
  static DocumentRepresentation& Of(VYXDocument& document) {
    return *VYXHandle<DocumentRepresentation>::Adopt(VYXDictionary::Serve<DocumentRepresentation>(&document));
  }
  static int IsPartRepresentation(IUnknown* document) {
    return VYXIsOfType(document, "VYXPart") && RepresentationOf(VYXDocument_var(document));
  }

  HRESULT GetProducts(VYXListValVYXBaseUnknown_var& products) const override {
    const PLMRecord* record = PLMRecord::From(representation);
    if (record == nullptr) return E_FAIL;
    for (const PLMRecord* instance : record->instances) {
      const VYXBaseUnknown_var product = instance->father->component.Get();
      if (product && !products.Contains(product)) products.Append(product);
    }
    return S_OK;
  }

  VYXIPLMComponent_var representation;
};

VYX_DATA_EXTENSION(DocumentRepresentation, "VYXDocument");
VYX_BIND_BOA_IF(VYXIPrdDocumentToProducts, DocumentRepresentation, DocumentRepresentation::IsPartRepresentation);

VYXIPLMComponent_var RepresentationOf(VYXDocument* document) {
  return document != nullptr && !document->IsNull() ? DocumentRepresentation::Of(*document).representation : nullptr;
}

namespace {

VYXHandle<PLMRecord> AddRecord(const VYXUnicodeString& typeName, VYXPLMKind kind, VYXPLMStore::Attributes attributes) {
  auto* database = SessionState<PLMDatabase>();
  if (database == nullptr || typeName.IsEmpty()) return nullptr;
  VYXHandle<PLMType>& type = database->types[typeName];
  if (!type) type = VYXMake<PLMType>(typeName, kind);
  if (type->GetKind() != kind || !type->attributeSet.IsEmpty()) return nullptr;

  const VYXHandle<PLMRecord> record = database->records.emplace_back(VYXMake<PLMRecord>());
  record->type = type;
  record->attributes = std::move(attributes);
  return record;
}

bool Is(const PLMRecord* record, VYXPLMKind kind) { return record != nullptr && record->type->GetKind() == kind; }

bool Contains(const PLMRecord& whole, const PLMRecord& part) {
  return &whole == &part || std::ranges::any_of(whole.children, [&](const PLMRecord* child) {
    return Contains(*child->instantiated, part);
  });
}

}  // namespace

}  // namespace platform

using namespace platform;

VYXPLMStore::Id VYXPLMStore::AddReference(const VYXUnicodeString& type, Attributes attributes) {
  return AddRecord(type, VYXPLMKind::Reference, std::move(attributes));
}

VYXPLMStore::Id VYXPLMStore::AddRepresentation(const VYXUnicodeString& type, Attributes attributes) {
  return AddRecord(type, VYXPLMKind::RepReference, std::move(attributes));
}

VYXPLMStore::Id VYXPLMStore::AddInstance(const Id& father, const Id& instantiated) {
  PLMRecord* whole = PLMRecord::From(father);
  PLMRecord* part = PLMRecord::From(instantiated);
  const bool ofRepresentation = Is(part, VYXPLMKind::RepReference);
  if (!Is(whole, VYXPLMKind::Reference) || !(ofRepresentation || Is(part, VYXPLMKind::Reference))) return nullptr;
  if (Contains(*part, *whole)) return nullptr;

  const VYXHandle<PLMRecord> instance = ofRepresentation ? AddRecord("RepInstance", VYXPLMKind::RepInstance, {})
                                                         : AddRecord("Instance", VYXPLMKind::Instance, {});
  if (!instance) return nullptr;
  instance->father = whole;
  instance->instantiated = part;
  whole->children.push_back(instance);
  part->instances.push_back(instance);
  return instance;
}

HRESULT VYXPLMStore::AttachDocument(const Id& representation, const VYXDocument_var& document) {
  PLMRecord* record = PLMRecord::From(representation);
  if (!Is(record, VYXPLMKind::RepReference) || !document || document->IsNull()) return E_INVALIDARG;
  if (record->document.Get() || RepresentationOf(document)) return E_FAIL;
  record->document.Reset(document);
  DocumentRepresentation::Of(*document).representation = record->Load();
  return S_OK;
}

HRESULT VYXPLMStore::Relate(const Id& from, const VYXString& relation, const VYXList<Id>& to) {
  PLMRecord* record = PLMRecord::From(from);
  if (record == nullptr || !std::ranges::all_of(to, PLMRecord::From)) return E_INVALIDARG;
  for (const Id& id : to) record->relations[relation].push_back(PLMRecord::From(id));
  return S_OK;
}

VYXList<VYXPLMStore::Id> VYXPLMStore::GetRelated(const Id& from, const VYXString& relation) {
  VYXList<Id> related;
  PLMRecord* record = PLMRecord::From(from);
  if (record == nullptr || !record->relations.contains(relation)) return related;
  for (PLMRecord* target : record->relations[relation]) related.Append(target);
  return related;
}

void VYXPLMStore::DeclareExtensionType(const VYXUnicodeString& name, const VYXUnicodeString& attributeSet) {
  auto* database = SessionState<PLMDatabase>();
  if (database == nullptr || database->types.contains(name)) return;
  (database->types[name] = VYXMake<PLMType>(name, VYXPLMKind::Reference))->attributeSet = attributeSet;
}

HRESULT VYXHuxPLMNavPublicServices::RetrieveKnowledgeType(const VYXUnicodeString& name, VYXIAdpType_var& type) {
  auto* database = SessionState<PLMDatabase>();
  type = database != nullptr && database->types.contains(name) ? database->types[name] : nullptr;
  return type ? S_OK : E_FAIL;
}
