#pragma once

#include <VYXDictionary.h>
#include <VYXDrwStdSheetFormat.h>
#include <VYXIDftFormat.h>

VYX_DECLARE_INTERFACE(VYXIDftSheetFormat);

/// The paper of a sheet: its own copy of a format. Without one, all but the two that set it answer E_FAIL.
class VYXIDftSheetFormat : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftSheetFormat)
 public:
  /// Hands out the copy, with a reference for the caller.
  virtual HRESULT GetFormat(const IID& iid, void** format) = 0;
  /// Takes a new copy. The sheet stays shown or hidden, and keeps its orientation if the format allows it.
  virtual HRESULT SetFormat(VYXIDftFormat* format) = 0;
  /// E_INVALIDARG when the drawing has no format of that name.
  virtual HRESULT SetFormatByName(const VYXUnicodeString& name) = 0;
  /// A VYXSheetOrientation.
  virtual HRESULT GetOrientation(int& orientation) = 0;
  virtual HRESULT SetOrientation(int orientation) = 0;
  virtual HRESULT GetShow(bool& show) = 0;
  virtual HRESULT SetShow(bool show) = 0;
  /// In millimetres, as the sheet lies.
  virtual HRESULT GetSize(double& width, double& height) = 0;
};

VYX_DECLARE_INTERFACE(VYXIDftSheetFormatObserver);

class VYXIDftSheetFormatObserver : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftSheetFormatObserver)
 public:
  virtual void OnShowChanged(VYXBaseUnknown* sheet) = 0;
  virtual void OnFormatReplaced(VYXBaseUnknown* sheet) = 0;
  virtual void OnOrientationChanged(VYXBaseUnknown* sheet) = 0;
};

VYX_DECLARE_INTERFACE(VYXIDftSheetFormatObservable);

class VYXIDftSheetFormatObservable : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftSheetFormatObservable)
 public:
  virtual HRESULT AddObserver(VYXBaseUnknown* observer) = 0;
  virtual HRESULT RemoveObserver(VYXBaseUnknown* observer) = 0;
};

template <class C>
struct TIE_VYXIDftSheetFormatObservable final : VYXTie<VYXIDftSheetFormatObservable, C> {
  HRESULT AddObserver(VYXBaseUnknown* observer) override { return this->Tied().AddObserver(observer); }
  HRESULT RemoveObserver(VYXBaseUnknown* observer) override { return this->Tied().RemoveObserver(observer); }
};
