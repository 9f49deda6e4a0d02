// Each step runs the trial of the search's kind on the one working record and judges it.
#include "puzzle/classic/search.h"

#include <algorithm>
#include <functional>

#include "puzzle/classic/trials.h"

namespace lexi::classic {

namespace {

// Draws at one cell before its capitals are tried in order. A word to avoid of the program's own
// list is completed by a few letters at most, so a draw is seldom taken again even once.
constexpr int RedrawsMost = 26;

// The trial's message for a word that fits nowhere: the left-out words say it instead.
class TUnshownErrors final : public TErrorBox {
public:
  void ShowError(const std::string&, const std::string&) override {}
};

} // namespace

void TClassicSearch::Start(TEngine& engine, TPuzzleKind kind) {
  Engine = &engine;
  Kind = kind;
  TBest& best = engine.Best;
  if (kind == TPuzzleKind::Crossword) {
    best.TrialCount = 0;
  } else {
    engine.Random.Reseed();
  }
  best.BestScore = -1;
  best.BestArea = NoArea;
  best.Outline.reset();
  best.ReadOnceIn.reset();
  // The working record starts all zero, so entries that no trial writes never point anywhere.
  Work = TLayout{};
}

bool TClassicSearch::Step(TGoal goal) {
  TEngine& engine = *Engine;
  TBest& best = engine.Best;
  // Counts on across word searches without end; wrap rather than overflow.
  best.TrialCount = static_cast<std::int32_t>(static_cast<std::uint32_t>(best.TrialCount) + 1u);
  // A search nested between two steps may have rebuilt the table; this trial uses the new one,
  // as does its map.
  TWordSet leftOut;
  TUnshownErrors errors;
  const std::int32_t score =
      Kind == TPuzzleKind::Crossword
          ? CrosswordTrial(Work, engine.Table, engine.Random, errors, &leftOut)
          : SuperwordTrial(Work, engine.Table, engine.Random, &leftOut);
  const std::int32_t area = LayoutArea(Work);
  if (!AcceptsTrial(goal, score, area, best)) return false;
  best.BestScore = score;
  best.BestArea = area;
  best.BestLayout = Work;
  best.CharMap = engine.Table.CharMap;
  best.Kind = Kind;
  best.LeftOut = leftOut;
  return true;
}

std::int32_t TClassicSearch::TrialCount() const {
  return Engine->Best.TrialCount;
}

bool TClassicSearch::Finish() {
  if (Kind != TPuzzleKind::Superword) return false;
  Engine->Best.Unfilled = Engine->Best.BestLayout;
  const TFillLetters own = FillLettersOf(Engine->Table);
  RandomFill(Engine->Best.BestLayout, Engine->Random, FillAvoidsWith(own),
             CapitalsOf(Engine->Best.CharMap), own);
  return true;
}

std::vector<std::u32string> TClassicSearch::FillAvoidsWith(const TFillLetters& own) const {
  if (own.empty()) return FillAvoids;
  // Drawn from the list's own letters, the fill would often spell a word of the list a second
  // time, which the solver could not tell from the one hidden; a word of one letter is read
  // wherever its letter stands.
  std::vector<std::u32string> avoid = FillAvoids;
  const TWordTable& table = Engine->Table;
  for (int w = 1; w <= table.WordCount; ++w) {
    std::u32string capitals;
    for (const char b : table.Words[static_cast<std::size_t>(w)])
      capitals += CapitalOf(table.CharMap.CharOf(static_cast<std::uint8_t>(b)));
    if (capitals.size() > 1) avoid.push_back(std::move(capitals));
  }
  return avoid;
}

bool AcceptsTrial(TGoal goal, std::int32_t score, std::int32_t area, const TBest& best) {
  if (goal == TGoal::Size)
    return area < best.BestArea || (area == best.BestArea && score > best.BestScore);
  return score > best.BestScore || (score == best.BestScore && area < best.BestArea);
}

namespace {

// One draw of the fill at a cell: of A to Z, or of the list's own letters.
std::uint8_t FillDraw(TRandom& random, const TFillLetters& own) {
  return own.empty() ? static_cast<std::uint8_t>(65 + random.Draw(26)) : own.Draw(random);
}

// Where draw after draw spells a word: the first letter, in order, that spells none, or the last.
void FirstClean(std::uint8_t& cell, const TFillLetters& own, const std::function<bool()>& spells) {
  if (own.empty()) {
    for (std::uint8_t c = 'A'; c <= 'Z' && spells(); ++c)
      cell = c;
    return;
  }
  for (std::size_t i = 0; i < own.Letters.size() && spells(); ++i)
    cell = own.Letters[i];
}

} // namespace

void RandomFill(TLayout& layout, TRandom& random, const std::vector<std::u32string>& avoid,
                const TCapitals& capital, const TFillLetters& own) {
  // Clamp to the grid: a nested search can leave any bounds behind, and no cell outside exists.
  const int y0 = std::max(layout.MinY, 1), y1 = std::min(layout.MaxY, GridSize);
  const int x0 = std::max(layout.MinX, 1), x1 = std::min(layout.MaxX, GridSize);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      std::uint8_t& cell = layout.Cell(x, y);
      if (cell != 0) continue;
      cell = FillDraw(random, own);
      if (avoid.empty()) continue;
      const auto spells = [&] { return CompletesAvoided(layout, capital, avoid, x, y); };
      for (int draw = 1; draw < RedrawsMost && spells(); ++draw)
        cell = FillDraw(random, own);
      FirstClean(cell, own, spells);
    }
}

} // namespace lexi::classic
