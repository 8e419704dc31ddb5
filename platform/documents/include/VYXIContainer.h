#pragma once

#include <VYXUnicodeString.h>

VYX_DECLARE_INTERFACE(VYXIContainer);
using VYXListValVYXIContainer_var = VYXList<VYXIContainer_var>;

/// Holds features and other containers. Its late type is the type that it was created with.
class VYXIContainer : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIContainer)
 public:
  /// Appends its features and sub-containers that answer the interface, in the order of their creation, and gives
  /// their number. It does not visit the members of types that never answer.
  virtual int ListMembersHere(const IID& iid, VYXListValVYXBaseUnknown_var& members) const = 0;
  /// Their number alone.
  virtual int CountMembersHere(const IID& iid) const = 0;

  VYXListValVYXBaseUnknown_var GetMembers(const IID& iid) const {
    VYXListValVYXBaseUnknown_var members;
    ListMembersHere(iid, members);
    return members;
  }
};

VYX_DECLARE_INTERFACE(VYXIFactoryOfContainers);

/// Every container answers it.
class VYXIFactoryOfContainers : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIFactoryOfContainers)
 public:
  /// A new sub-container whose late type, and user identifier, is `identifier`; the super type may be empty. One of
  /// type or super type "VYXFeatCont" starts with one feature, its catalog manager. It is not initialised.
  virtual VYXIContainer_var CreateContainer(std::string_view identifier, std::string_view superType) = 0;
};

VYX_DECLARE_INTERFACE(VYXIUserId);

/// Every container answers it.
class VYXIUserId : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIUserId)
 public:
  virtual VYXUnicodeString GetUserId() const = 0;
};

VYX_DECLARE_INTERFACE(VYXIAscendant);

/// Every container answers it.
class VYXIAscendant : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIAscendant)
 public:
  /// The container that holds this one; null for a document's compound container.
  virtual VYXBaseUnknown_var GetAscendant() const = 0;
};

VYX_DECLARE_INTERFACE(VYXISessionContent);

/// Answered by a container whose content lasts for one session: a save writes the container, but none of its features
/// and sub-containers, and saves a link to one of them as it saves a link to another document.
class VYXISessionContent : public VYXBaseUnknown {
  VYX_INTERFACE(VYXISessionContent)
};

struct VYXSpecContStream {
  /// The event that a container publishes before it is removed, or its document closed.
  static constexpr const char* EvtRemoveContainer = "EvtRemoveContainer";
};

/// The first member of the container that answers the interface, or null.
VYX_EXPORT VYXBaseUnknown_var VYXSpecGetFirstObject(const VYXIContainer_var& container, const IID& iid);
/// Whether the container lies in a clipboard document.
VYX_EXPORT bool VYXSpecIsClipSource(const IUnknown* container);
/// S_OK while the container's document is being closed, S_FALSE otherwise; E_INVALIDARG for what is no container.
VYX_EXPORT HRESULT VYXIsContainerBeingClosed(const IUnknown* container);
/// The object itself when it is a container, a feature's container, or null.
VYX_EXPORT VYXIContainer_var VYXGetContainerOf(const IUnknown* object);
