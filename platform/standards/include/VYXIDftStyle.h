#pragma once

#include <VYXIUnknownList.h>
#include <VYXUnicodeString.h>

VYX_DECLARE_INTERFACE(VYXIDftStyle);

/// A named set of values that a standard offers for one type of element. Its parameters read like the standard's.
class VYXIDftStyle : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftStyle)
 public:
  /// Hands out a text on the C heap, which the caller frees.
  virtual HRESULT GetName(wchar_t** name) const = 0;
  virtual HRESULT GetString(const VYXUnicodeString& name, int index, VYXUnicodeString& value) const = 0;
  virtual HRESULT GetReal(const VYXUnicodeString& name, int index, double& value) const = 0;
};

VYX_DECLARE_INTERFACE(VYXIDftStyleManager);

/// The styles of a standard; the standard feature answers it.
class VYXIDftStyleManager : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftStyleManager)
 public:
  /// Hands out the styles of a type, such as "Sheet", in the order of the standard.
  virtual HRESULT GetStyles(const wchar_t* type, VYXIUnknownList** styles) = 0;
  /// Makes the styles those of the standard that the feature now names.
  virtual HRESULT Refresh() = 0;
};

/// Whether a style is to replace the values that a user has set on the element.
enum class DftStyleApplyMode { All = 0, KeepOverloads = 1 };
enum class DftStyleApplyContext { Creation = 0, Edition = 1 };

VYX_DECLARE_INTERFACE(VYXIDftElementWithStyle);

class VYXIDftElementWithStyle : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftElementWithStyle)
 public:
  virtual HRESULT SetStyle(const VYXIDftStyle* style, DftStyleApplyMode mode, DftStyleApplyContext context) = 0;
  /// The types of style that the element takes. The array and its texts lie on the C heap, and the caller frees them.
  virtual HRESULT GetCompliantStyleTypes(wchar_t*** types, int* count) = 0;
};

/// Finds styles in the standard of an element. The style of an empty name is the first of its type; the fallback names
/// the one to take when the standard lacks the first choice.
class VYX_EXPORT VYXDftStyleToolbox {
 public:
  /// E_FAIL, with a null result, when there is no such style.
  static HRESULT GetStyle(IUnknown* element, const VYXUnicodeString& type, VYXIDftStyle** style,
                          const VYXUnicodeString& name = {}, const VYXUnicodeString& fallback = {});
  /// E_INVALIDARG when the element takes no style of that type.
  static HRESULT ApplyStyle(IUnknown* element, const VYXUnicodeString& type, const VYXUnicodeString& name,
                            DftStyleApplyMode mode, DftStyleApplyContext context,
                            const VYXUnicodeString& fallback = {});
};
