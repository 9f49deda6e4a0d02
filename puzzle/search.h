// The best layout, the engine's program-wide state, and what every search judges and shows.
#pragma once

#include <cstdint>
#include <string>

#include "puzzle/layout.h"
#include "puzzle/random.h"
#include "puzzle/search_steps.h"
#include "puzzle/word_table.h"

namespace lexi {

// The best layout found, with its score and area and the map its letters are read through.
// The searches are its only writers; everything else reads it.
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

// Whether a trial of this score and area replaces the best: under Size a smaller area, or an
// equal area with a higher score; under Intersections a higher score, or an equal score with a
// smaller area. A tie on both keeps the earlier layout.
bool AcceptsTrial(TGoal goal, std::int32_t score, std::int32_t area, const TBest& best);

// The status bar's texts: panel 0 the word count ("3 words", never singular), panel 1 the trials
// before the current one ("[12]"), panels 2 and 3 the best score and area.
std::string WordCountText(std::int32_t words);
std::string TrialCountText(std::int32_t trials);
std::string ScoreText(std::int32_t score);
std::string AreaText(std::int32_t area);

// The view's size for a layout: cells * 16 + 1 each way; 0 x 0 for inverted bounds.
struct TViewSize {
  int Width;
  int Height;
};
TViewSize ViewSize(const TLayout& layout);

// Fills every empty cell inside the bounds with a random capital, row by row, left to right.
void RandomFill(TLayout& layout, TRandom& random);

} // namespace lexi
