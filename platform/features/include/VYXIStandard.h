#pragma once

#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(VYXIStandard);

/// Every feature answers it.
class VYXIStandard : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIStandard)
 public:
  /// False for a local reference: a feature that stands in its document for one of another document.
  virtual bool IsStandard() const = 0;
};

/// Gives a feature the status of a local reference. Its instances and its copies do not inherit it.
VYX_EXPORT HRESULT VYXXebForceLocalRefStatus(const IUnknown* feature);
