/*
 * Registers the feature types of drawings, layouts and sheets, with their attributes, in the
 * start-up catalogs. The concrete types add no attributes of their own: DrwDrawing and Layout2DL
 * take theirs from DrwRootBase, Sheet and Sheet2DL from DrwSheetBase. An attribute added to a base
 * therefore reaches both of its types. PrivateSheet stands apart, in a second catalog and without
 * a super type.
 */
#include "sheets/Catalog.h"

#include <VYXXebSUHandler.h>

namespace application {

using enum VYXAttrKind;

// The keys come from functions, not from global constants, because other source files use them too
// and the order in which globals of different files are initialised is not fixed. The PrintArea
// extension of a sheet stores four numbers in this list.
VYXAttrKey SheetKeys::PrintArea() { return VYXISpecAttrKey::Intern("PrintArea", List, Double); }
VYXAttrKey SheetKeys::PrintAreaActive() { return VYXISpecAttrKey::Intern("PrintAreaActive", Boolean); }

namespace {

using Keys = VYXKeySetDraftCatalog;

// The two bases hold what a drawing and a 2D layout have in common; nothing is of those types itself.
const VYXStartUpRegistration kStartUps[] = {
    {{.catalog = kVYXDraftCatalog,
      .name = "DrwRootBase",
      .attributes = {{Keys::GetKeyDrwDrawingSheetList()},
                     {Keys::GetKeyDrwDrawingCurrent_Sheet()},
                     {Keys::GetKeyDrwDrawingPrivateSheetList()},
                     {Keys::GetKeyDrwDrawingFormatList()},
                     {Keys::GetKeyDrwDrawingComment()},
                     {Keys::GetKeyDrwDrawingResponsible()}}}},
    {{.catalog = kVYXDraftCatalog, .name = "DrwDrawing", .superType = "DrwRootBase"}},
    {{.catalog = kVYXDraftCatalog, .name = "Layout2DL", .superType = "DrwRootBase"}},
    {{.catalog = kVYXDraftCatalog,
      .name = "DrwSheetBase",
      .attributes = {{Keys::GetKeySheetViewList()},
                     {Keys::GetKeySheetViewMU()},
                     {Keys::GetKeySheetCurrent_View()},
                     {Keys::GetKeySheetScale()},
                     {Keys::GetKeySheetAlias()},
                     {Keys::GetKeySheetFormatSheet()},
                     {Keys::GetKeySheetComment()},
                     {Keys::GetKeySheetDetail()},
                     {Keys::GetKeySheetProjectionMethod()},
                     {SheetKeys::PrintArea()},
                     {SheetKeys::PrintAreaActive()}}}},
    {{.catalog = kVYXDraftCatalog, .name = "Sheet", .superType = "DrwSheetBase"}},
    {{.catalog = kVYXDraftCatalog, .name = "Sheet2DL", .superType = "DrwSheetBase"}},
    {{.catalog = "DraftCatalogExtensions.feat",
      .name = "PrivateSheet",
      .attributes = {{VYXISpecAttrKey::Intern("PartnerId", String)}}}},
};

}  // namespace

}  // namespace application
