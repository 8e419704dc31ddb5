// The types of annotation. Texts have a content; the others are only known by their type.

#include <VYXIDrwText.h>
#include <VYXIView.h>

#include "annotations/TextKeys.h"
#include "views/Views.h"

namespace {

// Must stay above the tables: globals of one source file are initialised from top to bottom, and
// kStartUps reads these keys while it is built.
const TextKeys& keys = TextKeys::Get();

// Each type stands after its super type. DrwTextLink has none, so a link is no annotation, and the
// kind is an attribute of the view text alone.
const VYXStartUpRegistration kStartUps[] = {
    {{.catalog = kVYXDraftCatalog, .name = "DrwAnnotation"}},
    {{.catalog = kVYXDraftCatalog,
      .name = "DrwTextBase",
      .superType = "DrwAnnotation",
      .attributes = {{keys.x}, {keys.y}, {keys.string}, {keys.links}}}},
    {{.catalog = kVYXDraftCatalog, .name = "DrwText", .superType = "DrwTextBase"}},
    {{.catalog = kVYXDraftCatalog, .name = "AnnCalloutText", .superType = "DrwTextBase"}},
    {{.catalog = kVYXDraftCatalog, .name = "AnnViewText", .superType = "DrwTextBase", .attributes = {{keys.kind}}}},
    {{.catalog = kVYXDraftCatalog, .name = "DrwTextLink", .attributes = {{keys.parameter}, {keys.position}}}},
};

// Types that add no attributes to DrwAnnotation, which the table above has registered by then. The
// vector is filled once, during initialisation, and keeps the registrations for as long as the
// library is loaded.
const std::vector<VYXStartUpRegistration> kPlainStartUps = [] {
  std::vector<VYXStartUpRegistration> startUps;
  for (const char* name : {"AnnCallout",        "AnnDimension",    "AnnIndicatorEdge", "DftArrow",      "DftBalloon",
                           "DftCoordDimension", "DftDatumFeature", "DftDatumTarget",   "DftGDT",        "DftRough",
                           "DrwAnnBroken",      "DrwAnnSymbol",    "DrwAxisLine",      "DrwCenterLine", "DrwDimSystem",
                           "DrwDimension",      "DrwLeader",       "DrwTable",         "DrwThread",     "DrwWelding"}) {
    startUps.emplace_back(VYXStartUpDefinition{kVYXDraftCatalog, name, "DrwAnnotation"});
  }
  return startUps;
}();

}  // namespace

// Has no methods of its own: it lets features of the type, and of those derived from it, answer
// the interface.
class DrwAnnotation final : public VYXIAnnAnnotation {
  VYX_CLASS(DrwAnnotation, VYXIAnnAnnotation)
};

VYX_CODE_EXTENSION(DrwAnnotation, "DrwAnnotation");
VYX_BIND_BOA(VYXIAnnAnnotation, DrwAnnotation);

// Bound to AnnCallout alone; AnnCalloutText derives from DrwTextBase and is a text, not a callout.
class DrwCallout final : public VYXIDrwCallout {
  VYX_CLASS(DrwCallout, VYXIDrwCallout)
};

VYX_CODE_EXTENSION(DrwCallout, "AnnCallout");
VYX_BIND_BOA(VYXIDrwCallout, DrwCallout);
