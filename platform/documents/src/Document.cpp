/*
 * Implements a document as the owner of one compound container, with every other container nested
 * below it, and binds the linkable, initialisation and event interfaces to it by type name. The
 * extension classes hold no state: each call finds its object again through From and forwards to
 * the document or its compound. Type names are checked here by one rule, TypeFault, for documents
 * and containers alike. Close empties the compound and drops it, so the code that uses the
 * compound afterwards has to expect null. The two functions at the end look up or create named
 * containers directly under the compound.
 */
#include <VYXFormatText.h>
#include <VYXIDocEvents.h>
#include <VYXInit.h>

#include "features/src/Feature.h"
#include "undo/src/Journal.h"

VYX_IMPLEMENTATION(VYXSpecNotification);

const VYXMetaClass& VYXDocument::MetaObject() {
  static const VYXMetaClass& meta =
      VYXMetaClass::Intern("VYXDocument", VYXClassKind::Implementation, &VYXBaseUnknown::MetaObject());
  return meta;
}

namespace platform {

namespace {

// Appends each container before those nested in it, so a parent precedes its descendants. The
// starting container itself is not listed.
void ListBelow(const Container& container, VYXListValVYXIContainer_var& containers) {
  for (const VYXHandle<Container>& subContainer : container.SubContainers()) {
    containers.Append(subContainer);
    ListBelow(*subContainer, containers);
  }
}

}  // namespace

// Goes through GetImpl because the pointer may be to an extension such as DocumentInit, not to the
// document itself. The result is null for a null object and for an implementation of another
// class.
Document* Document::From(const IUnknown* object) {
  return object != nullptr ? dynamic_cast<Document*>(static_cast<const VYXBaseUnknown*>(object)->GetImpl()) : nullptr;
}

// Start-ups are looked up at each call, so the answer for a name can change once a feature type of
// that name is declared. Without a document, "VYXContainer" is refused; with one, the names that
// the document itself is a kind of, such as "VYXDocument".
bool Document::IsTypeOfAnotherKind(std::string_view type, const Document* document) {
  const bool ofFeatures = type == "VYXSpecObject" || Feature::FindStartUp(type) != nullptr;
  return ofFeatures || (document != nullptr ? document->IsAKindOf(type) : type == "VYXContainer");
}

std::string Document::TypeFault(std::string_view type, const Document* document) {
  if (type.empty()) return "the type is empty";
  const std::string quoted = '"' + VYXPrintable(type) + '"';
  if (type.find('\0') != std::string_view::npos) return quoted + " holds a zero character";
  if (IsTypeOfAnotherKind(type, document)) return quoted + " is the type of another kind of object";
  return {};
}

// The compound is the last member declared, so it is made when the flags of the document it refers
// to are already set.
Document::Document(std::string_view type)
    : VYXDocument(VYXMetaClass::LateType(type, VYXDocument::MetaObject())),
      unjournaled(type == kClipboardType),
      clipboard_(type == kClipboardType),
      compound_(VYXMake<Container>(*this)) {}

Document::~Document() { Close(); }

// Can be called again, also from the destructor or while the erasing runs: closing_ or the null
// compound then ends it at once.
void Document::Close() {
  if (closing_ || !compound_) return;
  Journal& journal = Journal::Get();
  if (journal.Concerns(*this)) journal.Reset();

  // Counted after the reset above, so that the comparison at the end sees just what Erase added.
  // With 3 before and 5 after, two changes were recorded despite unjournaled, and the history is
  // dropped.
  const std::size_t recorded = journal.RecordedCount();
  unjournaled = true;
  {
    // IsUnderRemove answers true for as long as this scope lasts, and the flag falls back before
    // the compound is released.
    const VYXScopedValue closing(closing_, true);
    compound_->Erase();
  }
  compound_ = nullptr;
  EnterComponentState(ComponentState::Destroyed);

  // Other documents have lost their links to this one, which no undo could give back.
  if (journal.RecordedCount() != recorded) journal.Reset();
}

VYXIContainer_var Document::GetRootContainer() const { return VYXSpecGetFirstObject(compound_, IID_VYXIContainer); }

VYXListValVYXIContainer_var Document::ListContainers() const {
  VYXListValVYXIContainer_var containers;
  if (compound_) ListBelow(*compound_, containers);
  return containers;
}

class Linkable final : public VYXILinkableObject {
  VYX_CLASS(Linkable, VYXILinkableObject)
 public:
  // A start-up is asked about first, since it answers with the shared catalog instead of a
  // document of its own. An object that is neither feature, container nor null is taken for a
  // document.
  VYXDocument* GetDocument() const override {
    if (const Feature* feature = Feature::From(this)) return feature->IsStartUp() ? Catalog() : feature->GetDocument();
    if (const Container* container = Container::From(this)) return container->GetDocument();
    return IsNull() ? nullptr : Document::From(this);
  }

