// A line of grid cells (a row, a column or a diagonal) as one 128-bit mask, for the trials.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>

namespace lexi::classic {

// Bit p stands for the cell at position p along the line (its column, or its row for a column
// line). Positions run 0..127; the grid uses 1..100, so every shift below stays inside the mask.
#if defined(__wasm__)
// WebAssembly has no 128-bit shift: for each one the compiler calls a library routine, which
// took a sixth of a classic trial. Two 64-bit halves shifted inline give the same bits.
struct TBitLine {
  std::uint64_t Lo = 0, Hi = 0;

  constexpr TBitLine() = default;
  constexpr TBitLine(std::uint64_t low) : Lo(low) {}
  constexpr TBitLine(std::uint64_t low, std::uint64_t high) : Lo(low), Hi(high) {}
  explicit constexpr operator std::uint64_t() const { return Lo; }

  // 0 <= n <= 127
  friend constexpr TBitLine operator<<(TBitLine a, int n) {
    if (n == 0) return a;
    if (n >= 64) return {0, a.Lo << (n - 64)};
    return {a.Lo << n, (a.Hi << n) | (a.Lo >> (64 - n))};
  }
  friend constexpr TBitLine operator>>(TBitLine a, int n) {
    if (n == 0) return a;
    if (n >= 64) return {a.Hi >> (n - 64), 0};
    return {(a.Lo >> n) | (a.Hi << (64 - n)), a.Hi >> n};
  }
  friend constexpr TBitLine operator&(TBitLine a, TBitLine b) { return {a.Lo & b.Lo, a.Hi & b.Hi}; }
  friend constexpr TBitLine operator|(TBitLine a, TBitLine b) { return {a.Lo | b.Lo, a.Hi | b.Hi}; }
  friend constexpr TBitLine operator^(TBitLine a, TBitLine b) { return {a.Lo ^ b.Lo, a.Hi ^ b.Hi}; }
  friend constexpr TBitLine operator~(TBitLine a) { return {~a.Lo, ~a.Hi}; }
  friend constexpr TBitLine operator-(TBitLine a, TBitLine b) {
    return {a.Lo - b.Lo, a.Hi - b.Hi - (a.Lo < b.Lo ? 1u : 0u)};
  }
  friend constexpr bool operator==(TBitLine a, TBitLine b) { return a.Lo == b.Lo && a.Hi == b.Hi; }
  constexpr TBitLine& operator&=(TBitLine b) { return *this = *this & b; }
  constexpr TBitLine& operator|=(TBitLine b) { return *this = *this | b; }
  constexpr TBitLine& operator^=(TBitLine b) { return *this = *this ^ b; }
};
#else
__extension__ typedef unsigned __int128 TBitLine;
#endif

inline constexpr TBitLine OneBit = 1;

// 0 <= p <= 127
inline bool Has(TBitLine line, int p) {
  return ((line >> p) & 1) != 0;
}

// Bits lo..hi; empty when hi < lo. 0 <= lo, hi <= 126
inline TBitLine BitRange(int lo, int hi) {
  if (hi < lo) return 0;
  return ((OneBit << (hi + 1)) - 1) & ~((OneBit << lo) - 1);
}

// line != 0
inline int LowestBit(TBitLine line) {
  const auto low = static_cast<std::uint64_t>(line);
  return low != 0 ? std::countr_zero(low)
                  : 64 + std::countr_zero(static_cast<std::uint64_t>(line >> 64));
}

// Bit p is set when bits p..p+n-1 of free are all set: the starts of n free cells in a row.
// Doubles the run length at each step, so it costs log2(n) steps. 1 <= n <= 127
inline TBitLine RunStarts(TBitLine free, int n) {
  TBitLine runs = free;
  for (int have = 1; have < n;) {
    const int step = std::min(have, n - have);
    runs &= runs >> step;
    have += step;
  }
  return runs;
}

} // namespace lexi::classic
