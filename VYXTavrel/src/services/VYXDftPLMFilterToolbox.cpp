/*
 * Hands each filter request to a VYXDftPLMFilterServices object made for that one call, so nothing
 * is kept here between calls. The HRESULT comes back unchanged, and products and filters travel
 * through the reference arguments.
 */
#include <VYXDftPLMFilterToolbox.h>
#include <VYXWyvPLMComponentsToolbox.h>

HRESULT VYXDftPLMFilterToolbox::FindOrOpenFilteredRoot(const VYXIPLMComponent_var& filter,
                                                       VYXIPLMComponent_var& product) {
  return VYXDftPLMFilterServices().FindOrOpenFilteredRoot(filter, product);
}

HRESULT VYXDftPLMFilterToolbox::GetStoredFilterList(const VYXIPLMComponent_var& product,
                                                    VYXListValVYXBaseUnknown_var& filters) {
  return VYXDftPLMFilterServices().GetStoredFilterList(product, filters);
}

HRESULT VYXDftPLMFilterToolbox::StorePLMFilterOnProduct(const VYXIPLMComponent_var& filter,
                                                        VYXIPLMComponent_var& product) {
  return VYXDftPLMFilterServices().StorePLMFilterOnProduct(filter, product);
}
