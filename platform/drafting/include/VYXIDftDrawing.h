#pragma once

#include <VYXIDftSheet.h>

VYX_DECLARE_INTERFACE(VYXIDftDrawing);

/// The published face of a drawing.
class VYXIDftDrawing : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftDrawing)
 public:
  /// Hands out the current sheet with a reference for the caller; E_FAIL when there is none.
  virtual HRESULT GetActiveSheet(VYXIDftSheet** sheet) = 0;
};
