#pragma once

#include <VYXStandardData.h>

VYX_DECLARE_INTERFACE(VYXIDftStandard);

/// The drafting standard of a container. Its parameters come from the copy that the document embeds.
///
/// A parameter has a dotted name, such as "View.ScaleSeparator". The index counts the items of a list from 1; for a
/// single value, 0 and 1 are the same. A read that fails answers E_FAIL and leaves its result alone.
class VYXIDftStandard : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftStandard)
 public:
  /// Both hand out a text on the C heap, which the caller frees.
  virtual HRESULT GetName(wchar_t** name) const = 0;
  virtual HRESULT GetParentName(wchar_t** name) const = 0;

  virtual HRESULT GetValueInfo(const VYXUnicodeString& name, VYXStdValueType& type, int& count) const = 0;
  virtual HRESULT GetString(const VYXUnicodeString& name, int index, VYXUnicodeString& value) const = 0;
  virtual HRESULT GetInteger(const VYXUnicodeString& name, int index, int& value) const = 0;
  virtual HRESULT GetReal(const VYXUnicodeString& name, int index, double& value) const = 0;
};

VYX_DECLARE_INTERFACE(VYXIWyvStandard);

/// The same standard, as the sibling drafting framework asks for it.
class VYXIWyvStandard : public VYXIDftStandard {
  VYX_DERIVED_INTERFACE(VYXIWyvStandard, VYXIDftStandard)
};
