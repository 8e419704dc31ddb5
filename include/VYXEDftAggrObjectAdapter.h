#pragma once

#include <VYXBaseUnknown_WR.h>
#include <VYXIDftAggregatedObject.h>

/// Base of the data extension that makes a feature a member of a family. It leaves its owner's list when it is deleted,
/// and returns to it when the deletion is undone.
class VYX_TAVREL_EXPORT VYXEDftAggrObjectAdapter : public VYXBaseUnknown {
 public:
  /// The owner is not kept alive.
  virtual HRESULT AddToOwner(VYXBaseUnknown_var owner);

 protected:
  /// Identifies the family's owner interface.
  virtual const IID& GetOwnerIID() = 0;

 private:
  HRESULT ChangeComponentState(ComponentState from, ComponentState to,
                               const VYXSysChangeComponentStateContext* context) override;
  HRESULT Remove();

  VYXBaseUnknown_WR owner_;
};
