#pragma once

#include <VYXISpecObject.h>

VYX_DECLARE_INTERFACE(VYXIXebExtendable);

/// Adds data to a feature that its type does not foresee. Every feature answers it.
///
/// A feature extension is a component made from a start-up, and is known by that start-up's full identifier:
/// "`name`@`catalog`".
class VYXIXebExtendable : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIXebExtendable)
 public:
  /// S_FALSE when the feature has that extension already, E_FAIL when there is no such start-up.
  virtual HRESULT AddExtension(const VYXUnicodeString& identifier) = 0;
  /// Hands out the extension's interface with a reference for the caller; E_FAIL when the feature has none.
  virtual HRESULT GetExtension(const VYXUnicodeString& identifier, const IID& iid, void** extension) const = 0;
  /// Those that answer the interface, oldest first.
  virtual VYXListValVYXBaseUnknown_var ListExtensions(const IID& iid) const = 0;
};
