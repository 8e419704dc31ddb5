#pragma once

#include <VYXISpecObject.h>

VYX_DECLARE_INTERFACE(VYXIDescendants);

/// Lists the components of a feature, depth first; those that an instance only reads through are not its own. Every
/// feature answers it. Each listing appends the features that answer the interface.
class VYXIDescendants : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDescendants)
 public:
  virtual void GetDirectChildren(const IID& iid, VYXListValVYXISpecObject_var& children) const = 0;
  /// At every depth, without the feature itself.
  virtual void GetAllChildren(const IID& iid, VYXListValVYXISpecObject_var& children) const = 0;
  /// The same, starting with the feature itself.
  virtual void GetSelfAndAllChildren(const IID& iid, VYXListValVYXISpecObject_var& children) const = 0;
};
