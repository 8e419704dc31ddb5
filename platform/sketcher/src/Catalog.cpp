/*
 * Registers the sketcher's start-ups in their catalog during static initialisation, and holds the
 * one set of attribute keys that the sketcher's other sources share.
 */
#include <VYXXebSUHandler.h>

#include "Sketcher.h"

namespace platform::sketcher {

// Built on the first call, so the file-scope references in the various sources can be bound in
// whatever order their statics are initialised.
const Keys& Keys::Get() {
  static const Keys keys;
  return keys;
}

namespace {

const Keys& keys = Keys::Get();

const VYXStartUpRegistration kStartUps[] = {
    {{kVYXSketcherCatalog,
      kVYXSketchStartUp,
      nullptr,
      {{keys.elements}, {keys.modifiableElements}, {keys.oleSites}, {keys.axis}, {keys.plane}},
      {VYXISketch::kModifiableElements}}},
    {{kVYXSketcherCatalog, kSubSketchType, kVYXSketchStartUp}},
    {{kVYXSketcherCatalog, "SketchElement"}},
    {{kVYXSketcherCatalog, kGeometryType, "SketchElement", {{keys.points}}}},
    {{kVYXSketcherCatalog, kPointType, kGeometryType}},
    {{kVYXSketcherCatalog, kLineType, kGeometryType}},
    {{kVYXSketcherCatalog, kCircleType, kGeometryType, {{keys.radius}}}},
    {{kVYXSketcherCatalog, kAxisType, "SketchElement", {{keys.origin}, {keys.hDirection}, {keys.vDirection}}}},
    {{kVYXSketcherCatalog, kConstraintType, nullptr, {{keys.constraintType}, {keys.constrained}}}},
};

}  // namespace
}  // namespace platform::sketcher
