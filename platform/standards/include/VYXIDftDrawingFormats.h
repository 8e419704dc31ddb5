#pragma once

#include <VYXIDftCustomFormat.h>
#include <VYXIDftFormat.h>
#include <VYXISpecObject.h>

VYX_DECLARE_INTERFACE(VYXIDftDrawingFormats);

/// The paper formats that a drawing offers its sheets.
class VYXIDftDrawingFormats : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftDrawingFormats)
 public:
  /// Replaces the list by the formats, oldest first.
  virtual HRESULT GetFormats(VYXListValVYXISpecObject_var& formats) = 0;
  /// Adds a format with the size of the model, or else of the default format. S_FALSE, with that format, when the
  /// drawing has one of that name; E_INVALIDARG for a predefined name.
  virtual HRESULT CreateCustomFormat(const VYXUnicodeString& name, VYXIDftCustomFormat** format,
                                     IUnknown* model = nullptr) = 0;
};

VYX_DECLARE_INTERFACE(VYXIWyvFormatsManager);

/// The same formats, as the sibling drafting framework asks for them.
class VYXIWyvFormatsManager : public VYXIDftDrawingFormats {
  VYX_DERIVED_INTERFACE(VYXIWyvFormatsManager, VYXIDftDrawingFormats)
};
