#include <VYXIDrawing.h>
#include <VYXIRedrawEvent.h>
#include <VYXIWyvRedrawNode.h>
#include <VYXJovSpecsTreeToolbox.h>

HRESULT VYXJovSpecsTreeToolbox::RedrawSpecsTreeFromObjectToLeaf(IUnknown* object) {
  const VYXIWyvRedrawNode_var node(object);
  VYX_REQUIRE_HANDLE(node);
  return node->RedrawFromCurrentToLeaf();
}

HRESULT VYXJovSpecsTreeToolbox::RedrawSpecsTreeItem(IUnknown* object, const unsigned char& withChildren) {
  VYX_REQUIRE_POINTER(object);
  const VYXIRedrawEvent_var item(object);
  VYX_REQUIRE_HANDLE(item);
  if (withChildren != 0) {
    item->RedrawBranch();
  } else {
    item->Redraw();
  }
  return S_OK;
}

HRESULT VYXJovSpecsTreeToolbox::RedrawWholeSpecsTree(VYXIDrawing* drawing) {
  return RedrawSpecsTreeFromObjectToLeaf(drawing);
}
