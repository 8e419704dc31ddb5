// A batch program that tours the library. It fails if anything reaches the error log.

#include <VYXLog.h>

#include "Tour.h"

namespace {

constexpr struct {
  const char* title;
  void (*show)(VYXDraftingSession&);
} kTopics[] = {
    {"A document and its drawing container", ShowContainers},
    {"Standards and paper formats", ShowStandards},
    {"Sheets and views", ShowSheetsAndViews},
    {"Editing, undoing and saving", ShowEditing},
    {"Sheet styles and view styles", ShowStyles},
    {"Attributes by name", ShowKnowledge},
    {"The views box and linked views", ShowLinkedViews},
    {"2D components", ShowDittos},
    {"A detail of another document", ShowExternalDetail},
    {"Pasting a view", ShowPaste},
};

}  // namespace

int main() {
  VYXLogCapture log;
  for (const auto& [title, show] : kTopics) {
    std::cout << "\n== " << title << " ==\n";
    VYXDraftingSession session;
    show(session);
  }

  std::vector<std::string> errors = log.TakeErrors();
  std::ranges::move(log.TakeAbends(), std::back_inserter(errors));
  std::cout << "\nThe error log has " << errors.size() << " entries.\n";
  for (const std::string& error : errors) std::cout << error;
  return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
