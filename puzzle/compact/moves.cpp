// The moves both kinds share: the greedy layout of the whole list, the putting back of the words
// a move has taken out, and the walk's trims, shakes, kicks and squeezes.
#include "puzzle/compact/moves.h"

#include "puzzle/fair_measure.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <tuple>
#include <vector>

namespace lexi::compact {

namespace {

constexpr std::size_t LastResortTries = 512;

} // namespace

double TTrial::Score(int w, const TCandidate& c, const TBox& now) {
  if (W.Fair) return FairScore(w, c);
  const TBox e = Extent(w, c.X, c.Y, c.Dir);
  const TBox u = now.Empty() ? e
                             : TBox{std::min(now.X0, e.X0), std::min(now.Y0, e.Y0),
                                    std::max(now.X1, e.X1), std::max(now.Y1, e.Y1)};
  const int side = std::max(u.Width(), u.Height()) - std::max(now.Width(), now.Height());
  const int area = u.Width() * u.Height() - now.Width() * now.Height();
  const double sharedWeight = SizeGoal ? T.SharedWeight : T.SharedWeight * 4;
  return c.Shared * sharedWeight - side * T.SideWeight - area * T.AreaWeight + Noise();
}

// A fair word search fills its box, so the bounds weigh nothing. A shared letter is worth a
// share's weight while the words' letters still to come, laid without crossing, would leave more
// than FairFillAim of the box to fill (or than its message's letters), and costs as much once they
// would leave less; each word its direction holds past an even spread costs three shares' worth
// (one let a long list of the medium level leave a direction at a third of its share); and a word
// that would fill a whole row or column alone, read at a glance, is the last resort.
double TTrial::FairScore(int w, const TCandidate& c) {
  int placed = 0, ways = 0;
  for (int d = 0; d < 8; ++d) {
    placed += FairDirs[static_cast<std::size_t>(d)];
    ways += Allows(W.Directions, d) ? 1 : 0;
  }
  const double past = FairDirs[c.Dir] - static_cast<double>(placed) / std::max(1, ways);
  const int len = Len(w);
  const bool alone =
      (Dy(c.Dir) == 0 && len == W.Fixed.Width()) || (Dx(c.Dir) == 0 && len == W.Fixed.Height());
  const double cells = static_cast<double>(std::max(1, W.FixedCells));
  const double fill = 1.0 - (G.Filled() + FairLettersLeft) / cells;
  const double aim = W.Message.empty() ? FairFillAim : W.Message.size() / cells;
  const double share = fill < aim ? T.SharedWeight : -T.SharedWeight;
  return c.Shared * share - past * 3 * T.SharedWeight - (alone ? 100.0 : 0.0) + Noise();
}

bool TTrial::PutFirst(int w) {
  // A direction of those allowed; with all eight, the draw is the one it has always been.
  std::array<int, 8> allowed{};
  int ways = 0;
  for (int d = 0; d < (W.Crossword ? 2 : 8); ++d)
    if (W.Crossword || Allows(W.Directions, d)) allowed[static_cast<std::size_t>(ways++)] = d;
  const int d = allowed[R.Draw(static_cast<std::uint32_t>(ways))];
  const int len = Len(w);
  const int x = 50 - ((len - 1) * Dx(d)) / 2, y = 50 - ((len - 1) * Dy(d)) / 2;
  if (G.Fits(w, x, y, d, Whole) < 0) {
    // A shape may leave the middle out, or be too narrow there: the place nearest the middle
    // that the shape holds.
    if (W.Outside.empty()) return false; // longer than the grid, or the size asked for
    G.AllPlaces(w, Whole, Candidates);
    if (Candidates.empty()) return false;
    const auto distance = [&](const TCandidate& c) {
      const TBox e = Extent(w, c.X, c.Y, c.Dir);
      return std::abs(e.X0 + e.X1 - 100) + std::abs(e.Y0 + e.Y1 - 100);
    };
    const TCandidate nearest = *std::min_element(Candidates.begin(), Candidates.end(),
                                                 [&](const TCandidate& a, const TCandidate& b) {
                                                   return std::tuple(distance(a), a.Y, a.X, a.Dir) <
                                                          std::tuple(distance(b), b.Y, b.X, b.Dir);
                                                 });
    G.Put(w, nearest.X, nearest.Y, nearest.Dir);
    if (W.Crossword || G.ReadingsSound(w, G.LastNewCells())) return true;
    G.Take(w);
    return false;
  }
  G.Put(w, x, y, d);
  if (W.Crossword || G.ReadingsSound(w, G.LastNewCells())) return true;
  G.Take(w); // it holds another word twice: it must wait for a place where that is read once
  return false;
}

// Puts w at the best-scoring of the candidates; a word search takes the next best when the best
// would let a word be read twice.
bool TTrial::TryBest(int w, std::vector<TCandidate>& list, const TBox& now, std::size_t most) {
  if (list.empty()) return false;
  if (W.Crossword) {
    PutBestCrossword(w, list, now);
    return true;
  }
  return TryBestSuperword(w, list, now, most);
}

bool TTrial::PlaceBest(int w, const TBox& box) {
  if (W.Never[w]) return false;
  if (G.Placed() == 0) return PutFirst(w);
  return W.Crossword ? PlaceCrossword(w, box) : PlaceSuperword(w, box);
}

// Puts w inside the box by taking out the placed words in its way, appended to queue to be put
// back after it.
bool TTrial::Evict(int w, const TBox& box, std::vector<int>& queue) {
  return W.Crossword ? EvictCrossing(w, box, queue) : EvictSuperword(w, box, queue);
}

void TTrial::Order(std::vector<int>& words) {
  // Longest and best-connected first, shuffled by a random spread.
  std::vector<std::pair<double, int>> keyed;
  keyed.reserve(words.size());
  for (const int w : words) {
    const double links = static_cast<double>(W.Links[w]) / std::max(1, Len(w));
    keyed.emplace_back(Len(w) + links * 0.5 + R.Draw(1024) * (4.0 / 1024.0), w);
  }
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    return a.first > b.first || (a.first == b.first && a.second < b.second);
  });
  for (std::size_t i = 0; i < words.size(); ++i)
    words[i] = keyed[i].second;
}

