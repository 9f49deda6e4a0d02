// The smallest crossword of a short list, found by trying every layout: the slow and sure answer
// that the compact search's layouts are held against.
#pragma once

#include <string>
#include <vector>

#include "puzzle/layout.h"

namespace lexi::rules {

// Whether the words (1 to 16 of them, each at least 2 letters) fit a crossword in one piece
// inside a side x side box (side at most 20), by the crossword's rules: words across or down,
// shared cells agree, nothing else touches. When they fit and found is given, it receives one
// such layout: entries 1..n in the order of words, bounds of its letters.
bool FitsCrossword(const std::vector<std::string>& words, int side, TLayout* found = nullptr);

// The smallest side from the longest word's length up to most that fits; 0 when none does.
int SmallestCrosswordSide(const std::vector<std::string>& words, int most);

} // namespace lexi::rules
