// Where each byte stands in the word that a trial is placing, as masks of the word's positions.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "puzzle/bit_line_trial.h"

namespace lexi {

// Loaded with one word at a time and unloaded before the next, so that only the word's own bytes
// are ever set and a trial never clears the whole table.
struct TWordMasks {
  int Length = 0;
  TBitLine Window = 0;                 // bits 0..Length-1
  std::array<TBitLine, 256> At{};      // bit k: byte k of the word (from 0) is this byte
  std::array<TBitLine, 256> FromEnd{}; // bit Length-1-k: the same, counted back from the last byte

  // 1 <= word.size() <= 126, so that the masks and a start of the word fit in a line.
  void Load(std::string_view word) {
    Length = static_cast<int>(word.size());
    Window = (OneBit << Length) - 1;
    for (int k = 0; k < Length; ++k) {
      const auto b = static_cast<std::uint8_t>(word[k]);
      At[b] |= OneBit << k;
      FromEnd[b] |= OneBit << (Length - 1 - k);
    }
  }

  void Unload(std::string_view word) {
    for (const char c : word) {
      const auto b = static_cast<std::uint8_t>(c);
      At[b] = 0;
      FromEnd[b] = 0;
    }
  }
};

} // namespace lexi
