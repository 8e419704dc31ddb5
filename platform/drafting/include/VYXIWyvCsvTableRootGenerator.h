#pragma once

#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(VYXIWyvCsvTableRootGenerator);

/// A drawing answers it for a table that has to continue on another sheet.
class VYXIWyvCsvTableRootGenerator : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIWyvCsvTableRootGenerator)
 public:
  /// Creates a sheet like the view's, makes it current, and gives the view on it that corresponds to that one.
  virtual HRESULT GenerateCsvTableRoot(const VYXBaseUnknown_var& view, VYXBaseUnknown_var& root) = 0;
};
