// How a view is displayed, and its plug into the sketcher.

#include <VYXEViewSketchAppPlugAdapter.h>
#include <VYXIWyvBuildPathFromView.h>

#include "views/Views.h"

/// A view is displayed under its sheet, at the end of its drawing's path.
class DrwViewPath final : public VYXIWyvBuildPathFromView {
  VYX_CLASS(DrwViewPath, VYXIWyvBuildPathFromView)
 public:
  HRESULT BuildPath(VYXPathElement& path) override {
    if (path.GetSize() != 0) return S_OK;
    const VYXISpecObject_var sheet = FeatureOf(this)->GetFather();
    const VYXIWyvBuildPathFromView_var drawing(sheet ? sheet->GetFather() : nullptr);
    if (drawing) VYX_PROPAGATE(drawing->BuildPath(path));
    path.AddChildElement(sheet);
    path.AddChildElement(this);
    return S_OK;
  }
};

VYX_CODE_EXTENSION(DrwViewPath, "View");
VYX_BIND_BOA(VYXIWyvBuildPathFromView, DrwViewPath);

class DrwViewSketchPlug final : public VYXEViewSketchAppPlugAdapter {
  VYX_CLASS(DrwViewSketchPlug, VYXEViewSketchAppPlugAdapter)
};

VYX_DATA_EXTENSION(DrwViewSketchPlug, "View", "View2DL");
VYX_BIND_BOA(VYXISketchApplPlug, DrwViewSketchPlug);
VYX_BIND_TIE(VYXIDftSktEltsObservable, DrwViewSketchPlug);
