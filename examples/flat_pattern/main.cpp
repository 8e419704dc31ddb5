// Creates a flat pattern, and shows that its own attribute is undone like any other. Fails if it is not so.

#include <VYXDraftingSession.h>
#include <VYXIJovViewsContainer.h>
#include <VYXIView.h>
#include <VYXLog.h>
#include <VYXSessionUndo.h>

#include <iostream>

int main() {
  // Declared before the session, so that it also captures what the session logs as it starts.
  VYXLogCapture log;
  VYXDraftingSession session;
  VYXBaseUnknown_var created;
  // FlatPatternFactory answers the Unfolded type with a FlatPatternView, which is where the
  // "Bends" attribute comes from.
  VYXIJovViewsContainer_var(session.NewDrawing()->GetCurrentSheet())->CreateView(VYXDrwViewType::Unfolded, created);

  const VYXISpecObject_var pattern(created);
  const VYXAttrKey bends = pattern->GetAttrKey("Bends");
  {
    // Covers the one assignment and ends with the block, so the Undo below takes back the 3 but
    // not the view. The value then falls back to 1, the default given when the type was
    // registered.
    const VYXUndoTransaction transaction;
    pattern->SetInteger(bends, 3);
  }
  const int changed = pattern->GetInteger(bends);
  VYXSessionUndo::Undo();
  const int undone = pattern->GetInteger(bends);

  const VYXUnicodeString name = VYXIView_var(pattern)->GetNameParameter()->AsString();
  std::cout << "The " << pattern->GetType() << " \"" << name << "\" had " << changed << " bends, and has " << undone
            << " after an undo.\n";
  return name == "Flat pattern" && changed == 3 && undone == 1 && log.TakeErrors().empty() ? EXIT_SUCCESS
                                                                                           : EXIT_FAILURE;
}
