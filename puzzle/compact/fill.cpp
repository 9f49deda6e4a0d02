// The fill draws letters in proportion to the list's letters, so that they do not stand out, and
// checks every reading that a drawn letter completes.
#include <algorithm>
#include <vector>

#include "puzzle/compact/search.h"

namespace lexi::compact {

namespace {

// Whether writing the cell at (x, y) completed a reading of some word through it.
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

} // namespace

void CleanFill(TLayout& layout, const TCompactWords& words, TRandom& random) {
  if (layout.Inverted()) return;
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
  // A byte that no word holds can never complete a reading: the last resort, letters first.
  std::vector<std::uint8_t> spare;
  for (const auto& [from, to] : {std::pair{'A', 'Z'}, {'a', 'z'}, {'0', '9'}, {'!', '~'}})
    for (int b = from; b <= to; ++b)
      if (words.ByteCount[b] == 0) spare.push_back(static_cast<std::uint8_t>(b));

  for (int y = std::max(layout.MinY, 1); y <= std::min(layout.MaxY, GridSize); ++y)
    for (int x = std::max(layout.MinX, 1); x <= std::min(layout.MaxX, GridSize); ++x) {
      std::uint8_t& cell = layout.Cell(x, y);
      if (cell != 0) continue;
      bool done = false;
      for (int draw = 0; draw < 8 && !done && total > 0; ++draw) {
        std::uint32_t pick = random.Draw(total);
        std::size_t i = 0;
        while (pick >= words.ByteCount[letters[i]])
          pick -= words.ByteCount[letters[i++]];
        cell = letters[i];
        done = !CompletesReading(layout, words, x, y);
      }
      for (std::size_t i = 0; i < letters.size() && !done; ++i) {
        cell = letters[i];
        done = !CompletesReading(layout, words, x, y);
      }
      for (std::size_t i = 0; i < spare.size() && !done; ++i) {
        cell = spare[i];
        done = true;
      }
      // Only a list that holds every printable ASCII character gets here.
      if (!done) cell = letters.back();
    }
}

} // namespace lexi::compact
