/*
 * Keeps the features and sub-containers of a container, and creates, lists and deletes them.
 * Features are grouped by type, each group in the order of serial numbers, so that a query for an
 * interface can skip whole groups and merge the rest into one order. The creation and deletion of
 * a sub-container reach the Journal as a LifeChange, which can be toggled either way. The
 * extensions bound to "VYXContainer" and the global functions at the end find their container with
 * Container::From and leave the work to it.
 */
#include <LifeCycleObject.h>
#include <VYXEvents.h>
#include <VYXIProjectFlag.h>

#include "documents/src/Document.h"
#include "documents/src/DocumentFormat.h"
#include "features/src/Feature.h"
#include "undo/src/Journal.h"

namespace platform {

namespace {

constexpr const char* kCatalogManager = "CatalogManager";
const VYXStartUpRegistration kCatalogManagerStartUp({"Modeler.feat", kCatalogManager});

const VYXMetaClass& RootType() { return VYXMetaClass::LateType("VYXContainer", VYXIContainer::MetaObject()); }

}  // namespace

/// A container is created or deleted; it is empty at that moment.
class Container::LifeChange final : public Change {
 public:
  explicit LifeChange(Container& container) : container_(&container) {}
  LifeChange(LifeChange&&) = default;
  // A change that is dropped while its container is deleted was the last way to revive it, so the
  // container is destroyed for good. A change that was moved from holds no container and does
  // nothing.
  ~LifeChange() override {
    if (container_ && holdsDeleted_) container_->EnterComponentState(ComponentState::Destroyed);
  }

  void Toggle() override {
    holdsDeleted_ = !holdsDeleted_;
    // The member parent_ is read directly, since Parent() gives null once the container is
    // deleted.
    auto& siblings = container_->parent_->subContainers_;
    // Siblings are sorted by serial number, so a revived container returns to its old place: 7
    // goes back between 3 and 9.
    const auto place = std::ranges::lower_bound(siblings, container_->serial_, {}, &Container::serial_);
    holdsDeleted_ ? siblings.erase(place) : siblings.insert(place, container_);
    container_->EnterComponentState(holdsDeleted_ ? ComponentState::Deleted : ComponentState::Alive);
  }

