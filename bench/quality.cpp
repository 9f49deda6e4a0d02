// The puzzles themselves: the classic and the compact search run for the same time on every word
// list in samples/, both kinds, and report the larger side, area, pieces, letters per cell and
// trials per second of what they found. LEXIGRID_QUALITY_SECONDS sets the time (10 by default);
// LEXIGRID_QUALITY_THREADS the compact search's workers (default: one per core), so that a machine
// of many cores can measure what two give, and LEXIGRID_QUALITY_SEED its seed (1).
// Stop/... measures how soon releasing Make ends a compact search on the longest list; the
// crossword rows /star and /heart how much of a drawn shape the compact search's words reach.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "puzzle/classic/search.h"
#include "puzzle/compact/search.h"
#include "puzzle/search_settled.h"
#include "puzzle/engine.h"
#include "puzzle/fair_measure.h"
#include "puzzle/layout_quality.h"
#include "puzzle/puzzle_request.h"
#include "puzzle/shape_fit.h"
#include "puzzle/word_places.h"

namespace lexi {
namespace {

double Seconds() {
  const char* given = std::getenv("LEXIGRID_QUALITY_SECONDS");
  return given != nullptr ? std::max(0.1, std::atof(given)) : 10.0;
}

int EnvNumber(const char* name, int fallback) {
  const char* given = std::getenv(name);
  return given != nullptr ? std::max(0, std::atoi(given)) : fallback;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The list's words into table, or the benchmark skipped with the reason.
bool ReadList(benchmark::State& state, const std::filesystem::path& list, TWordTable& table) {
  if (ReadWordList(ReadFile(list), table) == TWordListResult::Ok) return true;
  state.SkipWithError("cannot read the word list");
  return false;
}

void Report(benchmark::State& state, const TLayoutQuality& q, double trials, double seconds) {
  state.counters["side"] = std::max(q.Width, q.Height);
  state.counters["area"] = q.Width * q.Height;
  state.counters["width"] = q.Width;
  state.counters["height"] = q.Height;
  state.counters["pieces"] = q.Pieces;
  state.counters["placed"] = q.WordsPlaced;
  state.counters["shared"] = q.SharedCells;
  state.counters["letters_per_cell"] = q.LettersPerCell;
  state.counters["trials_per_s"] = trials / seconds;
}

// The fair measure beside the side: how a solver finds the puzzle.
void ReportFair(benchmark::State& state, const TLayout& layout, const TWordTable& table,
                bool crossword) {
  if (crossword) {
    const TCrosswordFairness f = CrosswordFairnessOf(layout, table);
    state.counters["crossings_per_word"] = f.CrossingsPerWord;
    state.counters["crossed_once"] = f.CrossedOnce;
    state.counters["squareness"] = f.Squareness;
    return;
  }
  const TWordSearchFairness f = WordSearchFairnessOf(layout, table, AllDirections);
  state.counters["fill_share"] = f.FillShare;
  state.counters["direction_least"] = f.DirectionLeast;
  state.counters["direction_most"] = f.DirectionMost;
  state.counters["crossing_share"] = f.CrossingShare;
  state.counters["words_alone"] = f.WordsAlone;
}

void Classic(benchmark::State& state, const std::filesystem::path& list, bool crossword) {
  const std::string text = ReadFile(list);
  const double seconds = Seconds();
  for (auto _ : state) {
    auto engine = std::make_unique<TEngine>();
    engine->Random.FixedReseed = 1;
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                 std::chrono::duration<double>(seconds));
    engine->Random.Reseed();
    if (ReadWordList(text, engine->Table) != TWordListResult::Ok) {
      state.SkipWithError("cannot read the word list");
      return;
    }
    // The window's loop without the window: one trial per step until the time is up.
    classic::TClassicSearch search;
    search.Start(*engine, crossword ? TPuzzleKind::Crossword : TPuzzleKind::Superword);
    do {
      search.Step(TGoal::Size);
    } while (std::chrono::steady_clock::now() < end);
    search.Stop();
    search.Finish();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const TLayout layout = WithEntries(engine->Best.BestLayout,
                                       BestWordPlaces(engine->Best, engine->Table), crossword);
    Report(state, QualityOf(layout, engine->Table, crossword), engine->Best.TrialCount,
           took.count());
    ReportFair(state, layout, engine->Table, crossword);
  }
}

void Compact(benchmark::State& state, const std::filesystem::path& list, bool crossword,
             bool fair) {
  TWordTable table;
  if (!ReadList(state, list, table)) return;
  const double seconds = Seconds();
  for (auto _ : state) {
    compact::TCompactSettings settings;
    settings.Crossword = crossword;
    settings.Fair = fair;
    settings.Seed = static_cast<std::uint32_t>(EnvNumber("LEXIGRID_QUALITY_SEED", 1));
    settings.Threads = EnvNumber("LEXIGRID_QUALITY_THREADS", 0);
    if (const char* given = std::getenv("LEXIGRID_COMPACT_TUNING");
        given != nullptr && !compact::ParseTuning(given, settings.Tuning)) {
      state.SkipWithError("cannot read LEXIGRID_COMPACT_TUNING");
      return;
    }
    const auto start = std::chrono::steady_clock::now();
    const auto since = [&] {
      return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    compact::TCompactSearch search(table, settings);
    // The curve of the best side against time: the larger side of what a search stopped at each
    // mark would have given, and when the first layout came.
    static constexpr std::pair<double, const char*> Marks[] = {
        {0.3, "side_0.3s"}, {1, "side_1s"}, {3, "side_3s"}};
    std::size_t mark = 0;
    int side = 0;
    double first = -1, lastBetter = 0, settledAt = -1;
    compact::TCompactKey latest, settled;
    while (since() < seconds) {
      const double left = seconds - since();
      const auto wait =
          std::chrono::milliseconds(std::max(1, static_cast<int>(std::min(left, 0.01) * 1000)));
      if (const std::optional<compact::TCompactBest> news = search.Wait(wait)) {
        side = news->Key.Side;
        if (first < 0) first = since();
        lastBetter = since();
        latest = news->Key;
      }
      // Where the pages' rule would have ended the search: what it had then, against the end.
      if (settledAt < 0 && SearchSettled(since(), lastBetter)) {
        settledAt = since();
        settled = latest;
      }
      for (; mark < std::size(Marks) && since() >= Marks[mark].first; ++mark)
        state.counters[Marks[mark].second] = side;
    }
    const compact::TCompactBest best = search.Finish();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    Report(state, QualityOf(best.Layout, table, crossword), static_cast<double>(search.TrialsRun()),
           took.count());
    ReportFair(state, best.Layout, table, crossword);
    state.counters["first_layout_ms"] = first * 1000;
    state.counters["last_better_ms"] = lastBetter * 1000;
    if (settledAt >= 0) {
      state.counters["settled_ms"] = settledAt * 1000;
      state.counters["settled_side"] = settled.Side;
      state.counters["settled_worse"] = compact::BetterKey(best.Key, settled, true) ? 1 : 0;
      state.counters["settled_unfair"] = settled.Unfair;
    }
  }
}

// A crossword in a drawn shape, as the tool makes one for --shape: laid inside the shape drawn
// for the list, then the shape drawn again close around it; the share of that shape's cells that
// the words reach (shape_share), beside its side and the words placed.
void ShapedCrossword(benchmark::State& state, const std::filesystem::path& list, TShapeName name) {
  TWordTable table;
  if (!ReadList(state, list, table)) return;
  TPuzzleRequest request;
  request.ShapeName = name;
  for (auto _ : state) {
    compact::TCompactSettings settings;
    settings.Shape = ShapeForList(request, table);
    settings.Seed = static_cast<std::uint32_t>(EnvNumber("LEXIGRID_QUALITY_SEED", 1));
    settings.Threads = EnvNumber("LEXIGRID_QUALITY_THREADS", 0);
    compact::TCompactSearch search(table, settings);
    std::this_thread::sleep_for(std::chrono::duration<double>(Seconds()));
    const compact::TCompactBest best = search.Finish();
    const std::optional<TPlacedShape> tight =
        TightShape(name, best.Layout, settings.Shape->Width());
    state.counters["words_placed"] = QualityOf(best.Layout, table, true).WordsPlaced;
    state.counters["side"] = tight ? tight->Cells.Width() : 0;
    state.counters["shape_share"] = tight ? ShapeShare(best.Layout, *tight) : 0;
  }
}

// A book of 20 word searches, each of ten words drawn from words40, made as the pages make them:
// the time of the settled searches against 3 s a puzzle, and how many settled on a worse layout.
void BookSettle(benchmark::State& state) {
  std::istringstream text(ReadFile(std::filesystem::path(LEXIGRID_SAMPLES) / "words40.txt"));
  std::vector<std::string> all;
  for (std::string line; std::getline(text, line);)
    if (!line.empty()) all.push_back(line);
  constexpr int Puzzles = 20;
  constexpr double Full = 3.0;
  for (auto _ : state) {
    double settledTotal = 0, sideSettled = 0, sideFull = 0, unfair = 0;
    int worse = 0;
    for (int p = 0; p < Puzzles; ++p) {
      std::mt19937 draw(static_cast<std::uint32_t>(p + 1));
      std::vector<std::string> words = all;
      std::shuffle(words.begin(), words.end(), draw);
      std::string pick;
      for (int w = 0; w < 10; ++w)
        pick += words[static_cast<std::size_t>(w)] + "\n";
      TWordTable table;
      if (ReadWordList(pick, table) != TWordListResult::Ok) continue;
      compact::TCompactSettings settings;
      settings.Crossword = false;
      settings.Fair = true;
      settings.Seed = static_cast<std::uint32_t>(p + 1);
      settings.Threads = EnvNumber("LEXIGRID_QUALITY_THREADS", 0);
      const auto start = std::chrono::steady_clock::now();
      const auto since = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      };
      compact::TCompactSearch search(table, settings);
      double lastBetter = 0, settledAt = -1;
      compact::TCompactKey latest, settled;
      while (since() < Full) {
        if (const std::optional<compact::TCompactBest> news =
                search.Wait(std::chrono::milliseconds(5))) {
          lastBetter = since();
          latest = news->Key;
        }
        if (settledAt < 0 && SearchSettled(since(), lastBetter)) settledAt = since(), settled = latest;
      }
      const compact::TCompactBest best = search.Finish();
      if (settledAt < 0) settledAt = Full, settled = best.Key;
      settledTotal += settledAt;
      sideSettled += settled.Side;
      sideFull += best.Key.Side;
      unfair += settled.Unfair;
      worse += compact::BetterKey(best.Key, settled, true) ? 1 : 0;
    }
    state.counters["settled_s"] = settledTotal;
    state.counters["full_s"] = Puzzles * Full;
    state.counters["time_share"] = settledTotal / (Puzzles * Full);
    state.counters["settled_worse"] = worse;
    state.counters["side_settled"] = sideSettled / Puzzles;
    state.counters["side_full"] = sideFull / Puzzles;
    state.counters["unfair_settled"] = unfair;
  }
}

// How long Stop takes to join the workers once they are deep in their trials: the time from
// releasing Make to a search that has ended. The longest list has the longest steps.
void StopTime(benchmark::State& state, const std::filesystem::path& list, bool crossword) {
  TWordTable table;
  if (!ReadList(state, list, table)) return;
  double most = 0, total = 0;
  int runs = 0;
  for (auto _ : state) {
    compact::TCompactSettings settings;
    settings.Crossword = crossword;
    settings.Seed = static_cast<std::uint32_t>(runs + 1);
    compact::TCompactSearch search(table, settings);
    std::this_thread::sleep_for(std::chrono::milliseconds(300 + 37 * (runs % 7)));
    const auto asked = std::chrono::steady_clock::now();
    search.Stop();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - asked;
    most = std::max(most, took.count());
    total += took.count();
    ++runs;
  }
  state.counters["stop_ms_most"] = most;
  state.counters["stop_ms_mean"] = total / std::max(1, runs);
}

void RegisterAll() {
  benchmark::RegisterBenchmark("Book/words40_pick10/fair", BookSettle)
      ->Iterations(1)
      ->Unit(benchmark::kSecond);
  std::vector<std::filesystem::path> lists;
  for (const auto& entry : std::filesystem::directory_iterator(LEXIGRID_SAMPLES))
    if (entry.path().extension() == ".txt") lists.push_back(entry.path());
  std::sort(lists.begin(), lists.end());
  for (const bool crossword : {true, false})
    benchmark::RegisterBenchmark(crossword ? "Stop/words100/crossword" : "Stop/words100/wordsearch",
                                 StopTime, std::filesystem::path(LEXIGRID_SAMPLES) / "words100.txt",
                                 crossword)
        ->Iterations(20)
        ->Unit(benchmark::kMillisecond);
  for (const auto& list : lists)
    for (const bool crossword : {true, false}) {
      const std::string name = list.stem().string() + (crossword ? "/crossword" : "/wordsearch");
      benchmark::RegisterBenchmark(("Quality/" + name + "/classic").c_str(), Classic, list,
                                   crossword)
          ->Iterations(1)
          ->Unit(benchmark::kSecond);
      benchmark::RegisterBenchmark(("Quality/" + name + "/compact").c_str(), Compact, list,
                                   crossword, false)
          ->Iterations(1)
          ->Unit(benchmark::kSecond);
      // A crossword in the two drawn shapes with points and lobes.
      if (crossword)
        for (const TShapeName shape : {TShapeName::Star, TShapeName::Heart})
          benchmark::RegisterBenchmark(
              ("Quality/" + name + "/" + std::string(ShapeNameText(shape))).c_str(),
              ShapedCrossword, list, shape)
              ->Iterations(1)
              ->Unit(benchmark::kSecond);
      // The pages' word search: laid to the fair measure.
      if (!crossword)
        benchmark::RegisterBenchmark(("Quality/" + name + "/fair").c_str(), Compact, list, false,
                                     true)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
}

} // namespace
} // namespace lexi

int main(int argc, char** argv) {
  lexi::RegisterAll();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
