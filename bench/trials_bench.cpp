// Trials per second of the engine's trials and of the literal scan, side by side, on the sample
// word lists; and the longest single trial of the largest list, which is how long the window can
// stay unanswered during a search.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "puzzle/classic/trials.h"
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
