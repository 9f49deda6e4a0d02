// The finished crossword as a JPZ file: the XML that the commercial crossword tools write and
// many solver programs read.
#pragma once

#include <string>

#include "output/solver_puzzle.h"

namespace lexi {

// The grid with each cell's capital and start number, a cell of the rectangle that is no cell of
// the freeform crossword as a void (no square at all); each word's cells; its clues by number,
// Across then Down, as the other solver files word them. The title, credits and notes go into
// the metadata. Every text is plain text, never markup.
// puzzle.Crossword: a word search has no JPZ form here.
std::string JpzText(const TSolverPuzzle& puzzle);

} // namespace lexi
