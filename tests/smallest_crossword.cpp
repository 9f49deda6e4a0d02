// Every crossword in one piece can be built word by word from its first word, each new word
// crossing one already there. Of all those orders exactly one takes, at every step, the
// lowest-numbered word that crosses a word already placed; the search builds only that order, so
// it meets each layout once, and prunes only what no later word can mend: a box too large, an
// end cap covered, two letters side by side outside a common word when nothing left can join
// them, a word with no place left.
#include "tests/smallest_crossword.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace lexi::rules {
namespace {

constexpr int Size = 64;   // the working grid, with room on every side of the first word
constexpr int Origin = 22; // where the first word starts: a 20-cell box reaches 19 cells away
constexpr int MostWords = 16;
constexpr int MostSide = 20;

struct TPlace {
  int Dir = 0; // 0 across, 1 down
  int Row = 0, Col = 0;
};

struct TBounds {
  int Top = 0, Bottom = -1, Left = 0, Right = -1;
};

class TExactSearch {
public:
  TExactSearch(const std::vector<std::string>& words, int side) : Words(words), Side(side) {
    for (auto& owners : Owner)
      for (auto& row : owners)
        row.fill(-1);
  }

  // The first word runs across: the transpose of a layout turns every across word down.
  bool Run() {
    if (!Fits(0, {0, Origin, Origin})) return false;
    Put(0, {0, Origin, Origin});
    return Search();
  }

  void ToLayout(TLayout& l) const {
    l = TLayout{};
    // Cells 1..100 of the layout, the box's top-left corner at (2, 2).
    const auto x = [&](int col) { return col - Box.Left + 2; };
    const auto y = [&](int row) { return row - Box.Top + 2; };
    for (int r = Box.Top; r <= Box.Bottom; ++r)
      for (int c = Box.Left; c <= Box.Right; ++c)
        if (Letter[r][c] != 0) l.Cell(x(c), y(r)) = static_cast<std::uint8_t>(Letter[r][c]);
    for (std::size_t w = 0; w < Words.size(); ++w) {
      l.WordX[w + 1] = x(Places[w].Col);
      l.WordY[w + 1] = y(Places[w].Row);
      l.WordDir[w + 1] = static_cast<std::uint8_t>(Places[w].Dir);
    }
    l.MinX = 2, l.MinY = 2, l.MaxX = x(Box.Right), l.MaxY = y(Box.Bottom);
  }

private:
  static int Dr(int d) { return d; }
  static int Dc(int d) { return 1 - d; }
  int Len(int w) const { return static_cast<int>(Words[static_cast<std::size_t>(w)].size()); }
  char At(int w, int k) const {
    return Words[static_cast<std::size_t>(w)][static_cast<std::size_t>(k)];
  }
  int Count() const { return static_cast<int>(Words.size()); }

  // Word w at p by the rules, against the words placed so far, inside a side x side box.
  bool Fits(int w, const TPlace& p) const {
    const int n = Len(w), d = p.Dir;
    const int endRow = p.Row + Dr(d) * (n - 1), endCol = p.Col + Dc(d) * (n - 1);
    if (p.Row < 1 || p.Col < 1 || endRow > Size - 2 || endCol > Size - 2) return false;
    const int top = Placed == 0 ? p.Row : std::min(Box.Top, p.Row);
    const int bottom = Placed == 0 ? endRow : std::max(Box.Bottom, endRow);
    const int left = Placed == 0 ? p.Col : std::min(Box.Left, p.Col);
    const int right = Placed == 0 ? endCol : std::max(Box.Right, endCol);
    if (bottom - top + 1 > Side || right - left + 1 > Side) return false;
    if (Letter[p.Row - Dr(d)][p.Col - Dc(d)] != 0 || Letter[endRow + Dr(d)][endCol + Dc(d)] != 0)
      return false;
    for (int k = 0; k < n; ++k) {
      const int r = p.Row + Dr(d) * k, c = p.Col + Dc(d) * k;
      if (Capped[r][c] != 0) return false;
      if (Letter[r][c] != 0 && (Letter[r][c] != At(w, k) || Owner[d][r][c] != -1)) return false;
    }
    return true;
  }

  TBounds Put(int w, const TPlace& p) {
    const TBounds before = Box;
    const int n = Len(w), d = p.Dir;
    for (int k = 0; k < n; ++k) {
      const int r = p.Row + Dr(d) * k, c = p.Col + Dc(d) * k;
      Letter[r][c] = At(w, k);
      Owner[d][r][c] = w;
    }
    ++Capped[p.Row - Dr(d)][p.Col - Dc(d)];
    ++Capped[p.Row + Dr(d) * n][p.Col + Dc(d) * n];
    const int endRow = p.Row + Dr(d) * (n - 1), endCol = p.Col + Dc(d) * (n - 1);
    Box = Placed == 0 ? TBounds{p.Row, endRow, p.Col, endCol}
                      : TBounds{std::min(Box.Top, p.Row), std::max(Box.Bottom, endRow),
                                std::min(Box.Left, p.Col), std::max(Box.Right, endCol)};
    Places[w] = p;
    IsPlaced[w] = true;
    StepOf[w] = Placed;
    WordAt[Placed] = w;
    ++Placed;
    return before;
  }

