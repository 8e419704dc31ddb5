/*
 * Creates sub-containers through a factory and gives the geometry one its scale.
 * CreateGeometryContainers makes "WTNGeom", scales it, and goes on to "VYXMFBRP" only if both
 * steps succeeded; nothing here removes a container that was made before a failure.
 */
#include "SubContainers.h"

#include <VYXIHuxScalesServices.h>
#include <VYXIPLMComponent.h>
#include <VYXSessionUndo.h>

namespace {

HRESULT SetGeometryScale(const VYXIContainer_var& geometry) {
  const VYXIHuxScalesServices_var scales = VYXGlobalFunctions2::GetScalesServices();
  VYX_REQUIRE_HANDLE(scales);
  // Stays Normal for geometry without a PLM component. With one, a scale that cannot be read fails
  // the call instead of falling back to Normal.
  VYXHuxScale scale = VYXHuxScale::Normal;
  VYXIPLMComponent_var component;
  VYXPLMComponentInterfacesServices::GetPLMComponentOf(geometry, component);
  if (component) VYX_REQUIRE_OK(scales->GetScale(geometry, scale));
  VYXWTNScaleCategory category{};
  VYX_REQUIRE_OK(VYXWyvScaleServices::GetWTNScaleFromHUX(scale, category));

  const VYXGeoFactory_var factory(geometry);
  VYX_REQUIRE_HANDLE(factory);
  const VYXGeoFactoryProtected_var protectedFactory = VYXGeoFactoryProtected::GetFactoryProtectedInterface(factory);
  VYX_REQUIRE_POINTER(protectedFactory);
  protectedFactory->SetScaleCategory(category);
  return S_OK;
}

}  // namespace

VYXIContainer_var CreateSubContainer(const VYXIFactoryOfContainers_var& factory, std::string_view identifier,
                                     std::string_view superType) {
  const VYXIContainer_var container = factory->CreateContainer(identifier, superType);
  VYX_REQUIRE_HANDLE(container, nullptr);
  // A container made while the session undo is running is not announced to it.
  if (!VYXSessionUndoRunning()) VYXQemPerformAfterContainerCreation(container);
  return container;
}

HRESULT CreateGeometryContainers(const VYXIFactoryOfContainers_var& factory) {
  const VYXIContainer_var geometry = CreateSubContainer(factory, "WTNGeom");
  if (!geometry) return E_UNEXPECTED;
  VYX_PROPAGATE(SetGeometryScale(geometry));
  return CreateSubContainer(factory, "VYXMFBRP") ? S_OK : E_UNEXPECTED;
}
