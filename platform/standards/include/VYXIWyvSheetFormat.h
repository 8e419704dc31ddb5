#pragma once

#include <VYXIDftDrawingFormats.h>
#include <VYXIDftSheetFormat.h>

VYX_DECLARE_INTERFACE(VYXIWyvSheetFormat);

/// The paper of a sheet, for the sibling drafting framework.
class VYXIWyvSheetFormat : public VYXIDftSheetFormat {
  VYX_DERIVED_INTERFACE(VYXIWyvSheetFormat, VYXIDftSheetFormat)
 public:
  /// That of the sheet's drawing.
  virtual VYXIWyvFormatsManager_var GetFormatsManager() = 0;
};

template <class C>
struct TIE_VYXIWyvSheetFormat final : VYXTie<VYXIWyvSheetFormat, C> {
  HRESULT GetFormat(const IID& iid, void** format) override { return this->Tied().GetFormat(iid, format); }
  HRESULT SetFormat(VYXIDftFormat* format) override { return this->Tied().SetFormat(format); }
  HRESULT SetFormatByName(const VYXUnicodeString& name) override { return this->Tied().SetFormatByName(name); }
  HRESULT GetOrientation(int& orientation) override { return this->Tied().GetOrientation(orientation); }
  HRESULT SetOrientation(int orientation) override { return this->Tied().SetOrientation(orientation); }
  HRESULT GetShow(bool& show) override { return this->Tied().GetShow(show); }
  HRESULT SetShow(bool show) override { return this->Tied().SetShow(show); }
  HRESULT GetSize(double& width, double& height) override { return this->Tied().GetSize(width, height); }
  VYXIWyvFormatsManager_var GetFormatsManager() override { return this->Tied().GetFormatsManager(); }
};
