// The compact search's working layout: words that can be taken out again, and the rules of both
// kinds of puzzle checked for one place at a time.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "puzzle/compact/avoid_index.h"
#include "puzzle/directions.h"
#include "puzzle/layout.h"
#include "puzzle/word_table.h"

namespace lexi::compact {

// A rectangle of cells, both ends inclusive.
struct TBox {
  int X0 = 0, Y0 = 0, X1 = -1, Y1 = -1;
  bool Empty() const { return X1 < X0 || Y1 < Y0; }
  int Width() const { return Empty() ? 0 : X1 - X0 + 1; }
  int Height() const { return Empty() ? 0 : Y1 - Y0 + 1; }
};

// The words of a search, read once and shared by every worker (never written after Make).
struct TCompactWords {
  bool Crossword = true;
  // Word search: the directions a word may be placed in. A word is never readable in any other,
  // so that a solver who looks only in these finds every word, and each once.
  TDirections Directions = AllDirections;
  // A puzzle of a fixed size stays inside this box (empty: anywhere in the grid), and a word
  // search fills it whole.
  TBox Fixed;
  int Count = 0;
  std::array<std::string, MaxWords + 1> Text; // 1-based, as in the word table
  int TotalLetters = 0;
  // For a crossword: the letter pairs (k of word a, j of word b) with equal bytes, per pair of
  // words, so that the places where a word can cross the grid are found without a scan.
  struct TMatch {
    std::uint8_t K, J;
  };
  std::vector<std::vector<TMatch>> Matches; // [a * (MaxWords + 1) + b]
  // For a word search: where each byte stands in the words (word, index), to find every reading
  // that a newly written cell completes.
  std::array<std::vector<std::pair<std::uint8_t, std::uint8_t>>, 256> ByteOcc;
  // How often each byte stands in the list, for the fill.
  std::array<std::uint32_t, 256> ByteCount{};
  std::array<int, MaxWords + 1> Links{}; // letters a word shares with the others (for the order)
  // The grid's cells that lie outside the puzzle's shape, by TCompactGrid::Index (empty: the
  // puzzle has no shape). No letter is laid there, and a word search's fill leaves them empty.
  std::vector<std::uint8_t> Outside;
  // Word search: the letters of a hidden message, as the grid's bytes, which the cells that no
  // word uses spell in reading order; the search leaves at least this many cells free.
  std::string Message;
  // Word search: words that must not be readable anywhere, in capitals, and the capital each of
  // the grid's bytes shows as, to compare them with.
  std::vector<std::u32string> Avoid;
  TAvoidIndex AvoidIndex; // of Avoid, built with it (SearchWords)
  std::array<char32_t, 256> Capital{};
  // Word search: words never placed. A copy of an earlier word, and a word that holds another
  // word of the list twice, which could never be placed without that word being read twice.
  std::array<bool, MaxWords + 1> Never{};
  // Word search: laid to the fair measure (puzzle/fair_measure.h) rather than packed as small as
  // it goes: its box is fixed, and its directions and fill are kept within their bounds.
  bool Fair = false;
  // The cells of Fixed inside the shape, which a word search fills (0 with no fixed box).
  int FixedCells = 0;

  bool OutsideAt(int index) const {
    return !Outside.empty() && Outside[static_cast<std::size_t>(index)] != 0;
  }
  const std::vector<TMatch>& MatchesOf(int a, int b) const {
    return Matches[static_cast<std::size_t>(a * (MaxWords + 1) + b)];
  }
};

TCompactWords CompactWords(const TWordTable& table, bool crossword);

struct TPlace {
  std::int16_t X = 0, Y = 0;
  std::uint8_t Dir = 0;
  bool Placed = false;
};

// One candidate place of a word.
struct TCandidate {
  std::int16_t X, Y;
  std::uint8_t Dir;
  std::uint8_t Shared; // letters that fall on letters already in the grid
};

class TCompactGrid {
public:
  explicit TCompactGrid(const TCompactWords& words) : Words(&words) {}

  void Clear();
  const TCompactWords& WordsOf() const { return *Words; }

