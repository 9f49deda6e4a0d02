// The word search's own moves: a word is read where it stands or placed so that no word is read
// twice, evicts the words whose letters disagree with its own, and a box is packed, or handed to
// the conflict pack, until every word fits.
#include "puzzle/compact/moves.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "puzzle/compact/conflict_pack.h"

namespace lexi::compact {

// Word search: puts w at the best-scoring of the first `most` candidates that lets no word be
// read twice, trying them best first (of those that tie, the earlier first).
bool TTrial::TryBestSuperword(int w, const std::vector<TCandidate>& list, const TBox& now,
                              std::size_t most) {
  if (W.Fair) {
    FairDirs.fill(0);
    FairLettersLeft = 0;
    for (int v = 1; v <= W.Count; ++v)
      if (G.PlaceOf(v).Placed)
        ++FairDirs[G.PlaceOf(v).Dir & 7];
      else if (!W.Never[v])
        FairLettersLeft += Len(v);
  }
  std::vector<std::pair<double, std::size_t>> ranked;
  ranked.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i)
    ranked.emplace_back(Score(w, list[i], now), i);
  const std::size_t tries = std::min(ranked.size(), most);
  std::partial_sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(tries),
                    ranked.end(), [](const auto& a, const auto& b) {
                      return a.first > b.first || (a.first == b.first && a.second < b.second);
                    });
  for (std::size_t t = 0; t < tries; ++t) {
    const TCandidate& c = list[ranked[t].second];
    G.Put(w, c.X, c.Y, c.Dir);
    if (G.ReadingsSound(w, G.LastNewCells())) return true;
    G.Take(w);
  }
  return false;
}

// Word search: where w can already be read, or else the best-scoring place near the bounds, or
// failing that as far out as w reaches, that lets no word be read twice; inside the box either
// way.
bool TTrial::PlaceSuperword(int w, const TBox& box) {
  const TBox now = G.Bounds();
  TPlace at;
  if (G.FindReading(w, at)) {
    // Already readable (inside a longer word, or a twin): that is its place, and the only one
    // that keeps it from being read twice.
    G.Put(w, at.X, at.Y, at.Dir);
    return true;
  }
  const auto within = [&](const TBox& b) {
    return TBox{std::max(box.X0, b.X0), std::max(box.Y0, b.Y0), std::min(box.X1, b.X1),
                std::min(box.Y1, b.Y1)};
  };
  if (W.Fair) {
    // A fair box is the puzzle's whatever the bounds: a word may go anywhere in it, so that a
    // direction short of its share finds room.
    G.AllPlaces(w, within(W.Fixed), Candidates);
    return TryBest(w, Candidates, now);
  }
  const TBox near = within(Grow(now, 1));
  G.AllPlaces(w, near, Candidates);
  if (TryBest(w, Candidates, now)) return true;
  const TBox wide = within(Grow(now, Len(w)));
  if (wide.X0 == near.X0 && wide.Y0 == near.Y0 && wide.X1 == near.X1 && wide.Y1 == near.Y1)
    return false;
  G.AllPlaces(w, wide, Candidates);
  return TryBest(w, Candidates, now);
}

// Word search: puts w where it disagrees with the fewest letters, taking out the words they
// belong to (appended to queue, to be put back after it); false when no place of the box could
// hold it, or when w would be read twice there.
bool TTrial::EvictSuperword(int w, const TBox& box, std::vector<int>& queue) {
  if (W.Never[w]) return false;
  TCandidate best{0, 0, 0, 0};
  if (!FewestConflicts(w, box, best)) return false;
  TakeClashing(w, best, queue);
  if (G.Fits(w, best.X, best.Y, best.Dir, box) < 0) return false;
  G.Put(w, best.X, best.Y, best.Dir);
  if (G.ReadingsSound(w, G.LastNewCells())) return true;
  G.Take(w);
  return false;
}

// Word search: the place of w inside the box whose letters disagree with the fewest letters in
// the grid, and of those the one that shares the most (with a random spread), into best; false
// when the box holds no place of w inside the shape.
bool TTrial::FewestConflicts(int w, const TBox& box, TCandidate& best) {
  const int len = Len(w);
  int bestConflicts = len + 1;
  double bestTie = -1;
  // Every place of the box is read, so what does not change from one to the next is worked out
  // once: each direction's steps in the grid and the starts that keep the word inside the box.
  const std::uint8_t* text = reinterpret_cast<const std::uint8_t*>(W.Text[w].data());
  std::array<int, 8> step{};
  std::array<TBox, 8> starts{};
  const bool shaped = !W.Outside.empty();
  // A word search's eight directions by name, so that no crossword's two are read past their end.
  for (int d = 0; d < 8; ++d) {
    const int ex = (len - 1) * SuperDelta.DX[d], ey = (len - 1) * SuperDelta.DY[d];
    step[static_cast<std::size_t>(d)] =
        TCompactGrid::Index(1 + SuperDelta.DX[d], 1 + SuperDelta.DY[d]);
    starts[static_cast<std::size_t>(d)] = {box.X0 - std::min(0, ex), box.Y0 - std::min(0, ey),
                                           box.X1 - std::max(0, ex), box.Y1 - std::max(0, ey)};
  }
  for (int y = box.Y0; y <= box.Y1; ++y)
    for (int x = box.X0; x <= box.X1; ++x)
      for (int d = 0; d < 8; ++d) {
        const TBox& st = starts[static_cast<std::size_t>(d)];
        if (x < st.X0 || x > st.X1 || y < st.Y0 || y > st.Y1) continue;
        if (!Allows(W.Directions, d)) continue;
        const int by = step[static_cast<std::size_t>(d)];
        int conflicts = 0, shared = 0;
        int i = TCompactGrid::Index(x, y);
        for (int k = 0; k < len && conflicts <= bestConflicts; ++k, i += by) {
          const std::uint8_t c = G.AtIndex(i);
          if (c == text[k]) {
            ++shared;
          } else if (c != 0) {
            ++conflicts;
          } else if (shaped && W.OutsideAt(i)) {
            conflicts = len + 1; // no eviction makes room outside the shape
          }
        }
        if (conflicts > bestConflicts) continue;
        // Among the places that move the fewest letters, the one that shares the most.
        const double tie = shared + Noise();
        if (conflicts < bestConflicts || tie > bestTie) {
          bestConflicts = conflicts;
          bestTie = tie;
          best = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                  static_cast<std::uint8_t>(d), 0};
        }
      }
  return bestConflicts <= len;
}

