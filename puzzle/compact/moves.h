// The moves of one compact trial on its grid: the greedy placement of a word, the evictions of
// what stands in its way, and the trims, shakes and squeezes that a trial's walk is made of. The
// moves both kinds share are in moves.cpp, each kind's own in crossword_moves.cpp and
// superword_moves.cpp; the walk that strings them together is in trial.cpp. For this folder only.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <vector>

#include "puzzle/compact/grid.h"
#include "puzzle/compact/key.h"
#include "puzzle/compact/trial.h"
#include "puzzle/compact/tuning.h"
#include "puzzle/random.h"

namespace lexi::compact {

constexpr TBox WholeGrid{2, 2, GridSize - 1, GridSize - 1};

// One trial's moves on its grid, with what they share: the words, the generator, the tuning and
// the lists they fill again and again.
class TTrial {
public:
  TTrial(TCompactGrid& grid, bool sizeGoal, TRandom random, const TCompactTuning& tuning,
         const std::atomic<bool>& stop)
      : G(grid), W(grid.WordsOf()), SizeGoal(sizeGoal), R(random), T(tuning), StopFlag(stop),
        Whole(W.Fixed.Empty() ? WholeGrid : W.Fixed) {}
  // Checked between two words, so that a step of a long list ends soon after a stop.
  bool Stopped() const { return StopFlag.load(std::memory_order_relaxed); }

  // The moves of both kinds (moves.cpp): the greedy layout of every word, a step of the walk, a
  // kick, and a squeeze started and stepped.
  void Build();
  void Step();
  void Kick();
  void StartSqueeze();
  // `pieces`: the layout's pieces as it stands, which the walk has counted already.
  void SqueezeStep(int pieces);

  // The crossword's (crossword_moves.cpp).
  void Perturb(int share);
  // Squeeze: the steps that the words out of a layout have waited, together.
  long Waiting(const TCompactGrid& grid) const;
  void Wait(const TCompactGrid& grid);

  // The word search's (superword_moves.cpp).
  bool Pack(const TBox& box, int steps);
  bool ConflictFit(const TBox& box);
  bool Shrink(TCompactGrid& best, TCompactKey& bestKey, TTrialWatch* watch);

  int Budget = 0; // evictions a word search may make to put the taken words back

private:
  // The box grown by cells on every side, as far as the puzzle may reach.
  TBox Grow(const TBox& b, int by) const {
    return {std::max(b.X0 - by, Whole.X0), std::max(b.Y0 - by, Whole.Y0),
            std::min(b.X1 + by, Whole.X1), std::min(b.Y1 + by, Whole.Y1)};
  }
  double Noise() { return R.Draw(1024) * (T.Noise / 1024.0); }
  // Whether the box's longer side runs across (either, drawn, when they are equal).
  bool LongerAcross(const TBox& b) {
    return b.Width() > b.Height() || (b.Width() == b.Height() && R.Draw(2) == 0);
  }
  // The box less a line across it (a column) or down it (a row), at either end.
  TBox LineOff(TBox b, bool acrossX) {
    const bool low = R.Draw(2) == 0;
    if (acrossX) {
      (low ? b.X0 : b.X1) += low ? 1 : -1;
    } else {
      (low ? b.Y0 : b.Y1) += low ? 1 : -1;
    }
    return b;
  }
  // The box less a line of its longer side, at either end.
  TBox LineLess(const TBox& b) { return LineOff(b, LongerAcross(b)); }
  int Len(int w) const { return static_cast<int>(W.Text[w].size()); }
  int Dx(int d) const { return W.Crossword ? CrossDelta.DX[d] : SuperDelta.DX[d]; }
  int Dy(int d) const { return W.Crossword ? CrossDelta.DY[d] : SuperDelta.DY[d]; }
  TBox Extent(int w, int x, int y, int d) const {
    const int ex = x + (Len(w) - 1) * Dx(d), ey = y + (Len(w) - 1) * Dy(d);
    return {std::min(x, ex), std::min(y, ey), std::max(x, ex), std::max(y, ey)};
  }

  // Both kinds; the first three hand the word to its kind's own below.
  bool TryBest(int w, std::vector<TCandidate>& list, const TBox& now, std::size_t most = 6);
  bool PlaceBest(int w, const TBox& box);
  bool Evict(int w, const TBox& box, std::vector<int>& queue);
  double Score(int w, const TCandidate& c, const TBox& now);
  double FairScore(int w, const TCandidate& c);
  // A fair word search: takes out one word of the direction that holds the most.
  void TakeFromFullest(std::vector<int>& taken);
  bool PutFirst(int w);
  bool Replace(std::vector<int>& words, const TBox& box);
  void Order(std::vector<int>& words);
  void TakeRandom(int count, std::vector<int>& taken);

  // Crossword.
  void PutBestCrossword(int w, const std::vector<TCandidate>& list, const TBox& now);
  bool PlaceCrossword(int w, const TBox& box);
  bool PlaceLoose(int w, const TBox& box);
  bool EvictCrossing(int w, const TBox& box, std::vector<int>& queue);

  // Word search.
  bool TryBestSuperword(int w, const std::vector<TCandidate>& list, const TBox& now,
                        std::size_t most);
  bool PlaceSuperword(int w, const TBox& box);
  bool EvictSuperword(int w, const TBox& box, std::vector<int>& queue);
  bool FewestConflicts(int w, const TBox& box, TCandidate& best);
  void TakeClashing(int w, const TCandidate& at, std::vector<int>& queue);

  TCompactGrid& G;
  const TCompactWords& W;
  bool SizeGoal;
  TRandom R;
  const TCompactTuning& T;
  const std::atomic<bool>& StopFlag;
  const TBox Whole; // where the puzzle may reach: the grid inside its border, or the size asked for
  std::vector<TCandidate> Candidates;
  // A fair word search: the placed words of each direction, as its greedy choice counts them.
  std::array<int, 8> FairDirs{};
  int FairLettersLeft = 0; // the letters of the words not placed, the one being placed among them
  std::vector<int> Removed;
  std::vector<int> Blocking;
  std::vector<int> Piece;
  std::vector<long> Waited;     // squeeze steps each word has spent out of it
  int CutAfter = 0, CutOut = 0; // a quick trim's end, as Replace reads it (0: none)
  TBox Target;                  // the box of a squeeze
};

} // namespace lexi::compact
