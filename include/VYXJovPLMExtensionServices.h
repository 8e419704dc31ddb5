#pragma once

#include <VYXIPLMComponent.h>

/// The drafting extension of a drafting representation. It is handed out with a reference for the caller.
class VYX_TAVREL_EXPORT VYXJovPLMExtensionServices {
 public:
  /// S_OK when it was created, S_FALSE when it existed.
  static HRESULT CreateExtension(VYXIPsiRepresentationReference* representation, VYXBaseUnknown** extension);
  /// S_FALSE and null when there is none; E_INVALIDARG for what is no drafting representation.
  static HRESULT GetExtension(VYXIPsiRepresentationReference* representation, VYXBaseUnknown** extension);
};
