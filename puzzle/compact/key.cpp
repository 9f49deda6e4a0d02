#include "puzzle/compact/key.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "puzzle/fair_measure.h"

namespace lexi::compact {

bool BetterKey(const TCompactKey& a, const TCompactKey& b, bool sizeGoal) {
  if (a.Placed != b.Placed) return a.Placed > b.Placed;
  if (a.Short != b.Short) return a.Short < b.Short;
  if (a.Clash != b.Clash) return a.Clash < b.Clash;
  if (a.Spare != b.Spare) return a.Spare < b.Spare;
  if (a.Unfair != b.Unfair) return a.Unfair < b.Unfair;
  if (a.Aim != b.Aim) return a.Aim < b.Aim;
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
  const TCompactWords& words = grid.WordsOf();
  const TBox b = words.Fair && !words.Fixed.Empty() ? words.Fixed : grid.Bounds();
  TCompactKey key;
  key.Placed = grid.Placed();
  key.Pieces = grid.Pieces();
  key.Side = std::max(b.Width(), b.Height());
  key.Area = b.Width() * b.Height();
  key.Shared = grid.Shared();
  if (words.Message.empty() && !words.Fair) return key;
  // Counted once: every step of the walk ranks a layout by its key.
  const int free = FreeCells(grid);
  if (!words.Message.empty()) {
    key.Short = std::max(0, static_cast<int>(words.Message.size()) - free);
    // A fair box's message must be the whole fill: a free cell too many ranks before the fair
    // measure, which a message that is not read alone would not redeem.
    if (words.Fair) key.Spare = std::max(0, free - static_cast<int>(words.Message.size()));
  }
  if (words.Fair) {
    key.Unfair = UnfairOf(grid, free);
    // A message is the fill: exactly as many free cells as its letters.
    const double aim = words.Message.empty() ? FairFillAim * (free + grid.Filled())
                                             : static_cast<double>(words.Message.size());
    key.Aim = static_cast<int>(std::lround(std::abs(free - aim)));
  }
  return key;
}

int UnfairOf(const TCompactGrid& grid, int free) {
  const TCompactWords& words = grid.WordsOf();
  std::array<TLaidWord, MaxWords> laid{};
  int count = 0;
  for (int w = 1; w <= words.Count; ++w) {
    const TPlace& p = grid.PlaceOf(w);
    if (!p.Placed) continue;
    TLaidWord& l = laid[static_cast<std::size_t>(count++)];
    l.X = p.X, l.Y = p.Y, l.Direction = p.Dir;
    l.DX = SuperDelta.DX[p.Dir & 7], l.DY = SuperDelta.DY[p.Dir & 7];
    l.Length = static_cast<int>(words.Text[static_cast<std::size_t>(w)].size());
  }
  const TBox b = words.Fixed.Empty() ? grid.Bounds() : words.Fixed;
  const int cells = free + grid.Filled();
  // A message's letters are its fill: the bounds on the fill's share are not its.
  return UnfairCount(laid.data(), count, words.Directions, b.Width(), b.Height(), cells,
                     grid.Filled(), words.Message.empty());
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
