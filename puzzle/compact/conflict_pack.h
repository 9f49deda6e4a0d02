// Packing a word search into a given box by letting its words overlap wrongly for a while: every
// word always has a place, and the words that disagree with others about a cell move, one at a
// time, to where they disagree least. A cell that stays in dispute weighs more each time a word
// finds no better place, so the words on it are pushed elsewhere instead of circling.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <limits>
#include <vector>

#include "puzzle/compact/grid.h"
#include "puzzle/random.h"

namespace lexi::compact {

// How a word chooses its place: the lowest of its weighted disagreement times Agree less the
// letters it shares times Share; the weights of old disputes halve every Decay moves (0: never).
struct TConflictSettings {
  int Agree = 1;
  int Share = 8;
  int Decay = 2000;
  // The tests' reference: every place scored cell by cell, without the tables and the cut-off
  // that make the choice quick. The same places are chosen either way.
  bool PlainScan = false;
};

class TConflictPack {
public:
  // For the words of `words`, inside `box` (inside the grid's border), by the words' directions
  // and shape.
  TConflictPack(const TCompactWords& words, const TBox& box,
                const TConflictSettings& settings = {});

  // Starts from the places of grid's words that lie inside the box, puts the others where they
  // disagree least, and moves words for at most `moves` moves. True, with grid holding every word
  // that can be placed inside the box, each read once, when the disagreements all ended; false
  // with grid as it was otherwise, or at a stop.
  bool Run(TCompactGrid& grid, std::int64_t moves, TRandom& random, const std::atomic<bool>& stop);

  std::int64_t MovesMade() const { return Moves; }

private:
  struct TSpot {
    int Cell = -1; // the box's own index of the first letter, -1 when the word is not placed
    int Dir = 0;
  };
  struct TChoice {
    TSpot Spot;
    std::int64_t Score = std::numeric_limits<std::int64_t>::max();
    std::uint32_t Ties = 0;
    void Offer(const TSpot& spot, std::int64_t score, TRandom& random);
  };
  int Local(int x, int y) const { return (y - Box.Y0) * Width + (x - Box.X0); }
  int LetterAt(int w, int k) const { return Letters[Start[w] + k]; }
  void Lay(int w, const TSpot& s, int by);
  // The weighted disagreement of w at s, w not being laid; Unplaceable on a cell outside the
  // shape.
  std::int64_t Cost(int w, const TSpot& s) const;
  int Disputes(int w) const; // letters of the laid word w on cells where another letter lies
  TSpot BestSpot(int w, TRandom& random) const;
  TSpot PlainBestSpot(int w, TRandom& random) const;
  TSpot DrawnSpot(int w, TSpot fallback, TRandom& random) const;
  static constexpr std::int64_t Unplaceable = std::numeric_limits<std::int64_t>::max();
  bool Settle(TCompactGrid& grid, std::vector<int>& unsound) const;

  const TCompactWords& Words;
  TBox Box;
  TConflictSettings Settings;
  int Width = 0, Height = 0;
  int Alphabet = 0;
  std::vector<int> Packed; // the words moved here
  std::vector<int> Inside; // words read inside another word of the list, placed there last
  std::vector<int> Start;  // of each word's letters in Letters
  std::vector<std::uint8_t> Letters;        // letter numbers, 0..Alphabet-1
  std::vector<std::uint8_t> Out;            // cells of the box outside the shape
  std::vector<std::uint16_t> Count;         // [cell * Alphabet + letter]: the laid words' letters
  std::vector<std::uint16_t> Cover;         // laid letters on each cell
  std::vector<std::uint32_t> Weight;        // of each cell's disagreements
  std::vector<TSpot> Spots;                 // where each word lies
  mutable std::vector<std::int64_t> Scores; // BestSpot's tables, kept to spare their allocation
  std::array<int, 8> StepOf{};              // the box's index step of each direction
  std::int64_t Moves = 0;
};

} // namespace lexi::compact
