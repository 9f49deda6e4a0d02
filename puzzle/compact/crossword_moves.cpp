// The crossword's own moves: a word crosses the others or stands apart, evicts what stands in
// the way of a crossing, a squeeze counts how long each word has waited outside its box, and a
// walk that its squeezes no longer move on is perturbed.
#include "puzzle/compact/moves.h"

#include <algorithm>
#include <vector>

namespace lexi::compact {

// Crossword: puts w at the best-scoring of the candidates (not empty), the first of those that
// tie; every crossword candidate fits.
void TTrial::PutBestCrossword(int w, const std::vector<TCandidate>& list, const TBox& now) {
  std::size_t best = 0;
  double bestScore = Score(w, list[0], now);
  for (std::size_t i = 1; i < list.size(); ++i) {
    const double s = Score(w, list[i], now);
    if (s > bestScore) {
      bestScore = s;
      best = i;
    }
  }
  G.Put(w, list[best].X, list[best].Y, list[best].Dir);
}

// Crossword: the best-scoring place where w crosses a placed word, inside the box.
bool TTrial::PlaceCrossword(int w, const TBox& box) {
  const TBox now = G.Bounds();
  G.CrossingPlaces(w, box, Candidates);
  return TryBest(w, Candidates, now);
}

// A crossword word that crosses nothing: the place that grows the bounds least, apart.
bool TTrial::PlaceLoose(int w, const TBox& box) {
  G.AllPlaces(w, box, Candidates);
  return TryBest(w, Candidates, G.Bounds());
}

// Crossword: puts w where it crosses a placed word and the fewest placed words stand in its way,
// and takes those out (with what then hangs loose), to be put back after it.
bool TTrial::EvictCrossing(int w, const TBox& box, std::vector<int>& queue) {
  G.CrossingSpots(w, box, Candidates);
  int bestCount = 1 << 20;
  double bestTie = -1;
  const TCandidate* best = nullptr;
  for (const TCandidate& c : Candidates) {
    Blocking.clear();
    int crossings = 0;
    const int count = G.Blockers(w, c.X, c.Y, c.Dir, box, Blocking, crossings, bestCount);
    if (count < 0 || count > bestCount) continue;
    const double tie = crossings + Noise();
    if (count < bestCount || tie > bestTie) {
      bestCount = count;
      bestTie = tie;
      best = &c;
    }
  }
  if (best == nullptr) return false;
  const TCandidate place = *best;
  Blocking.clear();
  int crossings = 0;
  G.Blockers(w, place.X, place.Y, place.Dir, box, Blocking, crossings);
  for (const int v : Blocking)
    if (G.PlaceOf(v).Placed) G.TakeClean(v, queue);
  if (G.Fits(w, place.X, place.Y, place.Dir, box) < 0) return false;
  G.Put(w, place.X, place.Y, place.Dir);
  return true;
}

// A crossword walk that its squeezes no longer move on is moved further: the words of a square
// around a cell drawn in the bounds, grown until it holds `share` percent of the list, are taken
// out with what hangs on them and put back inside the bounds, wherever that leaves the layout.
void TTrial::Perturb(int share) {
  const TBox b = G.Bounds();
  if (b.Empty() || G.Placed() < 2) return;
  Removed.clear();
  const int cx = b.X0 + static_cast<int>(R.Draw(static_cast<std::uint32_t>(b.Width())));
  const int cy = b.Y0 + static_cast<int>(R.Draw(static_cast<std::uint32_t>(b.Height())));
  const int want = std::max(2, W.Count * share / 100);
  for (int r = 1; static_cast<int>(Removed.size()) < want && G.Placed() > 0 && r < GridSize; ++r)
    for (int v = 1; v <= W.Count; ++v) {
      const TPlace& p = G.PlaceOf(v);
      if (!p.Placed) continue;
      const TBox e = Extent(v, p.X, p.Y, p.Dir);
      if (e.X1 >= cx - r && e.X0 <= cx + r && e.Y1 >= cy - r && e.Y0 <= cy + r)
        G.TakeClean(v, Removed);
    }
  Replace(Removed, b);
}

long TTrial::Waiting(const TCompactGrid& grid) const {
  long waiting = 0;
  for (int v = 1; v <= W.Count; ++v)
    if (!grid.PlaceOf(v).Placed) waiting += Waited[static_cast<std::size_t>(v)];
  return waiting;
}

void TTrial::Wait(const TCompactGrid& grid) {
  for (int v = 1; v <= W.Count; ++v)
    if (!grid.PlaceOf(v).Placed) ++Waited[static_cast<std::size_t>(v)];
}

} // namespace lexi::compact
