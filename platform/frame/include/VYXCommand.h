#pragma once

#include <VYXEvents.h>
#include <VYXUnicodeString.h>

enum class VYXCommandMode { Exclusive = 0, Shared = 1 };
enum class VYXStatusChangeRC { Completed = 0, Aborted = 1 };

VYX_DECLARE_HANDLE(VYXCommand);

/// An interactive command. It is created with `new`, and from then on the command framework owns it.
class VYX_EXPORT VYXCommand : public VYXEventSubscriber {
  VYX_CLASS(VYXCommand, VYXEventSubscriber)
 public:
  explicit VYXCommand(VYXUnicodeString name, VYXCommandMode mode = VYXCommandMode::Exclusive);

  /// The commands that the framework owns, oldest first.
  static const VYXList<VYXCommand_var>& GetCommands();
  /// One turn of the main loop: activates the new commands, then destroys those that have asked for it.
  static void RunPending();

  const VYXUnicodeString& GetName() const { return name_; }
  VYXCommandMode GetMode() const { return mode_; }

  virtual VYXStatusChangeRC Activate(VYXCommand* from, VYXNotification* notification);
  void RequestDelayedDestruction() { doomed_ = true; }

 private:
  VYXUnicodeString name_;
  VYXCommandMode mode_;
  bool activated_ = false;
  bool doomed_ = false;
};
