// The picture's font, Arial, as the few metrics that place and size a character cell without a
// font engine: the EMF and SVG writers and the tests measure with them.
#pragma once

#include <cstdint>

#include "output/canvas.h"

namespace lexi {

// Arial's metrics in design units, which any other family is measured with as well.
inline constexpr int FontUnitsPerEm = 2048;
inline constexpr int FontAscent = 1854;
inline constexpr int FontDescent = 434;

// The character height (the em, internal leading left out) that gives a character cell of
// cellHeight pixels, rounded to whole pixels. cellHeight >= 1.
int CharacterHeight(int cellHeight);

// The character cell of c in a font whose cell is font.Height (>= 1) pixels high.
TCharCell PictureCharCell(char32_t c, const TFont& font);

// The advance of c in whole pixels at the given character height; characters the table does not
// know get the width of a digit, or a full em for the wide East Asian ranges.
int AdvanceWidth(char32_t c, int characterHeight);

// Whether the table holds c's advance; AdvanceWidth guesses the others.
bool KnownAdvance(char32_t c);

// Distance from the top of the character cell down to the baseline, in pixels.
double AscentPixels(int characterHeight);

} // namespace lexi
