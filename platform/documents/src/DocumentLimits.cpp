// What a save refuses: what the reader would refuse although a model in memory could hold it, and what would not read
// back as it is. So what a save writes opens again, to the same model.

#include <VYXFormatText.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "documents/src/DocumentFile.h"
#include "documents/src/DocumentFormat.h"
#include "features/src/Feature.h"

namespace platform {

namespace {

/// The longest chain that a length tells apart: a longer one counts as that long.
constexpr int kCountedLength = kMaximumDepth + 1;

/// The lengths of the chains met last, by feature. The features of a container are checked in the order of their
/// creation, which meets the same fathers again and again (a view's components are made together), so a table that
/// the processor keeps at hand, where a feature has one slot and keeps it until another takes it, spares most walks.
class RecentLengths {
 public:
  /// Null when the length of that feature's chain is not kept.
  const int* Find(const Feature& feature) const {
    const Slot& slot = slots_[SlotOf(feature)];
    return slot.feature == &feature ? &slot.length : nullptr;
  }

  void Keep(const Feature& feature, int length) { slots_[SlotOf(feature)] = {&feature, length}; }

 private:
  static constexpr int kSlotBits = 6;

  struct Slot {
    const Feature* feature = nullptr;
    int length = 0;
  };

  /// Fibonacci hashing: the low bits of an address are those of its alignment, the same for every feature.
  static std::size_t SlotOf(const Feature& feature) {
    constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(&feature) * kGoldenRatio) >> (64 - kSlotBits));
  }

  std::array<Slot, std::size_t{1} << kSlotBits> slots_{};
};

/// As `feature.GetDocument() == document`, but at the cost of a few reads, which a walk makes at each step.
bool IsIn(const Feature& feature, const VYXDocument* document) {
  const Container* container = feature.GetContainer();
  return (container != nullptr ? container->GetDocument() : nullptr) == document;
}

/// How many features of `document` the chain has from `feature` up, counted to kCountedLength at most: a save passes
/// over those of other documents, to the next that it keeps. With `recent`, the walk stops at a feature whose length
/// that holds, and leaves there those of the features that it went through above `feature`, which are fathers or
/// references of others.
int Walk(const Feature& feature, Feature* (Feature::*above)() const, const VYXDocument* document,
         RecentLengths* recent) {
  std::array<const Feature*, kCountedLength> chain;
  std::size_t walked = 0;
  int lengthAbove = 0;
  for (const Feature* link = &feature; link != nullptr && walked < chain.size(); link = (link->*above)()) {
    if (const int* known = walked != 0 && recent != nullptr ? recent->Find(*link) : nullptr) {
      lengthAbove = *known;
      break;
    }
    if (IsIn(*link, document)) chain[walked++] = link;
  }
  const auto lengthAt = [&](std::size_t index) {
    return std::min(kCountedLength, lengthAbove + static_cast<int>(walked - index));
  };
  // A walk that was cut short does not know how long the chains above are.
  if (recent != nullptr && walked < chain.size()) {
    for (std::size_t index = 1; index < walked; ++index) recent->Keep(*chain[index], lengthAt(index));
  }
  return lengthAt(0);
}

/// Appended to a refusal, so that a user can find what it is about.
std::string Naming(const Feature& feature) {
  return VYXFormatText(": feature \"%s\" of type \"%s\"", VYXPrintable(feature.GetName().Utf8()),
                       VYXPrintable(feature.GetType()));
}

std::string Naming(const Container& container) {
  return VYXFormatText(": container \"%s\" of type \"%s\"", VYXPrintable(container.UserId().Utf8()),
                       VYXPrintable(container.IsA()));
}

/// Checks the containers of a document one after the other, and their features in the order of creation, and lists
/// those features on the way.
class Inspection {
 public:
  Inspection(const Document& document, FeaturesByContainer& listed) : document_(document), listed_(listed) {}

  std::optional<std::string> FindUnreadable(const Container& container) {
    // A type that was declared a feature type since the container was made is now that of another kind.
    for (const std::string_view type : {std::string_view(container.IsA()), container.SuperType()}) {
      const std::string fault = type.empty() ? "" : Document::TypeFault(type, &document_);
      if (!fault.empty()) return fault + Naming(container);
    }
    std::vector<Feature*>& features = listed_[&container];
    std::optional<std::string> fault;
    container.ForEachFeature([&](Feature& feature) {
      features.push_back(&feature);
      if (!fault && (fault = FindUnreadable(feature))) *fault += Naming(feature);
    });
    if (fault) return fault;
    for (const VYXHandle<Container>& subContainer : container.SubContainers()) {
      if (std::optional<std::string> subFault = FindUnreadable(*subContainer)) return subFault;
    }
    return std::nullopt;
  }

 private:
  struct Chains {
    Feature* (Feature::*above)() const;
    const char* links;
    RecentLengths recent = {};
  };

  std::optional<std::string> FindUnreadable(const Feature& feature) {
    for (Chains& chains : chains_) {
      if (Walk(feature, chains.above, &document_, &chains.recent) > kMaximumDepth) {
        return VYXFormatText("features are nested too deeply, more than %d %s in a chain", kMaximumDepth, chains.links);
      }
    }
    if (const char* fault = feature.Fault()) return fault;
    return std::nullopt;
  }

  const Document& document_;
  FeaturesByContainer& listed_;
  std::array<Chains, 2> chains_ = {{{&Feature::Father, "components", {}}, {&Feature::Reference, "instances", {}}}};
};

}  // namespace

std::optional<std::string> FindUnreadable(const Document& document, FeaturesByContainer& listed) {
  if (document.IsClipboard()) return "a clipboard is not saved";
  if (std::string fault = Document::TypeFault(document.IsA()); !fault.empty()) return fault;
  return Inspection(document, listed).FindUnreadable(*document.Compound());
}

int ChainLength(const Feature& feature, Feature* (Feature::*above)() const) {
  return Walk(feature, above, feature.GetDocument(), nullptr);
}

}  // namespace platform
