#pragma once

#include <VYXIDftElementWithStandard.h>
#include <VYXIDrwStandard.h>
#include <VYXIHuxRelation.h>
#include <VYXJovViewToolbox.h>

/// The formula of most names: prefix, ident, suffix.
inline constexpr const char* kPlainNameFormula = "a1+a2+a3";

/// The message catalog of a naming version.
constexpr const char* ViewNameCatalog(int version) {
  return version == VYXJovViewToolbox::kOldNaming ? "VYXViewOld" : "VYXView";
}

constexpr bool IsNamingVersion(int version) {
  return version == VYXJovViewToolbox::kOldNaming || version == VYXJovViewToolbox::kStandardNaming;
}

/// Null when the element has no standard.
inline VYXIDrwStandard_var DrawingStandardOf(VYXIDftElementWithStandard& element) {
  VYXIDftStandard_var standard;
  element.GetElementStandard(standard.Out());
  return standard;
}

/// The texts of a view's name.
struct ViewNameValues {
  VYXUnicodeString prefix, ident, suffix, formula;

  HRESULT ReadFrom(VYXBaseUnknown* owner) {
    VYXUnicodeString displayed;
    return VYXJovViewToolbox::GetViewNameValues(owner, prefix, ident, suffix, formula, displayed);
  }
  HRESULT WriteTo(VYXBaseUnknown* owner) const {
    return VYXJovViewToolbox::SetViewName(owner, prefix, ident, suffix, formula);
  }
};
