// The measures read the words' cells from their places, never the grid's letters, so that a
// word search's fill that happens to match a word's letter counts as fill.
#include "puzzle/fair_measure.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "puzzle/layout_quality.h"

namespace lexi {

namespace {

// The excess of n past [least, most], rounded up: how many cells or words would have to change.
int Past(double n, double least, double most) {
  if (n < least) return static_cast<int>(std::ceil(least - n - 1e-9));
  if (n > most) return static_cast<int>(std::ceil(n - most - 1e-9));
  return 0;
}

int AllowedCount(TDirections allowed) {
  int k = 0;
  for (int d = 0; d < 8; ++d)
    k += Allows(allowed, d) ? 1 : 0;
  return k;
}

bool Alone(const TLaidWord& w, int width, int height) {
  return (w.DY == 0 && w.Length == width) || (w.DX == 0 && w.Length == height);
}

std::vector<TLaidWord> LaidWords(const TLayout& layout, const TWordTable& table, bool crossword) {
  std::vector<TLaidWord> laid;
  for (int w = 1; w <= table.WordCount; ++w) {
    if (layout.WordX[w] == 0 && layout.WordY[w] == 0) continue;
    const int d = crossword ? layout.WordDir[w] & 1 : layout.WordDir[w] & 7;
    TLaidWord l;
    l.X = layout.WordX[w], l.Y = layout.WordY[w], l.Direction = d;
    l.DX = crossword ? CrossDelta.DX[static_cast<std::size_t>(d)]
                     : SuperDelta.DX[static_cast<std::size_t>(d)];
    l.DY = crossword ? CrossDelta.DY[static_cast<std::size_t>(d)]
                     : SuperDelta.DY[static_cast<std::size_t>(d)];
    l.Length = static_cast<int>(table.Words[static_cast<std::size_t>(w)].size());
    laid.push_back(l);
  }
  return laid;
}

// How many words cover each cell of the grid.
std::vector<int> Coverage(const std::vector<TLaidWord>& laid) {
  std::vector<int> cover(GridSize * GridSize, 0);
  for (const TLaidWord& w : laid)
    for (int k = 0; k < w.Length; ++k) {
      const int x = w.X + k * w.DX, y = w.Y + k * w.DY;
      if (x >= 1 && x <= GridSize && y >= 1 && y <= GridSize)
        ++cover[static_cast<std::size_t>((y - 1) * GridSize + x - 1)];
    }
  return cover;
}

// The cells of w that another word also covers.
int Crossings(const TLaidWord& w, const std::vector<int>& cover) {
  int n = 0;
  for (int k = 0; k < w.Length; ++k) {
    const int x = w.X + k * w.DX, y = w.Y + k * w.DY;
    if (x >= 1 && x <= GridSize && y >= 1 && y <= GridSize)
      n += cover[static_cast<std::size_t>((y - 1) * GridSize + x - 1)] > 1 ? 1 : 0;
  }
  return n;
}

} // namespace

int UnfairCount(const TLaidWord* words, int count, TDirections allowed, int width, int height,
                int cells, int usedCells, bool fillCounts) {
  int unfair = 0;
  if (fillCounts && cells > 0)
    unfair += Past(cells - usedCells, FairFillLeast * cells, FairFillMost * cells);
  const int ways = AllowedCount(allowed);
  if (count >= FairSpreadWords && ways > 1) {
    std::array<int, 8> in{};
    for (int i = 0; i < count; ++i)
      ++in[static_cast<std::size_t>(words[i].Direction & 7)];
    const double share = static_cast<double>(count) / ways;
    for (int d = 0; d < 8; ++d)
      if (Allows(allowed, d)) unfair += Past(in[static_cast<std::size_t>(d)], share / 2, share * 2);
  }
  for (int i = 0; i < count; ++i)
    unfair += Alone(words[i], width, height) ? 1 : 0;
  return unfair;
}

TWordSearchFairness WordSearchFairnessOf(const TLayout& layout, const TWordTable& table,
                                         TDirections allowed) {
  TWordSearchFairness f;
  const std::vector<TLaidWord> laid = LaidWords(layout, table, false);
  if (laid.empty() || layout.Inverted() || layout.MinX < 1) return f;
  const std::vector<int> cover = Coverage(laid);
  int cells = 0, used = 0;
  for (int y = layout.MinY; y <= layout.MaxY; ++y)
    for (int x = layout.MinX; x <= layout.MaxX; ++x) {
      const bool covered = cover[static_cast<std::size_t>((y - 1) * GridSize + x - 1)] > 0;
      if (layout.CellOrEmpty(x, y) == 0 && !covered) continue; // outside the shape
      ++cells;
      used += covered ? 1 : 0;
    }
  f.FillShare = cells > 0 ? 1.0 - static_cast<double>(used) / cells : 0;
  const int ways = std::max(1, AllowedCount(allowed));
  std::array<int, 8> in{};
  int crossing = 0;
  const int width = layout.MaxX - layout.MinX + 1, height = layout.MaxY - layout.MinY + 1;
  for (const TLaidWord& w : laid) {
    ++in[static_cast<std::size_t>(w.Direction)];
    crossing += Crossings(w, cover) > 0 ? 1 : 0;
    f.WordsAlone += Alone(w, width, height) ? 1 : 0;
  }
  const double share = static_cast<double>(laid.size()) / ways;
  f.DirectionLeast = 1e9;
  for (int d = 0; d < 8; ++d)
    if (Allows(allowed, d)) {
      const double ratio = in[static_cast<std::size_t>(d)] / share;
      f.DirectionLeast = std::min(f.DirectionLeast, ratio);
      f.DirectionMost = std::max(f.DirectionMost, ratio);
    }
  if (f.DirectionLeast > 1e8) f.DirectionLeast = 0;
  f.CrossingShare = static_cast<double>(crossing) / static_cast<double>(laid.size());
  return f;
}

TCrosswordFairness CrosswordFairnessOf(const TLayout& layout, const TWordTable& table) {
  TCrosswordFairness f;
  const std::vector<TLaidWord> laid = LaidWords(layout, table, true);
  if (laid.empty()) return f;
  const std::vector<int> cover = Coverage(laid);
  int crossings = 0;
  for (const TLaidWord& w : laid) {
    const int n = Crossings(w, cover);
    crossings += n;
    f.CrossedOnce += n == 1 ? 1 : 0;
  }
  f.CrossingsPerWord = static_cast<double>(crossings) / static_cast<double>(laid.size());
  const TLayoutQuality q = QualityOf(layout, table, true);
  f.Pieces = q.Pieces;
  if (q.Width > 0 && q.Height > 0)
    f.Squareness = static_cast<double>(std::min(q.Width, q.Height)) / std::max(q.Width, q.Height);
  return f;
}

double ShapeShare(const TLayout& layout, const TPlacedShape& shape) {
  int cells = 0, used = 0;
  for (int y = 0; y < shape.Cells.Height(); ++y)
    for (int x = 0; x < shape.Cells.Width(); ++x)
      if (shape.Cells.Has(x, y)) {
        ++cells;
        used += layout.CellOrEmpty(shape.X + x, shape.Y + y) != 0 ? 1 : 0;
      }
  return cells == 0 ? 0.0 : static_cast<double>(used) / cells;
}

} // namespace lexi
