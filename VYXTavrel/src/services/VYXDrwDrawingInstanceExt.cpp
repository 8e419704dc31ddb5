#include "KnowledgeInstance.h"

/// A drawing in the knowledge language. It has no attributes of its own.
class VYXDrwDrawingInstanceExt final : public DrwPackageInstance {
  VYX_CLASS(VYXDrwDrawingInstanceExt, VYXDrwInstanceAdapt)
 public:
  VYXUnicodeString GetTypeName() override { return "DrwDrawing"; }
};

VYX_DATA_EXTENSION(VYXDrwDrawingInstanceExt, "DrwDrawing", "Layout2DL");
VYX_BIND_TIE(VYXIInstance, VYXDrwDrawingInstanceExt);
VYX_BIND_TIE(VYXIInstanceAttributes, VYXDrwDrawingInstanceExt);