  // Whether word w fits at (x, y, d) inside the box by its kind's rules; its shared letters.
  // The box lies inside columns and rows 2..99.
  int Fits(int w, int x, int y, int d, const TBox& box) const;
  // Writes word w there; the place must fit.
  void Put(int w, int x, int y, int d);
  // Takes word w out; letters that other words share stay.
  void Take(int w);
  // Takes word w out, and for a crossword also each word whose letter would be left beside
  // another without a word that joins them (two words that crossed w at neighbouring letters);
  // appends every word taken to taken.
  void TakeClean(int w, std::vector<int>& taken);

  // Crossword places of word w that cross a placed word, inside the box (duplicates possible).
  void CrossingPlaces(int w, const TBox& box, std::vector<TCandidate>& out) const;
  // Every place of word w inside the box that fits (a scan of the box).
  void AllPlaces(int w, const TBox& box, std::vector<TCandidate>& out) const;

  // Crossword only: the placed words that stand in the way of word w at (x, y, d) (appended to
  // out, each once), or -1 when the place leaves the box; crossings are counted into crossings.
  // Past `most` words the count stops (then more than most are returned, and crossings is short):
  // a caller after the place with the fewest needs no more.
  int Blockers(int w, int x, int y, int d, const TBox& box, std::vector<int>& out, int& crossings,
               int most = MaxWords) const;
  // Crossword only: places where w would cross a letter of a placed word, fitting or not.
  void CrossingSpots(int w, const TBox& box, std::vector<TCandidate>& out) const;

  // Word search only: where word w can already be read in the grid, if anywhere.
  bool FindReading(int w, TPlace& at) const;
  // Word search only: after Put(w, ...), whether every word is still read at most once and every
  // placed word only at its place. Cells written by the Put are given.
  bool ReadingsSound(int w, const std::vector<int>& newCells) const;
  // Word search only: the sets of cells where word w can be read, in any direction, counted up to
  // most.
  int Readings(int w, int most) const { return CountReadings(w, most); }

  TBox Bounds() const; // of the placed words; empty when none is placed
  int Placed() const { return PlacedCount; }
  int Shared() const { return SharedCount; }
  // The cells that hold a letter.
  int Filled() const { return FilledCount; }
  int Pieces() const; // connected groups of letters (4 neighbours; 8 for a word search)
  // Crossword only: appends the words of the piece that holds the fewest words (of those that
  // tie, the one with the lowest-numbered word).
  void SmallestPiece(std::vector<int>& out) const;
  const TPlace& PlaceOf(int w) const { return Places[w]; }
  std::uint8_t At(int x, int y) const { return Cells[Index(x, y)]; }
  std::uint8_t AtIndex(int i) const { return Cells[static_cast<std::size_t>(i)]; }
  const std::vector<int>& LastNewCells() const { return NewCells; }

  // The layout record of this grid: letters, bounds and per-word entries (0, 0 for a word that
  // is not placed).
  void ToLayout(TLayout& layout) const;

  static int Index(int x, int y) { return (y - 1) * GridSize + (x - 1); }

private:
  bool ReadsAt(int u, int x, int y, int d) const;
  bool SamePlace(int u, int x, int y, int d, int w, const TPlace& p) const;
  int CountReadings(int u, int maxCount) const;

  const TCompactWords* Words;
  std::array<std::uint8_t, GridSize * GridSize> Cells{};
  std::array<std::uint8_t, GridSize * GridSize> Cover{};
  std::array<std::uint8_t, GridSize * GridSize> DirMask{}; // crossword: bit 1 << dir of each word
  // Crossword: the word running across and the word running down through each cell (0: none).
  std::array<std::array<std::uint8_t, GridSize * GridSize>, 2> Owner{};
  std::array<TPlace, MaxWords + 1> Places{};
  int PlacedCount = 0;
  int SharedCount = 0;
  int FilledCount = 0;
  std::vector<int> NewCells;
  // Blockers: the words it has counted in this call, marked with the call's number.
  mutable std::array<std::uint32_t, MaxWords + 1> Seen{};
  // The number of the latest call of Blockers, which it marks Seen with; when the count wraps
  // round to 0, Seen is cleared and the count starts again at 1, so that no old mark matches.
  mutable std::uint32_t Epoch = 0;
};

} // namespace lexi::compact
