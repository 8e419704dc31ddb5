#include "Copy.h"

namespace platform {

namespace {

/// The copy whose features are being made and linked.
Copy* current = nullptr;

}  // namespace

void Copy::RefuseCurrent() {
  if (current != nullptr) current->refused_ = true;
}

const MarkKeys& MarkKeys::Get() {
  static const MarkKeys keys;
  return keys;
}

Copy::Copy(const VYXListValVYXBaseUnknown_var& originals, const VYXIContainer_var& container, const VYXFormat* format)
    : format_(format) {
  const VYXScopedValue making(current, this);
  roots_.reserve(originals.Size());
  all_.reserve(originals.Size());
  for (const VYXBaseUnknown_var& object : originals) {
    Feature* original = Feature::From(object);
    if (original == nullptr || associations_.FindAssociation(original)) continue;
    if (Feature* copy = Feature::From(VYXICutAndPastable_var(original)->Create(associations_, container, format))) {
      roots_.push_back({original, copy});
      Enlist(copy);
    }
  }
  // The clipboard keeps every link, since it cannot know into which document it will be pasted.
  const bool intoClipboard = VYXSpecIsClipSource(container);
  for (const Pair& pair : all_) Link(pair, intoClipboard);
}

Copy::~Copy() {
  if (kept_) return;
  for (const Pair& root : roots_) root.copy->Erase();
}

void Copy::Enlist(const FeaturePtr& copy) {
  if (Feature* original = Feature::From(associations_.WasAssociatedTo(copy))) all_.push_back({original, copy});
  for (const FeaturePtr& component : copy->Components()) Enlist(component);
}

void Copy::Link(const Pair& pair, bool keepForeignLinks) {
  const auto copyOf = [&](Feature* original) { return Feature::From(associations_.FindAssociation(original)); };
  Feature& copy = *pair.copy;
  if (!copy.Reference()->IsStartUp()) {
    if (Feature* reference = copyOf(copy.Reference()); reference != nullptr && FAILED(copy.SetReference(*reference))) {
      refused_ = true;
    }
  }

  for (const auto& [key, value] : pair.original->OwnAttributes()) {
    if (!key->HoldsFeatures() || key->HoldsComponents() || MarkKeys::Get().Contains(key)) continue;
    Features targets;
    for (Feature* target : FeaturesOf(value)) {
      if (Feature* copied = copyOf(target)) {
        targets.push_back(copied);
      } else if (keepForeignLinks || target->GetDocument() == copy.GetDocument()) {
        targets.push_back(target);
      }
    }
    if (FAILED(copy.Assign(key, Holding(key, value, std::move(targets))))) refused_ = true;
  }
}

bool Copy::Update(VYXListValVYXBaseUnknown_var* targets) {
  // A copy that answers 0 may have left on purpose, as one that cannot be pasted does; one that lost a value refuses.
  const VYXScopedValue completing(current, this);
  for (const Pair& pair : all_) {
    if (!pair.copy->IsNull()) VYXICutAndPastable_var(pair.copy)->Update(associations_, format_, targets);
  }
  return !refused_;
}

VYXListValVYXBaseUnknown_var Copy::Keep() {
  kept_ = true;
  VYXListValVYXBaseUnknown_var copies;
  copies.Reserve(roots_.size());
  for (const Pair& root : roots_) copies.Append(root.copy);
  return copies;
}

Value Holding(VYXAttrKey key, const Value& original, Features features) {
  if (std::holds_alternative<std::monostate>(original)) return {};
  if (key->IsList()) return features;
  return features.empty() ? nullptr : features.front();
}

}  // namespace platform
