#pragma once

#include <VYXDictionary.h>

VYX_DECLARE_INTERFACE(VYXInit);

/// Starts a container up. Opening a document calls it on each applicative container that answers it; whoever creates
/// a container calls it then. Every document answers it too.
class VYXInit : public VYXBaseUnknown {
  VYX_INTERFACE(VYXInit)
 public:
  /// `DestroyExistingData` is 1 for a container that has just been created, and 0 for one that was read.
  virtual void Init(unsigned char DestroyExistingData) = 0;
  /// The root container of the document as that interface, or null.
  virtual VYXBaseUnknown_var GetRootContainer(const IID& iid) = 0;
};

template <class C>
struct TIE_VYXInit final : VYXTie<VYXInit, C> {
  void Init(unsigned char DestroyExistingData) override { this->Tied().Init(DestroyExistingData); }
  VYXBaseUnknown_var GetRootContainer(const IID& iid) override { return this->Tied().GetRootContainer(iid); }
};
