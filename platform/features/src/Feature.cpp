// The life of a feature: its creation, its instances and its deletion.

#include <VYXFormatText.h>
#include <VYXSpecObjectExt.h>

#include "features/src/AttributeIndex.h"
#include "features/src/FeatureChanges.h"

namespace platform {

namespace {

/// A feature that an instance is being made of, in the chain of those whose instances led to it.
struct Instantiation {
  const Feature* reference;
  const Instantiation* outer;
};
// Head of a chain whose links live in the stack frames of the running Instantiate calls, so
// nothing is allocated and a link is valid only while its call lasts.
const Instantiation* innermost = nullptr;

bool IsBeingInstantiated(const Feature& feature) {
  const Instantiation* instantiation = innermost;
  while (instantiation != nullptr && instantiation->reference != &feature) instantiation = instantiation->outer;
  return instantiation != nullptr;
}

}  // namespace

// Even when made from another instance, the feature first refers to the start-up alone.
// JoinReference sets the real reference later, since counting across documents needs the
// container. A start-up is its own startUp_ and has a null reference_.
Feature::Feature(const VYXMetaClass& type, Feature* reference)
    : type_(&type),
      startUp_(reference != nullptr ? reference->startUp_ : this),
      reference_(reference != nullptr ? startUp_ : nullptr) {}

Feature::~Feature() = default;

Feature* Feature::From(const IUnknown* object) {
  if (object == nullptr) return nullptr;
  VYXBaseUnknown* impl = static_cast<const VYXBaseUnknown*>(object)->GetImpl();
  // The class is final, so the exact type test misses no derived class; an object of another
  // implementation gives null.
  return typeid(*impl) == typeid(Feature) ? static_cast<Feature*>(impl) : nullptr;
}

FeaturePtr Feature::Create(Feature& reference, Container& container, const VYXUnicodeString& name, unsigned serial) {
  Document* document = container.GetDocument();
  if (document == nullptr || reference.IsNull()) return nullptr;

  auto* feature = new Feature(*reference.type_, &reference);  // Its first reference is the container's.
  feature->name_ = name;
  feature->serial_ = document->TakeSerial(serial);
  container.Admit(*feature);
  feature->JoinReference(reference);  // Once it lies in its document, which counts it if the reference is abroad.
  // Recorded last, because DocumentsReached reads the container and the reference that the steps
  // above have set.
  Journal::Get().Record(document, LifeChange(*feature), feature->DocumentsReached());
  return feature;
}

VYXISpecObject_var Feature::Instantiate(const VYXIContainer_var& container, const VYXUnicodeString& name) {
  // A component that is an instance of a feature whose instance is being made, such as one of its own father, would
  // have instances made of it without end: the instance of the outer one goes without it.
  Container* target = Container::From(container);
  if (target == nullptr || IsBeingInstantiated(*this)) return nullptr;
  const Instantiation instantiation{this, innermost};
  // The old head comes back when the call returns, so only nesting is refused: two sibling
  // components may both be instances of one feature.
  const VYXScopedValue scope(innermost, &instantiation);
  const FeaturePtr instance = Create(*this, *target, name);
  if (instance && !IsStartUp()) instance->InstantiateComponents();
  return instance;
}

void Feature::InstantiateComponents() {
  if (IsNull() || IsStartUp()) return;
  for (const char* name : InstantiatedLists()) {
    const VYXAttrKey key = reference_->GetAttrKey(name);
    if (key == nullptr || !key->IsList() || !key->HoldsComponents()) continue;
    for (const VYXISpecObject_var& component : reference_->GetSpecObjects(key)) {
      const auto instantiates = [&](const Feature* own) { return component == own->reference_; };
      // Components that already have an instance here are skipped, so a second call adds only what
      // is missing. The local test matters because Held reads through: if the reference holds p
      // and q, and q is an instance of p, then p would seem to be instantiated already.
      if (IsLocallyValuated(key) && std::ranges::any_of(Held(key), instantiates)) continue;
      // When the instantiation was refused, the null feature is refused here as well and the list
      // goes without it. Position 0 appends, which keeps the order of the reference.
      InsertSpecObject(key, component->Instantiate(container_, From(component)->name_), 0);
    }
  }
}

// Instances are listed only for features, not for start-ups, so an instance of a start-up has no
// entry and a meaningless instanceIndex_.
void Feature::JoinReference(Feature& reference) {
  reference_ = reference.IsNull() ? startUp_ : &reference;
  if (reference_->IsStartUp()) return;
  if (!reference_->instances_) reference_->instances_ = std::make_unique<Features>();
  instanceIndex_ = reference_->instances_->size();
  reference_->instances_->push_back(this);
  CountAcross(+1);
}

void Feature::LeaveReference() {
  if (reference_->IsStartUp()) return;
  // Must come before the exchange, as it compares the document of the reference that is being
  // left.
  CountAcross(-1);
  Feature* reference = std::exchange(reference_, startUp_);
  Features& instances = *reference->instances_;
  // The last instance takes the freed place, so leaving needs no search or shifting. With
  // instances a, b, c, removing a gives c, b, and c gets index 0. When the leaving one is itself
  // last, both writes change nothing.
  instances.back()->instanceIndex_ = instanceIndex_;
  instances[instanceIndex_] = instances.back();
  instances.pop_back();
}

void Feature::CountAcross(int step) const {
  Document* own = container_->document_;
  Document* theirs = reference_->container_->document_;
  // Both documents carry the count, so either can tell that some chain leaves it. Joining and
  // leaving must be counted with the same containers, or the two would drift apart.
  if (own == theirs) return;
  own->instancesAcross += step;
  theirs->instancesAcross += step;
}

std::vector<Document*> Feature::DocumentsReached(const Feature* joining, const Feature* linked) const {
  std::vector<Document*> reached;
  Document* own = container_->document_;
  const auto add = [&](const Feature& feature) {
    Document* document = feature.container_->document_;
    if (document != own && std::ranges::count(reached, document) == 0) reached.push_back(document);
  };
  const auto addChainFrom = [&](const Feature* reference) {
    for (; reference != nullptr && !reference->IsStartUp(); reference = reference->reference_) add(*reference);
  };
  // Done before the early return below, since a new chain or target may lie in another document
  // even while nothing crosses yet.
  addChainFrom(joining);
  if (linked != nullptr && linked->container_ != nullptr) add(*linked);
  if (own->instancesAcross == 0 || IsStartUp()) return reached;  // Then its chain lies all in its document.
  addChainFrom(reference_);
  for (const Feature* instance : InstancesBelow()) add(*instance);
  return reached;
}

// Goes breadth first, using the result as its own queue. The loop needs an index and a fresh size
// each time, because the insertions may reallocate the vector.
Features Feature::InstancesBelow() const {
  Features below = instances_ ? *instances_ : Features();
  for (std::size_t next = 0; next < below.size(); ++next) {
    if (const auto& theirs = below[next]->instances_) below.insert(below.end(), theirs->begin(), theirs->end());
  }
  return below;
}

// Sorted by serial because LeaveReference shuffles the stored order. The handles keep the
// instances alive while a caller deletes some of them.
std::vector<FeaturePtr> Feature::Instances() const {
  if (!instances_) return {};
  Features sorted = *instances_;
  std::ranges::sort(sorted, {}, &Feature::serial_);
  return {sorted.begin(), sorted.end()};
}

HRESULT Feature::SetReference(Feature& reference) {
  if (IsNull() || IsStartUp() || reference.IsNull() || reference.startUp_ != startUp_) return E_FAIL;
  // The walk begins at the new reference itself, so neither the feature nor one that has it as a
  // reference further up is accepted. A loop would make each read through the chain endless.
  for (const Feature* above = &reference; above != nullptr; above = above->reference_) {
    if (above == this) return E_FAIL;
  }
  if (&reference == reference_) return S_OK;
  if (FindKindClash(reference) != nullptr) return E_FAIL;

  Apply(ReferenceChange(*this, reference), &reference);
  return S_OK;
}

std::vector<Attribute> Feature::InheritedAttributes() const {
  std::vector<Attribute> inherited;
  // Stops before the start-up, whose attributes stay readable after the feature is isolated.
  for (const Feature* above = reference_; above != nullptr && !above->IsStartUp(); above = above->reference_) {
    // What a nearer reference has is taken from there.
    const auto nearer = [&](VYXAttrKey key) {
      for (const Feature* level = reference_; level != above; level = level->reference_) {
        if (level->FindOwn(key) != nullptr) return true;
      }
      return false;
    };
    for (const auto& [key, value] : above->attributes_) {
      if (IsLocallyValuated(key) || nearer(key)) continue;
      // The value is read from this feature, not taken from the level that lists the key: if the
      // nearest reference has the attribute unset and the next one gives 5, the entry carries 5.
      inherited.push_back({key, key->HoldsComponents() ? Value() : *Find(key)});
    }
  }
  return inherited;
}

HRESULT Feature::Isolate(VYXAttrKey* lost) {
  if (IsNull() || IsStartUp() || reference_->IsStartUp()) return S_OK;
  // Copied before the reference changes, since these values can no longer be read through
  // afterwards.
  std::vector<Attribute> inherited = InheritedAttributes();
  VYX_PROPAGATE(SetReference(*startUp_));
  for (auto& [key, value] : inherited) {
    if (const HRESULT result = Assign(key, std::move(value)); FAILED(result)) {
      if (lost != nullptr) *lost = key;
      return result;
    }
  }
  return S_OK;
}

void Feature::IsolateOrReport() {
  // Still null after a failure means that SetReference refused, so the feature has yet to leave
  // its reference.
  VYXAttrKey lost = nullptr;
  if (SUCCEEDED(Isolate(&lost))) return;
  // Its reference is going away, and must not be left behind it.
  if (lost == nullptr) Apply(ReferenceChange(*this, *startUp_));
  const std::string what = lost != nullptr ? '"' + lost->GetName().Utf8() + '"' : std::string("its reference");
  VYX_FAIL(VYXFormatText("Lost %s, which %s read through", what, GetName()).c_str());
}

std::vector<FeaturePtr> Feature::Components() const {
  std::vector<FeaturePtr> components;
  for (const auto& [key, value] : attributes_) {
    const std::span<Feature* const> held = FeaturesOf(value);
    // Only own attributes are walked, so components that are merely read through a reference are
    // not included.
    if (key->HoldsComponents()) components.insert(components.end(), held.begin(), held.end());
  }
  return components;
}

void Feature::Delete() {
  if (father_ == nullptr) return Erase();
  const Document* document = container_->GetDocument();
  // The handle keeps the father alive during the call, whose rules may decide not to delete the
  // child.
  FeaturePtr(father_)->Remove(this, document != nullptr && document->IsUnderRemove());
}

void Feature::Remove(const VYXBaseUnknown_var& child, int onClose) {
  if (const VYXISpecBehavior_var behavior(this); behavior) return behavior->Remove(child, onClose);
  Feature* component = From(child);
  // Without a behavior, only a direct child is erased; other objects are ignored.
  if (component != nullptr && component->father_ == this) component->Erase();
}

void Feature::Erase() {
  // The erasing_ flag ends the recursion when the rules called below come back to a feature whose
  // erasure is under way.
  if (IsNull() || IsStartUp() || erasing_) return;
  // Cutting the links below may release the last other handle to this feature.
  const FeaturePtr keep(this);
  const VYXScopedValue erasing(erasing_, true);

  // It leaves its father first: that is how its own rules know that it is going away.
  while (father_ != nullptr) UnlinkFrom(*father_, fatherKey_);

  // The owners' rules see each of these go, but cannot keep it. Last first, which is cheapest for their lists.
  const auto erase = [](Feature& dependent) {
    // Delete lets the father's rules act first; Erase then takes whatever they kept, and returns
    // at once if the feature is gone already.
    if (!dependent.erasing_) dependent.Delete();
    dependent.Erase();
  };
  // A copy, because each instance that goes away changes the stored list.
  const std::vector<FeaturePtr> instances = Instances();
  for (const FeaturePtr& instance : instances | std::views::reverse) {
    // Erasing one instance may have taken a later one with it.
    if (instance->IsNull()) continue;
    // Instances in other documents survive: they take over the values they read through and fall
    // back to the start-up.
    instance->GetDocument() == GetDocument() ? erase(*instance) : instance->IsolateOrReport();
  }
  const std::vector<FeaturePtr> components = Components();
  for (const FeaturePtr& component : components | std::views::reverse) {
    // The rules run so far may have removed a component or given it another father.
    if (component->father_ == this) erase(*component);
  }

  for (const FeaturePtr& instance : Instances()) instance->IsolateOrReport();  // Those being erased further up.
  CutLinks();
  // Comes once no link or instance refers to the feature, which upholds the rule that a feature in
  // a value is alive.
  Apply(LifeChange(*this));
}

void Feature::CutLinks() {
  while (father_ != nullptr) UnlinkFrom(*father_, fatherKey_);
  while (!pointers_.empty()) UnlinkFrom(*pointers_.back().owner, pointers_.back().key);
  // Outgoing links are cut one by one too, so that their targets forget this owner.
  for (const Attribute& attribute : attributes_) UnlinkAll(attribute.key);
}

VYXUnicodeString Feature::GetName() const {
  // The default name is made up at each call and not stored: type Pad with serial 3 reads as
  // Pad.3, while GivenName stays empty.
  return name_.IsEmpty() ? GetType() + ("." + std::to_string(serial_)) : name_;
}

HRESULT Feature::SetName(const VYXUnicodeString& name) {
  if (IsNull() || IsStartUp()) return E_FAIL;
  if (name != name_) Apply(NameChange(*this, name));
  return S_OK;
}

VYXIContainer_var Feature::GetFeatContainer() const { return GetContainer(); }

VYXDocument* Feature::GetDocument() const { return GetContainer() != nullptr ? container_->GetDocument() : nullptr; }

int Feature::Update() {
  const VYXISpecBehavior_var behavior(this);
  // A feature without a behavior has nothing to compute; IsUpToDate accordingly reports true for
  // it.
  return behavior ? behavior->Update() : 0;
}

bool Feature::IsUpToDate() const {
  const VYXISpecBehavior_var behavior(this);
  return !behavior || behavior->IsUpToDate();
}

}  // namespace platform
