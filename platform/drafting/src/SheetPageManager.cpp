#include <VYXIDrawing.h>
#include <VYXISheetPageManager.h>

namespace {

class SheetPageManager final : public VYXISheetPageManager {
  VYX_CLASS(SheetPageManager, VYXISheetPageManager)
 public:
  HRESULT AddPage(const VYXISheet_var& sheet) override { return sheet ? Publish(kPageAdded, sheet) : E_INVALIDARG; }
  HRESULT RenamePage(const VYXISheet_var& sheet, const VYXUnicodeString& title) override {
    return sheet ? Publish(kPageRenamed, sheet, title) : E_INVALIDARG;
  }
  HRESULT ActivatePage(const VYXISheet_var& sheet) override {
    return sheet ? Publish(kPageActivated, sheet) : E_INVALIDARG;
  }
  HRESULT UpdatePages(const VYXIDrawing_var& drawing) override {
    return drawing == this ? Publish(kPagesChanged) : E_INVALIDARG;
  }

 private:
  HRESULT Publish(const char* event, const VYXISheet_var& sheet = nullptr, const VYXUnicodeString& title = {}) {
    VYXSheetPageNotification notification;
    notification.sheet = sheet;
    notification.title = title;
    VYXDispatchEvent(this, event, &notification);
    return S_OK;
  }
};

VYX_CODE_EXTENSION(SheetPageManager, "DrwDrawing", "Layout2DL");

}  // namespace

VYX_BIND_BOA(VYXISheetPageManager, SheetPageManager);
