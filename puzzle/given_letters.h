// The letters a crossword's blank grid gives the solver: a fill-in's one word that starts it off,
// and a number of letters spread over different words.
#pragma once

#include <utility>
#include <vector>

#include "puzzle/word_places.h"

namespace lexi {

// The word a fill-in gives whole: the longest placed word, the first of the list among equals;
// 0 when none is placed.
int GivenWord(const std::vector<TWordPlace>& places);

// The cells (x, y) whose letters the blank grid shows, each once, in the order they were chosen:
// the given word's cells when wholeWord, then `letters` more, one to a word, going through the
// placed words spread evenly over the list, each word's middle letter first, then on to its
// other letters once every word has given one. Fewer when the grid has no more cells.
std::vector<std::pair<int, int>> GivenCells(const std::vector<TWordPlace>& places, bool wholeWord,
                                            int letters);

} // namespace lexi
