// The one-character labels that name words by number at their starting cells.
#include "output/word_label.h"

#include <algorithm>

namespace lexi {

std::uint8_t LabelOf(int n) {
  if (n <= 9) return static_cast<std::uint8_t>(48 + n);
  if (n <= 35) return static_cast<std::uint8_t>(65 + (n - 10));
  return static_cast<std::uint8_t>(97 + (n - 36));
}

std::uint8_t WordLabel(const TLayout& layout, std::int32_t wordCount, std::int32_t x,
                       std::int32_t y, std::uint8_t dir) {
  if (x <= 0 || y <= 0) return 0;
  std::uint8_t result = 0;
  const int count = std::clamp(wordCount, 0, MaxWords);
  for (int n = 1; n <= count; ++n) {
    if (layout.WordX[n] == x && layout.WordY[n] == y && layout.WordDir[n] == dir) {
      result = LabelOf(n);
    }
  }
  return result;
}

} // namespace lexi
