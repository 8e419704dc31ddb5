#include "features/src/AttributeIndex.h"

#include <bit>

namespace platform {

namespace {

/// A table that has lost entries until it has more slots than these for each is built anew, smaller.
constexpr std::size_t kMostSlotsForEach = 16;

std::string_view NameOf(const Attribute& attribute) { return attribute.key->GetName().Utf8(); }

}  // namespace

Feature::AttributeIndex::AttributeIndex(std::span<const Attribute> attributes) {
  const std::size_t size = std::bit_ceil(2 * attributes.size() + 1);  // At most half full, with one more.
  shift_ = kHashBits - std::countr_zero(size);
  byKey_.resize(size);
  byName_.resize(size);
  for (std::size_t position = 0; position < attributes.size(); ++position) {
    Put(byKey_, HashOf(attributes[position].key), position);
    const std::string_view name = NameOf(attributes[position]);
    if (!Find(attributes, name)) Put(byName_, HashOf(name), position);
  }
}

std::optional<std::size_t> Feature::AttributeIndex::Find(std::span<const Attribute> attributes,
                                                         std::string_view name) const {
  return Search(byName_, HashOf(name), [&](std::size_t position) { return NameOf(attributes[position]) == name; });
}

bool Feature::AttributeIndex::AddLast(std::span<const Attribute> attributes) {
  if (attributes.size() > byKey_.size() / 2) return false;
  const std::size_t last = attributes.size() - 1;
  Put(byKey_, HashOf(attributes[last].key), last);
  const std::string_view name = NameOf(attributes[last]);
  if (!Find(attributes, name)) Put(byName_, HashOf(name), last);
  return true;
}

bool Feature::AttributeIndex::RemoveLast(std::span<const Attribute> attributes) {
  const std::size_t last = attributes.size() - 1;
  if (last <= kMostUnindexed || last * kMostSlotsForEach < byKey_.size()) return false;
  Take(byKey_, HashOf(attributes[last].key), last);
  const std::string_view name = NameOf(attributes[last]);
  if (Find(attributes, name) == last) Take(byName_, HashOf(name), last);
  return true;
}

void Feature::AttributeIndex::Put(Slots& slots, std::size_t hash, std::size_t position) {
  std::size_t slot = SlotOf(hash);
  while (slots[slot] != 0) slot = After(slot);
  slots[slot] = static_cast<std::uint32_t>(position + 1);
}

void Feature::AttributeIndex::Take(Slots& slots, std::size_t hash, std::size_t position) {
  std::size_t slot = SlotOf(hash);
  while (slots[slot] != position + 1) slot = After(slot);
  slots[slot] = 0;
}

}  // namespace platform
