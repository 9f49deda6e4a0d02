#include "puzzle/message_box.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "puzzle/hidden_message.h"
#include "puzzle/shape.h"

namespace lexi {

bool MessageFills(int cells, int letters, int message) {
  return cells >= (letters * 4 + 4) / 5 + message && cells <= letters + message;
}

std::optional<std::pair<int, int>> MessageSize(const TPuzzleRequest& request,
                                               const TWordTable& table, int width, int height) {
  int letters = 0, longest = 0;
  for (int n = 1; n <= table.WordCount; ++n) {
    const int length = static_cast<int>(table.Words[static_cast<std::size_t>(n)].size());
    letters += length;
    longest = std::max(longest, length);
  }
  const int message = static_cast<int>(MessageLetters(request.Message).size());
  if (message == 0 || width <= 0 || height <= 0) return std::nullopt;
  // Words of three directions or fewer seldom meet: one letter in twenty shared, as the fair box.
  int ways = 0;
  for (int d = 0; d < 8; ++d)
    ways += Allows(request.Directions, d) ? 1 : 0;
  const double aim = letters * (ways >= 4 ? 17.0 : 19.0) / 20.0 + message;
  std::optional<std::pair<int, int>> best;
  double bestOff = 0;
  // Sized by its longer side, the other in proportion.
  const bool wide = width >= height;
  // A line more or less across than the proportion: a shape's cells grow by a row and a column
  // at a time, which may step over every count that fits.
  for (int side = 2; side < FixedSideMost; ++side)
    for (const int slant : {0, -1, 1}) {
      const int other = std::clamp(
          static_cast<int>(std::lround(side * static_cast<double>(wide ? height : width) /
                                       (wide ? width : height))) +
              slant,
          1, side);
      const int w = wide ? side : other, h = wide ? other : side;
      int cells = w * h, run = 0;
      if (request.ShapeName || request.ShapeCells) {
        TPuzzleRequest sized = request;
        sized.Width = w, sized.Height = h;
        const std::optional<TShape> shape = RequestShape(sized, w, h);
        if (!shape) continue;
        cells = shape->CellCount();
        run = LongestRunAlong(*shape, TPuzzleKind::Superword, request.Directions);
      } else {
        for (int d = 0; d < 8; ++d)
          if (Allows(request.Directions, d))
            run = std::max(run, SuperDelta.DX[static_cast<std::size_t>(d)] == 0   ? h
                                : SuperDelta.DY[static_cast<std::size_t>(d)] == 0 ? w
                                                                                  : std::min(w, h));
      }
      if (run < longest || !MessageFills(cells, letters, message)) continue;
      const double off = std::abs(cells - aim);
      if (!best || off < bestOff) best = std::pair(w, h), bestOff = off;
    }
  return best;
}

} // namespace lexi
