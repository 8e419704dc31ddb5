#pragma once

#include <VYXEvents.h>
#include <VYXISheet.h>

VYX_DECLARE_INTERFACE(VYXISheetPageManager);

/// Keeps the row of pages that an editor shows, one for each visible sheet, in step with a drawing. Every drawing
/// answers it. Each operation is published as an event of the drawing, with a VYXSheetPageNotification.
class VYXISheetPageManager : public VYXBaseUnknown {
  VYX_INTERFACE(VYXISheetPageManager)
 public:
  static constexpr const char* kPageAdded = "SheetPageAdded";
  static constexpr const char* kPageRenamed = "SheetPageRenamed";
  static constexpr const char* kPageActivated = "SheetPageActivated";
  /// The pages are to be rebuilt from the drawing's sheet list.
  static constexpr const char* kPagesChanged = "SheetPagesChanged";

  virtual HRESULT AddPage(const VYXISheet_var& sheet) = 0;
  virtual HRESULT RenamePage(const VYXISheet_var& sheet, const VYXUnicodeString& title) = 0;
  virtual HRESULT ActivatePage(const VYXISheet_var& sheet) = 0;
  virtual HRESULT UpdatePages(const VYXIDrawing_var& drawing) = 0;
};

struct VYXSheetPageNotification final : VYXNotification {
  VYXISheet_var sheet;     ///< Null when all the pages are concerned.
  VYXUnicodeString title;  ///< Of a renamed page.
};
