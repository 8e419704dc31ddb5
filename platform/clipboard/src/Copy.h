#pragma once

#include <VYXICutAndPastable.h>

#include "features/src/Feature.h"

namespace platform {

/// Attributes that say what a feature is where it lies. No copy takes them over.
struct MarkKeys {
  static const MarkKeys& Get();
  bool Contains(VYXAttrKey key) const { return key == localReference || key == reference || key == formerAttribute; }

  VYXAttrKey localReference = VYXISpecAttrKey::Intern("_LocalReference", VYXAttrKind::Boolean);
  // In the clipboard a feature is nobody's instance and a root nobody's component: these remember what they were.
  VYXAttrKey reference = VYXISpecAttrKey::Intern("_CopiedReference", VYXAttrKind::Link);
  VYXAttrKey formerAttribute = VYXISpecAttrKey::Intern("_CopiedFromAttribute", VYXAttrKind::String);
};

/// The value that holds those features where the original value holds others.
Value Holding(VYXAttrKey key, const Value& original, Features features);

/// Copies of features in one container. Those that are not kept are deleted with it.
class Copy {
 public:
  struct Pair {
    FeaturePtr original;
    FeaturePtr copy;
  };

  /// Makes the copies, with their components, and links them.
  Copy(const VYXListValVYXBaseUnknown_var& originals, const VYXIContainer_var& container, const VYXFormat* format);
  Copy(const Copy&) = delete;
  Copy& operator=(const Copy&) = delete;
  ~Copy();

  /// The features that were asked for and could be copied.
  const std::vector<Pair>& Roots() const { return roots_; }
  /// Those and their components, fathers first.
  const std::vector<Pair>& All() const { return all_; }

  /// Lets each copy complete itself. False when one lost a value, which refuses the copy.
  bool Update(VYXListValVYXBaseUnknown_var* targets);
  /// Whether a feature could not be copied whole, so that the copy must be refused.
  bool IsRefused() const { return refused_; }
  /// Refuses the copy that is being made: a feature's copy could not take over one of its values.
  static void RefuseCurrent();
  /// Keeps the copies, and gives those of the roots.
  VYXListValVYXBaseUnknown_var Keep();

 private:
  void Enlist(const FeaturePtr& copy);
  void Link(const Pair& pair, bool keepForeignLinks);

  const VYXFormat* format_;
  VYXBaseUnknown_Associations associations_;
  std::vector<Pair> roots_;
  std::vector<Pair> all_;
  bool kept_ = false;
  bool refused_ = false;
};

}  // namespace platform
