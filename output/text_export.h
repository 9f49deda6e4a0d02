// The layout as plain text: the blank crossword drawn in characters, or the word search's letters.
#pragma once

#include <cstdint>
#include <string>

#include "puzzle/char_map.h"
#include "puzzle/layout.h"

namespace lexi {

// Box-drawing character for each set of line directions (1 up, 2 right, 4 down, 8 left).
inline constexpr char BoxChars[17] = " '?`.|,|?'--.|-+";

// The text picture of a crossword: boxes and word labels, no letters; every line ends in CR LF.
// Bytes: box characters are ASCII, labels of words 62 and up are code page 1252 bytes.
void CrosswordText(std::string& text, const TLayout& layout, std::int32_t wordCount);

// The letters row by row, each followed by a space, lines ending in CR LF. An empty cell is a
// space (a zero byte would cut the clipboard text short).
std::string LetterGrid(const TLayout& layout);

// What Copy Text places, as UTF-8: the crossword picture (labels read as code page 1252) or the
// letter grid (letters read back through the map to what the user typed).
std::string CopyText(const TLayout& layout, std::int32_t wordCount, const TCharMap& map,
                     bool crossword);

} // namespace lexi
