#pragma once

#include <VYXList.h>

VYX_DECLARE_INTERFACE(VYXIProviders);

/// The session's providers of one service or another. The component "VYXRepModelProviders" answers it.
class VYXIProviders : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIProviders)
 public:
  /// A second provider of the same type for the same interface is not added.
  virtual void AddProvider(const IID& iid, const VYXBaseUnknown_var& provider) = 0;
  virtual VYXListValVYXBaseUnknown_var ListProviders(const IID& iid) const = 0;
};

VYX_DECLARE_INTERFACE(VYXIParmProvider);

/// Tells the knowledge services which parameters an application's object has.
class VYXIParmProvider : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIParmProvider)
 public:
  /// None for an object of another application.
  virtual VYXListValVYXBaseUnknown_var ListParameters(IUnknown* object) const = 0;
};
