#include <VYXIWyvRedrawNode.h>

HRESULT VYXWyvRedrawNodeAdapter::RedrawFromCurrentToLeaf() {
  VYX_PROPAGATE(Redraw());
  VYXListValVYXBaseUnknown_var children;
  VYX_PROPAGATE(GetChildren(children));
  for (const VYXIWyvRedrawNode_var child : children) {
    if (child) VYX_PROPAGATE(child->RedrawFromCurrentToLeaf());
  }
  return S_OK;
}
