#include "features/src/FeatureChanges.h"

namespace platform {

void Feature::ValueChange::Toggle() {
  std::vector<Attribute>& attributes = feature_->attributes_;
  Attribute* own = feature_->FindOwn(key_);
  if (own == nullptr) {
    if (!other_) return;
    // Features are many and have few attributes: doubling would waste more than the copies cost.
    const std::size_t size = attributes.size();
    if (size == attributes.capacity() && size >= 4) attributes.reserve(size + size / 2);
    feature_->InsertOwn(index_, key_, std::move(*other_));
    other_.reset();
    return;
  }

  if (!FeaturesOf(own->value).empty()) feature_->UnlinkAll(key_);  // Only links that the journal did not see are left.
  if (other_) {
    std::swap(own->value, *other_);
  } else {
    index_ = own - attributes.data();
    other_ = std::move(own->value);
    feature_->EraseOwn(index_);
  }
}

void Feature::LinkChange::Toggle() {
  linked_ = !linked_;
  if (Attribute* own = owner_->FindOwn(key_)) linked_ ? Insert(own->value) : Remove(own->value);
}

void Feature::LinkChange::Insert(Value& value) {
  if (target_->IsNull()) return;
  if (auto* list = std::get_if<Features>(&value)) {
    list->insert(list->begin() + std::min(index_, list->size()), target_);
  } else if (auto* single = std::get_if<Feature*>(&value); single != nullptr && *single == nullptr) {
    *single = target_;
  } else {
    return;
  }

  if (key_->HoldsComponents()) {
    target_->father_ = owner_;
    target_->fatherKey_ = key_;
    ++target_->timesHeld_;
  } else {
    target_->pointers_.push_back({owner_, key_});
  }
}

void Feature::LinkChange::Remove(Value& value) {
  const std::span<Feature* const> held = FeaturesOf(value);
  if (index_ >= held.size() || held[index_] != target_.Get()) {
    index_ = std::ranges::find(held, target_.Get()) - held.begin();
    if (index_ == held.size()) return;
  }
  if (auto* list = std::get_if<Features>(&value)) {
    list->erase(list->begin() + index_);
  } else {
    value = static_cast<Feature*>(nullptr);
  }

  if (!key_->HoldsComponents()) {
    std::vector<Pointer>& pointers = target_->pointers_;
    pointers.erase(std::prev(std::find(pointers.rbegin(), pointers.rend(), Pointer{owner_, key_}).base()));
  } else if (--target_->timesHeld_ == 0) {
    target_->father_ = nullptr;
    target_->fatherKey_ = nullptr;
  }
}

void Feature::ReferenceChange::Toggle() {
  if (feature_->IsNull()) return;
  const FeaturePtr wanted = std::exchange(other_, feature_->reference_);
  feature_->LeaveReference();
  feature_->JoinReference(*wanted);
}

Feature::LifeChange::~LifeChange() {
  if (!reference_) return;
  feature_->EnterComponentState(ComponentState::Destroyed);
  if (feature_->container_ != nullptr) feature_->container_->Forget(*feature_);
}

void Feature::LifeChange::Retire() {
  Feature& feature = *feature_;
  if (feature.IsNull()) return;

  // After a deletion there is nothing left to cut. When a creation is undone, other documents may still hold on.
  for (const FeaturePtr& instance : feature.Instances()) instance->IsolateOrReport();
  feature.CutLinks();

  feature.EnterComponentState(ComponentState::Deleted);
  reference_ = feature.reference_;
  feature.LeaveReference();
  attributes_.swap(feature.attributes_);
  feature.Reindex();
  --feature.container_->GroupOf(feature).living;
  feature.Release();
}

void Feature::LifeChange::Revive() {
  Feature& feature = *feature_;
  if (feature.container_ == nullptr) return;

  feature.AddRef();
  ++feature.container_->GroupOf(feature).living;
  attributes_.swap(feature.attributes_);
  feature.Reindex();
  feature.JoinReference(*std::exchange(reference_, nullptr));
  feature.EnterComponentState(ComponentState::Alive);
}

}  // namespace platform
