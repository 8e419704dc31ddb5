#pragma once

#include <VYXList.h>

VYX_DECLARE_INTERFACE(VYXIWyvRedrawNode);

/// A node of the specification tree.
class VYXIWyvRedrawNode : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIWyvRedrawNode)
 public:
  /// Redraws this node, then every node below it.
  virtual HRESULT RedrawFromCurrentToLeaf() = 0;
  /// Appends what the tree shows under this node.
  virtual HRESULT GetChildren(VYXListValVYXBaseUnknown_var& children) = 0;
  /// Redraws this node alone.
  virtual HRESULT Redraw() = 0;
};

class VYX_EXPORT VYXWyvRedrawNodeAdapter : public VYXIWyvRedrawNode {
 public:
  /// Passes over the children that are no nodes, and stops at the first failure.
  HRESULT RedrawFromCurrentToLeaf() override;
};
