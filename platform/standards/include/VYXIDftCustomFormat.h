#pragma once

#include <VYXDictionary.h>
#include <VYXUnicodeString.h>

VYX_DECLARE_INTERFACE(VYXIDftCustomFormat);

/// Changes a paper format. A change to a sheet's own copy also goes to the drawing's format of the same name.
class VYXIDftCustomFormat : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftCustomFormat)
 public:
  /// E_FAIL for a predefined name, or one of the standard's formats.
  virtual HRESULT SetCustomFormatName(const VYXUnicodeString& name) = 0;
  /// Both are positive and, under a standard of the newer kind, the width is the long side. S_FALSE when no format of
  /// the drawing had to follow.
  virtual HRESULT SetCustomFormatSize(double width, double height) = 0;
  /// Neither checks its value.
  virtual HRESULT SetCustomFormatWidth(double width) = 0;
  virtual HRESULT SetCustomFormatHeight(double height) = 0;
};

VYX_DECLARE_INTERFACE(VYXIWyvCustomFormat);

/// The first two of these, for the sibling drafting framework.
class VYXIWyvCustomFormat : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIWyvCustomFormat)
 public:
  virtual HRESULT SetCustomFormatName(const VYXUnicodeString& name) = 0;
  virtual HRESULT SetCustomFormatSize(double width, double height) = 0;
};

template <class C>
struct TIE_VYXIWyvCustomFormat final : VYXTie<VYXIWyvCustomFormat, C> {
  HRESULT SetCustomFormatName(const VYXUnicodeString& name) override { return this->Tied().SetCustomFormatName(name); }
  HRESULT SetCustomFormatSize(double width, double height) override {
    return this->Tied().SetCustomFormatSize(width, height);
  }
};

VYX_DECLARE_INTERFACE(VYXIDftCustomFormatObserver);

class VYXIDftCustomFormatObserver : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftCustomFormatObserver)
 public:
  virtual void OnNameChanged(VYXBaseUnknown* format) = 0;
  virtual void OnSizeChanged(VYXBaseUnknown* format) = 0;
};

VYX_DECLARE_INTERFACE(VYXIDftCustomFormatObservable);

class VYXIDftCustomFormatObservable : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftCustomFormatObservable)
 public:
  virtual HRESULT AddObserver(IUnknown* observer) = 0;
  virtual HRESULT RemoveObserver(IUnknown* observer) = 0;
};

template <class C>
struct TIE_VYXIDftCustomFormatObservable final : VYXTie<VYXIDftCustomFormatObservable, C> {
  HRESULT AddObserver(IUnknown* observer) override { return this->Tied().AddObserver(observer); }
  HRESULT RemoveObserver(IUnknown* observer) override { return this->Tied().RemoveObserver(observer); }
};
