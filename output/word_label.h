// The one-character labels that name words by number at their starting cells.
#pragma once

#include <cstdint>

#include "puzzle/layout.h"

namespace lexi {

// Word n (1..100) as one byte: 1..9 are "1".."9", 10..35 "A".."Z", 36 on "a", "b", ... and past
// "z" on into bytes 123..161.
std::uint8_t LabelOf(int n);

// The label of the highest-numbered word among 1..wordCount whose entries in layout start at
// (x, y) in direction dir, or 0 when none does or when x or y is below 1.
std::uint8_t WordLabel(const TLayout& layout, std::int32_t wordCount, std::int32_t x,
                       std::int32_t y, std::uint8_t dir);

} // namespace lexi
