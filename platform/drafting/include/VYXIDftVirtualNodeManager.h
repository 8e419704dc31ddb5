#pragma once

#include <VYXList.h>

VYX_DECLARE_INTERFACE(VYXIDftVirtualNode);

/// A node of the specification tree that is no feature: it groups the members of one family.
class VYXIDftVirtualNode : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftVirtualNode)
 public:
  virtual VYXListValVYXBaseUnknown_var GetObjects() = 0;
};

VYX_DECLARE_INTERFACE(VYXIDftVirtualNodeManager);

/// Keeps the virtual nodes of a feature for this session. Every feature answers it. A node is known by the identifier
/// of its family's owner interface.
class VYXIDftVirtualNodeManager : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftVirtualNodeManager)
 public:
  /// Creates the node unless it exists; E_FAIL when the feature owns no such family.
  virtual HRESULT ProvideNode(const IID& iid) = 0;
  /// Hands out the node with a reference for the caller; E_FAIL when it was never provided.
  virtual HRESULT QueryNode(const IID& iid, VYXIDftVirtualNode** node) = 0;
  /// Oldest first.
  virtual VYXListValVYXBaseUnknown_var GetNodes() = 0;
};
