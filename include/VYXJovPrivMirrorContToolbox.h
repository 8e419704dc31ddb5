#pragma once

#include <VYXHandle.h>

/// Cleans up the mirror containers that an object's container uses. A clean-up answers S_FALSE when it removed nothing.
class VYX_TAVREL_EXPORT VYXJovPrivMirrorContToolbox {
 public:
  /// Deletes the copied details that have no ditto left.
  static HRESULT CleanOrphanLocalRefs(const VYXBaseUnknown_var& object);
  /// Removes the mirror containers that hold no detail.
  static HRESULT CleanMirrorConts(const VYXBaseUnknown_var& object);

  /// While a PLM representation is checked, a mirror container may fall back on the 2D-layout container. Any value but
  /// 0 switches the mode on.
  static void SetCheckRepMode(unsigned char on);
  /// S_OK or S_FALSE. The mode starts off.
  static HRESULT IsCheckRepModeOn();
};
