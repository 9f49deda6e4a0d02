// The cells of the grid that hold each byte, so that a trial finds where a word can share a letter.
#pragma once

#include <array>
#include <cstdint>

#include "puzzle/layout.h"

namespace lexi::classic {

// One list per byte. A cell is added at most once in a trial, so the lists never outgrow the grid.
class TLetterCells {
public:
  TLetterCells() { First.fill(None); }

  // 1 <= x, y <= 100; each cell at most once
  void Add(int x, int y, std::uint8_t b) {
    Nodes[Used] = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), First[b]};
    First[b] = static_cast<std::int16_t>(Used++);
  }

  // Takes the cell (x, y) of byte b out of the list, if it is there.
  void Remove(int x, int y, std::uint8_t b) {
    for (std::int16_t* link = &First[b]; *link != None; link = &Nodes[*link].Next) {
      if (Nodes[*link].X == x && Nodes[*link].Y == y) {
        *link = Nodes[*link].Next;
        return;
      }
    }
  }

  // Calls visit(x, y) for every cell added with byte b.
  template <typename TVisit> void ForEach(std::uint8_t b, TVisit visit) const {
    for (int i = First[b]; i != None; i = Nodes[i].Next)
      visit(Nodes[i].X, Nodes[i].Y);
  }

private:
  struct TNode {
    std::uint8_t X, Y;
    std::int16_t Next;
  };
  static constexpr std::int16_t None = -1;
  std::array<std::int16_t, 256> First;
  std::array<TNode, GridSize * GridSize> Nodes;
  int Used = 0;
};

} // namespace lexi::classic
