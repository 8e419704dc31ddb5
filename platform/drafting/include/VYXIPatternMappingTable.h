#pragma once

#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(VYXIPatternMappingTable);

/// The table that maps a drawing's patterns and fonts.
class VYXIPatternMappingTable : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIPatternMappingTable)
 public:
  /// S_OK, with the number of its entries, while the table is in use: then the drawing keeps it.
  virtual HRESULT IsInUse(int& entries) = 0;
};
