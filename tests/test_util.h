// Small helpers the engine's tests share: word tables, grid fixtures, seeds, an error box that
// records, and a front end's loop of the search.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/classic/search.h"
#include "puzzle/engine.h"
#include "puzzle/error_box.h"

namespace lexi::test {

// The seed of a run of tests on random input: the environment variable's value when it is set,
// otherwise a fresh one, so that every run tries new input and a failing one can be replayed.
// Prints it as "Random seed = N"; callers keep it for the whole run.
inline std::uint32_t RunSeed(const char* variable) {
  const char* given = std::getenv(variable);
  const std::uint32_t seed = given != nullptr
                                 ? static_cast<std::uint32_t>(std::strtoul(given, nullptr, 10))
                                 : std::random_device{}();
  std::cout << "Random seed = " << seed << std::endl;
  return seed;
}

inline TWordTable MakeTable(const std::vector<std::string>& words) {
  TWordTable t;
  for (const auto& w : words)
    t.Words[++t.WordCount] = w;
  return t;
}

// Rows of a grid region as the test sees it: '.' for an empty cell.
inline std::vector<std::string> Region(const TLayout& l, int x0, int y0, int x1, int y1) {
  std::vector<std::string> rows;
  for (int y = y0; y <= y1; ++y) {
    std::string row;
    for (int x = x0; x <= x1; ++x) {
      const auto b = l.CellOrEmpty(x, y);
      row.push_back(b == 0 ? '.' : static_cast<char>(b));
    }
    rows.push_back(row);
  }
  return rows;
}

// Writes a word into a layout at (x, y) along (dx, dy); the caller sets the bounds.
inline void Put(TLayout& l, const std::string& word, int x, int y, int dx, int dy) {
  for (std::size_t k = 0; k < word.size(); ++k) {
    const int cx = x + static_cast<int>(k) * dx, cy = y + static_cast<int>(k) * dy;
    l.Cell(cx, cy) = static_cast<std::uint8_t>(word[k]);
  }
}

inline int LetterCount(const TLayout& l) {
  int n = 0;
  for (auto b : l.Grid)
    n += b != 0;
  return n;
}

// The first seed from which `fits` accepts the generator's draws.
inline std::uint32_t FindSeed(const std::function<bool(TRandom&)>& fits) {
  for (std::uint32_t seed = 0;; ++seed) {
    TRandom r;
    r.Seed = seed;
    if (fits(r)) return seed;
  }
}

// The error box of the tests: it shows nothing and records each message with its detail.
class TNoErrors final : public TErrorBox {
public:
  void ShowError(const std::string& message, const std::string& detail = {}) override {
    Messages.push_back(message);
    Details.push_back(detail);
  }
  std::vector<std::string> Messages;
  std::vector<std::string> Details;
};

// A press of Make with this word list, as every front end makes it: a reseed, then the intake.
inline TWordListResult PressMake(TEngine& engine, std::string_view text) {
  engine.Random.Reseed();
  return ReadWordList(text, engine.Table, TMapRoom::HighBytes); // as the classic search reads it
}

// What a front end's loop saw of one search.
struct TSearchRun {
  std::vector<std::int32_t> CountsShown; // TrialCount() before each step, as panel 1 shows it
  std::vector<int> Changes;              // the steps (1-based) after which the best changed
  bool Filled = false;                   // Finish changed the best
};

// A front end's loop of exactly `steps` steps (>= 1) of the classic search. visit(n) runs before
// step n, where a window lets its messages run: it may switch nothing but what the caller
// captured, press Make again (a nested search) or reseed as a release of Make does. A word
// search's fill keeps from spelling fillAvoids, as the program's own search does with its list.
inline TSearchRun RunClassic(TEngine& engine, TPuzzleKind kind, int steps, TGoal goal = TGoal::Size,
                             const std::function<void(int)>& visit = {},
                             const std::vector<std::u32string>& fillAvoids = {}) {
  TSearchRun run;
  classic::TClassicSearch search(fillAvoids);
  search.Start(engine, kind);
  for (int n = 1; n <= steps; ++n) {
    if (visit) visit(n);
    run.CountsShown.push_back(search.TrialCount());
    if (search.Step(goal)) run.Changes.push_back(n);
  }
  search.Stop();
  run.Filled = search.Finish();
  return run;
}

} // namespace lexi::test