bool TTrial::Replace(std::vector<int>& words, const TBox& box) {
  Order(words);
  std::vector<int> queue(words.begin(), words.end());
  std::vector<int> failed;
  int evictions = Budget;
  for (std::size_t i = 0; i < queue.size(); ++i) {
    if (Stopped()) return false;
    // A quick trim whose evictions still keep more words out than almost any trim that succeeds
    // ends here (measured on words40: of the trims that succeed, 1 in 6 has more than 2 words out
    // after 10 evictions; of those that fail, 7 in 10).
    if (CutAfter > 0 && Budget - evictions == CutAfter && W.Count - G.Placed() > CutOut)
      return false;
    const int w = queue[i];
    if (G.PlaceOf(w).Placed) continue;
    if (PlaceBest(w, box)) continue;
    if (evictions > 0) {
      --evictions;
      if (Evict(w, box, queue)) continue;
    }
    failed.push_back(w);
  }
  for (const int w : failed)
    if (!G.PlaceOf(w).Placed && !PlaceBest(w, box)) return false;
  return true;
}

void TTrial::Build() {
  G.Clear();
  std::vector<int> order;
  for (int w = 1; w <= W.Count; ++w)
    order.push_back(w);
  Order(order);
  std::vector<int> later;
  for (const int w : order)
    if (Stopped() || !PlaceBest(w, Whole)) later.push_back(w);
  // Words that crossed nothing may cross the words placed after them.
  for (bool progress = true; progress && !later.empty() && !Stopped();) {
    progress = false;
    for (std::size_t i = 0; i < later.size();)
      if (PlaceBest(later[i], Whole)) {
        later.erase(later.begin() + static_cast<std::ptrdiff_t>(i));
        progress = true;
      } else {
        ++i;
      }
  }
  for (const int w : later) {
    if (Stopped()) return;
    if (W.Crossword) {
      PlaceLoose(w, Grow(G.Bounds(), Len(w) + 1));
    } else if (!W.Never[w]) {
      // Every place near the others would let some word be read twice: try the best of all the
      // grid's places. Not every one of them: a short word that some longer word holds, or whose
      // letters the others hold, can fail at tens of thousands of places, each checked for
      // readings, which kept the first layout waiting for seconds. A word still out goes back
      // in later, when the walk's steps look for room outside the bounds.
      G.AllPlaces(w, Whole, Candidates);
      TryBest(w, Candidates, G.Bounds(), LastResortTries);
    }
  }
}

