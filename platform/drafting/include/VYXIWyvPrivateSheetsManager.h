#pragma once

#include <VYXUnicodeString.h>

/// The partner whose one hidden sheet holds the copies of other documents' details. It is also that sheet's alias.
inline constexpr const char* kVYXPrivateSheetPartner = "private_Sheet";

VYX_DECLARE_INTERFACE(VYXIWyvPrivateSheetsManager);

/// Keeps the hidden sheets of a drawing. Each belongs to a partner: an application, known by its name.
class VYXIWyvPrivateSheetsManager : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIWyvPrivateSheetsManager)
 public:
  /// A new hidden sheet, or null. The sheet of kVYXPrivateSheetPartner is a detail sheet, and is created only once.
  virtual VYXBaseUnknown_var CreatePrivateSheet(const VYXUnicodeString& partner, bool detail) = 0;
  /// Fills the list, which must be empty.
  virtual HRESULT GetPrivateSheets(const VYXUnicodeString& partner, VYXListValVYXBaseUnknown_var& sheets) = 0;
  /// S_FALSE for a sheet that is not one of that partner's.
  virtual HRESULT RemovePrivateSheet(const VYXUnicodeString& partner, VYXBaseUnknown_var sheet) = 0;
};
