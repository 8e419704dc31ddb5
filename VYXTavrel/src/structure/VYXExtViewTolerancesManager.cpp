#include <VYXISpecObject.h>
#include <VYXWyvTolerances.h>

/// The tolerances of a view are those of its container.
class VYXExtViewTolerancesManager final : public VYXWyvTolerancesManagerBaseAdapter {
  VYX_CLASS(VYXExtViewTolerancesManager, VYXWyvTolerancesManagerBaseAdapter)
 public:
  double GetModelToleranceFactor() override;
};

VYX_DATA_EXTENSION(VYXExtViewTolerancesManager, "View", "View2DL", "DrwDetail", "SectionSubView2DL", "Section2DL",
                   "DftSubSketch");
VYX_BIND_BOA(VYXIWyvTolerancesManager, VYXExtViewTolerancesManager);

double VYXExtViewTolerancesManager::GetModelToleranceFactor() {
  const VYXISpecObject_var view(this);
  VYX_REQUIRE_HANDLE(view, 1.0);
  const VYXIWyvTolerancesManager_var container(view->GetFeatContainer());
  VYX_REQUIRE_HANDLE(container, 1.0);
  return container->GetScale();
}
