// The layout as plain text: the blank crossword drawn in characters, or the word search's letters.
#pragma once

#include <cstdint>
#include <string>

#include "output/crossword_numbers.h"
#include "puzzle/char_map.h"
#include "puzzle/layout.h"

namespace lexi {

// U+200F, which an editor that follows Unicode's bidirectional rules reads as a letter written
// right to left, and shows as nothing.
inline constexpr char32_t RightToLeftMark = U'\u200F';

// Box-drawing character for each set of line directions (1 up, 2 right, 4 down, 8 left).
inline constexpr char BoxChars[17] = " '?`.|,|?'--.|-+";

// The text picture of a crossword: boxes and word labels, no letters; every line ends in CR LF.
// Bytes: box characters are ASCII, labels of words 62 and up are code page 1252 bytes.
// With Numbers, each start cell carries its crossword number inside its box instead.
// Mirrored: each box's lines as a mirror shows them (left for right), so that the lines read from
// the right draw the mirrored grid of a right-to-left crossword, whose across words start at its
// right.
void CrosswordText(std::string& text, const TLayout& layout, std::int32_t wordCount,
                   TLabels labels = TLabels::Indexes, bool mirrored = false);

// The letters row by row as UTF-8, each as its capital (read through the map: é as É) and followed
// by a space, lines ending in CR LF. An empty cell is a space (a zero byte would cut the
// clipboard text short). Right to left: each row from its last column to its first, as a reader
// of the script reads the grid, behind a right-to-left mark (CopyText's).
std::string LetterGrid(const TLayout& layout, const TCharMap& map = {}, bool rightToLeft = false);

// What Copy Text places, as UTF-8: the crossword picture (labels read as code page 1252) or the
// letter grid.
// Only Numbers changes the crossword text: its picture has no letters to show under Contents.
// Right to left: the puzzle as its pages show it, to an editor that lays text out by Unicode's
// bidirectional rules: each line in reading order (a crossword's layout as laid, which is the
// mirrored grid read from the right; a word search's rows from their last column), behind a
// right-to-left mark, with one more after each run of digits or Latin labels.
std::string CopyText(const TLayout& layout, std::int32_t wordCount, const TCharMap& map,
                     bool crossword, TLabels labels = TLabels::Indexes, bool rightToLeft = false);

} // namespace lexi
