/*
 * Registers the feature types of views, make-ups, names and dress-ups in the drafting catalog. The
 * kinds of view inherit the attributes of DrwViewBase, which itself derives from the sketch type;
 * Section2DL goes through View2DL and so has observedView besides its profile attributes.
 * Extensions are attached and features instantiated by these type names, so a name changed here
 * has to change there too. A few attributes come with a value, such as true for the frame
 * visibility of a make-up.
 */
#include <VYXISketch.h>
#include <VYXXebSUHandler.h>

#include "views/ViewKeys.h"

namespace {

using enum VYXAttrKind;
using Catalog = VYXKeySetDraftCatalog;

// Declared before kStartUps because the table reads it while being built, and variables of one
// source file are initialised in the order of their declaration. Get() makes sure that the keys
// exist by then.
const ViewKeys& keys = ViewKeys::Get();

// "DrwViewBase" is what every kind of view has in common; nothing is of that type itself.
const VYXStartUpRegistration kStartUps[] = {
    {{.catalog = kVYXDraftCatalog,
      .name = "DrwViewBase",
      .superType = kVYXSketchStartUp,
      .attributes = {{Catalog::GetKeyViewType()},
                     {keys.viewName},
                     {keys.name},
                     {keys.dressUp},
                     {keys.pictures},
                     {keys.callouts},
                     {keys.extensions},
                     {keys.reframeArea},
                     {keys.version},
                     {keys.clipping},
                     {VYXISpecAttrKey::Intern("GVS_ts", Integer), 0},
                     {VYXISpecAttrKey::Intern("GVSOverload", Link)}}}},
    {{.catalog = kVYXDraftCatalog, .name = "View", .superType = "DrwViewBase"}},
    {{.catalog = kVYXDraftCatalog, .name = "View2DL", .superType = "DrwViewBase", .attributes = {{keys.observedView}}}},
    {{.catalog = kVYXDraftCatalog,
      .name = "Section2DL",
      .superType = "View2DL",
      .attributes = {{keys.profileView}, {keys.profilePoints}}}},
    {{.catalog = kVYXDraftCatalog, .name = "SectionSubView2DL", .superType = "DrwViewBase"}},
    {{.catalog = kVYXDraftCatalog,
      .name = "DrwDetail",
      .superType = "DrwViewBase",
      .instantiatedLists = {VYXISketch::kModifiableElements}}},

    {{.catalog = kVYXDraftCatalog,
      .name = "ViewMakeUp",
      .attributes = {{Catalog::GetKeyViewMakeUpView()},
                     {Catalog::GetKeyViewMakeUpX()},
                     {Catalog::GetKeyViewMakeUpY()},
                     {Catalog::GetKeyViewMakeUpScale()},
                     {Catalog::GetKeyViewMakeUpAngle()},
                     {keys.relation},
                     {keys.frameVisible, true}}}},

    {{.catalog = kVYXDraftCatalog,
      .name = "ViewName",
      .attributes = {{VYXISpecAttrKey::Intern("Prefix", Component)},
                     {VYXISpecAttrKey::Intern("Ident", Component)},
                     {VYXISpecAttrKey::Intern("Suffix", Component)},
                     {keys.formula},
                     {Catalog::GetKeyViewNamePrefixRef()},
                     {Catalog::GetKeyViewNamestandardVersion()},
                     {Catalog::GetKeyViewNameNLSTranslation(), true}}}},

    {{.catalog = kVYXDraftCatalog, .name = "DrwDressUp"}},
};

}  // namespace
