#include "puzzle/compact/key.h"

#include <algorithm>
#include <tuple>

namespace lexi::compact {

bool BetterKey(const TCompactKey& a, const TCompactKey& b, bool sizeGoal) {
  if (a.Placed != b.Placed) return a.Placed > b.Placed;
  if (a.Short != b.Short) return a.Short < b.Short;
  if (a.Clash != b.Clash) return a.Clash < b.Clash;
  if (a.Pieces != b.Pieces) return a.Pieces < b.Pieces;
  if (sizeGoal) {
    if (a.Side != b.Side) return a.Side < b.Side;
    if (a.Area != b.Area) return a.Area < b.Area;
    return a.Shared > b.Shared;
  }
  if (a.Shared != b.Shared) return a.Shared > b.Shared;
  if (a.Side != b.Side) return a.Side < b.Side;
  return a.Area < b.Area;
}

// A crossword under Size looks at nothing below the larger side: a step may give up shared cells
// and area to reach another layout of the same side, from where a smaller one may be in reach
// (measured with bench/quality: the 40-word list then reaches 21 x 21 from every seed tried,
// against two seeds in three). A word search keeps its shared cells, which are what packs it.
bool WalkWorse(const TCompactKey& next, const TCompactKey& now, bool sizeGoal, bool crossword) {
  if (!sizeGoal || !crossword) return BetterKey(now, next, sizeGoal);
  return std::tuple(-next.Placed, next.Pieces, next.Side) >
         std::tuple(-now.Placed, now.Pieces, now.Side);
}

TCompactKey KeyOf(const TCompactGrid& grid) {
  const TBox b = grid.Bounds();
  TCompactKey key;
  key.Placed = grid.Placed();
  key.Pieces = grid.Pieces();
  key.Side = std::max(b.Width(), b.Height());
  key.Area = b.Width() * b.Height();
  key.Shared = grid.Shared();
  const TCompactWords& words = grid.WordsOf();
  if (!words.Message.empty())
    key.Short = std::max(0, static_cast<int>(words.Message.size()) - FreeCells(grid));
  return key;
}

int FreeCells(const TCompactGrid& grid) {
  const TCompactWords& words = grid.WordsOf();
  const TBox b = words.Fixed.Empty() ? grid.Bounds() : words.Fixed;
  int cells = b.Width() * b.Height();
  if (!words.Outside.empty())
    for (int y = b.Y0; y <= b.Y1; ++y)
      for (int x = b.X0; x <= b.X1; ++x)
        cells -= words.OutsideAt(TCompactGrid::Index(x, y));
  return cells - grid.Filled();
}

} // namespace lexi::compact
