// How fair a finished puzzle is to its solver, beside the layout's quality: a word search whose
// words are not found at a glance, a crossword that can be worked from one word to the next.
#pragma once

#include <array>

#include "puzzle/directions.h"
#include "puzzle/layout.h"
#include "puzzle/shape.h"
#include "puzzle/word_table.h"

namespace lexi {

// A fair word search, as puzzle books print them: a 15 x 15 grid of 20 to 25 words of six or
// seven letters leaves about a third of its cells to fill, and a quarter to two fifths is the
// span of the books' grids. The pages aim at the middle.
inline constexpr double FairFillLeast = 0.25;
inline constexpr double FairFillMost = 0.40;
inline constexpr double FairFillAim = 1.0 / 3.0;
// From this many words on, each allowed direction holds between half and twice its share.
inline constexpr int FairSpreadWords = 16;

struct TWordSearchFairness {
  double FillShare = 0; // cells of the puzzle that no word uses
  // The fewest and the most words of an allowed direction, as a multiple of its share (1: as
  // many as every other direction).
  double DirectionLeast = 0, DirectionMost = 0;
  double CrossingShare = 0; // words with a letter on another word's letter
  int WordsAlone = 0;       // words that fill a whole row or column of the grid by themselves
};

struct TCrosswordFairness {
  double CrossingsPerWord = 0;
  int CrossedOnce = 0; // words that cross only one other
  int Pieces = 0;
  double Squareness = 0; // the shorter side over the longer
};

// One word as laid: its first cell, its step and its length.
struct TLaidWord {
  int X = 0, Y = 0, DX = 0, DY = 0, Length = 0, Direction = 0;
};

// What makes a word search unfair, in cells or words past the bounds above: fill outside its
// span (given the cells of the puzzle and the cells the words use), directions outside theirs
// (lists of FairSpreadWords or more), and words alone in a row or column of a box of the given
// size. 0 for a fair one.
int UnfairCount(const TLaidWord* words, int count, TDirections allowed, int width, int height,
                int cells, int usedCells, bool fillCounts);

// The measures of a finished layout whose per-word entries hold the words' places (a start of
// 0, 0 for a word left out); a word search's direction is a SuperDelta code, a crossword's a
// CrossDelta code.
TWordSearchFairness WordSearchFairnessOf(const TLayout& layout, const TWordTable& table,
                                         TDirections allowed);
TCrosswordFairness CrosswordFairnessOf(const TLayout& layout, const TWordTable& table);

// A shaped crossword fills its shape when its words reach into every lobe and point: the share of
// the shape's cells that hold a letter (0 for a shape of no cell).
double ShapeShare(const TLayout& layout, const TPlacedShape& shape);

} // namespace lexi
