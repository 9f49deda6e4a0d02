// The layout record shared by the trials, the search and every output, with its direction tables.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace lexi {

inline constexpr int GridSize = 100; // columns and rows, both numbered 1..100
inline constexpr int MaxWords = 100;

// The longest words that can ever be placed: a crossword's letters stay within columns and rows
// 2..99; a word search's first word may span the grid, its later words reach 99 letters.
inline constexpr std::size_t MaxCrosswordLength = 98;
inline constexpr std::size_t MaxSuperwordLength = 100;

// One puzzle layout, a plain value copied whole. Cell bytes: 0 empty, otherwise a letter (33..254,
// or a fill capital 65..90). Per-word entries are indexed by word number 1..100; index 0 is unused.
struct TLayout {
  std::array<std::uint8_t, GridSize * GridSize> Grid{};
  std::array<std::int32_t, MaxWords + 1> WordX{};
  std::array<std::int32_t, MaxWords + 1> WordY{};
  std::array<std::uint8_t, MaxWords + 1> WordDir{};
  std::int32_t MinX = 0;
  std::int32_t MinY = 0;
  std::int32_t MaxX = 0;
  std::int32_t MaxY = 0;

  // 1 <= x, y <= 100
  std::uint8_t& Cell(int x, int y) { return Grid[(y - 1) * GridSize + (x - 1)]; }
  std::uint8_t Cell(int x, int y) const { return Grid[(y - 1) * GridSize + (x - 1)]; }

  // Any x, y: a cell outside the grid reads as empty.
  std::uint8_t CellOrEmpty(int x, int y) const {
    return (x >= 1 && x <= GridSize && y >= 1 && y <= GridSize) ? Cell(x, y) : 0;
  }

  // Bounds with MaxX < MinX or MaxY < MinY (the empty word-search form 9999, 9999, 0, 0).
  bool Inverted() const { return MaxX < MinX || MaxY < MinY; }
};

// (MaxX - MinX + 1) * (MaxY - MinY + 1); bounds stay within 0..9999, so this never overflows.
inline std::int32_t LayoutArea(const TLayout& l) {
  return (l.MaxX - l.MinX + 1) * (l.MaxY - l.MinY + 1);
}

template <int N> struct TDeltaTable {
  std::array<std::int32_t, N> DX;
  std::array<std::int32_t, N> DY;
};

// Crossword directions: 0 across, 1 down. The other direction of d is 1 - d.
inline constexpr TDeltaTable<2> CrossDelta{{1, 0}, {0, 1}};

// Word-search directions clockwise from north (towards row 1).
inline constexpr TDeltaTable<8> SuperDelta{{0, 1, 1, 1, 0, -1, -1, -1},
                                           {-1, -1, 0, 1, 1, 1, 0, -1}};

} // namespace lexi
