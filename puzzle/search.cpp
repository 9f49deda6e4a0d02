// The rules every search shares: acceptance, the status texts, the view's size, the fill.
#include "puzzle/search.h"

#include <algorithm>

#include "support/text.h"

namespace lexi {

bool AcceptsTrial(TGoal goal, std::int32_t score, std::int32_t area, const TBest& best) {
  if (goal == TGoal::Size)
    return area < best.BestArea || (area == best.BestArea && score > best.BestScore);
  return score > best.BestScore || (score == best.BestScore && area < best.BestArea);
}

std::string WordCountText(std::int32_t words) {
  return IntStr(words) + " words";
}

std::string TrialCountText(std::int32_t trials) {
  return "[" + IntStr(trials) + "]";
}

std::string ScoreText(std::int32_t score) {
  return IntStr(score) + " intersections";
}

std::string AreaText(std::int32_t area) {
  return "Area = " + IntStr(area);
}

TViewSize ViewSize(const TLayout& layout) {
  if (layout.Inverted()) return {0, 0};
  return {(layout.MaxX - layout.MinX + 1) * 16 + 1, (layout.MaxY - layout.MinY + 1) * 16 + 1};
}

void RandomFill(TLayout& layout, TRandom& random) {
  // Clamp to the grid: a nested search can leave any bounds behind, and no cell outside exists.
  const int y0 = std::max(layout.MinY, 1), y1 = std::min(layout.MaxY, GridSize);
  const int x0 = std::max(layout.MinX, 1), x1 = std::min(layout.MaxX, GridSize);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      if (layout.Cell(x, y) == 0)
        layout.Cell(x, y) = static_cast<std::uint8_t>(65 + random.Draw(26));
    }
}

} // namespace lexi
