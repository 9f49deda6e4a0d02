// Text on the printed pages: the fonts, widths in page units, lines wrapped to a width, and a
// title fitted to the page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "output/canvas.h"

namespace lexi {

// The fonts of the page; heights in page units.
inline const TFont TitleFont{"Arial", 900};
inline const TFont HeadingFont{"Arial", 560};
inline const TFont BodyFont{"Arial", 400}; // 10 points

// From one line of text to the next.
int LinePitch(const TFont& font);

// UTF-8 text as the page sets it: a control character (a TAB, a line break) becomes a space.
// Bytes that are not UTF-8 are read as the Western code page, so nothing is lost.
std::u32string PageText(std::string_view utf8);

// The width of text in a font, in the units of the font's height. A character outside the
// picture font's table counts a full em: the font that will draw it is not known here, and a
// line measured too narrow would run off the page.
int TextWidth(std::u32string_view text, const TFont& font);

// Breaks text into lines no wider than width: at spaces where it can, inside a word only when
// the word alone is wider than a line. Every character of the text is on some line, in order;
// the spaces where a line breaks are dropped.
std::vector<std::u32string> WrapText(std::u32string_view text, int width, const TFont& font);

struct TFittedText {
  TFont Font;
  std::vector<std::u32string> Lines; // at least one
};

inline constexpr int TitleLines = 2;       // at the title's own size
inline constexpr int ShrunkTitleLines = 3; // at the smaller sizes, down to the heading's

// The title set in lines no wider than width, suffix (": answers") after its last character:
// at the title's size if it takes at most TitleLines lines, else in the largest smaller size down
// to the heading's that takes at most ShrunkTitleLines. Line breaks in the title start new lines;
// other control characters are spaces. A title too long for that is cut, and an ellipsis and the
// suffix follow what is kept, so that nothing of it leaves the page.
TFittedText FitTitle(std::u32string_view title, std::u32string_view suffix, int width);

} // namespace lexi
