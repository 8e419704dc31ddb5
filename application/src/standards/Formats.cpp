// The paper format feature, and the published faces of a format and of a drawing's formats.

#include <VYXDrwStdSheetFormat.h>
#include <VYXIDftDrawingFormats.h>
#include <VYXIDrwFormatManager.h>
#include <VYXIKzoPrivateDrwFormat.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXXebSUHandler.h>

namespace application {

using Keys = VYXKeySetDraftCatalog;

const VYXStartUpRegistration formatStartUp({
    .catalog = kVYXDraftCatalog,
    .name = "DrwFormat",
    .attributes = {{Keys::GetKeyDrwFormatFormatName()},
                   {Keys::GetKeyDrwFormatFormatWidth()},
                   {Keys::GetKeyDrwFormatFormatHeight()},
                   {Keys::GetKeyDrwFormatOrientationsType(), int{VYXLandscapeByDefault}},
                   {Keys::GetKeyDrwFormatRoll(), 0},
                   {Keys::GetKeyDrwFormatSameAsPrinter(), 0},
                   {Keys::GetKeyDrwFormatFitToViews(), 0},
                   {Keys::GetKeyDrwFormatOrientation(), int{VYXSheetLandscape}},
                   {Keys::GetKeyDrwFormatShowFormat(), 1},
                   {Keys::GetKeyDrwFormatStandard()}},
});

class Format final : public VYXIWyvFormat {
  VYX_CLASS(Format, VYXIWyvFormat)
 public:
  HRESULT GetFormatName(VYXUnicodeString& name) override { return Stored()->GetFormatName(name); }
  HRESULT GetFormatWidth(double& width) override { return Stored()->GetFormatWidth(width); }
  HRESULT GetFormatHeight(double& height) override { return Stored()->GetFormatHeight(height); }
  HRESULT GetOrientationsType(int& type) override { return Stored()->GetOrientationsType(type); }

 private:
  VYXIKzoPrivateDrwFormat_var Stored() { return this; }
};

VYX_CODE_EXTENSION(Format, "DrwFormat");

class DrawingFormats final : public VYXIWyvFormatsManager {
  VYX_CLASS(DrawingFormats, VYXIWyvFormatsManager)
 public:
  HRESULT GetFormats(VYXListValVYXISpecObject_var& formats) override {
    formats = VYXISpecObject_var(this)->GetSpecObjects(Keys::GetKeyDrwDrawingFormatList());
    return S_OK;
  }
  HRESULT CreateCustomFormat(const VYXUnicodeString& name, VYXIDftCustomFormat** format, IUnknown* model) override {
    return VYXIDrwFormatManager_var(this)->CreateCustomFormat(name, format, model);
  }
};

VYX_CODE_EXTENSION(DrawingFormats, "DrwDrawing", "Layout2DL");

VYX_BIND_BOA(VYXIDftFormat, Format);
VYX_BIND_BOA(VYXIWyvFormat, Format);
VYX_BIND_BOA(VYXIDftDrawingFormats, DrawingFormats);
VYX_BIND_BOA(VYXIWyvFormatsManager, DrawingFormats);

}  // namespace application
