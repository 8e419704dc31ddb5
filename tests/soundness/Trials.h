#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <ranges>

/// Thrown by a choice among nothing.
struct NothingToChoose {};

/// Choices that depend on the seed alone, whatever the standard library. Whatever the compiler too, where each is made
/// in a statement of its own, or in order (the operands of `&&`, `?:` or a braced list): C++ leaves open the order in
/// which the arguments of a call, or the operands of `+`, are evaluated.
class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed), seed_(seed) {}

  std::uint64_t Seed() const { return seed_; }

  /// From 0 to `count - 1`.
  std::size_t Below(std::size_t count) { return count != 0 ? engine_() % count : throw NothingToChoose(); }
  bool OneIn(std::size_t count) { return Below(count) == 0; }

  template <std::ranges::random_access_range Range>
  std::ranges::range_value_t<Range> Among(const Range& range) {
    return std::ranges::begin(range)[Below(std::ranges::size(range))];
  }
  template <class T>
  T Among(std::initializer_list<T> items) {
    return items.begin()[Below(items.size())];
  }

 private:
  std::mt19937_64 engine_;
  std::uint64_t seed_;
};

/// How much a test is to do: VYX_SOUNDNESS_SIZE, or else the given size.
int RunSize(int shortSize);

/// The seed of the first trial: VYX_SOUNDNESS_SEED, or else 1.
int FirstSeed();

/// Runs the trials of `count` seeds that count up from `first`, or until one fails. A trial that fails, crashes or
/// hangs is reported with its seed, which repeats it.
void RunTrials(int first, int count, const std::function<void(Random&)>& trial);
/// The same, from FirstSeed.
inline void RunTrials(int count, const std::function<void(Random&)>& trial) { RunTrials(FirstSeed(), count, trial); }
