#pragma once

#include <VYXIWyvPrivateSheetsManager.h>

/// Creates, finds and removes the hidden sheets of a drawing or a layout.
///
/// The sheet of kVYXPrivateSheetPartner is known by its alias. Any other must carry the feature extension that names
/// its partner: one that does not makes every listing fail.
class VYX_TAVREL_EXPORT VYXEWyvPrivateSheetsManager : public VYXIWyvPrivateSheetsManager {
  VYX_CLASS(VYXEWyvPrivateSheetsManager, VYXIWyvPrivateSheetsManager)
 public:
  /// A new manager that extends nothing yet, with a reference for the caller.
  static VYXBaseUnknown* CreateItself() { return new VYXEWyvPrivateSheetsManager; }

  VYXBaseUnknown_var CreatePrivateSheet(const VYXUnicodeString& partner, bool detail) override;
  HRESULT GetPrivateSheets(const VYXUnicodeString& partner, VYXListValVYXBaseUnknown_var& sheets) override;
  HRESULT RemovePrivateSheet(const VYXUnicodeString& partner, VYXBaseUnknown_var sheet) override;
};
