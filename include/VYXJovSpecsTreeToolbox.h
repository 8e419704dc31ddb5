#pragma once

#include <VYXHandle.h>

class VYXIDrawing;

/// Redraws the specification tree.
class VYX_TAVREL_EXPORT VYXJovSpecsTreeToolbox {
 public:
  /// Redraws the node of a drawing, sheet or view, then every node below it.
  static HRESULT RedrawSpecsTreeFromObjectToLeaf(IUnknown* object);
  /// Sends one redraw event, for the item alone or with its sub-tree.
  static HRESULT RedrawSpecsTreeItem(IUnknown* object, const bool& withChildren);

 private:
  static HRESULT RedrawWholeSpecsTree(VYXIDrawing* drawing);
};
