// A word that disagrees with another about a cell moves to the place of the box that scores best:
// its weighted disagreement less what the letters it shares there are worth (ties by draw). The
// shared letters count for much, since a dense box is filled only by words that lie on each
// other. When a word finds no better place than the one it left, the cells it still disputes
// weigh one more, and every so often all weights halve, so that old disputes fade. When no cell is
// disputed the words are laid into a grid one by one, which checks that each is read once; a word
// read twice is sent to a place drawn at random, with a few others, and the moves go on.
#include "puzzle/compact/conflict_pack.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace lexi::compact {

namespace {

int Len(const TCompactWords& words, int w) {
  return static_cast<int>(words.Text[w].size());
}

// Whether t can be read inside s, either way round, on cells of its own.
bool ReadInside(const std::string& t, const std::string& s) {
  if (t.size() >= s.size()) return false;
  const std::string r(t.rbegin(), t.rend());
  return s.find(t) != std::string::npos || s.find(r) != std::string::npos;
}

} // namespace

// The lowest score offered, ties settled by draw among the places that share it, so that each is
// as likely; both scans offer the same places in the same order and so draw alike.
void TConflictPack::TChoice::Offer(const TSpot& spot, std::int64_t score, TRandom& random) {
  if (score < Score) {
    Spot = spot;
    Score = score;
    Ties = 1;
  } else if (score == Score && random.Draw(++Ties) == 0) {
    Spot = spot;
  }
}

TConflictPack::TConflictPack(const TCompactWords& words, const TBox& box,
                             const TConflictSettings& settings)
    : Words(words), Box(box), Settings(settings), Width(box.Width()), Height(box.Height()) {
  std::array<int, 256> letterOf;
  letterOf.fill(-1);
  Start.assign(static_cast<std::size_t>(words.Count) + 2, 0);
  for (int w = 1; w <= words.Count; ++w) {
    Start[static_cast<std::size_t>(w)] = static_cast<int>(Letters.size());
    for (const char c : words.Text[w]) {
      int& a = letterOf[static_cast<std::uint8_t>(c)];
      if (a < 0) a = Alphabet++;
      Letters.push_back(static_cast<std::uint8_t>(a));
    }
    if (words.Never[w]) continue;
    bool inside = false;
    for (int u = 1; u <= words.Count && !inside; ++u)
      inside = u != w && !words.Never[u] && ReadInside(words.Text[w], words.Text[u]);
    (inside ? Inside : Packed).push_back(w);
  }
  // Longest first, for the first places of the words that have none.
  std::stable_sort(Packed.begin(), Packed.end(),
                   [&](int a, int b) { return Len(words, a) > Len(words, b); });
  const auto cells = static_cast<std::size_t>(Width * Height);
  Out.assign(cells, 0);
  if (!words.Outside.empty())
    for (int y = box.Y0; y <= box.Y1; ++y)
      for (int x = box.X0; x <= box.X1; ++x)
        Out[static_cast<std::size_t>(Local(x, y))] =
            words.OutsideAt(TCompactGrid::Index(x, y)) ? 1 : 0;
  for (int d = 0; d < 8; ++d)
    StepOf[static_cast<std::size_t>(d)] = SuperDelta.DY[d] * Width + SuperDelta.DX[d];
  Spots.assign(static_cast<std::size_t>(words.Count) + 1, TSpot{});
}

void TConflictPack::Lay(int w, const TSpot& s, int by) {
  const int len = Len(Words, w);
  const int step = StepOf[static_cast<std::size_t>(s.Dir)];
  for (int k = 0, c = s.Cell; k < len; ++k, c += step) {
    Count[static_cast<std::size_t>(c * Alphabet + LetterAt(w, k))] = static_cast<std::uint16_t>(
        Count[static_cast<std::size_t>(c * Alphabet + LetterAt(w, k))] + by);
    Cover[static_cast<std::size_t>(c)] =
        static_cast<std::uint16_t>(Cover[static_cast<std::size_t>(c)] + by);
  }
  Spots[static_cast<std::size_t>(w)] = by > 0 ? s : TSpot{};
}

