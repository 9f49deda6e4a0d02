// The finished puzzle as an ipuz file: the open JSON format that crossword and word-search solver
// programs read.
#pragma once

#include <string>

#include "output/solver_puzzle.h"

namespace lexi {

struct TIpuzOptions {
  bool Blocks = false; // a freeform crossword's missing cells as blocks ("#"), not null
  // Each clue as an object with its enumeration ("3,5"), which a few solver programs cannot
  // read, rather than as a pair of its number and text with a phrase's lengths in the text.
  bool Enumerations = false;
};

// A crossword: its cells to fill (numbered where a word starts), its solution in capitals and
// its clues by number, Across and Down; a cell of the rectangle that is no cell of the freeform
// crossword is null, or a block. A word search: its letters in capitals, null outside its shape,
// and the words to find. A word without a clue gets its length, "(5)", as its clue, or with
// enumerations an empty clue beside them. Titles, clues and credits are text, never markup.
std::string IpuzText(const TSolverPuzzle& puzzle, TIpuzOptions options = {});

} // namespace lexi
