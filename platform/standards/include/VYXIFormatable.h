#pragma once

#include <VYXISpecObject.h>

VYX_DECLARE_INTERFACE(VYXIFormatable);

/// A paper format as plain properties. A failure shows only in the log: a getter then gives zero or an empty value.
///
/// A format of the drawing's standard silently refuses every change but SetOrientation, SetShowFormat and
/// SetStandardFromName, unless the environment variable "ZRN14_FORMATABLE_FULL" is set.
class VYXIFormatable : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIFormatable)
 public:
  virtual VYXUnicodeString GetName() = 0;
  virtual int GetFitToViews() = 0;
  virtual int GetSameAsPrinter() = 0;
  virtual int GetOrientation() = 0;
  virtual int GetRoll() = 0;
  virtual int GetShowFormat() = 0;
  virtual double GetHeight() = 0;
  virtual double GetWidth() = 0;
  virtual VYXISpecObject_var GetHeightParameter() = 0;
  virtual VYXISpecObject_var GetWidthParameter() = 0;
  virtual VYXUnicodeString GetStandard() = 0;

  virtual void SetName(const VYXUnicodeString& name) = 0;
  virtual void SetFitToViews(int fit) = 0;
  virtual void SetSameAsPrinter(int same) = 0;
  virtual void SetOrientation(int orientation) = 0;
  virtual void SetRoll(int roll) = 0;
  virtual void SetShowFormat(int show) = 0;
  virtual void SetHeight(double height) = 0;
  /// The text begins with the number of millimetres; any other changes nothing.
  virtual void SetHeightFromText(VYXUnicodeString text) = 0;
  virtual void SetWidth(double width) = 0;
  virtual void SetWidthFromText(VYXUnicodeString text) = 0;
  /// Whatever the family, a format whose name has a JIS twin takes that name.
  virtual void SetStandard(const VYXUnicodeString& family) = 0;
  /// Gives a format of a predefined name that name's family.
  virtual void SetStandardFromName() = 0;
  /// Copies the height, the width and the family.
  virtual void DuplicateFrom(VYXBaseUnknown_var source) = 0;
};
