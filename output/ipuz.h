// The finished puzzle as an ipuz file: the open JSON format that crossword and word-search solver
// programs read.
#pragma once

#include <string>

#include "output/solver_puzzle.h"

namespace lexi {

// A crossword: its cells to fill (numbered where a word starts), its solution in capitals and
// its clues by number, Across and Down; a cell of the rectangle that is no cell of the freeform
// crossword is null, or a block ("#") when blocks is set. A word search: its letters and the
// words to find. A word without a clue gets its length, "(5)", as its clue.
std::string IpuzText(const TSolverPuzzle& puzzle, bool blocks = false);

} // namespace lexi
