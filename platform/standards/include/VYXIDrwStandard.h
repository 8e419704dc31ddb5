#pragma once

#include <VYXIDftStandard.h>

VYX_DECLARE_INTERFACE(VYXIDrwStandard);

/// The standard feature of a drafting container, with what an import writes to it.
class VYXIDrwStandard : public VYXIWyvStandard {
  VYX_DERIVED_INTERFACE(VYXIDrwStandard, VYXIWyvStandard)
 public:
  /// The integer attribute "Version"; 0 until a standard is imported.
  virtual int GetVersion() const = 0;
  /// A null text stands for the empty one.
  virtual HRESULT SetName(const wchar_t* name) = 0;
  virtual HRESULT SetParentName(const wchar_t* name) = 0;
  /// Loads the parameters that the document embeds under the feature's name; E_FAIL when it has none.
  virtual HRESULT Update() = 0;
};
