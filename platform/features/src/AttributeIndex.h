#pragma once

#include "features/src/Feature.h"

namespace platform {

/// Finds an own attribute of a feature by its key, or the first of a name, in constant time. It holds positions in
/// the feature's attributes, which are passed to every call, so that the order of the attributes is theirs alone.
class Feature::AttributeIndex {
 public:
  /// A feature of no more attributes than these has no index: looking at each is quicker.
  static constexpr std::size_t kMostUnindexed = 32;

  /// Of all these attributes.
  explicit AttributeIndex(std::span<const Attribute> attributes);

  std::optional<std::size_t> Find(std::span<const Attribute> attributes, VYXAttrKey key) const {
    return Search(byKey_, HashOf(key), [&](std::size_t position) { return attributes[position].key == key; });
  }
  /// The first of that name.
  std::optional<std::size_t> Find(std::span<const Attribute> attributes, std::string_view name) const;

  /// Takes in the last of the attributes. False when it has no room for it: then it is to be built anew.
  bool AddLast(std::span<const Attribute> attributes);
  /// Lets go of the last of the attributes, which is still among them. False when it is worth building anew for
  /// those that stay, or not at all.
  bool RemoveLast(std::span<const Attribute> attributes);

 private:
  /// A slot holds a position plus one, or 0 when it is free; 2^32 attributes would take hundreds of GB. An entry lies
  /// in the first free slot from the one that its hash gives, and so a search ends at a free slot. The tables are at
  /// most half full, and a power of 2 long.
  using Slots = std::vector<std::uint32_t>;

  /// 2^64 over the golden ratio: multiplying by it spreads hashes that differ only in a few bits, such as addresses.
  static constexpr std::uint64_t kMixer = 0x9E3779B97F4A7C15;
  static constexpr int kHashBits = 64;

  static std::size_t HashOf(VYXAttrKey key) { return std::hash<VYXAttrKey>()(key); }
  static std::size_t HashOf(std::string_view name) { return std::hash<std::string_view>()(name); }
  std::size_t SlotOf(std::size_t hash) const {
    return static_cast<std::size_t>((std::uint64_t{hash} * kMixer) >> shift_);
  }
  std::size_t After(std::size_t slot) const { return (slot + 1) & (byKey_.size() - 1); }
  template <class Matches>
  std::optional<std::size_t> Search(const Slots& slots, std::size_t hash, Matches matches) const {
    for (std::size_t slot = SlotOf(hash); slots[slot] != 0; slot = After(slot)) {
      if (matches(slots[slot] - 1)) return slots[slot] - 1;
    }
    return std::nullopt;
  }
  void Put(Slots& slots, std::size_t hash, std::size_t position);
  /// Frees the slot of the entry that came last. As an entry takes the first free slot on its way, the table is then
  /// as it was before that entry came.
  void Take(Slots& slots, std::size_t hash, std::size_t position);

  int shift_;  ///< What the slot of a hash is read from: its top bits once mixed.
  Slots byKey_;
  Slots byName_;  ///< The first attribute of each name.
};

}  // namespace platform
