#pragma once

#include <VYXIDftStdPropsManager.h>

/// Provides a set that another document holds. A document that holds a set of that type and name keeps its own.
class VYX_TAVREL_EXPORT VYXDftEmbededStdPropsProvider : public VYXDftStdPropsProvider {
 public:
  /// Works once.
  HRESULT InitializeStdPropsProvider(VYXIDftStdProperties* set);

  HRESULT GetStdPropsCharacteristics(DftStdPropsDescr& description) const override;
  HRESULT WriteStandardManager(VYXBaseUnknown* document) const override;

 private:
  VYXIDftStdProperties_var set_;
};