// Word search: takes out each placed word that runs through a cell where w at `at` would write
// another letter, appending it to queue.
void TTrial::TakeClashing(int w, const TCandidate& at, std::vector<int>& queue) {
  const int len = Len(w);
  const std::uint8_t* text = reinterpret_cast<const std::uint8_t*>(W.Text[w].data());
  for (int v = 1; v <= W.Count; ++v) {
    const TPlace& p = G.PlaceOf(v);
    if (!p.Placed) continue;
    bool clash = false;
    for (int k = 0; k < len && !clash; ++k) {
      const int cx = at.X + k * Dx(at.Dir), cy = at.Y + k * Dy(at.Dir);
      const std::uint8_t c = G.At(cx, cy);
      if (c == 0 || c == text[k]) continue;
      // Does v run through (cx, cy)? It does when the cell is some whole number j of v's steps
      // from its start, with j inside v.
      const int ox = cx - p.X, oy = cy - p.Y, vx = Dx(p.Dir), vy = Dy(p.Dir);
      const int j = vx != 0 ? ox * vx : oy * vy; // the steps are 0 or +-1
      clash = j >= 0 && j < Len(v) && ox == j * vx && oy == j * vy;
    }
    if (clash) {
      G.Take(v);
      queue.push_back(v);
    }
  }
}

// Packs the words into box as far as they go: each move puts back the word left out longest (its
// weight grows with every move it waits), where it fits, or else where it meets the fewest
// letters, taking out the words it meets. Moves may leave more words out on the way. True when
// none is left out.
bool TTrial::Pack(const TBox& box, int steps) {
  std::vector<int> out;
  for (int v = 1; v <= W.Count; ++v)
    if (!W.Never[v] && !G.PlaceOf(v).Placed) out.push_back(v);
  std::vector<double> weight(static_cast<std::size_t>(W.Count) + 1, 0.0);
  std::vector<int> evicted;
  for (int step = 0; step < steps && !out.empty() && !Stopped(); ++step) {
    std::size_t pick = 0;
    double heaviest = -1;
    for (std::size_t i = 0; i < out.size(); ++i)
      if (const double w = weight[static_cast<std::size_t>(out[i])] + Noise(); w > heaviest)
        heaviest = w, pick = i;
    const int u = out[pick];
    out.erase(out.begin() + static_cast<std::ptrdiff_t>(pick));
    if (!PlaceBest(u, box)) {
      evicted.clear();
      if (!Evict(u, box, evicted)) out.push_back(u);
      out.insert(out.end(), evicted.begin(), evicted.end());
    }
    for (const int v : out)
      weight[static_cast<std::size_t>(v)] += 1;
  }
  return out.empty();
}

// Word search: the conflict pack's moves put every word inside box, from the places the words
// have now; false, with the grid as it was, when they did not within the tuning's moves.
bool TTrial::ConflictFit(const TBox& box) {
  TConflictPack pack(W, box, {T.ConflictAgree, T.ConflictShare, T.ConflictDecay * W.Count});
  // A move reads every place of the box, so a box larger than ConflictCells gets fewer moves,
  // for the same work.
  std::int64_t moves = static_cast<std::int64_t>(T.ConflictMoves) * W.Count;
  const int cells = box.Width() * box.Height();
  if (T.ConflictCells > 0 && cells > T.ConflictCells) moves = moves * T.ConflictCells / cells;
  return pack.Run(G, moves, R, StopFlag);
}

// Word search: the best layout loses a line of its longer side (either end; of either side when
// they are equal) and the conflict pack fits every word into what is left, again and again, until
// it cannot. False at a stop.
bool TTrial::Shrink(TCompactGrid& best, TCompactKey& bestKey, TTrialWatch* watch) {
  while (!Stopped()) {
    const TBox b = best.Bounds();
    if (b.Empty()) return true;
    const TBox target = LineLess(b);
    if (target.Empty()) return true;
    G = best;
    if (!ConflictFit(target)) return !Stopped();
    const TCompactKey key = KeyOf(G);
    if (!BetterKey(key, bestKey, SizeGoal)) {
      G = best;
      return true;
    }
    best = G;
    bestKey = key;
    if (watch != nullptr) watch->Improved(G, key);
  }
  return false;
}

} // namespace lexi::compact
