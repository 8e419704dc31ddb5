#pragma once

#include <VYXIJovStyleProvider.h>

#include "VYXDftStandardProvider.h"

/// Provides the standard of a file.
class VYXDftXMLStdProvider final : public VYXDftStandardProvider {
  VYX_CLASS(VYXDftXMLStdProvider, VYXDftStandardProvider)
 public:
  /// E_FAIL, with nothing logged, for a name that is not listed.
  HRESULT Initialize(const VYXUnicodeString& name);

  HRESULT GetDescription(DftStdDescription& description) override;
  HRESULT GetAvailableStyles(VYXListValVYXDrwStdSheetStyle& styles);

 private:
  HRESULT StoreInManager(VYXIStandardManager* target) override;

  DftStdDescription description_;
  bool initialized_ = false;
};