std::int64_t TConflictPack::Cost(int w, const TSpot& s) const {
  const int len = Len(Words, w);
  const int step = StepOf[static_cast<std::size_t>(s.Dir)];
  std::int64_t cost = 0;
  for (int k = 0, c = s.Cell; k < len; ++k, c += step) {
    const auto cell = static_cast<std::size_t>(c);
    if (Out[cell] != 0) return Unplaceable;
    const int same =
        Count[cell * static_cast<std::size_t>(Alphabet) + static_cast<std::size_t>(LetterAt(w, k))];
    cost += static_cast<std::int64_t>(Cover[cell] - same) * Weight[cell];
  }
  return cost;
}

int TConflictPack::Disputes(int w) const {
  const TSpot& s = Spots[static_cast<std::size_t>(w)];
  const int len = Len(Words, w);
  const int step = StepOf[static_cast<std::size_t>(s.Dir)];
  int disputes = 0;
  for (int k = 0, c = s.Cell; k < len; ++k, c += step) {
    const auto cell = static_cast<std::size_t>(c);
    disputes +=
        Cover[cell] !=
        Count[cell * static_cast<std::size_t>(Alphabet) + static_cast<std::size_t>(LetterAt(w, k))];
  }
  return disputes;
}

TConflictPack::TSpot TConflictPack::PlainBestSpot(int w, TRandom& random) const {
  const int len = Len(Words, w);
  TChoice choice;
  for (int d = 0; d < 8; ++d) {
    if (!Allows(Words.Directions, d)) continue;
    for (int y = 0; y < Height; ++y)
      for (int x = 0; x < Width; ++x) {
        const int ex = x + (len - 1) * SuperDelta.DX[d], ey = y + (len - 1) * SuperDelta.DY[d];
        if (ex < 0 || ex >= Width || ey < 0 || ey >= Height) continue;
        const TSpot s{y * Width + x, d};
        const std::int64_t cost = Cost(w, s);
        if (cost == Unplaceable) continue;
        int shared = 0;
        for (int k = 0; k < len; ++k) {
          const int cx = x + k * SuperDelta.DX[d], cy = y + k * SuperDelta.DY[d];
          shared +=
              Count[static_cast<std::size_t>((cy * Width + cx) * Alphabet + LetterAt(w, k))] > 0;
        }
        const std::int64_t score =
            cost * std::max(1, Settings.Agree) - shared * std::max(0, Settings.Share);
        choice.Offer(s, score, random);
      }
  }
  return choice.Spot;
}

