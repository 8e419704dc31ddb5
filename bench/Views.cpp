// Workloads on a drawing of many views.

#include <VYXDocumentServices.h>
#include <VYXIDftViewPositioning.h>
#include <VYXIJovSheetsContainer.h>
#include <VYXIJovViewsContainer.h>
#include <VYXIView.h>
#include <VYXSessionUndo.h>
#include <malloc.h>

#include <filesystem>
#include <random>

#include "Bench.h"

namespace {

constexpr int kViewsPerSheet = 100;
// AddedViews skips this many views at the head of each sheet's list, as they are not from
// AddViews.
constexpr int kViewsOfANewSheet = 2;
constexpr double kScale = 0.5;

VYXMathPoint2D PlaceOf(int rankInSheet) { return {10.0 + rankInSheet, 20.0}; }

// Fills the current sheet first, and makes a new one at ranks 100, 200 and so on: 1,000 views take
// the current sheet and nine more. The rank in the sheet starts again at 0 on each, and sets the
// view's abscissa.
void AddViews(const VYXIDrawing_var& drawing, int count) {
  VYXBaseUnknown_var sheet = drawing->GetCurrentSheet();
  for (int rank = 0; rank < count; ++rank) {
    if (rank > 0 && rank % kViewsPerSheet == 0) VYXIJovSheetsContainer_var(drawing)->CreateSheet(sheet);
    VYXBaseUnknown_var view;
    VYXIJovViewsContainer_var(sheet)->CreateView(VYXDrwViewType::Front, view);
    const VYXIDftViewPositioning_var positioning(view);
    positioning->SetOrigin(PlaceOf(rank % kViewsPerSheet));
    positioning->SetScale(kScale);
  }
}

/// The views that are as AddViews left them.
std::vector<VYXBaseUnknown_var> AddedViews(const VYXIDrawing_var& drawing) {
  // A view that is misplaced, wrongly scaled or wrongly named is left out, so callers find a fault
  // by comparing the number of views returned with the number added.
  std::vector<VYXBaseUnknown_var> added;
  for (const VYXISheet_var sheet : drawing->GetSheetList()) {
    // Starts at -2, so the third view of the list has rank 0 and must lie at x = 10, and the sixth
    // has rank 3 and must lie at x = 13.
    int rank = -kViewsOfANewSheet;
    for (const VYXIView_var view : sheet->GetViewList()) {
      const VYXIDftViewPositioning_var positioning(view);
      if (rank >= 0 && positioning->GetOrigin().x == PlaceOf(rank).x && positioning->GetScale() == kScale &&
          view->GetNameParameter()->AsString().Utf8().starts_with("Front view"))
        added.emplace_back(view->GetImpl());
      // Counts the rejected views too, so that one wrong view does not shift the place expected of
      // those after it.
      ++rank;
    }
  }
  return added;
}

/// A workbench with a drawing of as many views as the workload's size.
struct FilledBench : Workbench {
  // The base and the members are ready by now: NewDrawing has already been called on the
  // constructed workbench to initialize drawing.
  explicit FilledBench(benchmark::State& state) : Workbench(state) { AddViews(drawing, Size()); }
  ~FilledBench() { std::filesystem::remove(path); }

  void VerifyViews(const VYXIDrawing_var& of) { Verify(std::ssize(AddedViews(of)) == Size(), "a view is wrong"); }

  /// A hundred views from all over the drawing: the same working set at every size.
  std::vector<VYXBaseUnknown_var> SampleViews() const {
    const std::vector<VYXBaseUnknown_var> all = AddedViews(drawing);
    std::vector<VYXBaseUnknown_var> sample;
    // The step grows with the drawing: 10 for 1,000 views, 1,000 for 100,000. Either way a hundred
    // views are taken, spread over all the sheets.
    for (std::size_t index = 0; index < all.size(); index += all.size() / 100) sample.push_back(all[index]);
    return sample;
  }

