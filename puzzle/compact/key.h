// How the compact search ranks its layouts: a key of counts taken from the grid, and the orders
// that compare two keys, one for the search's best and one for a trial's walk.
#pragma once

#include "puzzle/compact/grid.h"

namespace lexi::compact {

// How a layout ranks: every word placed first, then one piece, then the goal's order.
struct TCompactKey {
  int Placed = 0;
  int Pieces = 0;
  int Side = 0; // the larger side of the bounds
  int Area = 0;
  int Shared = 0; // letters that lie on another word's letter
  // Word search with a hidden message: the free cells it lacks; then readings of a word of the
  // list or of a word to avoid that its letters would complete, or that the words' own letters
  // make (found only when a search ranks layouts, never inside a trial). Both rank right after
  // the words placed.
  int Short = 0;
  int Clash = 0;
  // A fair word search's message: the free cells past its letters, ranked after the clashes.
  int Spare = 0;
  // A fair word search: how far it is from the fair measure's bounds (0 within them), ranked
  // after the clashes; its Side and Area are those of its fixed box and rank nothing.
  int Unfair = 0;
  // A fair word search: how many cells its fill is from FairFillAim of the box, ranked next.
  int Aim = 0;
};

// Whether a is strictly better than b: more words placed, then a message that fits and no
// reading that must not be there. Size: the smaller larger side, then the smaller area,
// then more shared cells. Intersections: more shared cells, then the smaller larger side, then
// the smaller area.
bool BetterKey(const TCompactKey& a, const TCompactKey& b, bool sizeGoal);

// Whether a trial's walk refuses to go from the layout of key `now` to that of `next`: under
// BetterKey, except for a crossword under Size, which looks no further than the larger side.
bool WalkWorse(const TCompactKey& next, const TCompactKey& now, bool sizeGoal, bool crossword);

TCompactKey KeyOf(const TCompactGrid& grid);

// A word search's distance from the fair measure's bounds, in its fixed box or else its bounds;
// free: its cells that no word uses (FreeCells).
int UnfairOf(const TCompactGrid& grid, int free);

// The cells of the puzzle that no word uses: inside its shape, and inside its fixed size or else
// its bounds.
int FreeCells(const TCompactGrid& grid);

} // namespace lexi::compact
