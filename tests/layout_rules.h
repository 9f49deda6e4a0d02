// An independent check of a finished layout against its kind's rules, written from the rules
// alone, for tests of any search.
#pragma once

#include <string>

#include "puzzle/layout.h"
#include "puzzle/word_table.h"

namespace lexi::rules {

// Every placed word (a start other than 0, 0) stands letter by letter where its entries say,
// across or down; no two words of one direction share a cell; every letter belongs to a word;
// two letters side by side belong to one word running that way (so words touch only where they
// cross); the bounds are those of the letters. Returns "" or the first fault found.
std::string CheckCrossword(const TLayout& layout, const TWordTable& table);

// Every placed word reads at its place in its direction (0..7 clockwise from north); the bounds
// are those of the letters; when filled, every cell inside them holds a letter; and no word of the
// table can be read at more than one set of cells, in any of the 8 directions.
std::string CheckWordSearch(const TLayout& layout, const TWordTable& table, bool filled);

// The number of different sets of cells at which the word can be read, in any of 8 directions.
int Readings(const TLayout& layout, const std::string& word);

// Groups of letters that touch side by side.
int CrosswordPieces(const TLayout& layout);

} // namespace lexi::rules
