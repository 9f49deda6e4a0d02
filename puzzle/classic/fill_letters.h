// The letters a classic word search fills its free cells with: A to Z for a list written in
// them, or else the list's own letters, so that a grid in another script has no Latin letter
// between its words to give them away.
#pragma once

#include <cstdint>
#include <vector>

#include "puzzle/random.h"
#include "puzzle/word_table.h"

namespace lexi::classic {

// The list's letters (bytes) by how often the list holds them, most often first, and their total.
// Empty for a list whose letters are all ASCII: that list is filled with A to Z, as it always
// was.
struct TFillLetters {
  std::vector<std::uint8_t> Letters;
  std::vector<std::uint32_t> Counts; // for each of Letters
  std::uint32_t Total = 0;
  bool empty() const { return Letters.empty(); }
  // One draw: a letter in proportion to how often the list holds it.
  std::uint8_t Draw(TRandom& random) const;
};

// A list's fill letters: every byte of its words that stands for a letter or a combining mark,
// weighted by how often it stands there, as the compact search weighs its fill; none when no
// letter of the list lies beyond ASCII.
TFillLetters FillLettersOf(const TWordTable& table);

} // namespace lexi::classic
