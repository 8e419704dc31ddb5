#include <VYXIDftDrawingContainer.h>
#include <VYXIDftDrawingContainerPrecond.h>
#include <VYXIDrawing.h>

#include "Documents.h"

/// Finds the drawing root of a drafting container, and remembers it.
class VYXExtIDftDrawingContainer final : public VYXIDftDrawingContainer {
  VYX_CLASS(VYXExtIDftDrawingContainer, VYXIDftDrawingContainer)
 public:
  VYXBaseUnknown_var GetDrawing() override;

 private:
  VYXBaseUnknown_WR drawing_;
};

VYX_DATA_EXTENSION(VYXExtIDftDrawingContainer, "VYXDrwCont", "VYX2DLCont");
VYX_BIND_BOA(VYXIDftDrawingContainer, VYXExtIDftDrawingContainer);

VYXBaseUnknown_var VYXExtIDftDrawingContainer::GetDrawing() {
  const VYXBaseUnknown_var cached = drawing_.GetComponent();
  if (cached && VYX_CHECK_THAT(!cached->IsNull(), "Internal error")) return cached;

  const VYXIContainer_var container(this);
  VYX_REQUIRE_HANDLE(container, nullptr);
  const VYXListValVYXBaseUnknown_var drawings = container->GetMembers(IID_VYXIDrawing);
  VYX_CHECK_MSG(drawings.Size() <= 1, "Internal error");
  if (drawings.IsEmpty()) return nullptr;
  drawing_.Reset(drawings[1]);
  return drawings[1];
}

int VYXIDftDrawingContainerPrecond(IUnknown* object) { return VYXIsOfType(RequireDocumentOf(object), "VYXDrawing"); }
