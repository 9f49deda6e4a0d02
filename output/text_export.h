// The layout as plain text: the blank crossword drawn in characters, or the word search's letters.
#pragma once

#include <cstdint>
#include <string>

#include "output/crossword_numbers.h"
#include "puzzle/char_map.h"
#include "puzzle/layout.h"

namespace lexi {

// Box-drawing character for each set of line directions (1 up, 2 right, 4 down, 8 left).
inline constexpr char BoxChars[17] = " '?`.|,|?'--.|-+";

// The text picture of a crossword: boxes and word labels, no letters; every line ends in CR LF.
// Bytes: box characters are ASCII, labels of words 62 and up are code page 1252 bytes.
// With Numbers, each start cell carries its crossword number inside its box instead.
void CrosswordText(std::string& text, const TLayout& layout, std::int32_t wordCount,
                   TLabels labels = TLabels::Indexes);

// The letters row by row as UTF-8, each as its capital (read through the map: é as É) and followed
// by a space, lines ending in CR LF. An empty cell is a space (a zero byte would cut the
// clipboard text short).
std::string LetterGrid(const TLayout& layout, const TCharMap& map = {});

// What Copy Text places, as UTF-8: the crossword picture (labels read as code page 1252) or the
// letter grid.
// Only Numbers changes the crossword text: its picture has no letters to show under Contents.
std::string CopyText(const TLayout& layout, std::int32_t wordCount, const TCharMap& map,
                     bool crossword, TLabels labels = TLabels::Indexes);

} // namespace lexi
