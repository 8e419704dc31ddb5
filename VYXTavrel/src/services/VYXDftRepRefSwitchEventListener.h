#pragma once

#include <VYXBaseUnknown_WR.h>
#include <VYXEvents.h>

/// Asks a drawing's PLM component for its alternative streams when it is switched into authoring mode.
class VYXDftRepRefSwitchEventListener final : public VYXBaseUnknown {
 public:
  /// Makes sure that the process has its one listener, which lives until the library is unloaded, and that it
  /// listens to the session that runs now.
  static void CreateListener();

  ~VYXDftRepRefSwitchEventListener() override;

 private:
  static void OnAfterSwitch(VYXNotification* notification, VYXCallback callback);

  /// Subscribes to the running session, unless it does already. A session that ended took the subscription along.
  void ListenToRunningSession();

  VYXBaseUnknown_WR session_;  ///< The session subscribed to.
  VYXCallback subscription_ = 0;
};
