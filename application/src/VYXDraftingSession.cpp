/*
 * Starts and ends a session and makes new documents ready to hold a drawing. The constructor names
 * the folders for messages and standards before it creates the session, and the destructor deletes
 * that session.
 */
#include <VYXDftStandardServices.h>
#include <VYXDocumentServices.h>
#include <VYXDraftingSession.h>
#include <VYXIDrwCreateDraftingStructure.h>
#include <VYXMsgCatalog.h>
#include <VYXPLMStore.h>
#include <VYXSession.h>
#include <VYXSystem.h>

namespace {

/// Its address tells where this library was loaded from.
const char kDataFromLibrary[] = VYX_DATA_FROM_LIBRARY;

}  // namespace

VYXDraftingSession::VYXDraftingSession() {
  VYXMsgCatalog::SetFolder(GetDataFolder() + "/messages");
  VYX_CHECK_OK(VYXStdServices::SetFolders({GetDataFolder() + "/standards"}));
  VYXSession::Create();
  VYXPLMStore::DeclareExtensionType("VYXDftGenDraftingExt", "VYXDftGenDrafting");
}

VYXDraftingSession::~VYXDraftingSession() { VYXSession::Delete(); }

std::string VYXDraftingSession::GetDataFolder() {
  // The array serves twice: its address finds the library's folder, and its text is the path from
  // there. A library in "/a/lib" and a text "../data" would give "/a/lib/../data".
  return VYXGetLibraryFolder(kDataFromLibrary) + "/" + kDataFromLibrary;
}

VYXIContainer_var VYXDraftingSession::NewDrawingContainer(std::string_view documentType) {
  const VYXDocument_var document = VYXDocumentServices::New(documentType);
  VYX_REQUIRE_HANDLE(document, nullptr);
  const VYXIDrwCreateDraftingStructure_var structure(document->GetCompoundContainer());
  VYXIContainer_var container;
  VYX_REQUIRE_OK(structure->GetOrCreateDrawingContainer(container.Out()), nullptr);
  return container;
}
