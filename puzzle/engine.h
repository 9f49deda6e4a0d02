// The best layout and the engine's program-wide state, which every search writes and every
// front end reads.
#pragma once

#include <cstdint>
#include <optional>

#include "puzzle/directions.h"
#include "puzzle/layout.h"
#include "puzzle/random.h"
#include "puzzle/search_steps.h"
#include "puzzle/shape.h"
#include "puzzle/word_table.h"

namespace lexi {

// The best layout found, with its score and area and the map its letters are read through.
// The searches are its only writers; everything else reads it, and shows its letters through a
// copy of its map with the case chosen (ShownMap).
struct TBest {
  TLayout BestLayout{};
  std::int32_t BestScore = 0;
  std::int32_t BestArea = 0;
  std::int32_t TrialCount = 0;
  TCharMap CharMap; // of the word table the best layout was made from
  TWordSet LeftOut; // the words of that table that BestLayout lacks
  // The kind of puzzle the best layout is: copies follow it, not the radio button chosen since.
  TPuzzleKind Kind = TPuzzleKind::Crossword;
  // A word search's best layout as it was before its random fill, for finding its words again.
  TLayout Unfilled{};
  // The shape the layout was made inside, where it stands in the grid; none for the classic
  // search, which knows no shapes.
  std::optional<TPlacedShape> Outline;
  // A word search whose every word is read exactly once, and only along these directions (the
  // compact search's rule), so that a word may be left out for how it reads; none for the classic
  // search, which lays its words wherever they fit.
  std::optional<TDirections> ReadOnceIn;
};

// The program-wide state of the engine; the program owns one, each test makes its own.
struct TEngine {
  TWordTable Table;
  TBest Best;
  TRandom Random;
  int SearchDepth = 0; // searches running, one inside another
};

// Each search nested through Make's shortcut holds a working record and a trial's scratch on the
// stack, and a held key repeats the shortcut many times a second: beyond this depth a press
// that would nest one more search only reseeds.
inline constexpr int MaxSearchDepth = 16;

inline constexpr std::int32_t NoArea = 2147483647;

} // namespace lexi
