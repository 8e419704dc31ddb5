#pragma once

#include <VYXDictionary.h>
#include <VYXUnicodeString.h>

VYX_DECLARE_INTERFACE(VYXIAlias);

/// The name under which an object is shown. Every feature answers it.
class VYXIAlias : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIAlias)
 public:
  virtual void SetAlias(const VYXUnicodeString& alias) = 0;
  virtual VYXUnicodeString GetAlias() = 0;
};

template <class C>
struct TIE_VYXIAlias final : VYXTie<VYXIAlias, C> {
  void SetAlias(const VYXUnicodeString& alias) override { this->Tied().SetAlias(alias); }
  VYXUnicodeString GetAlias() override { return this->Tied().GetAlias(); }
};

/// The alias of a feature, unless its type binds another: its name.
class VYX_EXPORT VYXEXebAlias : public VYXIAlias {
  VYX_CLASS(VYXEXebAlias, VYXIAlias)
 public:
  void SetAlias(const VYXUnicodeString& alias) override;
  VYXUnicodeString GetAlias() override;
};

/// What traces call an object, which may be null: its alias, or else its type.
VYX_EXPORT VYXUnicodeString __VYXJovAliasName(const IUnknown* object);
