#pragma once

#include <VYXCommand.h>

/// A main window. There is no screen: it keeps the panels that were shown over it.
struct VYXDlgWindow {
  struct Panel {
    VYXUnicodeString name;
    unsigned style;
    VYXUnicodeString text;
    VYXUnicodeString title;
  };

  VYXList<Panel> shownPanels;
};

/// Makes the session an interactive one for as long as it lives.
class VYX_EXPORT VYXApplicationFrame {
 public:
  explicit VYXApplicationFrame(VYXDlgWindow* mainWindow);
  VYXApplicationFrame(const VYXApplicationFrame&) = delete;
  VYXApplicationFrame& operator=(const VYXApplicationFrame&) = delete;
  ~VYXApplicationFrame();

  /// Null in a batch session.
  static VYXApplicationFrame* GetFrame();
  /// May be null.
  VYXDlgWindow* GetMainWindow() const { return mainWindow_; }

 private:
  VYXDlgWindow* mainWindow_;
  VYXApplicationFrame* outer_;
};

/// A panel that tells the user something. Like any command, it is created with `new` and owned by the framework.
class VYX_EXPORT VYXDlgNotify final : public VYXCommand {
 public:
  static constexpr unsigned kOkButton = 0x200;
  static constexpr unsigned kWarningIcon = 0x100000;

  VYXDlgNotify(VYXDlgWindow& parent, const VYXUnicodeString& name, unsigned style)
      : VYXCommand(name, VYXCommandMode::Shared), parent_(parent), style_(style) {}

  /// Returns when the user has dismissed the panel.
  void DisplayBlocked(const VYXUnicodeString& text, const VYXUnicodeString& title);

 private:
  VYXDlgWindow& parent_;
  unsigned style_;
};
