#pragma once

#include <VYXHandle.h>

/// A sheet has a PLM context when its representation is instantiated exactly once in the session.
class VYX_TAVREL_EXPORT VYXJovPLMSheetToolbox {
 public:
  /// The object under which it is instantiated; fails a check when there is no such context.
  static HRESULT GetPLMSheet(const VYXBaseUnknown_var& sheet, VYXBaseUnknown_var& plmSheet);
  /// Whether the object is a sheet that has such a context, and that is of the type "DFTSheet".
  static HRESULT IsPLMSheetContext(const VYXBaseUnknown_var& sheet, bool& isPLMSheet);
};