TConflictPack::TSpot TConflictPack::BestSpot(int w, TRandom& random) const {
  if (Settings.PlainScan) return PlainBestSpot(w, random);
  const int len = Len(Words, w);
  const std::int64_t agreeWeight = std::max(1, Settings.Agree);
  const std::int64_t shareWeight = std::max(0, Settings.Share);
  // What each of the word's letters scores on each cell, worked out once for all the places that
  // read the cell: its weighted disagreement times Agree, less Share when it lies on its own
  // letter; Unplaceable outside the shape. A place's score is the sum along it; lower is better.
  const auto cells = static_cast<std::size_t>(Width * Height);
  constexpr std::int64_t Outside = std::int64_t{1} << 50; // beyond any sum of disagreements
  std::array<int, 256> slotOf;
  slotOf.fill(-1);
  std::vector<int> letterOfSlot;
  std::vector<const std::int64_t*> tables(static_cast<std::size_t>(len));
  std::vector<int> slot(static_cast<std::size_t>(len));
  for (int k = 0; k < len; ++k) {
    int& at = slotOf[static_cast<std::size_t>(LetterAt(w, k))];
    if (at < 0) {
      at = static_cast<int>(letterOfSlot.size());
      letterOfSlot.push_back(LetterAt(w, k));
    }
    slot[static_cast<std::size_t>(k)] = at;
  }
  Scores.resize(cells * letterOfSlot.size());
  for (std::size_t i = 0; i < letterOfSlot.size(); ++i) {
    const auto a = static_cast<std::size_t>(letterOfSlot[i]);
    std::int64_t* table = Scores.data() + i * cells;
    for (std::size_t cell = 0; cell < cells; ++cell) {
      const int same = Count[cell * static_cast<std::size_t>(Alphabet) + a];
      table[cell] = Out[cell] != 0 ? Outside
                                   : static_cast<std::int64_t>(Cover[cell] - same) * Weight[cell] *
                                             agreeWeight -
                                         (same > 0 ? shareWeight : 0);
    }
  }
  for (int k = 0; k < len; ++k)
    tables[static_cast<std::size_t>(k)] =
        Scores.data() + static_cast<std::size_t>(slot[static_cast<std::size_t>(k)]) * cells;
  TChoice choice;
  const std::int64_t& bestScore = choice.Score;
  for (int d = 0; d < 8; ++d) {
    if (!Allows(Words.Directions, d)) continue;
    const int ex = (len - 1) * SuperDelta.DX[d], ey = (len - 1) * SuperDelta.DY[d];
    const int x0 = std::max(0, -ex), x1 = Width - 1 - std::max(0, ex);
    const int y0 = std::max(0, -ey), y1 = Height - 1 - std::max(0, ey);
    const int step = StepOf[static_cast<std::size_t>(d)];
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        // Given up as soon as even sharing every letter still to come could not bring it back
        // to the best.
        const int start = y * Width + x;
        std::int64_t score = 0;
        int k = 0;
        for (int c = start; k < len; ++k, c += step) {
          score += tables[static_cast<std::size_t>(k)][c];
          if (score - (len - 1 - k) * shareWeight > bestScore) break;
        }
        if (k < len || score >= Outside / 2) continue;
        const TSpot s{start, d};
        choice.Offer(s, score, random);
      }
  }
  return choice.Spot;
}

// Any place of the box, in a way the words may run, that the shape holds; `fallback` when eight
// draws find none.
TConflictPack::TSpot TConflictPack::DrawnSpot(int w, TSpot fallback, TRandom& random) const {
  const int len = Len(Words, w);
  for (int tries = 0; tries < 8; ++tries) {
    const int d = static_cast<int>(random.Draw(8));
    if (!Allows(Words.Directions, d)) continue;
    const int ex = (len - 1) * SuperDelta.DX[d], ey = (len - 1) * SuperDelta.DY[d];
    const int xs = Width - std::abs(ex), ys = Height - std::abs(ey);
    if (xs <= 0 || ys <= 0) continue;
    const int x = std::max(0, -ex) + static_cast<int>(random.Draw(static_cast<std::uint32_t>(xs)));
    const int y = std::max(0, -ey) + static_cast<int>(random.Draw(static_cast<std::uint32_t>(ys)));
    const TSpot t{y * Width + x, d};
    if (Cost(w, t) != Unplaceable) return t;
  }
  return fallback;
}

bool TConflictPack::Settle(TCompactGrid& grid, std::vector<int>& unsound) const {
  grid.Clear();
  unsound.clear();
  for (const int w : Packed) {
    const TSpot& s = Spots[static_cast<std::size_t>(w)];
    const int x = Box.X0 + s.Cell % Width, y = Box.Y0 + s.Cell / Width;
    grid.Put(w, x, y, s.Dir);
    // The check of new readings looks through the cells this word wrote; a word whose letters
    // all lay on others' may already have been readable elsewhere.
    if (!grid.ReadingsSound(w, grid.LastNewCells()) || grid.Readings(w, 2) > 1) {
      grid.Take(w);
      unsound.push_back(w);
    }
  }
  if (!unsound.empty()) return false;
  for (const int w : Inside) {
    TPlace at;
    if (!grid.FindReading(w, at)) {
      unsound.push_back(w);
      continue;
    }
    grid.Put(w, at.X, at.Y, at.Dir);
    if (grid.Readings(w, 2) > 1) unsound.push_back(w);
  }
  return unsound.empty();
}

