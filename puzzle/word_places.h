// Where each word of the table lies in a layout: the answer key marks these cells.
#pragma once

#include <cstdint>
#include <vector>

#include "puzzle/engine.h"
#include "puzzle/layout.h"
#include "puzzle/word_table.h"

namespace lexi {

// A word's run of cells: Length cells from (X, Y) in steps of (DX, DY). Length 0: not found.
struct TWordPlace {
  int X = 0, Y = 0;
  int DX = 0, DY = 0;
  int Length = 0;
  friend bool operator==(const TWordPlace&, const TWordPlace&) = default;
};

// Places[n] for words 1..WordCount (index 0 unused), read from the layout's word entries: a
// crossword's across and down starts.
std::vector<TWordPlace> CrosswordPlaces(const TLayout& layout, const TWordTable& table);

// Places[n] found by reading the grid: the first start cell in reading order, and at that cell
// the first of the eight directions clockwise from north, where the word's bytes stand. A word
// search records no starts, so its key finds them again.
std::vector<TWordPlace> FindWordPlaces(const TLayout& layout, const TWordTable& table);

// The layout to look for the word search's words in: the best layout before its random fill, as
// long as the best layout is still that one filled; else the best layout itself. Reading the
// unfilled one keeps a fill letter from standing in for the word's own cells.
const TLayout& UnfilledBest(const TBest& best);

// Where each word of a finished layout lies: the one answer for every output that names places
// (the answer key, the JSON, the quality figures), so that no two of them can disagree. A
// crossword's entries; a word search's recorded entries, or, where its search recorded none, the
// words found in the layout before its fill, where no fill letter can stand in for a word's own.
std::vector<TWordPlace> WordPlaces(const TLayout& layout, const TLayout& unfilled,
                                   const TWordTable& table, bool crossword);
std::vector<TWordPlace> BestWordPlaces(const TBest& best, const TWordTable& table);

// The direction code of a place: a CrossDelta code for a crossword, a SuperDelta code for a word
// search; 0 for a place not found.
int DirectionCode(const TWordPlace& place, bool crossword);

// The layout with its per-word entries set to places: (0, 0) and direction 0 where none.
TLayout WithEntries(TLayout layout, const std::vector<TWordPlace>& places, bool crossword);

} // namespace lexi
