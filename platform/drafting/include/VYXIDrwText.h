#pragma once

#include <VYXISpecObject.h>
#include <VYXMathPoint2D.h>

VYX_DECLARE_INTERFACE(VYXIAnnAnnotation);

/// Marks an annotation.
class VYXIAnnAnnotation : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIAnnAnnotation)
};

VYX_DECLARE_INTERFACE(VYXIDrwText);

/// A text in a view: a string, with links to parameters between its characters.
class VYXIDrwText : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDrwText)
 public:
  virtual VYXMathPoint2D GetPosition() const = 0;
  virtual HRESULT SetPosition(const VYXMathPoint2D& position) = 0;
  /// Without the links.
  virtual VYXUnicodeString GetString() const = 0;
  virtual HRESULT SetString(const VYXUnicodeString& string) = 0;

  /// Shows the parameter before the character of that position, counted from 1, and before the links already there.
  /// E_INVALIDARG for what is no parameter, or a position beyond the one after the last character.
  virtual HRESULT InsertParameterLink(const VYXISpecObject_var& parameter, int position) = 0;
  /// The string with the present value of each linked parameter.
  virtual VYXUnicodeString GetDisplayedText() const = 0;
};

VYX_DECLARE_INTERFACE(VYXIAnnBaseFactory);

/// Every view and detail answers it.
class VYXIAnnBaseFactory : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIAnnBaseFactory)
 public:
  /// A new text in the view's dress-up, or among the elements of a view that has none; null on failure.
  virtual VYXIDrwText_var CreateText(double x, double y, const VYXUnicodeString& string) = 0;
};
