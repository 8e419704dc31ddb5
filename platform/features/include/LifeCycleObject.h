#pragma once

#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(LifeCycleObject);

/// Deletes a feature or a container. Every feature and container answers it.
class LifeCycleObject : public VYXBaseUnknown {
  VYX_INTERFACE(LifeCycleObject)
 public:
  /// A feature goes through its father's rules, which may keep it. With it go its components, its instances in the
  /// same document and every link to it; its instances in other documents take over what they read through it.
  virtual void remove() = 0;
};
