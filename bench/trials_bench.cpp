// Trials per second of the engine's trials and of the literal scan, side by side, on the sample
// word lists; the longest single trial of the largest list, which is how long the window can
// stay unanswered during a search; and the compact search's trials on one core, with the time
// each takes to its first complete layout.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "puzzle/classic/trials.h"
#include "puzzle/compact/trial.h"
#include "tests/reference_trials.h"

namespace lexi {
namespace {

// A word list of samples/ as the intake reads it; false, with the benchmark skipped, when it
// cannot be read.
bool LoadSample(benchmark::State& state, const char* name, TWordTable& table) {
  std::ifstream in(std::string(LEXIGRID_SAMPLES) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in || ReadWordList(text.str(), table) != TWordListResult::Ok) {
    state.SkipWithError((std::string("cannot read the word list samples/") + name).c_str());
    return false;
  }
  return true;
}

class TQuietErrors final : public TErrorBox {
public:
  void ShowError(const std::string&, const std::string&) override { ++Count; }
  int Count = 0;
};

enum class TKind { Crossword, Superword };
enum class TImpl { Fast, Literal };

std::int32_t RunTrial(TKind kind, TImpl impl, TLayout& layout, const TWordTable& table,
                      TRandom& random, TErrorBox& errors) {
  if (kind == TKind::Crossword)
    return impl == TImpl::Fast ? classic::CrosswordTrial(layout, table, random, errors)
                               : reference::CrosswordTrial(layout, table, random, errors);
  return impl == TImpl::Fast ? classic::SuperwordTrial(layout, table, random)
                             : reference::SuperwordTrial(layout, table, random);
}

// One trial per iteration on one working record and one generator, as a search runs them.
void Trials(benchmark::State& state, TKind kind, TImpl impl, const char* sample) {
  TWordTable table;
  if (!LoadSample(state, sample, table)) return;
  TLayout layout{};
  TRandom random;
  random.Seed = 1;
  TQuietErrors errors;
  for (auto _ : state)
    benchmark::DoNotOptimize(RunTrial(kind, impl, layout, table, random, errors));
  state.SetItemsProcessed(state.iterations());
}

// The slowest of 2000 consecutive fast trials, in milliseconds. The 2000 run three times over,
// each from the generator state it had the first time, and a trial's quickest run counts: a pause
// caused by another program on a busy machine is not taken for a slow trial, and no trial runs
// right after itself, which would let the processor learn its branches.
void LongestTrial(benchmark::State& state, TKind kind, const char* sample) {
  TWordTable table;
  if (!LoadSample(state, sample, table)) return;
  constexpr int Trials = 2000;
  TLayout layout{};
  TQuietErrors errors;
  std::vector<std::uint32_t> seeds(Trials);
  TRandom random;
  random.Seed = 1;
  for (auto& seed : seeds) {
    seed = random.Seed;
    RunTrial(kind, TImpl::Fast, layout, table, random, errors);
  }
  std::vector<double> quickest(Trials, 1e9);
  for (auto _ : state) {
    for (int i = 0; i < Trials; ++i) {
      random.Seed = seeds[i];
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(RunTrial(kind, TImpl::Fast, layout, table, random, errors));
      const std::chrono::duration<double, std::milli> took =
          std::chrono::steady_clock::now() - start;
      quickest[i] = std::min(quickest[i], took.count());
    }
  }
  state.SetItemsProcessed(state.iterations() * Trials);
  state.counters["longest_ms"] = *std::max_element(quickest.begin(), quickest.end());
}

// Records when the trial first offers a layout (its greedy build, every word placed that can be)
// and, when asked, stops the trial there.
class TFirstLayout final : public compact::TTrialWatch {
public:
  TFirstLayout(std::atomic<bool>& stop, bool stopThere) : Stop(stop), StopThere(stopThere) {}
  void Improved(const compact::TCompactGrid&, const compact::TCompactKey&) override {
    Last = std::chrono::steady_clock::now();
    if (!Seen) First = Last;
    Seen = true;
    if (StopThere) Stop.store(true);
  }
  std::atomic<bool>& Stop;
  bool StopThere;
  bool Seen = false;
  std::chrono::steady_clock::time_point First, Last;
};

// Whole compact trials on one core, one per iteration, each with its own generator as the search
// gives it. first_ms is the mean time to the first complete layout, last_better_ms to the last
// layout that ranked better than those before it, side the mean larger side of
// the trials' results (the same generators give the same trials, so it shows what a change to
// the trial did to its layouts).
void CompactTrials(benchmark::State& state, bool crossword, const char* sample) {
  TWordTable table;
  if (!LoadSample(state, sample, table)) return;
  const compact::TCompactWords words = compact::CompactWords(table, crossword);
  compact::TCompactGrid grid(words);
  compact::TCompactTuning tuning;
  if (const char* given = std::getenv("LEXIGRID_COMPACT_TUNING");
      given != nullptr && !compact::ParseTuning(given, tuning)) {
    state.SkipWithError("cannot read LEXIGRID_COMPACT_TUNING");
    return;
  }
  std::uint64_t index = 0;
  double firstMs = 0, side = 0, oneMs = 0, lastMs = 0;
  for (auto _ : state) {
    std::atomic<bool> stop{false};
    TFirstLayout watch(stop, false);
    const auto start = std::chrono::steady_clock::now();
    compact::CompactTrial(grid, true, compact::TrialRandom(1, index),
                          compact::TuningOfTrial(tuning, static_cast<std::int64_t>(index)), stop,
                          &watch);
    ++index;
    const auto end = std::chrono::steady_clock::now();
    firstMs += std::chrono::duration<double, std::milli>(watch.First - start).count();
    oneMs += std::chrono::duration<double, std::milli>(end - start).count();
    lastMs += std::chrono::duration<double, std::milli>(watch.Last - start).count();
    side += compact::KeyOf(grid).Side;
  }
  const double n = static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
  state.SetItemsProcessed(state.iterations());
  state.counters["first_ms"] = firstMs / n;
  state.counters["trial_ms"] = oneMs / n;
  state.counters["side"] = side / n;
  state.counters["last_better_ms"] = lastMs / n;
}

#define LEXIGRID_COMPACT(kind, crossword, list)                                                    \
  BENCHMARK_CAPTURE(CompactTrials, kind##_##list, crossword, #list ".txt")                         \
      ->Unit(benchmark::kMillisecond)

LEXIGRID_COMPACT(Compact_crossword, true, words10);
LEXIGRID_COMPACT(Compact_crossword, true, words40);
LEXIGRID_COMPACT(Compact_crossword, true, words100);
LEXIGRID_COMPACT(Compact_wordsearch, false, words10);
LEXIGRID_COMPACT(Compact_wordsearch, false, words40);
LEXIGRID_COMPACT(Compact_wordsearch, false, words100);

#define LEXIGRID_TRIALS(kind, list)                                                                \
  BENCHMARK_CAPTURE(Trials, kind##_fast_##list, TKind::kind, TImpl::Fast, #list ".txt");           \
  BENCHMARK_CAPTURE(Trials, kind##_literal_##list, TKind::kind, TImpl::Literal, #list ".txt")

LEXIGRID_TRIALS(Crossword, words10);
LEXIGRID_TRIALS(Crossword, words40);
LEXIGRID_TRIALS(Crossword, words100);
LEXIGRID_TRIALS(Superword, words10);
LEXIGRID_TRIALS(Superword, words40);
LEXIGRID_TRIALS(Superword, words100);

BENCHMARK_CAPTURE(LongestTrial, Crossword_fast_words100, TKind::Crossword, "words100.txt")
    ->Iterations(3);
BENCHMARK_CAPTURE(LongestTrial, Superword_fast_words100, TKind::Superword, "words100.txt")
    ->Iterations(3);

} // namespace
} // namespace lexi

BENCHMARK_MAIN();
