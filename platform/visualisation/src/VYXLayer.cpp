/*
 * Keeps one current layer in a file-level static that both accessors share.
 */
#include <VYXLayer.h>

static std::optional<VYXLayer> currentLayer;

const VYXLayer* VYXLayer::GetCurrentLayer() { return currentLayer ? &*currentLayer : nullptr; }

void VYXLayer::SetCurrentLayer(std::optional<VYXLayer> layer) { currentLayer = layer; }
