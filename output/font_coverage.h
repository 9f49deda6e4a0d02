// Whether the installed fonts have the letters a puzzle shows, and which Debian package of fonts
// would give those they lack: a page of boxes is better told of before it is printed.
#pragma once

#include <string>
#include <string_view>

#include "puzzle/layout.h"
#include "puzzle/word_table.h"

namespace lexi {

// The characters of chars that no installed font has, each once, in order of first appearance.
// Spaces and controls are not asked about. None where the fonts cannot be asked (a build without
// fontconfig): then nothing is said rather than a guess.
std::u32string CharsWithoutFont(std::u32string_view chars);

// The family of an installed font that has every character of chars (none asked about left
// out), where the font that fontconfig gives for the family preferred lacks one: the nearest to
// it that has them all. Empty when the preferred one has them, when no font has them all, or
// where the fonts cannot be asked.
std::string FontFamilyFor(std::u32string_view chars, std::string_view preferred);

// The characters the pictures, the pages and the web page of a layout show: its cells, as the map
// shows them, and its list's words as typed.
std::u32string ShownChars(const TLayout& layout, const TWordTable& table, const TCharMap& map);

// The Debian package of fonts that has c ("fonts-noto-cjk" for Chinese, Japanese and Korean);
// empty for a character of private use, which no package can promise.
std::string_view FontPackageFor(char32_t c);

// What to tell the user of characters no font has: which, and the packages that have them; empty
// when none is missing.
std::string MissingFontMessage(std::u32string_view missing);

} // namespace lexi
