#pragma once

#include <VYXUnicodeString.h>

/// A paper that printers offer. It stands upright: its height is its long side.
class VYX_EXPORT VYXPrintForm {
 public:
  /// The forms of the printing system: the usual sheets, unless a caller has put others in their place.
  static VYXList<VYXPrintForm>& GetStandardForms();

  /// Sizes are in millimetres.
  VYXPrintForm(VYXUnicodeString name, double width, double height, bool roll = false)
      : name_(std::move(name)), width_(width), height_(height), roll_(roll) {}

  const VYXUnicodeString& GetUnicodeName() const { return name_; }
  double GetWidth() const { return width_; }
  double GetHeight() const { return height_; }
  bool IsARoll() const { return roll_; }

 private:
  VYXUnicodeString name_;
  double width_;
  double height_;
  bool roll_;
};
