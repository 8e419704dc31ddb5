/*
 * Makes a new provider on each call, fills it from a container or from a source manager with a
 * description, and hands it out only if the filling succeeded, so that no caller receives a
 * half-filled one.
 */
#pragma once

#include "VYXDftContStdProvider.h"

/// Makes the providers of standards that a document embeds. Null on failure.
class VYXJovStdProviderFactory {
 public:
  static VYXIJovStdProvider_var CreateFromContainer(VYXBaseUnknown* container) {
    const auto provider = VYXMake<VYXDftContStdProvider>();
    return SUCCEEDED(provider->InitFromContainer(container)) ? provider : nullptr;
  }

  static VYXIJovStdProvider_var CreateFromDescription(VYXIStandardManager* source, DftStdDescription description) {
    VYX_REQUIRE_POINTER(source, nullptr);
    const auto provider = VYXMake<VYXDftContStdProvider>();
    return SUCCEEDED(provider->InitFromDescription(source, std::move(description))) ? provider : nullptr;
  }
};
