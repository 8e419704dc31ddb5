#include "KnowledgeInstance.h"

/// A section of a 2D layout presents itself as a view, but has none of a view's own attributes.
class VYX2DLSectionInstanceExt final : public DrwPackageInstance {
  VYX_CLASS(VYX2DLSectionInstanceExt, VYXDrwInstanceAdapt)
 public:
  VYXUnicodeString GetTypeName() override { return "DrwView"; }
  HRESULT SetValue(const VYXUnicodeString& name, const VYXIValue_var& value) override {
    VYX_REQUIRE_HANDLE(value);
    return BaseClass::SetValue(name, value);
  }
};

VYX_DATA_EXTENSION(VYX2DLSectionInstanceExt, "Section2DL");
VYX_BIND_TIE(VYXIInstance, VYX2DLSectionInstanceExt);
VYX_BIND_TIE(VYXIInstanceAttributes, VYX2DLSectionInstanceExt);
