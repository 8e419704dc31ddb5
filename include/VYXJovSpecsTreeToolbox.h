#pragma once

#include <VYXHandle.h>

class VYXIDrawing;

/// Redraws the specification tree.
class VYX_TAVREL_EXPORT VYXJovSpecsTreeToolbox {
 public:
  /// Redraws the node of a drawing, sheet or view, then every node below it.
  static HRESULT RedrawSpecsTreeFromObjectToLeaf(IUnknown* object);
  /// Sends one redraw event, for the item with its sub-tree when `withChildren` is non-zero, or else for it alone.
  static HRESULT RedrawSpecsTreeItem(IUnknown* object, const unsigned char& withChildren);

 private:
  static HRESULT RedrawWholeSpecsTree(VYXIDrawing* drawing);
};
