#pragma once

#include <VYXDraftingSession.h>
#include <VYXLog.h>
#include <benchmark/benchmark.h>

/// Has the heap take, and touch, the memory that so many items can need. Otherwise a small workload, which is run many
/// times, would reuse its pages, and only a large one would pay the operating system for fresh ones.
/// Does nothing when the environment has VYX_BENCH_COLD_HEAP.
void WarmHeap(int items);

/// A session for one workload. The workload fails if anything reaches the error log.
class Workbench {
 public:
  explicit Workbench(benchmark::State& state) : state_(state) { WarmHeap(Size()); }
  ~Workbench() { Verify(log_.TakeErrors().empty(), "the error log is not empty"); }

  int Size() const { return static_cast<int>(state_.range(0)); }
  VYXIDrawing_var NewDrawing() { return session_.NewDrawing(); }

  void Verify(bool condition, const char* fault) {
    if (!condition) state_.SkipWithError(fault);
  }

 private:
  benchmark::State& state_;
  VYXLogCapture log_;
  VYXDraftingSession session_;
};

/// Stops the clock while it lives.
class Untimed {
 public:
  explicit Untimed(benchmark::State& state) : state_(state) { state_.PauseTiming(); }
  ~Untimed() { state_.ResumeTiming(); }

 private:
  benchmark::State& state_;
};

inline VYXDocument_var DocumentOf(const VYXIDrawing_var& drawing) {
  return VYXILinkableObject_var(drawing)->GetDocument();
}

constexpr int kSmallSize = 1'000;
constexpr int kBudgetSize = 10'000;
constexpr int kLargeSize = 100'000;

#define WORKLOAD(function) BENCHMARK(function)->Arg(kSmallSize)->Arg(kBudgetSize)->Arg(kLargeSize)
