#include <VYXMetaClass.h>

#include "Registry.h"

using platform::Registry;

unsigned IID::Intern() const {
  auto& indices = Registry::Get().interfaceIndices;
  const std::string_view name = name_ != nullptr ? name_ : "";
  auto found = indices.find(name);
  if (found == indices.end()) found = indices.emplace(name, indices.size() + 1).first;
  return index_ = found->second;
}

VYXMetaClass::VYXMetaClass(std::string_view name, VYXClassKind kind, const VYXMetaClass* base,
                           std::initializer_list<const char*> extendedTypes)
    : name_(name),
      id_(name_.c_str()),
      kind_(kind),
      base_(base),
      extendedTypes_(extendedTypes.begin(), extendedTypes.end()) {}

VYXMetaClass::~VYXMetaClass() = default;

const VYXMetaClass& VYXMetaClass::Intern(std::string_view name, VYXClassKind kind, const VYXMetaClass* base,
                                         std::initializer_list<const char*> extendedTypes) {
  auto& metaClasses = Registry::Get().metaClasses;
  for (auto [next, end] = metaClasses.equal_range(name); next != end; ++next) {
    const VYXMetaClass& known = *next->second;
    if (known.kind_ == kind && known.base_ == base && std::ranges::equal(known.extendedTypes_, extendedTypes)) {
      return known;
    }
  }
  return *metaClasses.emplace(name, new VYXMetaClass(name, kind, base, extendedTypes))->second;
}

bool VYXMetaClass::IsAKindOf(std::string_view name) const {
  for (const VYXMetaClass* type = this; type != nullptr; type = type->base_) {
    if (type->name_ == name) return true;
  }
  return false;
}
