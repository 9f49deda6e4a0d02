// Standard crossword numbering: every cell where a word starts gets the next number in reading
// order, and the clues are listed by those numbers, Across first, then Down.
#pragma once

#include <cstdint>
#include <vector>

#include "puzzle/layout.h"
#include "puzzle/presentation.h"

namespace lexi {


// One clue line: the number of its start cell, its direction (0 across, 1 down) and which word
// of the word table it is.
struct TNumberedWord {
  int Number = 0;
  std::uint8_t Dir = 0;
  int Word = 0; // 1..wordCount
  friend bool operator==(const TNumberedWord&, const TNumberedWord&) = default;
};

struct TCrosswordNumbers {
  // Across words by number, then down words by number; a word that fits nowhere is left out.
  std::vector<TNumberedWord> Words;
  // Start cells in reading order, so that Cells[k] carries number k + 1.
  struct TCell {
    int X, Y;
  };
  std::vector<TCell> Cells;

  // The number of the start cell (x, y), or 0 where no word starts.
  int NumberAt(int x, int y) const;
};

// Numbers the starts of words 1..wordCount (at most 100) as the layout's entries record them:
// rows from the top, left to right within a row; a cell starting an across and a down word
// carries one number for both.
TCrosswordNumbers NumberCrossword(const TLayout& layout, std::int32_t wordCount);

} // namespace lexi
