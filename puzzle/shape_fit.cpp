#include "puzzle/shape_fit.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace lexi {

std::optional<TPlacedShape> TightShape(TShapeName name, const TLayout& layout, int most) {
  TShape drawing;
  return TightShape(
      [&](int side) -> const TShape& { return drawing = DrawShape(name, side, side); }, layout,
      most);
}

std::optional<TPlacedShape> TightShape(const std::function<const TShape&(int side)>& drawn,
                                       const TLayout& layout, int most) {
  std::vector<std::pair<int, int>> letters;
  int x0 = GridSize, y0 = GridSize, x1 = 0, y1 = 0;
  for (int y = 1; y <= GridSize; ++y)
    for (int x = 1; x <= GridSize; ++x)
      if (layout.Cell(x, y) != 0) {
        letters.emplace_back(x, y);
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
  if (letters.empty()) return std::nullopt;
  for (int side = std::max(x1 - x0, y1 - y0) + 1; side <= most; ++side) {
    TPlacedShape placed{drawn(side), 0, 0};
    // Every place of the square that covers the letters' box, kept inside the grid.
    for (int oy = std::max(1, y1 - side + 1); oy <= y0 && oy + side - 1 <= GridSize; ++oy)
      for (int ox = std::max(1, x1 - side + 1); ox <= x0 && ox + side - 1 <= GridSize; ++ox) {
        placed.X = ox, placed.Y = oy;
        if (std::all_of(letters.begin(), letters.end(), [&](const std::pair<int, int>& c) {
              return placed.Has(c.first, c.second);
            }))
          return placed;
      }
  }
  return std::nullopt;
}

} // namespace lexi
