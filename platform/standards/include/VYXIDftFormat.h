#pragma once

#include <VYXUnicodeString.h>

enum class VyxPaperSize { Letter, Legal, A0, A1, A2, A3, A4, A, B, C, D, E, F, User };

VYX_DECLARE_INTERFACE(VYXIDftFormat);

/// A paper format. Sizes are in millimetres, as they are stored: ask the sheet for the size that it shows.
class VYXIDftFormat : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftFormat)
 public:
  virtual HRESULT GetFormatName(VYXUnicodeString& name) = 0;
  virtual HRESULT GetFormatWidth(double& width) = 0;
  virtual HRESULT GetFormatHeight(double& height) = 0;
  /// One of VYXFormatOrientations.
  virtual HRESULT GetOrientationsType(int& type) = 0;
};

VYX_DECLARE_INTERFACE(VYXIWyvFormat);

/// The same format, as the sibling drafting framework asks for it.
class VYXIWyvFormat : public VYXIDftFormat {
  VYX_DERIVED_INTERFACE(VYXIWyvFormat, VYXIDftFormat)
};
