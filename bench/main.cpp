// Runs the workloads, and ends with their costs in yardsticks. Only a wrong result makes it fail, never a time.

#include <malloc.h>

#include <cstdio>
#include <map>

#include "Bench.h"

namespace {

/// The unit of cost: one key put into an ordered map, and destroyed with it.
void Yardstick(benchmark::State& state) {
  constexpr int kKeys = 10'000;
  for (auto _ : state) {
    // Lives inside the loop, so that its destruction is timed as part of the unit.
    std::map<std::string, double> map;
    for (int key = 0; key < kKeys; ++key) map["item" + std::to_string(key)] = key;
    benchmark::DoNotOptimize(map);
  }
  state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(Yardstick);

// What one item may cost at kBudgetSize: 130 lets the creation of a view take as long as 130 keys
// of Yardstick. The names must be those of the registered functions, because PrintTable looks the
// results up by them.
constexpr struct {
  const char* workload;
  double yardsticks;
} kBudgets[] = {
    {"CreateViews", 130}, {"SaveDrawing", 100},   {"OpenDrawing", 200},     {"MoveUndoRedo", 40},
    {"PlaceDittos", 25},  {"ExplodeDittos", 400}, {"QueryInterface", 0.25},
};
// The limit for the cost of an item at 100,000 over its cost at 1,000. A workload whose time is
// proportional to its size has a growth of 1.
constexpr double kGrowthBudget = 2;
constexpr double kKiBPerViewBudget = 6;
constexpr double kEscapedTextBudget = 3;
constexpr double kAttributesOnOneFeatureBudget = 3;

class BudgetReporter final : public benchmark::ConsoleReporter {
 public:
  BudgetReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      failed_ |= run.error_occurred;
      // Keeps the measured runs and leaves out aggregates such as means. Of repeated runs with the
      // same name, the last one stays.
      if (run.run_type == Run::RT_Iteration) counters_[run.benchmark_name()] = run.counters;
    }
  }

  void PrintTable() const {
    std::printf("\n%-16s %10s %8s %8s\n", "workload", "yardsticks", "budget", "growth");
    for (const auto& [workload, budget] : kBudgets) {
      const auto rate = [&](int size) { return Counter(VYXFormatText("%s/%d", workload, size), "items_per_second"); };
      // A ratio of rates, turned over to give a cost: 10 million keys a second against 100,000
      // views a second makes 100 yardsticks a view. The speed of the machine largely cancels out.
      const double cost = Counter("Yardstick", "items_per_second") / rate(kBudgetSize);
      const double growth = rate(kSmallSize) / rate(kLargeSize);
      // A workload that was not run prints as nan and is not marked, because comparisons with nan
      // are false. The mark is only text: it does not touch failed_.
      std::printf("%-16s %10.2f %8g %8.2f%s\n", workload, cost, budget, growth,
                  cost > budget || growth > kGrowthBudget ? "  over budget" : "");
    }
    std::printf("\nHeap: %.2f KiB a view (budget %g)\n",
                Counter(VYXFormatText("CreateViews/%d", kBudgetSize), "KiBPerView"), kKiBPerViewBudget);
    // Both texts have the same number of bytes, so the rate of the letters over that of the
    // backslashes is how many times longer the backslashes take.
    std::printf(
        "Opening 1 MiB of backslashes costs %.2f times 1 MiB of letters (budget %g)\n",
        Counter("OpenText/Letters/1", "bytes_per_second") / Counter("OpenText/Backslashes/1", "bytes_per_second"),
        kEscapedTextBudget);
    const std::string spread = VYXFormatText("OpenAttributes/TenOnEach/%d", kBudgetSize);
    const std::string gathered = VYXFormatText("OpenAttributes/OnOneFeature/%d", kBudgetSize);
    std::printf("Opening added attributes all on one feature costs %.2f times ten on each feature (budget %g)\n",
                Counter(spread, "items_per_second") / Counter(gathered, "items_per_second"),
                kAttributesOnOneFeatureBudget);
  }

  bool Failed() const { return failed_; }

 private:
  /// Not a number for what was not run.
  double Counter(const std::string& benchmark, const std::string& counter) const {
    const auto run = counters_.find(benchmark);
    return run != counters_.end() && run->second.contains(counter) ? run->second.at(counter).value
                                                                   : std::numeric_limits<double>::quiet_NaN();
  }

  std::map<std::string, benchmark::UserCounters> counters_;
  bool failed_ = false;
};

}  // namespace

void WarmHeap(int items) {
  // Only the presence of the variable counts, whatever its value.
  if (std::getenv("VYX_BENCH_COLD_HEAP") != nullptr) return;
  constexpr std::size_t kPeakBytesPerItem = 20 * 1024;  // While a drawing is opened.
  // Both settings must come before the vector. Without them its memory could be mapped apart, or
  // trimmed from the heap, and go back to the system when it is freed. They hold for the rest of
  // the process.
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, -1);
  // Writing ones touches the pages. For 100,000 items this is 2,048,000,000 bytes, so the largest
  // size needs about 2 GB of memory.
  std::vector<char> touched(kPeakBytesPerItem * items, 1);
  benchmark::DoNotOptimize(touched.data());
  benchmark::ClobberMemory();
}

int main(int argc, char** argv) {
  // Takes the library's own flags out of argv, so that whatever is left can be reported as
  // unrecognized.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

  BudgetReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  reporter.PrintTable();
  return reporter.Failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
