#include <VYXApplicationFrame.h>
#include <VYXDrwError.h>
#include <VYXMsgCatalog.h>

VYX_IMPLEMENTATION(VYXDrwError);

namespace {

/// Follows an error panel, so that the command which met the error gives way.
class DftDummyCmd final : public VYXCommand {
 public:
  DftDummyCmd() : VYXCommand("DftDummyCmd", VYXCommandMode::Exclusive) {}

  VYXStatusChangeRC Activate(VYXCommand*, VYXNotification*) override {
    RequestDelayedDestruction();
    return VYXStatusChangeRC::Completed;
  }
};

constexpr struct Panel {
  DRWERRORBEHAVIOR behavior;
  const char* name;
  const char* titleKey;
  const char* defaultTitle;
} kPanels[] = {
    {DRWERRORBEHAVIOR::Warning, "DRWWARNING", "VYXDrwError.PanelTitleWarning", "Drawing Warning"},
    {DRWERRORBEHAVIOR::Error, "DRWERROR", "VYXDrwError.PanelTitleError", "Drawing Error"},
};

}  // namespace

VYXDrwError* VYXDrwError::Setup(const char* file, int line) {
  VYXError::Setup(file, line);
  return this;
}

void VYXDrwError::ThrowOrShow(const char* file, int line) {
  if (behavior_ == DRWERRORBEHAVIOR::Throw) Throw(file, line);
  const VYXApplicationFrame* frame = VYXApplicationFrame::GetFrame();
  if (frame == nullptr || frame->GetMainWindow() == nullptr) return;

  VYXUnicodeString name;
  VYXUnicodeString title;
  if (const Panel* panel = std::ranges::find(kPanels, behavior_, &Panel::behavior); panel != std::end(kPanels)) {
    name = panel->name;
    title = VYXMsgCatalog::BuildMessage("VYXDrwError", panel->titleKey, {}, panel->defaultTitle);
  }

  // The command framework owns the dialog and the command.
  auto* dialog = new VYXDlgNotify(*frame->GetMainWindow(), name, VYXDlgNotify::kWarningIcon | VYXDlgNotify::kOkButton);
  dialog->DisplayBlocked(GetNLSMessage(), title);
  dialog->RequestDelayedDestruction();
  if (behavior_ == DRWERRORBEHAVIOR::Error) new DftDummyCmd;
}

VYXDrwError* VYXDrwError::CloneSelf() const { return new VYXDrwError(*this); }

void VYXDrwError::raise() { throw ThrowSmartPtr(*this); }

void VYXDrwError::raise_ptr() { throw this; }

void VYXDrwError::GetErrorTable(int& count, const VYXErrorDescriptor*& table) const {
  count = errorTableLength;
  table = errorTable;
}

void VYXDrwError::SetBehavior(DRWERRORBEHAVIOR behavior) { behavior_ = behavior; }
