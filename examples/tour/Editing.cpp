/*
 * Edits the sample drawing and prints its tree after each stage: the edit, an undo, a redo, and a
 * trip through a file. The trees after the edit, the redo and the reopening can be compared to see
 * that nothing was lost.
 */
#include <LifeCycleObject.h>
#include <VYXDocumentServices.h>
#include <VYXIDftReorder.h>
#include <VYXSessionUndo.h>

#include <filesystem>
#include <random>

#include "Tour.h"

namespace {

void Edit(const VYXIDrawing_var& drawing) {
  // Lives to the end of the function, so one Undo takes back all five changes.
  const VYXUndoTransaction transaction;
  // Fetched before the sheets are reordered: the numbers below follow the order in which
  // BuildSampleDrawing made them.
  const VYXListValVYXISpecObject_var sheets = drawing->GetSheetList();
  const VYXISheet_var first(sheets[1]);
  const VYXListValVYXISpecObject_var views = first->GetViewList();
  VYXIDftReorderViews_var(first)->ReorderObjects({views[4]}, views[3], 0);
  first->SetScale(0.5);
  VYXIDftReorderDesignSheets_var(drawing)->ReorderObjects({sheets[1]}, sheets[2], 1);
  LifeCycleObject_var(VYXISheet_var(sheets[2])->GetViewList()[3])->remove();
  drawing->RemoveSheet(sheets[3]);
}

}  // namespace

void ShowEditing(VYXDraftingSession& session) {
  const VYXIDrawing_var drawing = BuildSampleDrawing(session);
  Edit(drawing);
  PrintTree("Reordered, rescaled, and without the section and the detail sheet:", drawing);
  VYXSessionUndo::Undo();
  PrintTree("Undone:", drawing);
  VYXSessionUndo::Redo();
  PrintTree("Redone:", drawing);

  // The library takes paths in UTF-8.
  const std::u8string folder = std::filesystem::temp_directory_path().u8string();
  const std::string path =
      std::string(folder.begin(), folder.end()) + VYXFormatText("/tour-%x.drawing", std::random_device()());
  VYXDocument_var document = VYXILinkableObject_var(drawing)->GetDocument();
  VYXDocumentServices::SaveAs(document, path);
  VYXDocumentServices::Close(document);
  if (SUCCEEDED(VYXDocumentServices::Open(path, document)))
    PrintTree("Saved, closed and reopened:", VYXDraftingSession::GetDrawing(document));
  // Turned back into UTF-8 characters, because a path made from plain ones would be read in the
  // system's own encoding.
  std::filesystem::remove(std::u8string(path.begin(), path.end()));
}
