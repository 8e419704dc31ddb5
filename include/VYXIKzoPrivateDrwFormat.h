#pragma once

#include <VYXUnicodeString.h>

VYX_DECLARE_INTERFACE(VYXIKzoPrivateDrwFormat, "7A656C0E-A499-4C10-994C-A49B35133F9C");

/// The attributes of a paper format, as they are stored. A setter checks nothing and tells nobody.
///
/// Under a standard whose version is below 60, the width and the height are those that the sheet shows. From 60 on the
/// width is the long side, and the orientation says how the paper lies.
class VYXIKzoPrivateDrwFormat : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIKzoPrivateDrwFormat)
 public:
  virtual HRESULT GetFormatName(VYXUnicodeString& name) = 0;
  virtual HRESULT SetFormatName(const VYXUnicodeString& name) = 0;
  /// Sizes are in millimetres.
  virtual HRESULT GetFormatWidth(double& width) = 0;
  virtual HRESULT SetFormatWidth(double width) = 0;
  virtual HRESULT GetFormatHeight(double& height) = 0;
  virtual HRESULT SetFormatHeight(double height) = 0;
  /// One of VYXFormatOrientations.
  virtual HRESULT GetOrientationsType(int& type) = 0;
  virtual HRESULT SetOrientationsType(int type) = 0;
  virtual HRESULT GetRoll(int& roll) = 0;
  virtual HRESULT SetRoll(int roll) = 0;
  virtual HRESULT GetSameAsPrinter(int& same) = 0;
  virtual HRESULT SetSameAsPrinter(int same) = 0;
  virtual HRESULT GetFitToViews(int& fit) = 0;
  virtual HRESULT SetFitToViews(int fit) = 0;
  /// 0 is portrait, anything else landscape.
  virtual HRESULT GetOrientation(int& orientation) = 0;
  virtual HRESULT SetOrientation(int orientation) = 0;
  virtual HRESULT GetShowFormat(int& show) = 0;
  virtual HRESULT SetShowFormat(int show) = 0;
  /// The family of the format: "ISO", "JIS" or "ANSI" for a predefined one.
  virtual HRESULT GetStandard(VYXUnicodeString& family) = 0;
  virtual HRESULT SetStandard(VYXUnicodeString family) = 0;

  /// From the older convention to the newer, and back. S_FALSE when nothing had to change; a failure changes nothing.
  virtual HRESULT ConvertToPostR14Convention() = 0;
  virtual HRESULT ConvertToPreR14Convention() = 0;
  /// Makes a clipboard copy remember the version of the standard of the format that it was made from. Works once.
  virtual HRESULT CacheOriginStandardLevel(IUnknown* origin) = 0;
  /// Converts a format that was pasted from this one to the convention of its own drawing.
  virtual HRESULT ConvertForTarget(IUnknown* target) = 0;
};
