// The fill draws letters in proportion to the list's letters, so that they do not stand out, and
// checks every reading that a drawn letter completes: of a word of the list, which must be read
// once, and of a word to avoid, which must not be read at all. A hidden message goes first, into
// the free cells in reading order, where no draw can move it.
#include <algorithm>
#include <vector>

#include "puzzle/avoid_words.h"
#include "puzzle/compact/search.h"

namespace lexi::compact {

namespace {

bool Outside(const TCompactWords& words, int x, int y) {
  return words.OutsideAt(TCompactGrid::Index(x, y));
}

// Whether the reading of length len from (sx, sy) along (dx, dy) lies on the cells of one placed
// word, where a word to avoid that the word itself holds may stand.
bool WithinPlacedWord(const TLayout& layout, const TCompactWords& words, int sx, int sy, int dx,
                      int dy, int len) {
  const int ex = sx + (len - 1) * dx, ey = sy + (len - 1) * dy;
  for (int w = 1; w <= words.Count; ++w) {
    if (layout.WordX[w] == 0 && layout.WordY[w] == 0) continue;
    const int d = layout.WordDir[w];
    const int wx = SuperDelta.DX[d], wy = SuperDelta.DY[d];
    if (wx * dy - wy * dx != 0) continue; // not in line
    const int n = static_cast<int>(words.Text[w].size());
    const auto on = [&](int x, int y) {
      const int ox = x - layout.WordX[w], oy = y - layout.WordY[w];
      const int j = wx != 0 ? ox * wx : oy * wy;
      return j >= 0 && j < n && ox == j * wx && oy == j * wy;
    };
    if (on(sx, sy) && on(ex, ey)) return true;
  }
  return false;
}

} // namespace

bool CompletesReading(const TLayout& layout, const TCompactWords& words, int x, int y) {
  const std::uint8_t b = layout.Cell(x, y);
  for (const auto& [u, k] : words.ByteOcc[b]) {
    const std::string& s = words.Text[u];
    const int len = static_cast<int>(s.size());
    for (int d = 0; d < 8; ++d) {
      const int dx = SuperDelta.DX[d], dy = SuperDelta.DY[d];
      const int sx = x - k * dx, sy = y - k * dy;
      bool reads = true;
      for (int j = 0; j < len && reads; ++j)
        reads = layout.CellOrEmpty(sx + j * dx, sy + j * dy) == static_cast<std::uint8_t>(s[j]);
      if (reads) return true;
    }
  }
  return false;
}

bool CompletesAvoided(const TLayout& layout, const TCompactWords& words, int x, int y) {
  const char32_t here = words.Capital[layout.Cell(x, y)];
  if (here == 0) return false;
  for (int d = 0; d < 8; ++d) {
    const int dx = SuperDelta.DX[d], dy = SuperDelta.DY[d];
    const char32_t before = words.Capital[layout.CellOrEmpty(x - dx, y - dy)];
    const char32_t after = words.Capital[layout.CellOrEmpty(x + dx, y + dy)];
    // The letters that can stand here in this direction: within a word, with the letters on
    // both sides as they are; a word's first, last or only letter, with nothing on that side.
    for (const char32_t b : {before, char32_t{0}}) {
      for (const char32_t a : {after, char32_t{0}}) {
        for (const TAvoidLetter& at : words.AvoidIndex.At(b, here, a)) {
          const int k = static_cast<int>(at.Position);
          if (ReadsCapitals(layout, words.Capital, words.Avoid[at.Word], x - k * dx, y - k * dy, dx,
                            dy))
            return true;
        }
        if (after == 0) break;
      }
      if (before == 0) break;
    }
  }
  return false;
}

std::vector<std::pair<int, int>> FreeCellsOf(const TLayout& layout, const TCompactWords& words) {
  std::vector<std::pair<int, int>> cells;
  if (layout.Inverted()) return cells;
  for (int y = std::max(layout.MinY, 1); y <= std::min(layout.MaxY, GridSize); ++y)
    for (int x = std::max(layout.MinX, 1); x <= std::min(layout.MaxX, GridSize); ++x)
      if (layout.Cell(x, y) == 0 && !Outside(words, x, y)) cells.emplace_back(x, y);
  return cells;
}

int WriteMessage(TLayout& layout, const TCompactWords& words) {
  const std::vector<std::pair<int, int>> free = FreeCellsOf(layout, words);
  const std::size_t n = std::min(free.size(), words.Message.size());
  int clashes = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const auto [x, y] = free[i];
    layout.Cell(x, y) = static_cast<std::uint8_t>(words.Message[i]);
  }
  // Checked once all are written: a reading may run through several of the message's letters.
  for (std::size_t i = 0; i < n; ++i) {
    const auto [x, y] = free[i];
    clashes += CompletesReading(layout, words, x, y) + CompletesAvoided(layout, words, x, y);
  }
  return clashes;
}

