/*
 * Builds providers for a standard held by a container or read from a named file; the file kind is
 * handed out only once initialized, otherwise the result is null.
 */
#include <VYXDftStdProviderFactory.h>

#include "VYXDftXMLStdProvider.h"
#include "VYXJovStdProviderFactory.h"

VYXIDftStdProvider_var VYXDftStdProviderFactory::CreateEmbededStdProvider(VYXBaseUnknown* container) {
  return VYXJovStdProviderFactory::CreateFromContainer(container);
}

VYXIDftStdProvider_var VYXDftStdProviderFactory::CreateXMLStdProvider(const VYXUnicodeString& name) {
  const auto provider = VYXMake<VYXDftXMLStdProvider>();
  return SUCCEEDED(provider->Initialize(name)) ? provider : nullptr;
}
