// The random order in which both trials take the words of the table.
#pragma once

#include <array>

#include "puzzle/layout.h"
#include "puzzle/random.h"
#include "puzzle/word_table.h"

namespace lexi::classic {

using TTakenWords = std::array<bool, MaxWords + 1>;

// Draws word numbers until one is not yet taken, and takes it. Called once per draw position, so a
// free word always exists; the draws are the generator's, one per try.
inline int NextWord(const TWordTable& table, TRandom& random, TTakenWords& taken) {
  int w;
  do {
    w = 1 + static_cast<int>(random.Draw(static_cast<std::uint32_t>(table.WordCount)));
  } while (taken[w]);
  taken[w] = true;
  return w;
}

} // namespace lexi::classic