int AvoidedAmongLetters(const TLayout& layout, const TCompactWords& words) {
  if (words.Avoid.empty() || layout.Inverted()) return 0;
  int found = 0;
  for (int y = std::max(layout.MinY, 1); y <= std::min(layout.MaxY, GridSize); ++y)
    for (int x = std::max(layout.MinX, 1); x <= std::min(layout.MaxX, GridSize); ++x) {
      const std::uint8_t b = layout.Cell(x, y);
      if (b == 0) continue;
      const char32_t here = words.Capital[b];
      for (int d = 0; d < 8; ++d) {
        const int dx = SuperDelta.DX[d], dy = SuperDelta.DY[d];
        const char32_t next = words.Capital[layout.CellOrEmpty(x + dx, y + dy)];
        // The words that start here: their second letter is the next cell's, or they have none.
        for (const char32_t after : {next, char32_t{0}}) {
          for (const TAvoidLetter& at : words.AvoidIndex.At(0, here, after)) {
            const std::u32string& a = words.Avoid[at.Word];
            if (ReadsCapitals(layout, words.Capital, a, x, y, dx, dy) &&
                !WithinPlacedWord(layout, words, x, y, dx, dy, static_cast<int>(a.size())))
              ++found;
          }
          if (next == 0) break;
        }
      }
    }
  return found;
}

int CleanFill(TLayout& layout, const TCompactWords& words, TRandom& random) {
  if (layout.Inverted()) return 0;
  const int clashes = words.Message.empty() ? 0 : WriteMessage(layout, words);
  // The letters of the list by frequency, most frequent first, for the draw and for the search
  // when draws keep failing.
  std::vector<std::uint8_t> letters;
  std::uint32_t total = 0;
  for (int b = 1; b < 256; ++b)
    if (words.ByteCount[b] > 0) {
      letters.push_back(static_cast<std::uint8_t>(b));
      total += words.ByteCount[b];
    }
  std::stable_sort(letters.begin(), letters.end(), [&](std::uint8_t a, std::uint8_t b) {
    return words.ByteCount[a] > words.ByteCount[b];
  });
  // A byte that no word holds can never complete a reading: the last resort. Letters only: a
  // digit or a sign among the letters would stand out at once (a fill whose every letter is a
  // word to avoid is refused before the search).
  std::vector<std::uint8_t> spare;
  for (const auto& [from, to] : {std::pair{'A', 'Z'}, {'a', 'z'}})
    for (int b = from; b <= to; ++b)
      if (words.ByteCount[b] == 0) spare.push_back(static_cast<std::uint8_t>(b));
  const auto clean = [&](int x, int y) {
    return !CompletesReading(layout, words, x, y) &&
           (words.Avoid.empty() || !CompletesAvoided(layout, words, x, y));
  };

  for (int y = std::max(layout.MinY, 1); y <= std::min(layout.MaxY, GridSize); ++y)
    for (int x = std::max(layout.MinX, 1); x <= std::min(layout.MaxX, GridSize); ++x) {
      std::uint8_t& cell = layout.Cell(x, y);
      if (cell != 0 || Outside(words, x, y)) continue;
      bool done = false;
      for (int draw = 0; draw < 8 && !done && total > 0; ++draw) {
        std::uint32_t pick = random.Draw(total);
        std::size_t i = 0;
        while (pick >= words.ByteCount[letters[i]])
          pick -= words.ByteCount[letters[i++]];
        cell = letters[i];
        done = clean(x, y);
      }
      for (std::size_t i = 0; i < letters.size() && !done; ++i) {
        cell = letters[i];
        done = clean(x, y);
      }
      for (std::size_t i = 0; i < spare.size() && !done; ++i) {
        cell = spare[i];
        done = words.Avoid.empty() || !CompletesAvoided(layout, words, x, y);
      }
      // Only readings that hem in every letter at this cell get here; a word to avoid read
      // here is counted with those that no fill can mend.
      if (!done) cell = letters.back();
    }
  return clashes;
}

} // namespace lexi::compact
