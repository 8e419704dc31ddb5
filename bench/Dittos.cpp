// Workloads on many dittos of one detail.

#include <VYXDocumentServices.h>
#include <VYXI2DWFFactory.h>
#include <VYXIJovSheetsContainer.h>
#include <VYXIJovViewsContainer.h>
#include <VYXJovDittoServices.h>
#include <VYXMathPoint2D.h>

#include "Bench.h"

namespace {

constexpr int kLinesPerDetail = 10;
// The sizes of WORKLOAD, 1,000, 10,000 and 100,000, are multiples of this, so the drawing gets 1,
// 10 or 100 full views and exactly Size() dittos, the number reported as items processed.
constexpr int kDittosPerView = 1'000;

/// A drawing with a detail, and with the views that take its dittos.
class DittoDrawing {
 public:
  explicit DittoDrawing(Workbench& bench) : drawing_(bench.NewDrawing()) {
    VYXBaseUnknown_var detailSheet, view;
    VYXIJovSheetsContainer_var(drawing_)->CreateDetailSheet(detailSheet);
    VYXIJovViewsContainer_var(detailSheet)->CreateDetailView(detail_);
    // The lines start at x = 0, so once a ditto is exploded, the start of each of its lines has
    // the ditto's own abscissa. ExplodeDittos checks just that.
    for (double y = 0; y < kLinesPerDetail; ++y) VYXI2DWFFactory_var(detail_)->CreateLine({0, y}, {1, y});
    for (int dittos = 0; dittos < bench.Size(); dittos += kDittosPerView) {
      VYXIJovViewsContainer_var(drawing_->GetCurrentSheet())->CreateView(VYXDrwViewType::Front, view);
      views_.emplace_back(view);
    }
    dittos_.reserve(bench.Size());
  }
  ~DittoDrawing() { VYXDocumentServices::Close(DocumentOf(drawing_)); }

  // Meant to run once for each drawing: dittos_ has room for Size() of them, so it does not grow
  // while the clock runs, and Holds accepts no second set.
  void PlaceDittos() {
    for (const VYXISketch_var& view : views_) {
      for (int x = 0; x < kDittosPerView; ++x) {
        VYXJovDittoServices::CreateDitto(view, detail_, dittos_.emplace_back().Out());
        VYXJovDittoServices::SetPosition(dittos_.back(), x, 0);
      }
    }
  }

  void ExplodeDittos() {
    for (const VYXI2DDitto_var& ditto : dittos_) VYXJovDittoServices::Explode(ditto, /*withDeletion=*/1);
  }

  /// Whether each view holds just that many elements for each ditto, each at its ditto's abscissa.
  bool Holds(int elementsPerDitto, double (*abscissaOf)(const VYXISpecObject_var&)) const {
    return std::ranges::all_of(views_, [&](const VYXISketch_var& view) {
      int rank = 0;
      for (const VYXISpecObject_var& element : view->GetElements()) {
        // Integer division gives the number of the ditto that an element belongs to: with 10 lines
        // to a ditto, ranks 20 to 29 must lie at x = 2. The check therefore also needs the
        // elements in the order of their dittos.
        if (abscissaOf(element) != rank++ / elementsPerDitto) return false;
      }
      return rank == kDittosPerView * elementsPerDitto;
    });
  }

 private:
  VYXIDrawing_var drawing_;
  VYXBaseUnknown_var detail_;
  std::vector<VYXISketch_var> views_;
  std::vector<VYXI2DDitto_var> dittos_;
};

double DittoAbscissa(const VYXISpecObject_var& element) {
  std::array<double, 6> matrix{};
  const VYXI2DDitto_var ditto(element);
  // Dittos are placed at x = 0 to 999, so -1 for another element or an unread matrix can match
  // none of them and makes Holds fail.
  return ditto && SUCCEEDED(ditto->GetMatrix(matrix)) ? matrix[4] : -1;
}

double LineAbscissa(const VYXISpecObject_var& element) {
  const VYXI2DLine_var line(element);
  return line ? line->GetStart().x : -1;
}

void PlaceDittos(benchmark::State& state) {
  Workbench bench(state);
  // Declared after the workbench, so that it is destroyed first: its document is closed while the
  // session lives, and before the error log is checked.
  std::optional<DittoDrawing> drawing(bench);
  for (auto _ : state) {
    drawing->PlaceDittos();

    const Untimed untimed(state);
    bench.Verify(drawing->Holds(1, DittoAbscissa), "a ditto is wrong");
    // The old drawing is closed and a new one built before the clock resumes, since untimed lives
    // to the end of the loop's body.
    drawing.emplace(bench);
  }
  state.SetItemsProcessed(state.iterations() * bench.Size());
}
WORKLOAD(PlaceDittos);

void ExplodeDittos(benchmark::State& state) {
  Workbench bench(state);
  std::optional<DittoDrawing> drawing(bench);
  drawing->PlaceDittos();
  for (auto _ : state) {
    drawing->ExplodeDittos();

    const Untimed untimed(state);
    bench.Verify(drawing->Holds(kLinesPerDetail, LineAbscissa), "a line is wrong");
    // An explosion uses up its dittos, so the next iteration needs a new drawing with its dittos
    // already placed, all off the clock.
    drawing.emplace(bench).PlaceDittos();
  }
  state.SetItemsProcessed(state.iterations() * bench.Size());
}
WORKLOAD(ExplodeDittos);

}  // namespace
