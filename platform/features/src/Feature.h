#pragma once

#include <VYXISpecObject.h>
#include <VYXXebSUHandler.h>

#include <memory>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

class VYXDocument;

namespace platform {

class Container;
class Document;
class Feature;

using FeaturePtr = VYXHandle<Feature>;
using Features = std::vector<Feature*>;

/// The value of an attribute. A feature in it is alive, since deleting a feature cuts every link to it.
using Value =
    std::variant<std::monostate, bool, int, double, VYXUnicodeString, std::vector<double>, Feature*, Features>;

/// An attribute that a feature has written or added. One that was added and has no value holds the monostate.
struct Attribute {
  VYXAttrKey key;
  Value value;
};

/// The features in a value, single or listed.
std::span<Feature* const> FeaturesOf(const Value& value);

/// A feature, or the start-up of a catalog. Its public operations all change the model through the journal.
class Feature final : public VYXISpecObject {
 public:
  /// The feature behind any interface, or null.
  static Feature* From(const IUnknown* object);
  /// The start-up of that name, in that catalog or in any; null when there is none.
  static Feature* FindStartUp(std::string_view name, std::string_view catalog = {});
  /// A new instance of a start-up or feature, without components. `serial` is 0 but for a feature read from a file.
  static FeaturePtr Create(Feature& reference, Container& container, const VYXUnicodeString& name, unsigned serial = 0);

  ~Feature() override;

  // The generic description that saving and the clipboard walk.
  bool IsStartUp() const { return reference_ == nullptr; }
  Feature& StartUp() const { return *startUp_; }
  Feature* Reference() const { return IsNull() ? nullptr : reference_; }
  Feature* Father() const { return father_; }
  VYXAttrKey FatherKey() const { return fatherKey_; }
  Container* GetContainer() const { return IsNull() ? nullptr : container_; }
  VYXDocument* GetDocument() const;
  unsigned Serial() const { return serial_; }
  /// Empty for a feature that was given no name.
  const VYXUnicodeString& GivenName() const { return name_; }
  std::span<const Attribute> OwnAttributes() const { return attributes_; }
  /// The attribute as its own, valued or not; null when it is not one of its own.
  const Attribute* FindOwnAttribute(VYXAttrKey key) const { return FindOwn(key); }
  /// What reading the attribute gives, through the references; null when the feature does not have it.
  const Value* Find(VYXAttrKey key) const;
  /// What it reads through from references other than its start-up. Of components, only the attribute is given.
  std::vector<Attribute> InheritedAttributes() const;
  /// Its own components, in the order of its attributes.
  std::vector<FeaturePtr> Components() const;
  /// Its direct instances, oldest first.
  std::vector<FeaturePtr> Instances() const;
  int InstanceCount() const { return instances_ ? static_cast<int>(instances_->size()) : 0; }
  /// The lists that the start-up names for its instances to have their own instances in.
  std::span<const char* const> InstantiatedLists() const;
  /// What is wrong with its values by the rule of its type, or null.
  const char* Fault() const;
  /// An attribute of its own, or of one of its instances, whose name the reference, or one above it, gives to an
  /// attribute of another kind; null when there is none. Plugged to that reference, a feature would have two
  /// attributes of one name.
  VYXAttrKey FindKindClash(const Feature& reference) const;

  /// Who holds a link to the feature, and in which attribute.
  struct Pointer {
    Feature* owner;
    VYXAttrKey key;
    bool operator==(const Pointer&) const = default;
  };
  std::span<const Pointer> Pointers() const { return pointers_; }

  /// Gives the feature that attribute with that value as its own, adding the attribute when it is missing.
  HRESULT Assign(VYXAttrKey key, Value value);
  /// See VYXSpecObjServices::PlugInstanceToReference.
  HRESULT SetReference(Feature& reference);
  /// Makes an instance a feature of its start-up that reads the same values and links as before. Components that it
  /// only read through are not taken over. On a failure, which a sound model never meets, `lost` is the attribute whose
  /// value could not be taken over, or null when the feature could not leave its reference; a caller that can refuse
  /// its operation rolls it back.
  HRESULT Isolate(VYXAttrKey* lost = nullptr);
  /// Isolates the feature where its operation cannot be refused, as in a deletion: a failure is a failed check that
  /// names the feature and what it lost.
  void IsolateOrReport();
  /// Gives the feature, in each instantiated list, an instance of every component of its reference that it lacks.
  void InstantiateComponents();

  /// Deletes the feature through its father's rules.
  void Delete();
  /// Deletes the feature whatever its father says.
  void Erase();

  const VYXMetaClass& GetMetaObject() const override { return *type_; }