 private:
  VYXHandle<Container> container_;
  bool holdsDeleted_ = false;
};

Container* Container::From(const IUnknown* object) {
  // The cast looks at the implementation behind the interface, so an extension leads to its
  // container; any other object gives null.
  return object != nullptr ? dynamic_cast<Container*>(static_cast<const VYXBaseUnknown*>(object)->GetImpl()) : nullptr;
}

Container::Container(Document& document)
    : type_(&VYXMetaClass::LateType("VYXCompoundCont", RootType())), document_(&document) {}

Container::Container(const VYXMetaClass& type, Container& parent, VYXUnicodeString userId, unsigned serial)
    : type_(&type), document_(parent.document_), parent_(&parent), userId_(std::move(userId)), serial_(serial) {}

Container::~Container() {
  // A feature that is still referred to elsewhere outlives the container and must not keep a
  // pointer to it.
  for (const Group& group : groups_) {
    for (const Place& place : group.places) {
      if (place.feature != nullptr) place.feature->container_ = nullptr;
    }
  }
}

VYXHandle<Container> Container::RestoreSubContainer(std::string_view type, std::string_view superType,
                                                    const VYXUnicodeString& userId, unsigned serial) {
  if (IsNull() || type.empty()) return nullptr;
  const VYXMetaClass& base = superType.empty() ? RootType() : VYXMetaClass::LateType(superType, RootType());
  const auto container = VYXHandle<Container>::Adopt(
      new Container(VYXMetaClass::LateType(type, base), *this, userId, document_->TakeSerial(serial)));
  // The end is the right place only while the new serial number exceeds those of the siblings; the
  // binary search in LifeChange relies on that order.
  subContainers_.push_back(container);
  // Recorded rather than applied: the container is already in place, and the first toggle takes it
  // out.
  Journal::Get().Record(document_, LifeChange(*container));
  return container;
}

VYXHandle<Container> Container::CreateSubContainer(std::string_view type, std::string_view superType,
                                                   const VYXUnicodeString& userId) {
  // What a file could not hold is not made.
  if (!Document::TypeFault(type, document_).empty()) return nullptr;
  if (!superType.empty() && !Document::TypeFault(superType, document_).empty()) return nullptr;
  // The depth that the new container would have: 1 directly below the compound container, 2 below
  // one of its members.
  int depth = 1;
  for (const Container* above = this; above->parent_ != nullptr; above = above->parent_) ++depth;
  if (depth > kMaximumDepth) return nullptr;

  const VYXHandle<Container> container = RestoreSubContainer(type, superType, userId, 0);
  if (container && container->IsAKindOf(kFeatureContainerType)) {
    Feature::Create(*Feature::FindStartUp(kCatalogManager), *container, {});
  }
  return container;
}

void Container::Erase() {
  if (IsNull()) return;
  // The parent's list may hold the last other reference, and it lets go while this method still
  // runs.
  const VYXHandle<Container> keep(this);
  Journal::Get().NotifyOfContainer(VYXQemUndoRedoEventID::ContainerRemoving, this);
  VYXDispatchEvent(this, VYXSpecContStream::EvtRemoveContainer, nullptr);

  // Whole trees first, so that each father sees its components go. Their rules may create more on the way.
  while (CountMembersHere(IID_VYXISpecObject) != 0) {
    const Features living = AllFeatures();
    // The handles keep the features in memory through both loops, as erasing a father may delete
    // others in the list. The newest go first.
    const std::vector<FeaturePtr> features(living.rbegin(), living.rend());
    for (const FeaturePtr& feature : features) {
      if (feature->Father() == nullptr) feature->Erase();
    }
    // What is still alive here descends from a feature outside this container, so the loop above
    // did not reach it.
    for (const FeaturePtr& feature : features) feature->Erase();
  }
  while (!subContainers_.empty()) subContainers_.back()->Erase();

  if (parent_ != nullptr) {
    // Going through the journal lets the deletion be toggled back. The compound container has no
    // parent to return to and is destroyed at once.
    Journal::Get().Apply(document_, LifeChange(*this));
  } else {
    EnterComponentState(ComponentState::Destroyed);
  }
  Journal::Get().NotifyOfContainer(VYXQemUndoRedoEventID::ContainerRemoved, this);
}

std::string_view Container::SuperType() const {
  // The reverse of RestoreSubContainer: a type made without a super type has RootType() as its
  // base, which reads as empty here.
  return type_->GetBase() == &RootType() ? std::string_view() : type_->GetBase()->IsA();
}

Container::Group& Container::GroupOf(const Feature& feature) {
  const auto found = std::ranges::find(groups_, feature.type_, &Group::type);
  return found != groups_.end() ? *found : groups_.emplace_back(feature.type_);
}

void Container::Admit(Feature& feature) {
  Group& group = GroupOf(feature);
  feature.container_ = this;
  // The index lets Forget find the place without a search, so it must change whenever places move.
  feature.memberIndex_ = group.places.size();
  group.places.push_back({&feature, feature.serial_});
  ++group.living;
}

void Container::Forget(Feature& feature) {
  Group& group = GroupOf(feature);
  feature.container_ = nullptr;
  group.places[feature.memberIndex_].feature = nullptr;
  // Vacant places are removed only when they are more than half, so that the group is not
  // rewritten for each feature. Of 4 places, the second vacancy is left (4 <= 4) and the third
  // compacts the group (6 > 4).
  if (2 * ++group.vacant <= group.places.size()) return;

  std::erase_if(group.places, [](const Place& place) { return place.feature == nullptr; });
  group.vacant = 0;
  for (unsigned index = 0; index < group.places.size(); ++index) group.places[index].feature->memberIndex_ = index;
}

std::vector<VYXHandle<Container>> Container::SubContainers() const { return subContainers_; }

std::vector<Container::Member> Container::Places(const IID& iid) const {
  std::vector<Member> places;
  for (const Group& group : groups_) {
    const VYXDictionary::Answer answer = VYXDictionary::TypeAnswers(*group.type, iid);
    if (answer == VYXDictionary::Answer::Never) continue;
    const std::size_t start = places.size();
    for (const auto& [feature, serial] : group.places) {
      if (feature == nullptr) continue;
      // For Always, no feature is read, so deleted ones stay in the result and callers must drop
      // them. For Depends, each feature is asked, and a deleted one is left out first.
      if (answer == VYXDictionary::Answer::Always || (!feature->IsNull() && VYXAnswers(feature, iid)))
        places.push_back({serial, feature});
    }
    // Each group is a sorted run of its own: 2, 5 merged with 3, 9 gives 2, 3, 5, 9.
    MergeRun(places, start);
  }
  return places;
}

std::vector<Container::Member> Container::Members(const IID& iid) const {
  std::vector<Member> members = Places(iid);
  std::erase_if(members, [](const Member& member) { return member.object->IsNull(); });
  // Sub-containers form a second sorted run, which is then merged in among the features.
  const std::size_t start = members.size();
  for (const VYXHandle<Container>& container : subContainers_) {
    if (VYXAnswers(container, iid)) members.push_back({container->serial_, container});
  }
  MergeRun(members, start);
  return members;
}

void Container::MergeRun(std::vector<Member>& members, std::size_t start) {
  std::ranges::inplace_merge(members, members.begin() + start, {}, &Member::serial);
}

void Container::ForEachFeature(const std::function<void(Feature&)>& visit) const {
  const std::vector<Member> places = Places(IID_VYXISpecObject);
  // Each feature is read from memory, which is slow enough to be asked for a few features ahead, two cache lines each.
  constexpr std::size_t kAhead = 16;
  constexpr std::size_t kCacheLine = 64;
  for (std::size_t index = 0; index < places.size(); ++index) {
    // With 20 places, the visits of 0 to 3 fetch 16 to 19 ahead; the first 16 are not fetched this
    // way.
    if (index + kAhead < places.size()) {
      const char* ahead = reinterpret_cast<const char*>(places[index + kAhead].object);
      __builtin_prefetch(ahead);
      __builtin_prefetch(ahead + kCacheLine);
    }
    // Places leaves deleted features in, so they are passed over here. The cast holds because
    // groups contain nothing but features.
    if (!places[index].object->IsNull()) visit(*static_cast<Feature*>(places[index].object));
  }
}

std::vector<Feature*> Container::AllFeatures() const {
  std::vector<Feature*> features;
  ForEachFeature([&](Feature& feature) { features.push_back(&feature); });
  return features;
}

int Container::ListMembersHere(const IID& iid, VYXListValVYXBaseUnknown_var& members) const {
  const std::vector<Member> found = Members(iid);
  members.Reserve(members.Size() + static_cast<int>(found.size()));
  for (const Member& member : found) members.Append(member.object);
  return static_cast<int>(found.size());
}

int Container::CountMembersHere(const IID& iid) const {
  auto count = std::ranges::count_if(subContainers_, [&](const auto& container) { return VYXAnswers(container, iid); });
  for (const Group& group : groups_) {
    const VYXDictionary::Answer answer = VYXDictionary::TypeAnswers(*group.type, iid);
    // Such a group needs a look at each feature, so Members counts everything afresh,
    // sub-containers included, and the count so far is dropped.
    if (answer == VYXDictionary::Answer::Depends) return static_cast<int>(Members(iid).size());
    // The size of places would be too high, as it includes deleted features and vacant places.
    if (answer == VYXDictionary::Answer::Always) count += group.living;
  }
  return static_cast<int>(count);
}

class ContainerFactory final : public VYXIFactoryOfContainers {
  VYX_CLASS(ContainerFactory, VYXIFactoryOfContainers)
 public:
  VYXIContainer_var CreateContainer(std::string_view identifier, std::string_view superType) override {
    return Container::From(this)->CreateSubContainer(identifier, superType, VYXUnicodeString(identifier));
  }
};

VYX_CODE_EXTENSION(ContainerFactory, "VYXContainer");
VYX_BIND_BOA(VYXIFactoryOfContainers, ContainerFactory);

class ContainerUserId final : public VYXIUserId {
  VYX_CLASS(ContainerUserId, VYXIUserId)
 public:
  VYXUnicodeString GetUserId() const override { return Container::From(this)->UserId(); }
};

VYX_CODE_EXTENSION(ContainerUserId, "VYXContainer");
VYX_BIND_BOA(VYXIUserId, ContainerUserId);

class ContainerAscendant final : public VYXIAscendant {
  VYX_CLASS(ContainerAscendant, VYXIAscendant)
 public:
  VYXBaseUnknown_var GetAscendant() const override { return Container::From(this)->Parent(); }
};

VYX_CODE_EXTENSION(ContainerAscendant, "VYXContainer");
VYX_BIND_BOA(VYXIAscendant, ContainerAscendant);

class ContainerLifeCycle final : public LifeCycleObject {
  VYX_CLASS(ContainerLifeCycle, LifeCycleObject)
 public:
  void remove() override {
    Container& container = *Container::From(this);
    if (container.Parent() != nullptr) container.Erase();  // The compound container goes only with its document.
  }
};

VYX_CODE_EXTENSION(ContainerLifeCycle, "VYXContainer");
VYX_BIND_BOA(LifeCycleObject, ContainerLifeCycle);

class ContainerStoredFlags final : public VYXIStoredProjectFlag {
  VYX_CLASS(ContainerStoredFlags, VYXIStoredProjectFlag)
 public:
  VYXListValVYXUnicodeString GetStoredFlags() const override {
    // Asks the same container for its own VYXIProjectFlag; without one, it gets no flags.
    const VYXIProjectFlag_var reader(this);
    const Document* document = Container::From(this)->GetDocument();
    if (!reader || document == nullptr) return {};
    const VYXListValVYXUnicodeString wanted = reader->GetFlagOnReadEvent();
    VYXListValVYXUnicodeString flags;
    // The result follows the order of the document's flags, not that of the wanted ones.
    for (const VYXUnicodeString& flag : document->storedFlags) {
      if (wanted.Contains(flag)) flags.Append(flag);
    }
    return flags;
  }
};

VYX_CODE_EXTENSION(ContainerStoredFlags, "VYXContainer");
VYX_BIND_BOA(VYXIStoredProjectFlag, ContainerStoredFlags);

}  // namespace platform

using platform::Container;

VYXBaseUnknown_var VYXSpecGetFirstObject(const VYXIContainer_var& container, const IID& iid) {
  if (!container) return nullptr;
  const VYXListValVYXBaseUnknown_var members = container->GetMembers(iid);
  // Lists count from 1.
  return members.IsEmpty() ? nullptr : members[1];
}

bool VYXSpecIsClipSource(const IUnknown* object) {
  const Container* container = Container::From(object);
  return container != nullptr && container->GetDocument() != nullptr && container->GetDocument()->IsClipboard();
}

HRESULT VYXIsContainerBeingClosed(const IUnknown* object) {
  const Container* container = Container::From(object);
  if (container == nullptr) return E_INVALIDARG;
  // A deleted container has no document and gives S_FALSE.
  return container->GetDocument() != nullptr && container->GetDocument()->IsUnderRemove() ? S_OK : S_FALSE;
}

VYXIContainer_var VYXGetContainerOf(const IUnknown* object) {
  const platform::Feature* feature = platform::Feature::From(object);
  // What is neither a feature nor a container gives null through Container::From.
  return feature != nullptr ? feature->GetContainer() : Container::From(object);
}
