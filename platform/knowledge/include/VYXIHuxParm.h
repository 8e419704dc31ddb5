#pragma once

#include <VYXDictionary.h>
#include <VYXISpecAttrKey.h>

VYX_DECLARE_INTERFACE(VYXIValue);

/// A value of the knowledge language. Asked as another kind, a number converts and a text gives zero.
class VYXIValue : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIValue)
 public:
  enum class Kind { Boolean, Integer, Real, String, Enumeration, List };

  virtual Kind GetKind() const = 0;
  virtual bool AsBoolean() const = 0;
  virtual int AsInteger() const = 0;
  /// A length is in millimetres, an angle in radians.
  virtual double AsReal() const = 0;
  virtual VYXUnicodeString AsString() const = 0;
};

VYX_DECLARE_HANDLE(VYXIParmFormat);
VYX_DECLARE_INTERFACE(VYXIHuxParm);

/// A named value. Those that a container's factory makes are features; a parameter is its own live value.
class VYXIHuxParm : public VYXIValue {
  VYX_DERIVED_INTERFACE(VYXIHuxParm, VYXIValue)
 public:
  virtual VYXUnicodeString Name() const = 0;
  /// Null when the parameter has no value.
  virtual VYXIValue_var Value() const = 0;

  /// Each answers E_FAIL when the value does not suit the parameter's kind. A new value is told to the parameter's
  /// listeners before the call returns.
  virtual HRESULT Valuate(double value) = 0;
  virtual HRESULT Valuate(int value) = 0;
  /// A parameter that is no text reads it: "12.5", "0 mm", "90 deg".
  virtual HRESULT Valuate(const VYXUnicodeString& text) = 0;

  /// The value as users see it: through the display format, when there is one.
  virtual VYXUnicodeString Show() const = 0;
  /// The parameter keeps the format for this session; it is never saved.
  virtual void SetFormat(const VYXIParmFormat_var& format) = 0;
  virtual VYXIParmFormat_var GetFormat() const = 0;
};

VYX_DECLARE_INTERFACE(VYXIParmFormat);

class VYXIParmFormat : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIParmFormat)
 public:
  virtual VYXUnicodeString Show(const VYXIHuxParm_var& parameter) = 0;
};

template <class C>
struct TIE_VYXIParmFormat final : VYXTie<VYXIParmFormat, C> {
  VYXUnicodeString Show(const VYXIHuxParm_var& parameter) override { return this->Tied().Show(parameter); }
};

VYX_DECLARE_INTERFACE(VYXIParmListener);

/// A feature that holds a parameter, by a link or as its component, and answers this is told when the value changes.
/// It needs no subscription, so it works after an open; undo restores values without telling it.
class VYXIParmListener : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIParmListener)
 public:
  /// `key` is the listener's attribute that holds the parameter.
  virtual void OnParameterChanged(const VYXIHuxParm_var& parameter, VYXAttrKey key) = 0;
};