  VYXAttrKey GetAttrKey(std::string_view name) const override;
  VYXList<VYXAttrKey> ListAttrKeys() const override;
  bool HasAttribute(VYXAttrKey key) const override { return Find(key) != nullptr; }
  bool IsValuated(VYXAttrKey key) const override;
  bool IsLocallyValuated(VYXAttrKey key) const override;
  HRESULT Unset(VYXAttrKey key) override;
  bool GetBoolean(VYXAttrKey key) const override { return Read<bool>(key); }
  HRESULT SetBoolean(VYXAttrKey key, bool value) override { return Write(key, VYXAttrKind::Boolean, value); }
  int GetInteger(VYXAttrKey key) const override { return Read<int>(key); }
  HRESULT SetInteger(VYXAttrKey key, int value) override { return Write(key, VYXAttrKind::Integer, value); }
  VYXUnicodeString GetString(VYXAttrKey key) const override { return Read<VYXUnicodeString>(key); }
  HRESULT SetString(VYXAttrKey key, const VYXUnicodeString& value) override {
    return Write(key, VYXAttrKind::String, value);
  }
  double GetDouble(VYXAttrKey key, int position = 0) const override;
  HRESULT SetDouble(VYXAttrKey key, double value, int position = 0) override;
  int GetListSize(VYXAttrKey key) const override;
  VYXISpecObject_var GetSpecObject(VYXAttrKey key, int position = 0) const override;
  VYXListValVYXISpecObject_var GetSpecObjects(VYXAttrKey key) const override;
  HRESULT SetSpecObject(VYXAttrKey key, const VYXISpecObject_var& feature, int position = 0) override;
  HRESULT InsertSpecObject(VYXAttrKey key, const VYXISpecObject_var& feature, int position) override;
  HRESULT RemovePosition(VYXAttrKey key, int position) override;
  int LocateSpecObject(VYXAttrKey key, const VYXISpecObject_var& feature) const override;
  VYXListValVYXISpecObject_var ListPointingObjects(const IID& iid, std::string_view attribute = {}) const override;

  VYXUnicodeString GetName() const override;
  HRESULT SetName(const VYXUnicodeString& name) override;
  const char* GetType() const override { return type_->IsA(); }
  VYXIContainer_var GetFeatContainer() const override;
  VYXISpecObject_var GetFather() const override { return father_; }
  VYXISpecObject_var GetReference() const override { return Reference(); }
  VYXISpecObject_var GetStartUp() const override { return startUp_; }
  VYXISpecObject_var Instantiate(const VYXIContainer_var& container, const VYXUnicodeString& name = {}) override;
  VYXAttrKey AddAttribute(std::string_view name, VYXAttrKind kind, VYXAttrKind itemKind = VYXAttrKind::None) override;
  void Remove(const VYXBaseUnknown_var& child, int onClose = 0) override;
  int Update() override;
  bool IsUpToDate() const override;

 private:
  friend class Container;
  struct Catalogs;
  friend class ::VYXStartUpRegistration;

  // The changes that the journal can take back.
  class ValueChange;
  class LinkChange;
  class NameChange;
  class ReferenceChange;
  class LifeChange;

  /// Where the own attributes lie, for a feature that has many.
  class AttributeIndex;

  Feature(const VYXMetaClass& type, Feature* reference);

  template <class T>
  T Read(VYXAttrKey key) const {
    const T* value = std::get_if<T>(Find(key));
    return value != nullptr ? *value : T();
  }
  HRESULT Write(VYXAttrKey key, VYXAttrKind kind, Value value);

  Attribute* FindOwn(VYXAttrKey key);
  /// Its own attribute of that name, of whatever kind; null when it has none.
  VYXAttrKey FindOwnNamed(std::string_view name) const;
  /// Its own attribute of the name of that key, where it is of another kind; null when it has none or that one.
  VYXAttrKey FindOwnOfAnotherKind(VYXAttrKey key) const;
  /// Its instances, theirs and so on, in any document.
  Features InstancesBelow() const;
  const Attribute* FindOwn(VYXAttrKey key) const { return const_cast<Feature*>(this)->FindOwn(key); }
  /// Apart from FindOwn, which stays small enough to be inlined where features are read.
  Attribute* FindIndexed(VYXAttrKey key);
  // What changes the own attributes goes through these, or calls Reindex when it is done, so that the index is right.
  void InsertOwn(std::size_t position, VYXAttrKey key, Value&& value);
  void EraseOwn(std::size_t position);
  void Reindex();
  std::span<Feature* const> Held(VYXAttrKey key) const;
  bool CanWrite(VYXAttrKey key) const;
  bool CanHold(VYXAttrKey key, const Feature* feature) const;
  void OwnFeatures(VYXAttrKey key);
  void Link(VYXAttrKey key, std::size_t index, Feature& target);
  void Unlink(VYXAttrKey key, std::size_t index);
  void UnlinkAll(VYXAttrKey key);
  void UnlinkFrom(Feature& owner, VYXAttrKey key);
  void CutLinks();
  void JoinReference(Feature& reference);
  void LeaveReference();
  /// Counts, in both documents, that it is an instance of a feature of another document, or counts that off.
  void CountAcross(int step) const;
  /// The other documents that a change to the feature reaches: those of its references and of its instances, theirs
  /// and so on; for a change of reference, those of the chain that it joins; for a link, that of the target. A replay
  /// of the change could meet what changes there.
  std::vector<Document*> DocumentsReached(const Feature* joining = nullptr, const Feature* linked = nullptr) const;
  template <class Step>
  void Apply(Step&& change, const Feature* joining = nullptr, const Feature* linked = nullptr);

  const VYXMetaClass* type_;
  Feature* startUp_;
  Feature* reference_;  ///< Null only for a start-up.
  Container* container_ = nullptr;
  Feature* father_ = nullptr;
  VYXAttrKey fatherKey_ = nullptr;
  unsigned serial_ = 0;
  unsigned memberIndex_ = 0;    ///< In the container's group of its type.
  unsigned instanceIndex_ = 0;  ///< In the reference's instances.
  unsigned timesHeld_ = 0;      ///< A list may hold a component more than once.
  bool erasing_ = false;
  VYXUnicodeString name_;
  std::vector<Attribute> attributes_;
  std::unique_ptr<AttributeIndex> index_;  ///< Only while there are many attributes.
  std::vector<Pointer> pointers_;
  std::unique_ptr<Features> instances_;
};

}  // namespace platform
