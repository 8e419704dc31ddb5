/*
 * Makes a drawing document without using the session it is given, has the drawing container
 * created, prints its kind and those of the containers inside it, and closes the document.
 */
#include <VYXDocumentServices.h>
#include <VYXIDrwCreateDraftingStructure.h>

#include "Tour.h"

void ShowContainers(VYXDraftingSession&) {
  const VYXDocument_var document = VYXDocumentServices::New("VYXDrawing");
  const VYXIDrwCreateDraftingStructure_var structure(document->GetCompoundContainer());
  VYXIContainer_var container;
  structure->GetOrCreateDrawingContainer(container.Out());

  std::cout << container->IsA() << '\n';
  for (const VYXBaseUnknown_var& subContainer : container->GetMembers(IID_VYXIContainer)) {
    std::cout << "  " << subContainer->IsA() << '\n';
  }
  VYXDocumentServices::Close(document);
}
