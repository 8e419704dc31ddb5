#include <VYXISpecAttrKey.h>

namespace {

bool Exists(VYXAttrKind kind, VYXAttrKind itemKind) {
  using enum VYXAttrKind;
  const auto isListable = [](VYXAttrKind item) { return item == Double || item == Component || item == Link; };
  if (kind == List) return isListable(itemKind);
  return itemKind == None && (isListable(kind) || kind == Boolean || kind == Integer || kind == String);
}

}  // namespace

VYXAttrKey VYXISpecAttrKey::Intern(std::string_view name, VYXAttrKind kind, VYXAttrKind itemKind) {
  // Never destroyed: features may outlive the platform's statics.
  static auto& keys = *new std::unordered_multimap<std::string_view, VYXAttrKey>;
  if (name.empty() || !Exists(kind, itemKind)) return nullptr;
  for (auto [next, end] = keys.equal_range(name); next != end; ++next) {
    if (next->second->kind_ == kind && next->second->itemKind_ == itemKind) return next->second;
  }
  const VYXAttrKey key = new VYXISpecAttrKey(name, kind, itemKind);
  keys.emplace(key->name_.Utf8(), key);
  return key;
}
