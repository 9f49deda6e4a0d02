// The few font metrics the vector writers need to place a character cell without a font engine.
#pragma once

#include <cstdint>

namespace lexi {

// The picture's font is Arial; these are its metrics in design units, which any other family is
// measured with as well (the vector writers cannot ask a font engine).
inline constexpr int FontUnitsPerEm = 2048;
inline constexpr int FontAscent = 1854;
inline constexpr int FontDescent = 434;

// The character height (the em, internal leading left out) that gives a character cell of
// cellHeight pixels, rounded to whole pixels. cellHeight >= 1.
int CharacterHeight(int cellHeight);

// The advance of c in whole pixels at the given character height; characters the table does not
// know get the width of a digit, or a full em for the wide East Asian ranges.
int AdvanceWidth(char32_t c, int characterHeight);

// Distance from the top of the character cell down to the baseline, in pixels.
double AscentPixels(int characterHeight);

} // namespace lexi
