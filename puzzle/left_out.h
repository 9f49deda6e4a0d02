// What the user is told of the words a layout lacks: which words, and why each found no place.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "puzzle/directions.h"
#include "puzzle/search_steps.h"
#include "puzzle/word_table.h"

namespace lexi {

// The error box's title for words that found no place.
inline constexpr const char* BestBelowZeroMessage = "Best < 0";

// A line that counts the words left out of the table ("1 of 3 words left out:"), then one line
// per word, in table order: the word as typed (a long one cut short, with its length) and why,
// e.g. "too long: a crossword word has at most 98 letters", or "the same as word 2". In a word
// search whose every word is read once, along readOnceIn only (TBest::ReadOnceIn), a word left out
// because of how it reads says so: it reads as another word backwards where no word may be read
// backwards, or holds another word twice, or one that the puzzle shows already. Empty when
// leftOut holds no word.
std::vector<std::string> LeftOutLines(const TWordSet& leftOut, const TWordTable& table,
                                      TPuzzleKind kind,
                                      std::optional<TDirections> readOnceIn = std::nullopt);

// Whether the table has words and every one of them is too long for the kind: a search of it can
// only leave them all out.
bool NoneCanFit(const TWordTable& table, TPuzzleKind kind);

// Whether the table has words and every one of them was left out: a puzzle with nothing in it.
bool NothingPlaced(const TWordSet& leftOut, const TWordTable& table);

} // namespace lexi
