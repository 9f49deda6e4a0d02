// One puzzle of a book, as small as it can be kept: its words, clues and title, the seed it was
// made with, and its finished layout as rows of letters and each word's place. A book of hundreds
// keeps these, not engines or pages, and the pages are drawn again from them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "output/sheet.h"
#include "puzzle/clues.h"
#include "puzzle/engine.h"

namespace lexi {

// Where a word stands: its first letter's column and row in the grid (from 1), and its direction,
// a crossword's 0 across or 1 down, a word search's 0-7 clockwise from north. 0, 0 for a word
// that the layout leaves out.
struct TBookPlace {
  int X = 0, Y = 0, Dir = 0;
  friend bool operator==(const TBookPlace&, const TBookPlace&) = default;
};

struct TBookPuzzle {
  std::string Title; // UTF-8; "Animals" prints "Puzzle 3: Animals"; empty: "Puzzle 3"
  bool Crossword = true;
  std::uint32_t Seed = 0;
  std::vector<std::string> Words; // UTF-8, composed, each one word of the list in its order
  TClues Clues;
  std::vector<std::string> Grid;  // the rows of the layout's bounds, UTF-8, a space where empty
  std::vector<TBookPlace> Places; // Places[i] of Words[i]
  TCredits Credits = {}; // its page prints the author and the copyright; the file keeps all three
  friend bool operator==(const TBookPuzzle& a, const TBookPuzzle& b) {
    return a.Title == b.Title && a.Crossword == b.Crossword && a.Seed == b.Seed &&
           a.Words == b.Words && a.Clues.ByWord == b.Clues.ByWord && a.Grid == b.Grid &&
           a.Places == b.Places && a.Credits == b.Credits;
  }
};

// The puzzle of the engine's best layout after a search; clues are those of its words.
TBookPuzzle BookPuzzleOf(const TEngine& engine, const TClues& clues, const std::string& title,
                         std::uint32_t seed);

// A puzzle laid out again as the pages draw it.
struct TBookLayout {
  TWordTable Table;
  TLayout Layout{}; // its per-word entries hold the places
  std::vector<TWordPlace> Places;
};

// Lays the puzzle out again, checking everything that a damaged or made-up puzzle could get
// wrong: the words, their places inside the grid and in their kind's directions, every letter of
// each word where its place puts it, crossings that agree, no crossword letter that no word
// explains and no two that touch without a word running through both (the crossword's rule),
// at least one word placed, the clues' words and lengths. Nothing on a fault, with
// error set to a message that says which word or row.
std::unique_ptr<TBookLayout> LayOutBookPuzzle(const TBookPuzzle& puzzle, std::string& error);

// The engine's best made again from a puzzle kept as a book keeps it: its table, layout, kind and
// the words it leaves out, with the score its search gave it. False, with error set and the
// engine as it was, for a puzzle that does not lay out as LayOutBookPuzzle checks it.
bool RestoreBest(const TBookPuzzle& puzzle, std::int32_t score, TEngine& engine,
                 std::string& error);

// What the pages of a laid-out puzzle are made of; the pointers are into layout and puzzle. A
// crossword takes the variant asked for, or without one follows its clues (filled in without).
TSheetSource BookSheetSource(const TBookPuzzle& puzzle, const TBookLayout& layout, TPaper paper,
                             TPageLabels labels, bool nameLine,
                             std::optional<TVariant> variant = std::nullopt);

// Whether two puzzles would be solved as one: the same words in the same places, wherever the
// grids lie, or with rows and columns swapped.
bool SameBookLayout(const TBookPuzzle& a, const TBookPuzzle& b);
// Whether a layout of the table's words, read by its words' entries, lays them as made does (or
// as made does turned over its diagonal): what SameBookLayout says of the puzzle it would make.
bool SameBookLayout(const TBookPuzzle& made, const TLayout& layout, const TWordTable& table,
                    bool crossword);

} // namespace lexi
