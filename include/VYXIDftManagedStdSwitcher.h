#pragma once

#include <VYXDictionary.h>

VYX_DECLARE_INTERFACE(VYXIDftManagedStdSwitcher, "177D3455-9EEC-4B1D-92E3-327E61DBA3A8");

/// Marks the containers that take part when the standard of their document changes.
class VYXIDftManagedStdSwitcher : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftManagedStdSwitcher)
};

template <class C>
struct TIE_VYXIDftManagedStdSwitcher final : VYXTie<VYXIDftManagedStdSwitcher, C> {};