 private:
  /// Never destroyed, like the start-ups that lie in it.
  static VYXDocument* Catalog() {
    static Document* const catalog = new Document("VYXfeatCatalog");
    return catalog;
  }
};

VYX_CODE_EXTENSION(Linkable, "VYXSpecObject", "VYXContainer", "VYXDocument");
VYX_BIND_BOA(VYXILinkableObject, Linkable);

class DocumentInit final : public VYXInit {
  VYX_CLASS(DocumentInit, VYXInit)
 public:
  // Reaches the direct members of the compound that answer VYXInit, and does nothing once the
  // document is closed.
  void Init(unsigned char DestroyExistingData) override {
    const VYXIContainer_var compound = Document::From(this)->GetCompoundContainer();
    if (!compound) return;
    for (const VYXBaseUnknown_var& container : compound->GetMembers(IID_VYXInit)) {
      VYXInit_var(container)->Init(DestroyExistingData);
    }
  }
  VYXBaseUnknown_var GetRootContainer(const IID& iid) override {
    const VYXIContainer_var root = Document::From(this)->GetRootContainer();
    return VYXAnswers(root, iid) ? root : nullptr;
  }
};

VYX_CODE_EXTENSION(DocumentInit, "VYXDocument");
VYX_BIND_BOA(VYXInit, DocumentInit);

class DocumentEvents final : public VYXIDocEvents {
  VYX_CLASS(DocumentEvents, VYXIDocEvents)
 public:
  VYXBaseUnknown_var GetPublisher() const override { return this; }
};

VYX_CODE_EXTENSION(DocumentEvents, "VYXDocument");
VYX_BIND_BOA(VYXIDocEvents, DocumentEvents);

}  // namespace platform

using platform::Container;
using platform::Document;

namespace {

// Null for a null document and also for a closed one, whose compound is gone.
Container* CompoundOf(VYXDocument* document) {
  return document != nullptr ? Document::From(document)->Compound() : nullptr;
}

// Compares direct children of the compound, not deeper containers, and returns the first match.
Container* FindApplicativeContainer(VYXDocument* document, const VYXUnicodeString& identifier) {
  const Container* compound = CompoundOf(document);
  if (compound == nullptr) return nullptr;
  for (const VYXHandle<Container>& container : compound->SubContainers()) {
    if (container->UserId() == identifier) return container;
  }
  return nullptr;
}

}  // namespace

HRESULT VYXGetApplicativeContainer(void** container, VYXDocument* document, const IID& iid,
                                   const VYXUnicodeString& identifier) {
  return VYXQueryInto(FindApplicativeContainer(document, identifier), iid, container);
}

// The result is nulled before anything can fail, so a caller never keeps an old pointer. An
// identifier already used directly under the compound gives E_FAIL, not the existing container.
HRESULT VYXCreateApplicativeContainer(void** container, VYXDocument* document, std::string_view type, const IID& iid,
                                      std::string_view superType, const VYXUnicodeString& identifier) {
  if (container == nullptr) return E_INVALIDARG;
  *container = nullptr;
  Container* compound = CompoundOf(document);
  if (compound == nullptr || FindApplicativeContainer(document, identifier) != nullptr) return E_FAIL;
  return VYXQueryInto(compound->CreateSubContainer(type, superType, identifier), iid, container);
}
