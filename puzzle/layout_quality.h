// How good a finished layout is as a printed puzzle: words placed, pieces, shared cells, density.
#pragma once

#include <cstdint>

#include "puzzle/layout.h"
#include "puzzle/word_table.h"

namespace lexi {

struct TLayoutQuality {
  int WordsPlaced = 0;
  int Pieces = 0;      // groups of word cells that touch (side by side; a word search also corner
                       // to corner)
  int SharedCells = 0; // letters of words that lie on a letter of another word
  int Width = 0;
  int Height = 0;
  double LettersPerCell = 0; // letters of the placed words per cell of the bounds
};

// Reads the words' places from the per-word entries (a start of 0, 0 means left out); a word
// search's direction is a SuperDelta code, a crossword's a CrossDelta code.
TLayoutQuality QualityOf(const TLayout& layout, const TWordTable& table, bool crossword);

// For a word search made by the classic trials, which record no places: the first place in
// reading order (row, column, direction) where each word can be read, or 0, 0 where none.
void LocateWords(TLayout& layout, const TWordTable& table);

} // namespace lexi
