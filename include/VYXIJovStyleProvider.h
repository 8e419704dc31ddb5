#pragma once

#include <VYXDictionary.h>
#include <VYXDrwStdSheetStyle.h>

VYX_DECLARE_INTERFACE(VYXIJovStyleProvider, "DA1D50F4-5DAA-4665-A29B-0FACE213B8D0");

/// The provider of a standard file answers it.
class VYXIJovStyleProvider : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIJovStyleProvider)
 public:
  /// Replaces the list by the sheet styles of the standard.
  virtual HRESULT GetAvailableStyles(VYXListValVYXDrwStdSheetStyle& styles) = 0;
};

template <class C>
struct TIE_VYXIJovStyleProvider final : VYXTie<VYXIJovStyleProvider, C> {
  HRESULT GetAvailableStyles(VYXListValVYXDrwStdSheetStyle& styles) override {
    return this->Tied().GetAvailableStyles(styles);
  }
};
