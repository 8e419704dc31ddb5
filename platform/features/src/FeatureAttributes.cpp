// The attributes of a feature.

#include "features/src/AttributeIndex.h"
#include "features/src/FeatureChanges.h"

namespace platform {

namespace {

bool IsUnset(const Value& value) { return std::holds_alternative<std::monostate>(value); }

// The monostate suits no kind, so a caller that accepts an unset value has to test for it first,
// as Assign does.
bool Suits(VYXAttrKey key, const Value& value) {
  switch (key->GetKind()) {
    case VYXAttrKind::Boolean:
      return std::holds_alternative<bool>(value);
    case VYXAttrKind::Integer:
      return std::holds_alternative<int>(value);
    case VYXAttrKind::Double:
      return std::holds_alternative<double>(value);
    case VYXAttrKind::String:
      return std::holds_alternative<VYXUnicodeString>(value);
    case VYXAttrKind::List:
      return key->HoldsFeatures() ? std::holds_alternative<Features>(value)
                                  : std::holds_alternative<std::vector<double>>(value);
    default:
      return std::holds_alternative<Feature*>(value);
  }
}

// Positions count from 1, so 0 is outside even a full list: with size 3, only 1 to 3 pass. The
// comparison helper avoids mixing signed and unsigned.
bool IsWithin(int position, std::size_t size) { return position >= 1 && std::cmp_less_equal(position, size); }

}  // namespace

std::span<Feature* const> FeaturesOf(const Value& value) {
  if (const auto* list = std::get_if<Features>(&value)) return *list;
  const auto* single = std::get_if<Feature*>(&value);
  // A null link gives an empty span, just like a value without features. The span points into the
  // value itself, so it must not be used after that value changes.
  return {single, single != nullptr && *single != nullptr ? 1U : 0U};
}

// The pointer is good only until an own attribute is inserted or erased. Short lists are scanned;
// longer ones go through the index.
Attribute* Feature::FindOwn(VYXAttrKey key) {
  if (index_) return FindIndexed(key);
  for (Attribute& attribute : attributes_) {
    if (attribute.key == key) return &attribute;
  }
  return nullptr;
}

Attribute* Feature::FindIndexed(VYXAttrKey key) {
  const std::optional<std::size_t> position = index_->Find(attributes_, key);
  return position ? &attributes_[*position] : nullptr;
}

void Feature::InsertOwn(std::size_t position, VYXAttrKey key, Value&& value) {
  // A position past the end means the end.
  position = std::min(position, attributes_.size());
  attributes_.emplace(attributes_.begin() + position, key, std::move(value));
  if (attributes_.size() <= AttributeIndex::kMostUnindexed) return;
  // One that comes last moves no other.
  if (!index_ || position + 1 != attributes_.size() || !index_->AddLast(attributes_)) Reindex();
}

void Feature::EraseOwn(std::size_t position) {
  // The index is told while the last attribute is still in the vector. Erasing any other one
  // shifts those behind it, so the index is rebuilt.
  const bool kept = index_ && position + 1 == attributes_.size() && index_->RemoveLast(attributes_);
  attributes_.erase(attributes_.begin() + position);
  if (!kept) Reindex();
}

void Feature::Reindex() {
  const bool many = attributes_.size() > AttributeIndex::kMostUnindexed;
  index_ = many ? std::make_unique<AttributeIndex>(attributes_) : nullptr;
}

// The nearest set value wins, and an unset attribute does not hide one further up: own unset with
// a reference that gives 4 reads 4. If each level has it unset, the result is a monostate, so null
// means that the attribute does not exist.
const Value* Feature::Find(VYXAttrKey key) const {
  if (IsNull()) return nullptr;
  const Value* found = nullptr;
  for (const Feature* level = this; level != nullptr; level = level->reference_) {
    const Attribute* own = level->FindOwn(key);
    if (own == nullptr) continue;
    found = &own->value;
    if (!IsUnset(*found)) break;
  }
  return found;
}

// The span may lie in a reference's value. Copy it before changing links if the entries are needed
// afterwards.
std::span<Feature* const> Feature::Held(VYXAttrKey key) const {
  const Value* value = Find(key);
  return value != nullptr ? FeaturesOf(*value) : std::span<Feature* const>();
}

VYXAttrKey Feature::FindOwnNamed(std::string_view name) const {
  if (index_) {
    const std::optional<std::size_t> position = index_->Find(attributes_, name);
    return position ? attributes_[*position].key : nullptr;
  }
  for (const Attribute& attribute : attributes_) {
    if (attribute.key->GetName().Utf8() == name) return attribute.key;
  }
  return nullptr;
}

VYXAttrKey Feature::FindOwnOfAnotherKind(VYXAttrKey key) const {
  const VYXAttrKey own = FindOwnNamed(key->GetName().Utf8());
  // Keys are compared by identity: the same name with a different key means another kind.
  return own != key ? own : nullptr;
}

VYXAttrKey Feature::GetAttrKey(std::string_view name) const {
  for (const Feature* level = this; level != nullptr && !IsNull(); level = level->reference_) {
    if (const VYXAttrKey key = level->FindOwnNamed(name)) return key;
  }
  return nullptr;
}

VYXAttrKey Feature::FindKindClash(const Feature& reference) const {
  std::size_t depth = 0, above = 0;
  for (const Feature* level = &reference; level != nullptr; level = level->reference_) {
    ++depth;
    // The two sums estimate the cost of either direction. With 3 levels that hold 10 attributes in
    // all, a feature with 2 of its own costs 2 * 3 = 6 lookups and is walked itself; one with 40
    // would cost 120, so the 10 above are looked up in it instead.
    above += level->attributes_.size();
  }
  // Either side is looked up in the other, and the one that costs less is walked: a file may give one feature many.
  const auto clashes = [&](const Feature& feature) -> VYXAttrKey {
    if (feature.attributes_.size() * depth <= above) {
      for (const Attribute& attribute : feature.attributes_) {
        const VYXAttrKey key = reference.GetAttrKey(attribute.key->GetName().Utf8());
        if (key != nullptr && key != attribute.key) return attribute.key;
      }
      return nullptr;
    }
    for (const Feature* level = &reference; level != nullptr; level = level->reference_) {
      for (const Attribute& attribute : level->attributes_) {
        if (const VYXAttrKey own = feature.FindOwnOfAnotherKind(attribute.key)) return own;
      }
    }
    return nullptr;
  };
  if (const VYXAttrKey key = clashes(*this)) return key;
  // The instances below would read through the new chain as well, so each is checked against it.
  // The key returned is the one on the side of the feature or instance.
  for (const Feature* instance : InstancesBelow()) {
    if (const VYXAttrKey key = clashes(*instance)) return key;
  }
  return nullptr;
}

VYXList<VYXAttrKey> Feature::ListAttrKeys() const {
  // The recursion puts the attributes of the furthest reference first and the feature's own
  // additions last.
  VYXList<VYXAttrKey> keys = Reference() != nullptr ? reference_->ListAttrKeys() : VYXList<VYXAttrKey>();
  for (const Attribute& attribute : attributes_) {
    // What the references have is listed already.
    if (Reference() == nullptr || !reference_->HasAttribute(attribute.key)) keys.Append(attribute.key);
  }
  return keys;
}

bool Feature::IsValuated(VYXAttrKey key) const {
  const Value* value = Find(key);
  if (value == nullptr || IsUnset(*value)) return false;
  // A link written as null counts as no value, but an empty list counts as one.
  return !std::holds_alternative<Feature*>(*value) || !FeaturesOf(*value).empty();
}

// Differs from IsValuated in that a null link written here does count, since it hides what the
// references hold.
bool Feature::IsLocallyValuated(VYXAttrKey key) const {
  const Attribute* own = FindOwn(key);
  return own != nullptr && !IsUnset(own->value);
}

VYXAttrKey Feature::AddAttribute(std::string_view name, VYXAttrKind kind, VYXAttrKind itemKind) {
  const VYXAttrKey key = VYXISpecAttrKey::Intern(name, kind, itemKind);
  // A name that is readable already is refused, even with the same kind.
  if (key == nullptr || IsNull() || IsStartUp() || GetAttrKey(name) != nullptr) return nullptr;
  // An instance that added one of that name and another kind would then have two attributes of one name.
  const auto clashes = [&](const Feature* instance) { return instance->FindOwnOfAnotherKind(key) != nullptr; };
  if (std::ranges::any_of(InstancesBelow(), clashes)) return nullptr;
  Apply(ValueChange(*this, key, Value()));
  return key;
}

bool Feature::CanWrite(VYXAttrKey key) const { return !IsStartUp() && HasAttribute(key); }

HRESULT Feature::Unset(VYXAttrKey key) {
  if (!CanWrite(key)) return E_FAIL;
  if (!IsLocallyValuated(key)) return S_OK;
  // Links are cut one by one before the value goes, so that no target keeps a pointer to this
  // owner.
  UnlinkAll(key);
  // Where a reference has the attribute, the own entry can go and reading continues above.
  // Otherwise an unset one stays, or the feature would lose the attribute itself.
  Apply(reference_->HasAttribute(key) ? ValueChange(*this, key) : ValueChange(*this, key, Value()));
  return S_OK;
}

HRESULT Feature::Write(VYXAttrKey key, VYXAttrKind kind, Value value) {
  if (!CanWrite(key) || key->GetKind() != kind) return E_FAIL;
  const Attribute* own = FindOwn(key);
  // Compared with the own value only: writing 5 over an inherited 5 still makes it the feature's
  // own, while writing it again records nothing.
  if (own == nullptr || own->value != value) Apply(ValueChange(*this, key, std::move(value)));
  return S_OK;
}

HRESULT Feature::Assign(VYXAttrKey key, Value value) {
  if (key == nullptr || !(IsUnset(value) || Suits(key, value))) return E_FAIL;
  if (!HasAttribute(key) && AddAttribute(key->GetName().Utf8(), key->GetKind(), key->GetItemKind()) == nullptr) {
    return E_FAIL;
  }
  if (IsUnset(value)) return Unset(key);
  if (!key->HoldsFeatures()) return Write(key, key->GetKind(), std::move(value));

  const std::span<Feature* const> features = FeaturesOf(value);
  // All targets are checked before the first change, so a refusal here leaves the links as they
  // were.
  if (!CanWrite(key) || !std::ranges::all_of(features, [&](Feature* feature) { return CanHold(key, feature); })) {
    return E_FAIL;
  }
  OwnFeatures(key);
  // The span stays valid because it points into the parameter, which is a copy, and not into the
  // attribute being emptied.
  UnlinkAll(key);
  for (std::size_t index = 0; index < features.size(); ++index) Link(key, index, *features[index]);
  return S_OK;
}

double Feature::GetDouble(VYXAttrKey key, int position) const {
  const auto* list = std::get_if<std::vector<double>>(Find(key));
  if (list == nullptr) return Read<double>(key);
  // A position outside the list, including the default 0, reads as 0.
  return IsWithin(position, list->size()) ? (*list)[position - 1] : 0;
}

HRESULT Feature::SetDouble(VYXAttrKey key, double value, int position) {
  if (key == nullptr || key->GetItemKind() != VYXAttrKind::Double) return Write(key, VYXAttrKind::Double, value);
  // Works on a copy of the whole list, which may come from a reference; writing it back makes it
  // the feature's own. With 3 entries, positions 1 to 3 overwrite, 0 and 4 append, and 5 fails.
  auto list = Read<std::vector<double>>(key);
  if (IsWithin(position, list.size())) {
    list[position - 1] = value;
  } else if (position == 0 || IsWithin(position, list.size() + 1)) {
    list.push_back(value);
  } else {
    return E_FAIL;
  }
  return Write(key, VYXAttrKind::List, std::move(list));
}

int Feature::GetListSize(VYXAttrKey key) const {
  const Value* value = Find(key);
  // For a missing attribute the pointer is null, which std::get_if turns into null, so the size is
  // 0.
  if (const auto* doubles = std::get_if<std::vector<double>>(value)) return static_cast<int>(doubles->size());
  const auto* features = std::get_if<Features>(value);
  return features != nullptr ? static_cast<int>(features->size()) : 0;
}

VYXISpecObject_var Feature::GetSpecObject(VYXAttrKey key, int position) const {
  const std::span<Feature* const> held = Held(key);
  if (held.empty()) return nullptr;
  // A single link ignores the position.
  if (!key->IsList()) return held.front();
  return IsWithin(position, held.size()) ? held[position - 1] : nullptr;
}

VYXListValVYXISpecObject_var Feature::GetSpecObjects(VYXAttrKey key) const {
  const std::span<Feature* const> held = Held(key);
  VYXListValVYXISpecObject_var features;
  features.Reserve(static_cast<int>(held.size()));
  for (Feature* feature : held) features.Append(feature);
  return features;
}

int Feature::LocateSpecObject(VYXAttrKey key, const VYXISpecObject_var& feature) const {
  const std::span<Feature* const> held = Held(key);
  const auto found = std::ranges::find(held, From(feature));
  // Gives the first place, counted from 1, so that 0 can mean not found.
  return found == held.end() ? 0 : static_cast<int>(found - held.begin()) + 1;
}

bool Feature::CanHold(VYXAttrKey key, const Feature* feature) const {
  if (feature == nullptr || feature->IsNull() || feature->IsStartUp()) return false;
  if (!key->HoldsComponents()) return true;
  // A component has one father and one attribute. Being in this very list already is allowed,
  // which is what lets entries be swapped or repeated.
  if (feature->father_ != nullptr) return feature->father_ == this && feature->fatherKey_ == key;
  // Refuses the feature itself and its fathers further up, so that no feature becomes a component
  // of its own component.
  for (const Feature* above = this; above != nullptr; above = above->father_) {
    if (above == feature) return false;
  }
  // Components stay in the document of their father; plain links have returned above and may cross
  // documents.
  return feature->GetDocument() == GetDocument();
}

HRESULT Feature::SetSpecObject(VYXAttrKey key, const VYXISpecObject_var& feature, int position) {
  if (key != nullptr && key->IsList() && position == 0) return InsertSpecObject(key, feature, 0);
  if (!CanWrite(key) || !key->HoldsFeatures()) return E_FAIL;
  Feature* target = From(feature);
  // A null feature clears a single link, but cannot be an entry of a list.
  if ((feature || key->IsList()) && !CanHold(key, target)) return E_FAIL;

  if (!key->IsList()) {
    // The local test is needed: a target that is only read through must still be written as the
    // feature's own.
    if (IsLocallyValuated(key) && Read<Feature*>(key) == target) return S_OK;
    OwnFeatures(key);
    UnlinkAll(key);
    if (target != nullptr) Link(key, 0, *target);
    return S_OK;
  }

  // A component list that is only read through belongs to the reference, so there is no own entry
  // to replace.
  if (!IsWithin(position, Held(key).size()) || (key->HoldsComponents() && !IsLocallyValuated(key))) return E_FAIL;
  OwnFeatures(key);
  Feature& replaced = *Held(key)[position - 1];
  if (&replaced == target) return S_OK;
  const auto put = [&](int at, Feature& entry) {
    Unlink(key, at - 1);
    Link(key, at - 1, entry);
  };
  // A component that is already listed swaps places with the one it replaces. Putting c at 1 in a,
  // b, c first gives a, b, a and then c, b, a; since a is held twice in between, it never drops
  // out of the list.
  if (target->father_ == this && key->HoldsComponents()) put(LocateSpecObject(key, feature), replaced);
  put(position, *target);
  return S_OK;
}

HRESULT Feature::InsertSpecObject(VYXAttrKey key, const VYXISpecObject_var& feature, int position) {
  Feature* target = From(feature);
  if (!CanWrite(key) || !key->IsList() || !key->HoldsFeatures() || !CanHold(key, target)) return E_FAIL;
  // An inherited component list counts as empty, matching what OwnFeatures is about to create. A
  // list of plain links counts its inherited entries, as those are copied.
  const std::size_t size = key->HoldsComponents() && !IsLocallyValuated(key) ? 0 : Held(key).size();
  if (position != 0 && !IsWithin(position, size + 1)) return E_FAIL;
  OwnFeatures(key);
  // With 2 entries, position 0 becomes index 2, the end, and position 1 becomes index 0.
  Link(key, position == 0 ? size : position - 1, *target);
  return S_OK;
}

HRESULT Feature::RemovePosition(VYXAttrKey key, int position) {
  if (!CanWrite(key) || !key->IsList() || !IsWithin(position, Held(key).size())) return E_FAIL;
  if (key->HoldsComponents() && !IsLocallyValuated(key)) return E_FAIL;
  // For plain links, this copies an inherited list first, so the entry goes from the copy and the
  // reference keeps its own.
  OwnFeatures(key);
  Unlink(key, position - 1);
  return S_OK;
}

/// Gives the feature a value of its own to write to. A list of links starts as the one that it read through.
void Feature::OwnFeatures(VYXAttrKey key) {
  if (IsLocallyValuated(key)) return;
  if (!key->IsList()) return Apply(ValueChange(*this, key, static_cast<Feature*>(nullptr)));
  // Inherited components are not taken over, because they already have the reference as father.
  // The list is copied, as the next step hides the one it was read from.
  const Features inherited = key->HoldsComponents() ? Features() : Read<Features>(key);
  Apply(ValueChange(*this, key, Features()));
  // Linked one at a time rather than written as a whole list, so that each link gets its own
  // change.
  for (std::size_t index = 0; index < inherited.size(); ++index) Link(key, index, *inherited[index]);
}

void Feature::Link(VYXAttrKey key, std::size_t index, Feature& target) {
  Apply(LinkChange(*this, key, index, target, false), nullptr, &target);
}

void Feature::Unlink(VYXAttrKey key, std::size_t index) {
  // Reads the own value without a check: the attribute must be the feature's own and the index
  // within it.
  Feature& target = *FeaturesOf(FindOwn(key)->value)[index];
  Apply(LinkChange(*this, key, index, target, true), nullptr, &target);
}

void Feature::UnlinkAll(VYXAttrKey key) {
  const Attribute* own = FindOwn(key);
  // Goes from the last entry to the first, so the remaining indices stay right and no entry has to
  // move.
  for (std::size_t size = own != nullptr ? FeaturesOf(own->value).size() : 0; size > 0; --size) Unlink(key, size - 1);
}

void Feature::UnlinkFrom(Feature& owner, VYXAttrKey key) {
  const std::span<Feature* const> held = FeaturesOf(owner.FindOwn(key)->value);
  // Takes the last occurrence: for x in x, y, x the distance to the reverse end is 3, less 1 gives
  // index 2.
  owner.Unlink(key, held.rend() - std::find(held.rbegin(), held.rend(), this) - 1);
}

VYXListValVYXISpecObject_var Feature::ListPointingObjects(const IID& iid, std::string_view attribute) const {
  VYXListValVYXISpecObject_var owners;
  const auto consider = [&](Feature* owner, VYXAttrKey key) {
    if ((attribute.empty() || key->GetName().Utf8() == attribute) && VYXAnswers(owner, iid)) owners.Append(owner);
  };
  if (father_ != nullptr) consider(father_, fatherKey_);
  // Owners are not made unique: one with several entries here is listed once for each.
  for (const auto& [owner, key] : pointers_) consider(owner, key);
  return owners;
}

}  // namespace platform
