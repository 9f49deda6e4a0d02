// The two random placement trials: one crossword, one word search, each into a caller's record.
#pragma once

#include <cstddef>
#include <cstdint>

#include "puzzle/error_box.h"
#include "puzzle/layout.h"
#include "puzzle/left_out.h"
#include "puzzle/random.h"
#include "puzzle/word_table.h"

namespace lexi::classic {

// Places every word of the table in a random order: the first at random, each later one where it
// crosses the most letters (first in scan order: row, then column, then across before down).
// Returns the total number of crossings. A word that fits nowhere is reported through errors with
// "Best < 0", left out, and given the start (0, 0) and direction 0 so that no stale entry remains.
// Allocates nothing; draws from random in a fixed order. When leftOut is given, it holds the
// words left out, and only those.
//
// Both trials give exactly the layouts of the literal scan of every place (kept in the tests as
// their oracle) while testing only the places that can share a letter. Their working state is
// of fixed size and lives on the stack (under 100 KB), so nothing carries over from one trial to
// the next, and a trial of a search nested between two steps of this one (Make's shortcut)
// leaves this one's state undisturbed.
std::int32_t CrosswordTrial(TLayout& layout, const TWordTable& table, TRandom& random,
                            TErrorBox& errors, TWordSet* leftOut = nullptr);

// Places every word in one of eight directions where it overlaps the most letters (first in scan
// order: column, then row, then direction). Returns the overlap count of the word placed last
// (-1 if it fitted nowhere; 0 for an empty table). Writes no per-word entries; a word that fits
// nowhere is left out without a message, and put in leftOut when that is given.
std::int32_t SuperwordTrial(TLayout& layout, const TWordTable& table, TRandom& random,
                            TWordSet* leftOut = nullptr);

} // namespace lexi::classic
