// Pieces are counted over the cells the words cover, not over the grid, so a word search's fill
// letters do not join its words into one.
#include "puzzle/layout_quality.h"

#include <array>
#include <vector>

#include "puzzle/word_places.h"

namespace lexi {

TLayoutQuality QualityOf(const TLayout& layout, const TWordTable& table, bool crossword) {
  TLayoutQuality q;
  std::array<std::uint8_t, GridSize * GridSize> covered{};
  int letters = 0;
  for (int w = 1; w <= table.WordCount; ++w) {
    if (layout.WordX[w] == 0 && layout.WordY[w] == 0) continue;
    const int dx =
        crossword ? CrossDelta.DX[layout.WordDir[w] & 1] : SuperDelta.DX[layout.WordDir[w] & 7];
    const int dy =
        crossword ? CrossDelta.DY[layout.WordDir[w] & 1] : SuperDelta.DY[layout.WordDir[w] & 7];
    ++q.WordsPlaced;
    for (std::size_t k = 0; k < table.Words[w].size(); ++k) {
      const int x = layout.WordX[w] + static_cast<int>(k) * dx;
      const int y = layout.WordY[w] + static_cast<int>(k) * dy;
      if (x < 1 || x > GridSize || y < 1 || y > GridSize) continue;
      ++letters;
      if (covered[(y - 1) * GridSize + (x - 1)]++ > 0) ++q.SharedCells;
    }
  }
  if (!layout.Inverted() && layout.MinX >= 1) {
    q.Width = layout.MaxX - layout.MinX + 1;
    q.Height = layout.MaxY - layout.MinY + 1;
    q.LettersPerCell = static_cast<double>(letters) / (q.Width * q.Height);
  }
  // Flood the covered cells.
  static constexpr int StepX[8] = {1, -1, 0, 0, 1, 1, -1, -1};
  static constexpr int StepY[8] = {0, 0, 1, -1, 1, -1, 1, -1};
  const int steps = crossword ? 4 : 8;
  std::vector<int> stack;
  for (int start = 0; start < GridSize * GridSize; ++start) {
    if (covered[start] == 0) continue;
    ++q.Pieces;
    covered[start] = 0;
    stack.assign(1, start);
    while (!stack.empty()) {
      const int i = stack.back();
      stack.pop_back();
      for (int s = 0; s < steps; ++s) {
        const int x = i % GridSize + StepX[s], y = i / GridSize + StepY[s];
        if (x < 0 || x >= GridSize || y < 0 || y >= GridSize) continue;
        const int n = y * GridSize + x;
        if (covered[n] != 0) {
          covered[n] = 0;
          stack.push_back(n);
        }
      }
    }
  }
  return q;
}

void LocateWords(TLayout& layout, const TWordTable& table) {
  layout = WithEntries(layout, FindWordPlaces(layout, table), false);
}

} // namespace lexi
