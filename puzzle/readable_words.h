// Where a word can be read in a finished grid, as a solver reads it: in capitals, along any of
// the directions allowed. The rule behind the words to avoid and the fill that lets no word be
// read twice, written plainly so that it can also judge the searches that keep it faster.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "puzzle/char_map.h"
#include "puzzle/directions.h"
#include "puzzle/layout.h"
#include "puzzle/word_places.h"

namespace lexi {

// The layout's cells as the solver sees them: each cell's capital, 0 for an empty cell, row by
// row over the whole grid.
std::u32string ShownGrid(const TLayout& layout, const TCharMap& map);

// The word's capitals: what ReadingsOf compares with ShownGrid's cells.
std::u32string Capitals(std::u32string_view word);

// Every place where capitals (not empty) can be read in shown, from its first letter to its
// last, in the directions allowed. A word that reads the same backwards is found twice in each
// place, once from each end, as a solver could find it.
std::vector<TWordPlace> ReadingsOf(const std::u32string& shown, std::u32string_view capitals,
                                   TDirections directions = AllDirections);

} // namespace lexi
