#include "puzzle/readable_words.h"

namespace lexi {

std::u32string ShownGrid(const TLayout& layout, const TCharMap& map) {
  std::u32string shown(static_cast<std::size_t>(GridSize * GridSize), U'\0');
  for (std::size_t i = 0; i < shown.size(); ++i)
    if (layout.Grid[i] != 0) shown[i] = CapitalOf(map.CharOf(layout.Grid[i]));
  return shown;
}

std::u32string Capitals(std::u32string_view word) {
  std::u32string capitals;
  for (char32_t c : word)
    capitals += CapitalOf(c);
  return capitals;
}

std::vector<TWordPlace> ReadingsOf(const std::u32string& shown, std::u32string_view capitals,
                                   TDirections directions) {
  std::vector<TWordPlace> found;
  const int length = static_cast<int>(capitals.size());
  if (length == 0) return found;
  const auto at = [&shown](int x, int y) {
    return x >= 1 && y >= 1 && x <= GridSize && y <= GridSize
               ? shown[static_cast<std::size_t>((y - 1) * GridSize + (x - 1))]
               : U'\0';
  };
  for (int y = 1; y <= GridSize; ++y)
    for (int x = 1; x <= GridSize; ++x) {
      if (at(x, y) != capitals[0]) continue;
      for (int d = 0; d < 8; ++d) {
        if (!Allows(directions, d) || (length == 1 && d > 0)) continue;
        const int dx = SuperDelta.DX[static_cast<std::size_t>(d)];
        const int dy = SuperDelta.DY[static_cast<std::size_t>(d)];
        int i = 1;
        while (i < length && at(x + i * dx, y + i * dy) == capitals[static_cast<std::size_t>(i)])
          ++i;
        if (i == length)
          found.push_back({x, y, length == 1 ? 0 : dx, length == 1 ? 0 : dy, length});
      }
    }
  return found;
}

} // namespace lexi