void TTrial::TakeRandom(int count, std::vector<int>& taken) {
  for (int i = 0; i < count && G.Placed() > 0; ++i) {
    int v = 1 + static_cast<int>(R.Draw(static_cast<std::uint32_t>(W.Count)));
    while (!G.PlaceOf(v).Placed)
      v = v % W.Count + 1;
    G.TakeClean(v, taken);
  }
}

void TTrial::TakeFromFullest(std::vector<int>& taken) {
  std::array<int, 8> in{};
  for (int v = 1; v <= W.Count; ++v)
    if (G.PlaceOf(v).Placed) ++in[G.PlaceOf(v).Dir & 7];
  const int fullest = static_cast<int>(std::max_element(in.begin(), in.end()) - in.begin());
  // The k-th of its words, counted from a word drawn at random.
  int k =
      static_cast<int>(R.Draw(static_cast<std::uint32_t>(in[static_cast<std::size_t>(fullest)])));
  for (int v = 1; v <= W.Count; ++v)
    if (G.PlaceOf(v).Placed && (G.PlaceOf(v).Dir & 7) == fullest && k-- == 0) {
      G.TakeClean(v, taken);
      return;
    }
}

void TTrial::Step() {
  const TBox b = G.Bounds();
  if (b.Empty() || G.Placed() < 2) return;
  Removed.clear();
  if (W.Fair) {
    // Its box is fixed: words move anywhere inside it, to spread over the directions, one of
    // them from the direction that holds the most.
    TakeFromFullest(Removed);
    TakeRandom(static_cast<int>(R.Draw(4)), Removed);
    Replace(Removed, W.Fixed);
    return;
  }
  TBox box = b;
  const int pieces = W.Crossword ? G.Pieces() : 1;
  // Only a whole layout in one piece is trimmed; anything else first gathers its words.
  const bool whole = pieces == 1 && G.Placed() == W.Count;
  const int percent = !W.Crossword ? (SizeGoal ? T.SearchShrink : 10) : (SizeGoal ? 60 : 25);
  const bool shrink = whole && R.Draw(100) < static_cast<std::uint32_t>(percent);
  if (shrink) {
    bool acrossX = LongerAcross(b);
    if (W.Crossword && b.Width() != b.Height() && R.Draw(100) < 20)
      acrossX = !acrossX; // the area, too
    box = LineOff(b, acrossX);
    if (box.Empty()) return;
    for (int v = 1; v <= W.Count; ++v) {
      const TPlace& p = G.PlaceOf(v);
      if (!p.Placed) continue;
      const TBox e = Extent(v, p.X, p.Y, p.Dir);
      if (e.X0 < box.X0 || e.X1 > box.X1 || e.Y0 < box.Y0 || e.Y1 > box.Y1) G.TakeClean(v, Removed);
    }
    if (W.Crossword) TakeRandom(static_cast<int>(R.Draw(3)), Removed);
  } else {
    TakeRandom(1 + static_cast<int>(R.Draw(W.Crossword ? 3 : 4)), Removed);
    if (!SizeGoal) box = Grow(b, 1);
    // Words apart or left out may need room outside the bounds to join the rest.
    if (G.Placed() + static_cast<int>(Removed.size()) < W.Count || (W.Crossword && pieces > 1))
      box = Grow(b, 8);
  }
  if (W.Crossword && shrink) CutAfter = T.QuickCutAfter, CutOut = T.QuickCutOut;
  Replace(Removed, box);
  CutAfter = 0;
}

