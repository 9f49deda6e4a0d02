// The words to avoid by each letter and the letters on either side of it, so that the fill
// checks only the few words that could read through a cell, not every word at every cell: the
// check then takes about as long for ten thousand words as for ten.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace lexi::compact {

// A letter of a word to avoid: the word (an index into the list built from) and its position.
struct TAvoidLetter {
  std::uint32_t Word = 0;
  std::uint32_t Position = 0;
};

class TAvoidIndex {
public:
  // Indexes every letter of the words (capitals, none empty).
  void Build(const std::vector<std::u32string>& words);
  bool Empty() const { return Letters.empty(); }

  // The letters that are here with before and after on either side: 0 for before (after) gives
  // the first (last) letters of words, which have nothing on that side. A word of one letter is
  // at (0, here, 0).
  std::span<const TAvoidLetter> At(char32_t before, char32_t here, char32_t after) const;

private:
  static std::uint64_t Key(char32_t before, char32_t here, char32_t after) {
    return (std::uint64_t{before} << 42) | (std::uint64_t{here} << 21) | after;
  }
  std::vector<TAvoidLetter> Letters; // grouped by key
  std::unordered_map<std::uint64_t, std::pair<std::uint32_t, std::uint32_t>> Groups;
};

} // namespace lexi::compact
