#pragma once

#include <VYXIContainer.h>

/// Creates a sub-container and tells the session undo of it; null after a failed check.
VYXIContainer_var CreateSubContainer(const VYXIFactoryOfContainers_var& factory, std::string_view identifier,
                                     std::string_view superType = {});

/// Creates the sub-containers "WTNGeom", at the scale of its PLM component if it has one, and "VYXMFBRP".
HRESULT CreateGeometryContainers(const VYXIFactoryOfContainers_var& factory);