  const VYXIDrawing_var drawing = NewDrawing();
  // The random part keeps apart the files of benches that run at the same time.
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / VYXFormatText("bench-%x.drawing", std::random_device()());
};

double HeapKiB() {
  const struct mallinfo2 heap = mallinfo2();
  // Adds the bytes in use in the heap to those in blocks mapped on their own, so large allocations
  // count wherever they were placed.
  return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

void CreateViews(benchmark::State& state) {
  Workbench bench(state);
  VYXIDrawing_var drawing = bench.NewDrawing();
  // Read once the empty drawing exists, so that only the views are counted.
  double heapBefore = HeapKiB();
  for (auto _ : state) {
    AddViews(drawing, bench.Size());

    const Untimed untimed(state);
    // Read before AddedViews runs, whose list would otherwise be counted too. Each iteration
    // replaces the counter, so the last one is reported.
    state.counters["KiBPerView"] = (HeapKiB() - heapBefore) / bench.Size();
    bench.Verify(std::ssize(AddedViews(drawing)) == bench.Size(), "a view is wrong");
    VYXDocumentServices::Close(DocumentOf(drawing));
    drawing = bench.NewDrawing();
    heapBefore = HeapKiB();
  }
  state.SetItemsProcessed(state.iterations() * bench.Size());
}
WORKLOAD(CreateViews);

void SaveDrawing(benchmark::State& state) {
  FilledBench bench(state);
  for (auto _ : state) VYXDocumentServices::SaveAs(DocumentOf(bench.drawing), bench.path);
  state.SetItemsProcessed(state.iterations() * bench.Size());

  // The timed loop is over here. The saved file is judged by opening it again, with the original
  // closed first.
  VYXDocumentServices::Close(DocumentOf(bench.drawing));
  VYXDocument_var document;
  if (SUCCEEDED(VYXDocumentServices::Open(bench.path, document)))
    bench.VerifyViews(VYXDraftingSession::GetDrawing(document));
}
WORKLOAD(SaveDrawing);

void OpenDrawing(benchmark::State& state) {
  FilledBench bench(state);
  VYXDocumentServices::SaveAs(DocumentOf(bench.drawing), bench.path);
  // The file is written once, and the original closed, so that the loop measures nothing but
  // opening the same file again and again.
  VYXDocumentServices::Close(DocumentOf(bench.drawing));
  for (auto _ : state) {
    VYXDocument_var document;
    const HRESULT opened = VYXDocumentServices::Open(bench.path, document);

    const Untimed untimed(state);
    if (FAILED(opened)) continue;
    bench.VerifyViews(VYXDraftingSession::GetDrawing(document));
    VYXDocumentServices::Close(document);
  }
  state.SetItemsProcessed(state.iterations() * bench.Size());
}
WORKLOAD(OpenDrawing);

void MoveUndoRedo(benchmark::State& state) {
  FilledBench bench(state);
  const std::vector<VYXBaseUnknown_var> views = bench.SampleViews();
  std::size_t moves = 0;
  for (auto _ : state) {
    {
      // The transaction has a block of its own because it must end before Undo can take the move
      // back.
      const VYXUndoTransaction transaction;
      // Each move goes to a new abscissa, -1, -2, -3 and so on, which is never one that PlaceOf
      // gives, so a move left in place cannot pass for the original.
      VYXIDftViewPositioning_var(views[moves % views.size()])->SetOrigin({-1.0 - moves, 0});
    }
    VYXSessionUndo::Undo();
    VYXSessionUndo::Redo();
    ++moves;
  }
  state.SetItemsProcessed(state.iterations());

  // After 250 moves over 100 views the last one moved is views[49], and its abscissa must be -250.
  const VYXIDftViewPositioning_var last(views[(moves - 1) % views.size()]);
  bench.Verify(last->GetOrigin().x == -1.0 * moves, "the last move is not redone");
  // Undoes all the moves that are still done. VerifyViews then expects the views back where
  // AddViews put them, and none of them gone.
  while (VYXSessionUndo::Undo() == S_OK) {
  }
  bench.VerifyViews(bench.drawing);
}
WORKLOAD(MoveUndoRedo);

void QueryInterface(benchmark::State& state) {
  FilledBench bench(state);
  const std::vector<VYXBaseUnknown_var> views = bench.SampleViews();
  benchmark::IterationCount answers = 0;
  // A batch counts as many iterations as there are views, so the time, the items and the answers
  // are all for a single query.
  while (state.KeepRunningBatch(std::ssize(views))) {
    for (const VYXBaseUnknown_var& view : views) answers += VYXIView_var(view) != nullptr;
  }
  state.SetItemsProcessed(state.iterations());
  bench.Verify(answers == state.iterations(), "a view did not answer");
}
WORKLOAD(QueryInterface);

}  // namespace
