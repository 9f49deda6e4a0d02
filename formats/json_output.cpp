// The search's result as one JSON object, for scripts and for the tests.
#include "formats/json_output.h"

#include <cmath>

#include "puzzle/fair_measure.h"
#include "puzzle/layout_quality.h"
#include "puzzle/request_fields.h"
#include "puzzle/word_places.h"
#include "support/text.h"

namespace lexi {

namespace {

// Three decimals, with a point whatever the locale.
std::string Decimal(double v) {
  const long thousandths = std::lround(v * 1000);
  std::string frac = IntStr(static_cast<std::int32_t>(thousandths % 1000));
  frac.insert(0, 3 - frac.size(), '0');
  return IntStr(static_cast<std::int32_t>(thousandths / 1000)) + "." + frac;
}

// The fair measure, for the compact search's puzzles only: the classic search's JSON is kept as
// it has always been written.
std::string FairJson(const TLayout& placed, const TEngine& engine, bool crossword,
                     TDirections directions) {
  if (crossword) {
    const TCrosswordFairness f = CrosswordFairnessOf(placed, engine.Table);
    std::string j = ",\"crossings_per_word\":" + Decimal(f.CrossingsPerWord) +
                    ",\"crossed_once\":" + IntStr(f.CrossedOnce) +
                    ",\"squareness\":" + Decimal(f.Squareness);
    // A shaped crossword: how much of its shape the words reach.
    if (engine.Best.Outline)
      j += ",\"shape_share\":" + Decimal(ShapeShare(placed, *engine.Best.Outline));
    return j;
  }
  const TWordSearchFairness f = WordSearchFairnessOf(placed, engine.Table, directions);
  return ",\"fill_share\":" + Decimal(f.FillShare) + ",\"direction_least\":" +
         Decimal(f.DirectionLeast) + ",\"direction_most\":" + Decimal(f.DirectionMost) +
         ",\"crossing_share\":" + Decimal(f.CrossingShare) + ",\"words_alone\":" +
         IntStr(f.WordsAlone);
}

} // namespace

std::string ResultJson(const TEngine& engine, bool crossword, const TPuzzleChoices* choices) {
  const TBest& best = engine.Best;
  const TLayout& l = best.BestLayout;
  std::string j = "{\"words\":[";
  for (int w = 1; w <= engine.Table.WordCount; ++w) {
    if (w > 1) j += ',';
    j += JsonString(BytesToUtf8(engine.Table.Words[w], engine.Table.CharMap));
  }
  j += "],\"trials\":" + IntStr(best.TrialCount);
  j += ",\"score\":" + IntStr(best.BestScore);
  j += ",\"area\":" + IntStr(best.BestArea);
  j += ",\"bounds\":[" + IntStr(l.MinX) + "," + IntStr(l.MinY) + "," + IntStr(l.MaxX) + "," +
       IntStr(l.MaxY) + "]";
  j += ",\"grid\":[";
  if (!l.Inverted()) {
    for (int y = l.MinY; y <= l.MaxY; ++y) {
      std::string row;
      for (int x = l.MinX; x <= l.MaxX; ++x) {
        const std::uint8_t b = l.CellOrEmpty(x, y);
        row.push_back(static_cast<char>(b == 0 ? ' ' : b));
      }
      if (y > l.MinY) j += ',';
      j += JsonString(BytesToUtf8(row, best.CharMap));
    }
  }
  j += ']';
  // The places the answer key marks: a word search's fill may spell a word a second time.
  const std::vector<TWordPlace> places = BestWordPlaces(best, engine.Table);
  const TLayout placed = WithEntries(l, places, crossword);
  j += ",\"placements\":[";
  for (int w = 1; w <= engine.Table.WordCount; ++w) {
    if (w > 1) j += ',';
    j += "{\"x\":" + IntStr(placed.WordX[w]) + ",\"y\":" + IntStr(placed.WordY[w]) +
         ",\"dir\":" + IntStr(placed.WordDir[w]) + "}";
  }
  j += ']';
  const TLayoutQuality q = QualityOf(placed, engine.Table, crossword);
  j += ",\"quality\":{\"words_placed\":" + IntStr(q.WordsPlaced) +
       ",\"pieces\":" + IntStr(q.Pieces) + ",\"shared_cells\":" + IntStr(q.SharedCells) +
       ",\"letters_per_cell\":" + Decimal(q.LettersPerCell) + ",\"width\":" + IntStr(q.Width) +
       ",\"height\":" + IntStr(q.Height);
  if (choices != nullptr && SearchFor(choices->Request) == TSearchKind::Compact)
    j += FairJson(placed, engine, crossword, choices->Request.Directions);
  j += "}";
  // What the puzzle was asked to be: every choice, the defaults too, so that a script can make it
  // again. A shape from a file is given as its text of '#' and '.'.
  if (choices) j += ",\"request\":" + ChoicesJson(*choices, UseJson);
  return j + "}\n";
}

} // namespace lexi
