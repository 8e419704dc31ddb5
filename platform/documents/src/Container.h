#pragma once

#include <VYXIContainer.h>

#include <functional>
#include <vector>

namespace platform {

class Document;
class Feature;

/// A container. It holds a reference on each of its living members.
class Container final : public VYXIContainer {
 public:
  static constexpr std::string_view kFeatureContainerType = "VYXFeatCont";

  /// The container behind any interface, or null.
  static Container* From(const IUnknown* object);

  /// A document's compound container.
  explicit Container(Document& document);
  ~Container() override;

  /// A new sub-container, with its catalog manager if it is a feature container; null when this one is deleted.
  VYXHandle<Container> CreateSubContainer(std::string_view type, std::string_view superType,
                                          const VYXUnicodeString& userId);
  /// A new, empty sub-container under a number that was read from a file.
  VYXHandle<Container> RestoreSubContainer(std::string_view type, std::string_view superType,
                                           const VYXUnicodeString& userId, unsigned serial);
  /// Tells its subscribers, then deletes the container with all that it holds.
  void Erase();

  Document* GetDocument() const { return IsNull() ? nullptr : document_; }
  Container* Parent() const { return IsNull() ? nullptr : parent_; }
  const VYXUnicodeString& UserId() const { return userId_; }
  /// Empty when it has none.
  std::string_view SuperType() const;
  unsigned Serial() const { return serial_; }
  /// Both in the order of creation.
  std::vector<VYXHandle<Container>> SubContainers() const;
  std::vector<Feature*> AllFeatures() const;
  /// Calls `visit` on each living feature, in the order of creation.
  void ForEachFeature(const std::function<void(Feature&)>& visit) const;

  const VYXMetaClass& GetMetaObject() const override { return *type_; }
  int ListMembersHere(const IID& iid, VYXListValVYXBaseUnknown_var& members) const override;
  int CountMembersHere(const IID& iid) const override;

 private:
  friend class Feature;
  class LifeChange;

  /// A feature with its serial number, so that groups are merged without reading their features.
  struct Place {
    Feature* feature;
    unsigned serial;
  };

  /// The features of one type, oldest first. One that is deleted keeps its place until no undo can bring it back.
  struct Group {
    const VYXMetaClass* type;
    std::vector<Place> places = {};
    std::size_t vacant = 0;
    int living = 0;
  };

  struct Member {
    unsigned serial;
    VYXBaseUnknown* object;
  };

  Container(const VYXMetaClass& type, Container& parent, VYXUnicodeString userId, unsigned serial);

  /// The features of the groups that answer `iid`, in the order of creation, with those that are deleted: a caller
  /// reads the features only in that order, which is more or less that of memory, whereas group by group it would
  /// read them from all over it, a cache line and often a page each.
  std::vector<Member> Places(const IID& iid) const;
  std::vector<Member> Members(const IID& iid) const;
  /// Merges the members from `start` on with those before, both runs being in the order of creation.
  static void MergeRun(std::vector<Member>& members, std::size_t start);
  Group& GroupOf(const Feature& feature);
  void Admit(Feature& feature);
  void Forget(Feature& feature);

  const VYXMetaClass* type_;
  Document* document_;
  Container* parent_ = nullptr;
  VYXUnicodeString userId_;
  unsigned serial_ = 0;
  std::vector<Group> groups_;
  std::vector<VYXHandle<Container>> subContainers_;
};

}  // namespace platform
