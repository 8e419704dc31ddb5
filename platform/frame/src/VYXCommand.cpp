/*
 * Keeps two pieces of process-wide state: the list of commands and the innermost application
 * frame. A command joins the list as it is constructed, and RunPending later activates it once or
 * drops it when it is doomed. Frames nest through outer_, so they must end in the reverse order of
 * their construction.
 */
#include <VYXApplicationFrame.h>

namespace {

VYXList<VYXCommand_var>& Commands() {
  // Never destroyed: a command's class may belong to a library that is unloaded before the platform.
  static auto& commands = *new VYXList<VYXCommand_var>;
  return commands;
}

VYXApplicationFrame* frame = nullptr;

}  // namespace

VYX_IMPLEMENTATION(VYXCommand);

VYXCommand::VYXCommand(VYXUnicodeString name, VYXCommandMode mode) : name_(std::move(name)), mode_(mode) {
  Commands().Append(VYXCommand_var::Adopt(this));
}

const VYXList<VYXCommand_var>& VYXCommand::GetCommands() { return Commands(); }

void VYXCommand::RunPending() {
  // Runs over a copy, because Activate may construct commands and the loop removes some; a command
  // added meanwhile waits for the next run.
  const VYXList<VYXCommand_var> commands = Commands();
  for (const VYXCommand_var& command : commands) {
    // The flag is set before the call, so a nested RunPending does not activate the command again.
    if (!command->doomed_ && !std::exchange(command->activated_, true)) command->Activate(nullptr, nullptr);
    if (command->doomed_) Commands().RemoveValue(command);
  }
}

VYXStatusChangeRC VYXCommand::Activate(VYXCommand*, VYXNotification*) { return VYXStatusChangeRC::Completed; }

VYXApplicationFrame::VYXApplicationFrame(VYXDlgWindow* mainWindow)
    : mainWindow_(mainWindow), outer_(std::exchange(frame, this)) {}

VYXApplicationFrame::~VYXApplicationFrame() { frame = outer_; }

VYXApplicationFrame* VYXApplicationFrame::GetFrame() { return frame; }

void VYXDlgNotify::DisplayBlocked(const VYXUnicodeString& text, const VYXUnicodeString& title) {
  parent_.shownPanels.Append({GetName(), style_, text, title});
}
