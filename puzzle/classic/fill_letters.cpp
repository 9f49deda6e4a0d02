// Digits and signs are left out of the fill: one among the letters would stand out at once.
#include "puzzle/classic/fill_letters.h"

#include <algorithm>
#include <array>
#include <numeric>

#include <utf8proc.h>

namespace lexi::classic {

namespace {

// A letter of any script, or a mark that a letter carries (a Thai tone mark, a Hindi vowel
// sign), which a word's cells hold too.
bool IsLetterOrMark(char32_t c) {
  if (c < 128) return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
  if (c > 0x10FFFF) return false;
  switch (utf8proc_category(static_cast<utf8proc_int32_t>(c))) {
  case UTF8PROC_CATEGORY_LU:
  case UTF8PROC_CATEGORY_LL:
  case UTF8PROC_CATEGORY_LT:
  case UTF8PROC_CATEGORY_LM:
  case UTF8PROC_CATEGORY_LO:
  case UTF8PROC_CATEGORY_MN:
  case UTF8PROC_CATEGORY_MC:
  case UTF8PROC_CATEGORY_ME:
    return true;
  default:
    return false;
  }
}

} // namespace

std::uint8_t TFillLetters::Draw(TRandom& random) const {
  std::uint32_t pick = random.Draw(Total);
  std::size_t i = 0;
  while (pick >= Counts[i])
    pick -= Counts[i++];
  return Letters[i];
}

TFillLetters FillLettersOf(const TWordTable& table) {
  std::array<std::uint32_t, 256> count{};
  bool beyondAscii = false;
  for (int w = 1; w <= table.WordCount; ++w)
    for (const char c : table.Words[static_cast<std::size_t>(w)]) {
      const auto b = static_cast<std::uint8_t>(c);
      if (!IsLetterOrMark(table.CharMap.CharOf(b))) continue;
      ++count[b];
      beyondAscii = beyondAscii || b >= 128;
    }
  TFillLetters fill;
  if (!beyondAscii) return fill;
  for (int b = 1; b < 256; ++b)
    if (count[static_cast<std::size_t>(b)] > 0)
      fill.Letters.push_back(static_cast<std::uint8_t>(b));
  std::stable_sort(fill.Letters.begin(), fill.Letters.end(),
                   [&](std::uint8_t a, std::uint8_t b) { return count[a] > count[b]; });
  for (const std::uint8_t b : fill.Letters)
    fill.Counts.push_back(count[b]);
  fill.Total = std::accumulate(fill.Counts.begin(), fill.Counts.end(), 0u);
  return fill;
}

} // namespace lexi::classic
