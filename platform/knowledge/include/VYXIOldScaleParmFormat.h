#pragma once

#include <VYXIHuxParm.h>

VYX_DECLARE_INTERFACE(VYXIOldScaleParmFormat);

/// A display format of scales that can also show them as older releases did.
class VYXIOldScaleParmFormat : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIOldScaleParmFormat)
 public:
  virtual VYXUnicodeString ShowPreR2011(const VYXIHuxParm_var& parameter) = 0;
};

template <class C>
struct TIE_VYXIOldScaleParmFormat final : VYXTie<VYXIOldScaleParmFormat, C> {
  VYXUnicodeString ShowPreR2011(const VYXIHuxParm_var& parameter) override {
    return this->Tied().ShowPreR2011(parameter);
  }
};
