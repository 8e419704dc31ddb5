#pragma once

#include <VYXIAlias.h>

/// Base of a sheet's alias extension. The alias is the value of the sheet's alias parameter, or the feature's name
/// while that is blank.
class VYX_TAVREL_EXPORT VYXSheetAliasAdapter : public VYXEXebAlias {
 public:
  void SetAlias(const VYXUnicodeString& alias) override;
  VYXUnicodeString GetAlias() override;

 protected:
  VYXSheetAliasAdapter() = default;

  /// Called once the parameter holds the new alias.
  virtual HRESULT OnAliasSet(VYXUnicodeString alias) = 0;
};
