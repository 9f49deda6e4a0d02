// Numbering reads the word entries, not the grid: a one-letter word has an entry but no run of
// letters to find, and a word search leaves no entries, so it gets no numbers.
#include "output/crossword_numbers.h"

#include <algorithm>

namespace lexi {

namespace {

bool ReadingOrder(const TCrosswordNumbers::TCell& a, const TCrosswordNumbers::TCell& b) {
  return a.Y != b.Y ? a.Y < b.Y : a.X < b.X;
}

} // namespace

int TCrosswordNumbers::NumberAt(int x, int y) const {
  const auto at = std::lower_bound(Cells.begin(), Cells.end(), TCell{x, y}, ReadingOrder);
  if (at == Cells.end() || at->X != x || at->Y != y) return 0;
  return static_cast<int>(at - Cells.begin()) + 1;
}

TCrosswordNumbers NumberCrossword(const TLayout& l, std::int32_t wordCount) {
  TCrosswordNumbers result;
  const int count = std::clamp(wordCount, 0, MaxWords);
  const auto placed = [&](int n) {
    return l.WordX[n] >= 1 && l.WordY[n] >= 1 && l.WordX[n] <= GridSize && l.WordY[n] <= GridSize &&
           l.WordDir[n] <= 1;
  };
  for (int n = 1; n <= count; ++n)
    if (placed(n)) result.Cells.push_back({l.WordX[n], l.WordY[n]});
  std::sort(result.Cells.begin(), result.Cells.end(), ReadingOrder);
  result.Cells.erase(
      std::unique(result.Cells.begin(), result.Cells.end(),
                  [](const auto& a, const auto& b) { return a.X == b.X && a.Y == b.Y; }),
      result.Cells.end());
  for (int n = 1; n <= count; ++n)
    if (placed(n))
      result.Words.push_back({result.NumberAt(l.WordX[n], l.WordY[n]), l.WordDir[n], n});
  std::stable_sort(result.Words.begin(), result.Words.end(),
                   [](const TNumberedWord& a, const TNumberedWord& b) {
                     return a.Dir != b.Dir ? a.Dir < b.Dir : a.Number < b.Number;
                   });
  return result;
}

} // namespace lexi
