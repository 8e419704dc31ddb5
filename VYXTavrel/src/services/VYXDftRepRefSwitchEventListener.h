#pragma once

#include <VYXEvents.h>

/// Asks a drawing's PLM component for its alternative streams when it is switched into authoring mode.
class VYXDftRepRefSwitchEventListener final : public VYXBaseUnknown {
 public:
  /// Makes sure that the process has its one listener, which lives until the library is unloaded. It listens to the
  /// session that runs when it is created.
  static void CreateListener();

  VYXDftRepRefSwitchEventListener();
  ~VYXDftRepRefSwitchEventListener() override;

 private:
  static void OnAfterSwitch(VYXNotification* notification, VYXCallback callback);

  VYXCallback subscription_ = 0;
};
