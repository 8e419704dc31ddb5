/*
 * Starts the display path of a drawing with its PLM component, followed by the drawing itself.
 */
#include <VYXIPLMComponent.h>
#include <VYXIWyvBuildPathFromView.h>

/// A drawing is displayed under its PLM component, if it has one.
class VYXEDrwDrawingBuildPathFromView final : public VYXIWyvBuildPathFromView {
  VYX_CLASS(VYXEDrwDrawingBuildPathFromView, VYXIWyvBuildPathFromView)
 public:
  HRESULT BuildPath(VYXPathElement& path) override {
    // A path that already has elements is left as it is, which still counts as success.
    if (path.GetSize() != 0) return S_OK;
    VYXIPLMComponent_var component;
    VYXPLMComponentInterfacesServices::GetPLMComponentOf(this, component);
    path.AddChildElement(component);
    path.AddChildElement(this);
    return S_OK;
  }
};

VYX_CODE_EXTENSION(VYXEDrwDrawingBuildPathFromView, "DrwDrawing");
VYX_BIND_BOA(VYXIWyvBuildPathFromView, VYXEDrwDrawingBuildPathFromView);
