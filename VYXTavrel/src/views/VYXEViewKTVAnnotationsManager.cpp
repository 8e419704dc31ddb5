/*
 * Reads the annotation scale of a view from the first element of its display path, and falls back
 * on 1.0 when there is no path or that element has no 2D position.
 */
#include <VYXIWyvBuildPathFromView.h>
#include <VYXIWyvKTVAnnotationsManager.h>

/// A view's annotations have the scale of whatever its display path starts with.
class VYXEViewKTVAnnotationsManager final : public VYXWyvKTVAnnotationsManagerAdapter {
  VYX_CLASS(VYXEViewKTVAnnotationsManager, VYXIWyvKTVAnnotationsManager)
 public:
  double GetAnnotationScale() override;
};

VYX_DATA_EXTENSION(VYXEViewKTVAnnotationsManager, "View");
VYX_BIND_BOA(VYXIWyvKTVAnnotationsManager, VYXEViewKTVAnnotationsManager);

double VYXEViewKTVAnnotationsManager::GetAnnotationScale() {
  double scale = 1.0;
  const VYXIWyvBuildPathFromView_var view(this);
  if (!view) return scale;
  VYXPathElement path;
  VYX_REQUIRE(SUCCEEDED(view->BuildPath(path)) && path.GetSize() != 0, scale);
  // The list counts from 1, so this is the first element, which the size check above guarantees.
  const VYXIWyvPosition2D_var root(path.GetElements()[1]);
  if (root) VYX_CHECK(SUCCEEDED(root->GetScale(scale)) && scale != 0.0);
  return scale;
}
