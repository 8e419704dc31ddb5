// How the session makes and finds drawings.

#include <VYXDftModelToolbox.h>
#include <VYXDocumentServices.h>
#include <VYXDraftingSession.h>
#include <VYXFactoryAdapterToolbox.h>
#include <VYXIJovSheetsContainer.h>
#include <VYXInit.h>
#include <VYXJovStandardSwitchToolbox.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXXebSUHandler.h>

namespace {

/// Gives a new drawing root its standard, its formats and its first sheet.
VYXIDrawing_var FinishRoot(const VYXISpecObject_var& root, const VYXIContainer_var& container,
                           const VYXUnicodeString& standard) {
  // The standard and the formats come before the first sheet, so that the sheet is created in a
  // finished root. Any failure here returns null and leaves the root to CreateRoot, which deletes
  // it.
  VYX_REQUIRE_OK(VYXFactoryAdapterToolbox::FinishDrawing(container, root, standard.Wide().c_str()), nullptr);
  const VYXIJovSheetsContainer_var sheets(root);
  VYX_REQUIRE_HANDLE(sheets, nullptr);
  VYXBaseUnknown_var sheet;
  VYX_REQUIRE_OK(sheets->CreateSheet(sheet), nullptr);
  const VYXIDrawing_var drawing(root);
  // The new sheet is made current at once, so that a drawing returned from here has a current
  // sheet for GetActiveSheet and others to find.
  drawing->SetCurrentSheet(sheet);
  return drawing;
}

VYXIDrawing_var CreateRoot(const char* type, const char* name, const VYXIContainer_var& container,
                           const VYXUnicodeString& standard) {
  // All the checks come before the root is instantiated, so a refusal leaves the container as it
  // was. The standard must be answered with exactly S_OK: S_FALSE, which SUCCEEDED would accept,
  // is a refusal too.
  VYX_REQUIRE_HANDLE(container, nullptr);
  VYX_REQUIRE(!VYXSpecGetFirstObject(container, IID_VYXIDrawing), nullptr);  // A container holds one drawing.
  // Finishing would make do with the printer's formats.
  if (VYXJovStandardSwitchToolbox::CheckStdCanBeImported(container, standard, DFTStdSwitch) != S_OK) return nullptr;

  VYXISpecObject_var root;
  VYX_REQUIRE_OK(VYXXebSUHandler(type, kVYXDraftCatalog).Instantiate(root, container, name), nullptr);
  const VYXIDrawing_var drawing = FinishRoot(root, container, standard);
  if (!drawing) VYXDftModelToolbox::DeleteSpec(root);  // No half-made drawing stays behind.
  return drawing;
}

/// Closes the container's new document when the drawing could not be made in it.
VYXIDrawing_var KeepOrClose(const VYXIContainer_var& container, VYXIDrawing_var drawing) {
  // Only documents opened by NewDrawing and NewLayout come through here. CreateDrawing and
  // CreateLayout work in the caller's container and leave its document open when they fail.
  if (container && !drawing) VYXDocumentServices::Close(VYXILinkableObject_var(container)->GetDocument());
  return drawing;
}

}  // namespace

VYXIDrawing_var VYXDraftingSession::CreateDrawing(const VYXIContainer_var& container,
                                                  const VYXUnicodeString& standard) {
  return CreateRoot("DrwDrawing", "Drawing", container, standard);
}

VYXIDrawing_var VYXDraftingSession::CreateLayout(const VYXIContainer_var& container, const VYXUnicodeString& standard) {
  return CreateRoot("Layout2DL", "Layout", container, standard);
}

VYXIDrawing_var VYXDraftingSession::NewDrawing(const VYXUnicodeString& standard) {
  const VYXIContainer_var container = NewDrawingContainer();
  // A null container needs no test of its own: CreateRoot turns it into a null drawing, and
  // KeepOrClose then has nothing to close.
  return KeepOrClose(container, CreateDrawing(container, standard));
}

VYXIDrawing_var VYXDraftingSession::NewLayout(const VYXUnicodeString& standard) {
  constexpr const char* kType = "VYX2DLCont";
  const VYXDocument_var part = VYXDocumentServices::New("VYXPart");
  VYXIContainer_var container;
  VYX_REQUIRE_OK(VYXCreateApplicativeContainer(container.Out(), part, kType, IID_VYXIContainer, "VYXFeatCont", kType),
                 nullptr);
  // The container is initialised before CreateLayout puts the first feature in it. For this type,
  // VYXInit is provided by LayoutContainerInit, which builds the drafting structure.
  VYXInit_var(container)->Init(1);
  return KeepOrClose(container, CreateLayout(container, standard));
}

VYXIDrawing_var VYXDraftingSession::GetDrawing(const VYXDocument_var& document) {
  if (!document) return nullptr;
  // Goes by content and not by container type, so it finds the layout in a part as well as the
  // drawing in a drawing document. The first container with a drawing decides, and null means that
  // none has one.
  for (const VYXIContainer_var& container : document->ListContainers()) {
    if (const VYXBaseUnknown_var drawing = VYXSpecGetFirstObject(container, IID_VYXIDrawing)) return drawing;
  }
  return nullptr;
}
