#pragma once

#include <VYXUnicodeString.h>

VYX_DECLARE_INTERFACE(VYXIDftAlternativeStream, "45BBD1FD-4B7F-4788-942B-07850381E893");

/// What another library implements on the PLM component of a drawing that also exists in other formats.
class VYXIDftAlternativeStream : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftAlternativeStream)
 public:
  /// Called with "CGM", then with "SVG", when the component is switched into authoring mode.
  virtual void HandleAlternativeStream(const VYXUnicodeString& format) = 0;
};
