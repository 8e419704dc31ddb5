#pragma once

#include <VYXISpecObject.h>

VYX_DECLARE_INTERFACE(VYXIJovSheetsContainer);

/// Creates the sheets of a drawing. A new sheet comes last, with its main and background views and its format; it does
/// not become current.
class VYXIJovSheetsContainer : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIJovSheetsContainer)
 public:
  virtual HRESULT CreateSheet(VYXBaseUnknown_var& sheet) = 0;
  virtual HRESULT CreateDetailSheet(VYXBaseUnknown_var& sheet) = 0;
  /// Replaces the list by the visible sheets.
  virtual HRESULT GetSheets(VYXListValVYXISpecObject_var& sheets) = 0;
};
