// Finding a word reads the grid only; the search and its draws stay as they are.
#include "puzzle/word_places.h"

#include <algorithm>

namespace lexi {

namespace {

bool StandsAt(const TLayout& l, const std::string& word, int x, int y, int dx, int dy) {
  for (std::size_t k = 0; k < word.size(); ++k) {
    const int cx = x + static_cast<int>(k) * dx, cy = y + static_cast<int>(k) * dy;
    if (l.CellOrEmpty(cx, cy) != static_cast<std::uint8_t>(word[k])) return false;
  }
  return true;
}

TWordPlace Find(const TLayout& l, const std::string& word) {
  if (word.empty() || l.Inverted()) return {};
  const int y0 = std::max(l.MinY, 1), y1 = std::min(l.MaxY, GridSize);
  const int x0 = std::max(l.MinX, 1), x1 = std::min(l.MaxX, GridSize);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      if (l.Cell(x, y) != static_cast<std::uint8_t>(word[0])) continue;
      for (int d = 0; d < 8; ++d)
        if (StandsAt(l, word, x, y, SuperDelta.DX[d], SuperDelta.DY[d]))
          return {x, y, SuperDelta.DX[d], SuperDelta.DY[d], static_cast<int>(word.size())};
    }
  return {};
}

} // namespace

std::vector<TWordPlace> CrosswordPlaces(const TLayout& l, const TWordTable& table) {
  const int count = std::clamp(table.WordCount, 0, MaxWords);
  std::vector<TWordPlace> places(static_cast<std::size_t>(count) + 1);
  for (int n = 1; n <= count; ++n) {
    if (l.WordX[n] < 1 || l.WordY[n] < 1 || l.WordDir[n] > 1) continue;
    places[n] = {l.WordX[n], l.WordY[n], CrossDelta.DX[l.WordDir[n]], CrossDelta.DY[l.WordDir[n]],
                 static_cast<int>(table.Words[n].size())};
  }
  return places;
}

std::vector<TWordPlace> FindWordPlaces(const TLayout& l, const TWordTable& table) {
  const int count = std::clamp(table.WordCount, 0, MaxWords);
  std::vector<TWordPlace> places(static_cast<std::size_t>(count) + 1);
  for (int n = 1; n <= count; ++n)
    places[n] = Find(l, table.Words[n]);
  return places;
}

const TLayout& UnfilledBest(const TBest& best) {
  const TLayout& filled = best.BestLayout;
  const TLayout& unfilled = best.Unfilled;
  if (unfilled.MinX != filled.MinX || unfilled.MinY != filled.MinY ||
      unfilled.MaxX != filled.MaxX || unfilled.MaxY != filled.MaxY)
    return filled;
  for (std::size_t i = 0; i < filled.Grid.size(); ++i)
    if (unfilled.Grid[i] != 0 && unfilled.Grid[i] != filled.Grid[i]) return filled;
  return unfilled;
}

std::vector<TWordPlace> WordPlaces(const TLayout& layout, const TLayout& unfilled,
                                   const TWordTable& table, bool crossword) {
  if (crossword) return CrosswordPlaces(layout, table);
  const int count = std::clamp(table.WordCount, 0, MaxWords);
  const bool recorded = std::any_of(layout.WordX.begin() + 1, layout.WordX.begin() + count + 1,
                                    [](std::int32_t x) { return x != 0; });
  if (!recorded) return FindWordPlaces(unfilled, table);
  std::vector<TWordPlace> places(static_cast<std::size_t>(count) + 1);
  for (int n = 1; n <= count; ++n) {
    if (layout.WordX[n] < 1 || layout.WordY[n] < 1 || layout.WordDir[n] > 7) continue;
    places[n] = {layout.WordX[n], layout.WordY[n], SuperDelta.DX[layout.WordDir[n]],
                 SuperDelta.DY[layout.WordDir[n]], static_cast<int>(table.Words[n].size())};
  }
  return places;
}

std::vector<TWordPlace> BestWordPlaces(const TBest& best, const TWordTable& table) {
  return WordPlaces(best.BestLayout, UnfilledBest(best), table,
                    best.Kind == TPuzzleKind::Crossword);
}

int DirectionCode(const TWordPlace& p, bool crossword) {
  if (p.Length == 0) return 0;
  if (crossword) return p.DY != 0 ? 1 : 0;
  for (int d = 0; d < 8; ++d)
    if (SuperDelta.DX[d] == p.DX && SuperDelta.DY[d] == p.DY) return d;
  return 0;
}

TLayout WithEntries(TLayout layout, const std::vector<TWordPlace>& places, bool crossword) {
  for (std::size_t n = 1; n < places.size() && n <= MaxWords; ++n) {
    const TWordPlace& p = places[n];
    layout.WordX[n] = p.Length > 0 ? p.X : 0;
    layout.WordY[n] = p.Length > 0 ? p.Y : 0;
    layout.WordDir[n] = static_cast<std::uint8_t>(DirectionCode(p, crossword));
  }
  return layout;
}

} // namespace lexi
