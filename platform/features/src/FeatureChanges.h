#pragma once

// The steps by which a feature changes. Each tolerates that a feature of a document which the journal does not follow
// has gone in the meantime.

#include "features/src/Feature.h"
#include "undo/src/Journal.h"

namespace platform {

/// An attribute gets another value, appears or disappears. Neither value holds a feature.
class Feature::ValueChange final : public Change {
 public:
  ValueChange(Feature& feature, VYXAttrKey key, Value&& value)
      : feature_(&feature), key_(key), other_(std::move(value)), index_(feature.attributes_.size()) {}
  /// The attribute disappears.
  ValueChange(Feature& feature, VYXAttrKey key) : feature_(&feature), key_(key), index_(feature.attributes_.size()) {}

  void Toggle() override;

 private:
  FeaturePtr feature_;
  VYXAttrKey key_;
  std::optional<Value> other_;
  std::size_t index_;  ///< Where the attribute goes when it appears.
};

/// A feature enters or leaves an attribute of its owner.
class Feature::LinkChange final : public Change {
 public:
  LinkChange(Feature& owner, VYXAttrKey key, std::size_t index, Feature& target, bool linked)
      : owner_(&owner), target_(&target), key_(key), index_(index), linked_(linked) {}

  void Toggle() override;

 private:
  void Insert(Value& value);
  void Remove(Value& value);

  FeaturePtr owner_;
  FeaturePtr target_;
  VYXAttrKey key_;
  std::size_t index_;
  bool linked_;
};

class Feature::NameChange final : public Change {
 public:
  NameChange(Feature& feature, VYXUnicodeString name) : feature_(&feature), other_(std::move(name)) {}

  void Toggle() override { std::swap(feature_->name_, other_); }

 private:
  FeaturePtr feature_;
  VYXUnicodeString other_;
};

class Feature::ReferenceChange final : public Change {
 public:
  ReferenceChange(Feature& feature, Feature& reference) : feature_(&feature), other_(&reference) {}

  void Toggle() override;

 private:
  FeaturePtr feature_;
  FeaturePtr other_;
};

/// A feature is created or deleted. When the step goes while it holds the feature deleted, the feature is destroyed.
class Feature::LifeChange final : public Change {
 public:
  explicit LifeChange(Feature& feature) : feature_(&feature) {}
  LifeChange(LifeChange&&) = default;
  ~LifeChange() override;

  void Toggle() override { reference_ ? Revive() : Retire(); }
  Feature* CreatedOrDeleted() const override { return feature_; }

 private:
  void Retire();
  void Revive();

  FeaturePtr feature_;
  // What the feature had, while this step holds it deleted.
  FeaturePtr reference_;
  std::vector<Attribute> attributes_;
};

template <class Step>
void Feature::Apply(Step&& change, const Feature* joining, const Feature* linked) {
  Journal::Get().Apply(container_->GetDocument(), std::forward<Step>(change), DocumentsReached(joining, linked));
}

}  // namespace platform
