#pragma once

#include <VYXIPLMComponent.h>

/// The operations of VYXDftPLMFilterServices, keeping nothing in the session beyond the call.
class VYX_TAVREL_EXPORT VYXDftPLMFilterToolbox {
 public:
  static HRESULT FindOrOpenFilteredRoot(const VYXIPLMComponent_var& filter, VYXIPLMComponent_var& product);
  static HRESULT GetStoredFilterList(const VYXIPLMComponent_var& product, VYXListValVYXBaseUnknown_var& filters);
  static HRESULT StorePLMFilterOnProduct(const VYXIPLMComponent_var& filter, VYXIPLMComponent_var& product);
};
