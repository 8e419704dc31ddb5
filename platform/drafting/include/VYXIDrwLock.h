#pragma once

#include <VYXDictionary.h>
#include <VYXUnicodeString.h>

VYX_DECLARE_INTERFACE(VYXIDrwLock);

/// A locked view is not updated, removed, pasted into or exploded into. A view has one lock, whatever the name.
class VYXIDrwLock : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDrwLock)
 public:
  virtual HRESULT SetLock(bool locked, const VYXUnicodeString& name) = 0;
  virtual HRESULT IsLocked(bool& locked, const VYXUnicodeString& name) = 0;
};

template <class C>
struct TIE_VYXIDrwLock final : VYXTie<VYXIDrwLock, C> {
  HRESULT SetLock(bool locked, const VYXUnicodeString& name) override { return this->Tied().SetLock(locked, name); }
  HRESULT IsLocked(bool& locked, const VYXUnicodeString& name) override { return this->Tied().IsLocked(locked, name); }
};