// A walk that has found nothing better for long sits where its small steps cannot leave: a band
// of lines across the layout is taken out whole, with what hangs on it, and put back inside the
// bounds, from where the walk goes on whatever the result ranks.
void TTrial::Kick() {
  const TBox b = G.Bounds();
  if (b.Empty() || G.Placed() < 2) return;
  Removed.clear();
  const bool rows = R.Draw(2) == 0;
  const int span = rows ? b.Height() : b.Width();
  const int width = std::min(span, 2 + static_cast<int>(R.Draw(3)));
  const int from =
      (rows ? b.Y0 : b.X0) + static_cast<int>(R.Draw(static_cast<std::uint32_t>(span - width + 1)));
  const int to = from + width - 1;
  for (int v = 1; v <= W.Count; ++v) {
    const TPlace& p = G.PlaceOf(v);
    if (!p.Placed) continue;
    const TBox e = Extent(v, p.X, p.Y, p.Dir);
    const int lo = rows ? e.Y0 : e.X0, hi = rows ? e.Y1 : e.X1;
    if (hi >= from && lo <= to) G.TakeClean(v, Removed);
  }
  Replace(Removed, b);
}

// A squeeze: the walk's best loses one line of its longer side (either end), the words that
// stood on it are put back inside what is left, and those that found no place wait. Each
// squeeze step then shakes a few words (a crossword in pieces puts its smallest piece back
// instead) and tries the waiting ones again, evicting what blocks them, never leaving the
// target, until every word is in or the squeeze gives up. A crossword's squeeze counts how long
// each word has waited, so that the walk can prefer to leave out the words that have waited
// least.
void TTrial::StartSqueeze() {
  const TBox b = G.Bounds();
  Target = b;
  Waited.assign(static_cast<std::size_t>(W.Count) + 1, 0);
  if (b.Empty() || G.Placed() < 2) return;
  Target = LineLess(b);
  if (Target.Empty()) return;
  Removed.clear();
  for (int v = 1; v <= W.Count; ++v) {
    const TPlace& p = G.PlaceOf(v);
    if (!p.Placed) continue;
    const TBox e = Extent(v, p.X, p.Y, p.Dir);
    if (e.X0 < Target.X0 || e.X1 > Target.X1 || e.Y0 < Target.Y0 || e.Y1 > Target.Y1)
      G.TakeClean(v, Removed);
  }
  Replace(Removed, Target);
}

void TTrial::SqueezeStep(int pieces) {
  if (Target.Empty() || G.Placed() < 1) return;
  Removed.clear();
  if (W.Crossword && pieces > 1) {
    // Every word may be in, but in pieces, which shaking a few words seldom joins: the smallest
    // piece is put back whole, each of its words crossing what is left.
    Piece.clear();
    G.SmallestPiece(Piece);
    for (const int v : Piece)
      if (G.PlaceOf(v).Placed) G.TakeClean(v, Removed);
  } else {
    TakeRandom(1 + static_cast<int>(R.Draw(3)), Removed);
  }
  for (int v = 1; v <= W.Count; ++v)
    if (!G.PlaceOf(v).Placed && !W.Never[v] &&
        std::find(Removed.begin(), Removed.end(), v) == Removed.end())
      Removed.push_back(v);
  Replace(Removed, Target);
}

} // namespace lexi::compact