bool TConflictPack::Run(TCompactGrid& grid, std::int64_t moves, TRandom& random,
                        const std::atomic<bool>& stop) {
  const auto cells = static_cast<std::size_t>(Width * Height);
  Count.assign(cells * static_cast<std::size_t>(Alphabet), 0);
  Cover.assign(cells, 0);
  Weight.assign(cells, 1);
  Spots.assign(Spots.size(), TSpot{});
  Moves = 0;
  if (Packed.empty() || Width <= 0 || Height <= 0) return false;
  // The words that already lie inside the box keep their places; the others start where they
  // disagree least with what is laid so far.
  for (const int w : Packed) {
    const TPlace& p = grid.PlaceOf(w);
    if (!p.Placed || !Allows(Words.Directions, p.Dir)) continue;
    const int len = Len(Words, w);
    const int ex = p.X + (len - 1) * SuperDelta.DX[p.Dir],
              ey = p.Y + (len - 1) * SuperDelta.DY[p.Dir];
    if (std::min<int>(p.X, ex) < Box.X0 || std::max<int>(p.X, ex) > Box.X1 ||
        std::min<int>(p.Y, ey) < Box.Y0 || std::max<int>(p.Y, ey) > Box.Y1)
      continue;
    const TSpot s{Local(p.X, p.Y), p.Dir};
    if (Cost(w, s) == Unplaceable) continue; // on a cell outside the shape
    Lay(w, s, 1);
  }
  for (const int w : Packed) {
    if (Spots[static_cast<std::size_t>(w)].Cell >= 0) continue;
    if (stop.load(std::memory_order_relaxed)) return false;
    const TSpot s = BestSpot(w, random);
    if (s.Cell < 0) return false; // no place inside the box at all
    Lay(w, s, 1);
  }
  std::vector<int> disputed, unsound;
  TCompactGrid settled(Words);
  for (; Moves < moves; ++Moves) {
    // A move in a large box reads a great many places: the stop is seen before each.
    if (stop.load(std::memory_order_relaxed)) return false;
    disputed.clear();
    for (const int w : Packed)
      if (Disputes(w) > 0) disputed.push_back(w);
    if (disputed.empty()) {
      if (Settle(settled, unsound)) {
        grid = settled;
        return true;
      }
      // A word read twice where it lies, or one that must be read inside another and is not:
      // the words read twice and a few drawn at random move elsewhere, to change what the words
      // spell together.
      for (std::size_t k = 0; k < unsound.size() + 2; ++k) {
        const int v = k < unsound.size() && Spots[static_cast<std::size_t>(unsound[k])].Cell >= 0
                          ? unsound[k]
                          : Packed[random.Draw(static_cast<std::uint32_t>(Packed.size()))];
        const TSpot old = Spots[static_cast<std::size_t>(v)];
        Lay(v, old, -1);
        Lay(v, DrawnSpot(v, old, random), 1);
      }
      continue;
    }
    // Old disputes weigh less as the moves go on, so that the shared letters keep counting.
    if (Settings.Decay > 0 && Moves % Settings.Decay == 0)
      for (auto& weight : Weight)
        weight = 1 + (weight - 1) / 2;
    const int w = disputed[random.Draw(static_cast<std::uint32_t>(disputed.size()))];
    const TSpot old = Spots[static_cast<std::size_t>(w)];
    Lay(w, old, -1);
    const std::int64_t before = Cost(w, old);
    const TSpot s = BestSpot(w, random);
    const std::int64_t after = Cost(w, s);
    Lay(w, s, 1);
    if (after >= before) {
      // No better place: the cells it disputes where it now lies weigh more.
      const int len = Len(Words, w);
      const int step = StepOf[static_cast<std::size_t>(s.Dir)];
      for (int k = 0, c = s.Cell; k < len; ++k, c += step) {
        const auto cell = static_cast<std::size_t>(c);
        if (Cover[cell] != Count[cell * static_cast<std::size_t>(Alphabet) +
                                 static_cast<std::size_t>(LetterAt(w, k))])
          ++Weight[cell];
      }
    }
  }
  return false;
}

} // namespace lexi::compact
