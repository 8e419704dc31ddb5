#pragma once

#include <VYXIDftStdProvider.h>

/// Makes the providers that a document's global standard manager imports from. Null on failure.
class VYX_TAVREL_EXPORT VYXDftStdProviderFactory {
 public:
  /// For the standard of a drafting container, which its document must embed.
  static VYXIDftStdProvider_var CreateEmbededStdProvider(VYXBaseUnknown* container);
  /// For a standard file. A name that is not listed logs nothing.
  static VYXIDftStdProvider_var CreateXMLStdProvider(const VYXUnicodeString& name);
};
