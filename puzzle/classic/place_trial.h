// The best place found so far for the word that a trial is placing.
#pragma once

#include <cstdint>

namespace lexi::classic {

// The literal scan keeps the first candidate of the highest count; the trials visit candidates in
// their own order, so each candidate carries its rank in the scan order and ties go to the lower.
struct TPlace {
  std::int32_t Count = -1; // letters shared with the grid; -1 until a place is found
  int Rank = 0;            // position in the scan order
  int X = 0, Y = 0, D = 0; // start column, start row, direction code

  void Offer(std::int32_t count, int rank, int x, int y, int d) {
    if (count > Count || (count == Count && rank < Rank)) *this = {count, rank, x, y, d};
  }
};

} // namespace lexi::classic
