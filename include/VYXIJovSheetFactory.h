#pragma once

#include <VYXISheet.h>

VYX_DECLARE_INTERFACE(VYXIJovSheetFactory, "EF913E5B-32A6-43C0-A036-08B134EB6D1C");

/// Makes the sheets of a drawing. Implement it by deriving from VYXJovSheetFactoryAdapter; to get a sheet, call
/// VYXIJovSheetsContainer instead.
class VYXIJovSheetFactory : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIJovSheetFactory)
 public:
  /// Each gives an initialised sheet that is in no drawing yet.
  virtual HRESULT CreateSheet(VYXISheet_var& sheet) = 0;
  virtual HRESULT CreateDetailSheet(VYXISheet_var& sheet) = 0;
  /// Makes a created sheet the last of the visible ones.
  virtual HRESULT AppendSheet(const VYXISheet_var& sheet) = 0;
  /// Makes a created sheet the last of the hidden ones.
  virtual HRESULT AppendPrivateSheet(const VYXISheet_var& sheet) = 0;
};