  void Take(int w, const TBounds& before) {
    const TPlace p = Places[w];
    const int n = Len(w), d = p.Dir;
    for (int k = 0; k < n; ++k) {
      const int r = p.Row + Dr(d) * k, c = p.Col + Dc(d) * k;
      Owner[d][r][c] = -1;
      if (Owner[1 - d][r][c] == -1) Letter[r][c] = 0;
    }
    --Capped[p.Row - Dr(d)][p.Col - Dc(d)];
    --Capped[p.Row + Dr(d) * n][p.Col + Dc(d) * n];
    Box = before;
    IsPlaced[w] = false;
    --Placed;
  }

  // Whether w, just placed, is the lowest-numbered word that could have come at its step: every
  // word placed since the first word it crosses was placed is numbered below it.
  bool Canonical(int w) const {
    const TPlace p = Places[w];
    int first = MostWords;
    for (int k = 0; k < Len(w); ++k) {
      const int owner = Owner[1 - p.Dir][p.Row + Dr(p.Dir) * k][p.Col + Dc(p.Dir) * k];
      if (owner != -1) first = std::min(first, StepOf[owner]);
    }
    if (first == MostWords) return false;
    for (int s = first + 1; s < StepOf[w]; ++s)
      if (WordAt[s] > w) return false;
    return true;
  }

  // Two letters side by side must lie in one word running that way. A pair that a word already
  // runs through on one side only can never be mended; a pair that no word runs through yet
  // needs a word still to place that could cover both (never, once every word is placed).
  bool PairsSound(bool complete) const {
    for (int r = Box.Top; r <= Box.Bottom; ++r)
      for (int c = Box.Left; c <= Box.Right; ++c) {
        if (Letter[r][c] == 0) continue;
        for (int d = 0; d < 2; ++d) {
          const int r2 = r + Dr(d), c2 = c + Dc(d);
          if (Letter[r2][c2] == 0) continue;
          const int a = Owner[d][r][c], b = Owner[d][r2][c2];
          if (a != -1 && a == b) continue;
          if (a != -1 || b != -1 || complete) return false;
          bool mendable = false;
          for (int w = 0; w < Count() && !mendable; ++w)
            for (int k = 0; !IsPlaced[w] && k + 1 < Len(w) && !mendable; ++k)
              mendable = Fits(w, {d, r - Dr(d) * k, c - Dc(d) * k});
          if (!mendable) return false;
        }
      }
    return true;
  }

  // Every word still to place has some place inside the box, crossing or not.
  bool EveryWordHasRoom() const {
    for (int w = 0; w < Count(); ++w) {
      if (IsPlaced[w]) continue;
      bool room = false;
      for (int d = 0; d < 2 && !room; ++d)
        for (int r = Box.Bottom - Side + 1; r <= Box.Top + Side - 1 && !room; ++r)
          for (int c = Box.Right - Side + 1; c <= Box.Left + Side - 1 && !room; ++c)
            room = Fits(w, {d, r, c});
      if (!room) return false;
    }
    return true;
  }

  bool Search() {
    if (Placed == Count()) return PairsSound(true);
    for (int w = 1; w < Count(); ++w) {
      if (IsPlaced[w]) continue;
      // The places where w crosses a letter of a placed word, each once.
      std::vector<TPlace> places;
      for (int v = 0; v < Count(); ++v) {
        if (!IsPlaced[v]) continue;
        const TPlace q = Places[v];
        const int d = 1 - q.Dir;
        for (int j = 0; j < Len(v); ++j) {
          const int r = q.Row + Dr(q.Dir) * j, c = q.Col + Dc(q.Dir) * j;
          for (int k = 0; k < Len(w); ++k) {
            if (At(w, k) != Letter[r][c]) continue;
            const TPlace p{d, r - Dr(d) * k, c - Dc(d) * k};
            const bool seen = std::any_of(places.begin(), places.end(), [&](const TPlace& e) {
              return e.Dir == p.Dir && e.Row == p.Row && e.Col == p.Col;
            });
            if (!seen) places.push_back(p);
          }
        }
      }
      for (const TPlace& p : places) {
        if (!Fits(w, p)) continue;
        const TBounds before = Put(w, p);
        if (Canonical(w) && PairsSound(false) && EveryWordHasRoom() && Search()) return true;
        Take(w, before);
      }
    }
    return false;
  }

  const std::vector<std::string>& Words;
  int Side;
  std::array<std::array<char, Size>, Size> Letter{};
  std::array<std::array<std::array<int, Size>, Size>, 2> Owner{}; // across, down: word or -1
  std::array<std::array<int, Size>, Size> Capped{}; // the cells just before and after words
  std::array<TPlace, MostWords> Places{};
  std::array<bool, MostWords> IsPlaced{};
  std::array<int, MostWords> StepOf{}, WordAt{};
  int Placed = 0;
  TBounds Box;
};

} // namespace

bool FitsCrossword(const std::vector<std::string>& words, int side, TLayout* found) {
  if (words.empty() || words.size() > MostWords || side < 1 || side > MostSide) return false;
  for (const std::string& w : words)
    if (w.size() < 2 || static_cast<int>(w.size()) > side) return false;
  const auto search = std::make_unique<TExactSearch>(words, side);
  if (!search->Run()) return false;
  if (found != nullptr) search->ToLayout(*found);
  return true;
}

int SmallestCrosswordSide(const std::vector<std::string>& words, int most) {
  std::size_t longest = 0;
  for (const std::string& w : words)
    longest = std::max(longest, w.size());
  for (int side = static_cast<int>(longest); side <= most; ++side)
    if (FitsCrossword(words, side)) return side;
  return 0;
}

} // namespace lexi::rules
