#include <VYXDictionary.h>

#include "Registry.h"

using platform::Registry;

namespace {

bool IsBinding(const VYXDictionaryEntry& entry) { return entry.create != nullptr; }

/// A plain class serves itself; an extension serves the types that it names.
bool Serves(const VYXMetaClass& servant, const VYXMetaClass& type) {
  if (servant.GetKind() == VYXClassKind::Implementation) return &servant == &type;
  return std::ranges::count(servant.GetExtendedTypes(), type.IsA()) != 0;
}

const VYXDictionaryEntry* Choose(const std::vector<const VYXDictionaryEntry*>& bindings, VYXBaseUnknown* impl) {
  for (const VYXDictionaryEntry* binding : bindings) {
    if (binding->precondition == nullptr || binding->precondition(impl) != 0) return binding;
  }
  return nullptr;
}

}  // namespace

VYXFillDictionary::VYXFillDictionary(const VYXDictionaryEntry& entry) : entry_(entry) {
  Registry::Get().entries.push_back(&entry_);
  VYXDictionary::Forget(entry_.interfaceId);
}

VYXFillDictionary::~VYXFillDictionary() {
  std::erase(Registry::Get().entries, &entry_);
  VYXDictionary::Forget(entry_.interfaceId);
}

void VYXDictionary::Forget(const IID* iid) {
  if (iid == nullptr) return;
  for (const auto& [name, type] : Registry::Get().metaClasses) {
    if (iid->Index() < type->resolutions_.size()) type->resolutions_[iid->Index()].reset();
  }
}

inline const VYXMetaClass::Resolution& VYXDictionary::Resolve(const VYXMetaClass& type, const IID& iid) {
  const unsigned index = iid.Index();
  if (index < type.resolutions_.size() && type.resolutions_[index]) return *type.resolutions_[index];
  return ResolveFirstTime(type, iid);
}

const VYXMetaClass::Resolution& VYXDictionary::ResolveFirstTime(const VYXMetaClass& type, const IID& iid) {
  auto resolution = std::make_unique<VYXMetaClass::Resolution>();
  for (const VYXMetaClass* level = &type; level != nullptr; level = level->GetBase()) {
    // A late type is only a name: the object is not an instance of a class that happens to bear it.
    if (level->GetKind() != VYXClassKind::LateType && level->GetClassId() == iid) resolution->itself = true;
    for (const VYXDictionaryEntry* entry : Registry::Get().entries | std::views::reverse) {
      if (IsBinding(*entry) && *entry->interfaceId == iid && Serves(entry->metaClass(), *level)) {
        resolution->bindings.push_back(entry);
      }
    }
  }
  if (type.resolutions_.size() <= iid.Index()) type.resolutions_.resize(iid.Index() + 1);
  return *(type.resolutions_[iid.Index()] = std::move(resolution));
}

VYXDictionary::Answer VYXDictionary::TypeAnswers(const VYXMetaClass& type, const IID& iid) {
  const VYXMetaClass::Resolution& resolution = Resolve(type, iid);
  const auto unconditional = [](const VYXDictionaryEntry* binding) { return binding->precondition == nullptr; };
  if (resolution.itself || std::ranges::any_of(resolution.bindings, unconditional)) return Answer::Always;
  return resolution.bindings.empty() ? Answer::Never : Answer::Depends;
}

std::vector<VYXDictionaryEntry> VYXDictionary::GetTable(std::string_view module) {
  std::vector<VYXDictionaryEntry> table;
  for (const VYXDictionaryEntry* entry : Registry::Get().entries) {
    if (entry->module == module) table.push_back(*entry);
  }
  return table;
}

void* VYXDictionary::FindFactory(std::string_view className) {
  for (const VYXDictionaryEntry* entry : Registry::Get().entries) {
    if (entry->factory != nullptr && entry->name == className) return entry->factory;
  }
  return nullptr;
}

VYXBaseUnknown* VYXDictionary::Serve(VYXBaseUnknown& impl, const VYXMetaClass& servant,
                                     VYXBaseUnknown* (*construct)()) {
  if (servant.GetKind() == VYXClassKind::Implementation) {
    impl.AddRef();
    return &impl;
  }
  if (construct == nullptr) return nullptr;
  // A destroyed component keeps nothing, or its cycles would close again.
  if (servant.GetKind() == VYXClassKind::CodeExtension || impl.state_ == ComponentState::Destroyed) {
    return Attach(construct(), impl);
  }

  for (VYXBaseUnknown* extension = impl.nextExtension_; extension != nullptr; extension = extension->nextExtension_) {
    if (extension->keptAs_ == &servant) {
      extension->AddRef();
      return extension;
    }
  }
  VYXBaseUnknown* extension = Attach(construct(), impl);
  extension->keptAs_ = &servant;
  extension->nextExtension_ = std::exchange(impl.nextExtension_, extension);
  return extension;
}

struct VYXQueryAccess {
  static const auto& Resolve(const VYXMetaClass& type, const IID& iid) { return VYXDictionary::Resolve(type, iid); }
};

VYXBaseUnknown* VYXQuery(const IUnknown* object, const IID& iid) {
  if (object == nullptr) return nullptr;
  VYXBaseUnknown* impl = static_cast<const VYXBaseUnknown*>(object)->GetImpl();
  const auto& resolution = VYXQueryAccess::Resolve(impl->GetMetaObject(), iid);
  if (resolution.itself) {
    impl->AddRef();
    return impl;
  }
  const VYXDictionaryEntry* binding = Choose(resolution.bindings, impl);
  return binding != nullptr ? binding->create(impl) : nullptr;
}

bool VYXAnswers(const IUnknown* object, const IID& iid) {
  if (object == nullptr) return false;
  VYXBaseUnknown* impl = static_cast<const VYXBaseUnknown*>(object)->GetImpl();
  const auto& resolution = VYXQueryAccess::Resolve(impl->GetMetaObject(), iid);
  return resolution.itself || Choose(resolution.bindings, impl) != nullptr;
}
