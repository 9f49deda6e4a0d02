// Places are tested with the same rules as the classic trials, plus a box that bounds them; a
// word search also keeps every word readable at most once, so that the fill can keep it so.
#include "puzzle/compact/grid.h"

#include <algorithm>
#include <cassert>

namespace lexi::compact {

namespace {

int Dx(bool crossword, int d) {
  return crossword ? CrossDelta.DX[d] : SuperDelta.DX[d];
}
int Dy(bool crossword, int d) {
  return crossword ? CrossDelta.DY[d] : SuperDelta.DY[d];
}

int Len(const TCompactWords& words, int w) {
  return static_cast<int>(words.Text[w].size());
}

} // namespace

TCompactWords CompactWords(const TWordTable& table, bool crossword) {
  TCompactWords words;
  words.Crossword = crossword;
  words.Count = table.WordCount;
  for (int w = 1; w <= table.WordCount; ++w) {
    words.Text[w] = table.Words[w];
    words.TotalLetters += static_cast<int>(table.Words[w].size());
    for (std::size_t k = 0; k < table.Words[w].size() && k < 256; ++k) {
      const auto b = static_cast<std::uint8_t>(table.Words[w][k]);
      ++words.ByteCount[b];
      words.ByteOcc[b].emplace_back(static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(k));
    }
  }
  // A word search lays a word the list holds twice once: its copies would share their cells, or
  // else the word could be found twice where the page asks for it once. (A crossword lays each
  // copy apart, with a clue of its own.)
  for (int w = 1; w <= words.Count && !crossword; ++w)
    for (int u = 1; u < w; ++u)
      if (words.Text[u] == words.Text[w]) words.Never[w] = true;
  for (int w = 1; w <= words.Count && !crossword; ++w)
    for (int u = 1; u <= words.Count; ++u) {
      const std::string& s = words.Text[w];
      const std::string& t = words.Text[u];
      if (t == s || t.size() > s.size()) continue;
      const std::string r(t.rbegin(), t.rend());
      int count = 0;
      for (std::size_t at = 0; at + t.size() <= s.size(); ++at) {
        const bool forward = s.compare(at, t.size(), t) == 0;
        // Read backwards on the same cells, a palindrome is still one reading.
        const bool backward = s.compare(at, t.size(), r) == 0 && r != t;
        count += forward + backward;
      }
      if (count > 1) words.Never[w] = true;
    }
  words.Matches.resize((MaxWords + 1) * (MaxWords + 1));
  for (int a = 1; a <= words.Count; ++a)
    for (int b = 1; b <= words.Count; ++b) {
      if (a == b) continue;
      const std::string& s = words.Text[a];
      const std::string& t = words.Text[b];
      auto& list = words.Matches[static_cast<std::size_t>(a * (MaxWords + 1) + b)];
      // Words longer than the grid are never placed, so their indexes never matter.
      for (std::size_t k = 0; k < s.size() && k < 100; ++k)
        for (std::size_t j = 0; j < t.size() && j < 100; ++j)
          if (s[k] == t[j])
            list.push_back({static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(j)});
      words.Links[a] += static_cast<int>(list.size());
    }
  return words;
}

void TCompactGrid::Clear() {
  Cells.fill(0);
  Cover.fill(0);
  DirMask.fill(0);
  Owner[0].fill(0);
  Owner[1].fill(0);
  Places.fill(TPlace{});
  PlacedCount = 0;
  SharedCount = 0;
  FilledCount = 0;
  NewCells.clear();
}

int TCompactGrid::Fits(int w, int x, int y, int d, const TBox& box) const {
  const bool cross = Words->Crossword;
  const std::string& s = Words->Text[w];
  const int len = static_cast<int>(s.size());
  const int dx = Dx(cross, d), dy = Dy(cross, d);
  const int ex = x + (len - 1) * dx, ey = y + (len - 1) * dy;
  if (std::min(x, ex) < box.X0 || std::max(x, ex) > box.X1 || std::min(y, ey) < box.Y0 ||
      std::max(y, ey) > box.Y1)
    return -1;
  int shared = 0;
  if (!Words->Outside.empty())
    for (int k = 0; k < len; ++k)
      if (Words->OutsideAt(Index(x + k * dx, y + k * dy))) return -1;
  if (!cross) {
    if (!Allows(Words->Directions, d)) return -1;
    for (int k = 0; k < len; ++k) {
      const std::uint8_t c = Cells[Index(x + k * dx, y + k * dy)];
      if (c == 0) continue;
      if (c != static_cast<std::uint8_t>(s[k])) return -1;
      ++shared;
    }
    return shared;
  }
  // The box lies inside 2..99, so the cells one step outside a word are inside the grid.
  if (Cells[Index(x - dx, y - dy)] != 0 || Cells[Index(ex + dx, ey + dy)] != 0) return -1;
  const int sx = CrossDelta.DX[1 - d], sy = CrossDelta.DY[1 - d];
  const std::uint8_t ownBit = static_cast<std::uint8_t>(1 << d);
  for (int k = 0; k < len; ++k) {
    const int cx = x + k * dx, cy = y + k * dy;
    const int i = Index(cx, cy);
    const std::uint8_t c = Cells[i];
    if (c != 0) {
      if (c != static_cast<std::uint8_t>(s[k]) || (DirMask[i] & ownBit) != 0) return -1;
      if (Cells[Index(cx + dx, cy + dy)] != 0) return -1;
      ++shared;
    } else if (Cells[Index(cx + sx, cy + sy)] != 0 || Cells[Index(cx - sx, cy - sy)] != 0) {
      return -1;
    }
  }
  return shared;
}

void TCompactGrid::Put(int w, int x, int y, int d) {
  assert(!Places[w].Placed);
  const bool cross = Words->Crossword;
  const std::string& s = Words->Text[w];
  const int dx = Dx(cross, d), dy = Dy(cross, d);
  NewCells.clear();
  for (int k = 0; k < static_cast<int>(s.size()); ++k) {
    const int i = Index(x + k * dx, y + k * dy);
    if (Cells[i] == 0) {
      Cells[i] = static_cast<std::uint8_t>(s[k]);
      ++FilledCount;
      NewCells.push_back(i);
    } else {
      ++SharedCount;
    }
    ++Cover[i];
    if (cross) {
      DirMask[i] = static_cast<std::uint8_t>(DirMask[i] | 1 << d);
      Owner[d][i] = static_cast<std::uint8_t>(w);
    }
  }
  Places[w] = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
               static_cast<std::uint8_t>(d), true};
  ++PlacedCount;
}

void TCompactGrid::Take(int w) {
  TPlace& p = Places[w];
  assert(p.Placed);
  const bool cross = Words->Crossword;
  const int dx = Dx(cross, p.Dir), dy = Dy(cross, p.Dir);
  for (int k = 0; k < Len(*Words, w); ++k) {
    const int i = Index(p.X + k * dx, p.Y + k * dy);
    if (cross) Owner[p.Dir][i] = 0;
    if (--Cover[i] == 0) {
      Cells[i] = 0;
      --FilledCount;
      DirMask[i] = 0;
    } else {
      --SharedCount;
      if (cross) DirMask[i] = static_cast<std::uint8_t>(DirMask[i] & ~(1 << p.Dir));
    }
  }
  p.Placed = false;
  --PlacedCount;
}

void TCompactGrid::TakeClean(int w, std::vector<int>& taken) {
  const TPlace p = Places[w];
  Take(w);
  taken.push_back(w);
  if (!Words->Crossword) return;
  const int dx = CrossDelta.DX[p.Dir], dy = CrossDelta.DY[p.Dir];
  for (int k = 0; k + 1 < Len(*Words, w); ++k) {
    const int a = Index(p.X + k * dx, p.Y + k * dy);
    const int b = Index(p.X + (k + 1) * dx, p.Y + (k + 1) * dy);
    if (Cells[a] == 0 || Cells[b] == 0) continue;
    const int v = Owner[1 - p.Dir][b];
    if (v != 0 && Places[v].Placed) TakeClean(v, taken);
  }
}

void TCompactGrid::CrossingPlaces(int w, const TBox& box, std::vector<TCandidate>& out) const {
  out.clear();
  for (int v = 1; v <= Words->Count; ++v) {
    const TPlace& p = Places[v];
    if (!p.Placed || v == w) continue;
    const int d = 1 - p.Dir;
    for (const TCompactWords::TMatch m : Words->MatchesOf(w, v)) {
      // Letter j of v is at (p.X, p.Y) + j steps of v's direction; w crosses it with letter k.
      const int cx = p.X + m.J * CrossDelta.DX[p.Dir], cy = p.Y + m.J * CrossDelta.DY[p.Dir];
      // A letter already crossed takes no third word: Fits would say so only after more reads.
      if ((DirMask[Index(cx, cy)] & (1 << d)) != 0) continue;
      const int x = cx - m.K * CrossDelta.DX[d], y = cy - m.K * CrossDelta.DY[d];
      const int shared = Fits(w, x, y, d, box);
      if (shared > 0)
        out.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                       static_cast<std::uint8_t>(d), static_cast<std::uint8_t>(shared)});
    }
  }
}

void TCompactGrid::CrossingSpots(int w, const TBox& box, std::vector<TCandidate>& out) const {
  out.clear();
  for (int v = 1; v <= Words->Count; ++v) {
    const TPlace& p = Places[v];
    if (!p.Placed || v == w) continue;
    const int d = 1 - p.Dir;
    const int len = Len(*Words, w);
    for (const TCompactWords::TMatch m : Words->MatchesOf(w, v)) {
      const int cx = p.X + m.J * CrossDelta.DX[p.Dir], cy = p.Y + m.J * CrossDelta.DY[p.Dir];
      const int x = cx - m.K * CrossDelta.DX[d], y = cy - m.K * CrossDelta.DY[d];
      const int ex = x + (len - 1) * CrossDelta.DX[d], ey = y + (len - 1) * CrossDelta.DY[d];
      if (x < box.X0 || y < box.Y0 || ex > box.X1 || ey > box.Y1) continue;
      out.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                     static_cast<std::uint8_t>(d), 0});
    }
  }
}

int TCompactGrid::Blockers(int w, int x, int y, int d, const TBox& box, std::vector<int>& out,
                           int& crossings, int most) const {
  const std::string& s = Words->Text[w];
  const int len = static_cast<int>(s.size());
  const int dx = CrossDelta.DX[d], dy = CrossDelta.DY[d];
  const int sx = CrossDelta.DX[1 - d], sy = CrossDelta.DY[1 - d];
  const int ex = x + (len - 1) * dx, ey = y + (len - 1) * dy;
  if (x < box.X0 || y < box.Y0 || ex > box.X1 || ey > box.Y1) return -1;
  if (!Words->Outside.empty())
    for (int k = 0; k < len; ++k)
      if (Words->OutsideAt(Index(x + k * dx, y + k * dy))) return -1;
  const std::size_t first = out.size();
  // Each word once, in the order first met: a mark of this call's own instead of a search of what
  // is already out, which the long lists' many blockers made the trial's costliest loop.
  if (++Epoch == 0) {
    Seen.fill(0);
    Epoch = 1;
  }
  const auto addWord = [&](int v) {
    if (v == 0 || Seen[static_cast<std::size_t>(v)] == Epoch) return;
    Seen[static_cast<std::size_t>(v)] = Epoch;
    out.push_back(v);
  };
  const auto add = [&](int cell) {
    addWord(Owner[0][cell]);
    addWord(Owner[1][cell]);
  };
  crossings = 0;
  add(Index(x - dx, y - dy));
  add(Index(ex + dx, ey + dy));
  for (int k = 0; k < len && static_cast<int>(out.size() - first) <= most; ++k) {
    const int cx = x + k * dx, cy = y + k * dy;
    const int i = Index(cx, cy);
    if (Cells[i] == 0) {
      add(Index(cx + sx, cy + sy));
      add(Index(cx - sx, cy - sy));
    } else if (Cells[i] != static_cast<std::uint8_t>(s[k])) {
      add(i);
    } else if (Owner[d][i] != 0) {
      addWord(Owner[d][i]); // runs along a word of its own direction
    } else {
      ++crossings;
    }
  }
  return static_cast<int>(out.size() - first);
}

void TCompactGrid::AllPlaces(int w, const TBox& box, std::vector<TCandidate>& out) const {
  out.clear();
  if (!Words->Crossword) {
    // A word search tries every place of a box around its bounds for each word it puts back: a
    // cell that holds another letter than the word's first rules out all eight ways at once, and
    // the box is checked once per way, not once per place. The places come in the order of the
    // plain scan below.
    const std::string& s = Words->Text[w];
    const int len = static_cast<int>(s.size());
    if (len == 0) return;
    std::array<TBox, 8> starts;
    for (int d = 0; d < 8; ++d) {
      const int ex = (len - 1) * SuperDelta.DX[d], ey = (len - 1) * SuperDelta.DY[d];
      starts[static_cast<std::size_t>(d)] = {box.X0 - std::min(0, ex), box.Y0 - std::min(0, ey),
                                             box.X1 - std::max(0, ex), box.Y1 - std::max(0, ey)};
    }
    const auto first = static_cast<std::uint8_t>(s[0]);
    const bool shaped = !Words->Outside.empty();
    for (int y = box.Y0; y <= box.Y1; ++y)
      for (int x = box.X0; x <= box.X1; ++x) {
        const std::uint8_t c0 = Cells[Index(x, y)];
        if (c0 != 0 && c0 != first) continue;
        if (shaped && Words->OutsideAt(Index(x, y))) continue;
        for (int d = 0; d < 8; ++d) {
          const TBox& st = starts[static_cast<std::size_t>(d)];
          if (x < st.X0 || x > st.X1 || y < st.Y0 || y > st.Y1) continue;
          if (!Allows(Words->Directions, d)) continue;
          const int dx = SuperDelta.DX[d], dy = SuperDelta.DY[d];
          int shared = c0 != 0;
          int k = 1;
          for (; k < len; ++k) {
            const int i = Index(x + k * dx, y + k * dy);
            const std::uint8_t c = Cells[i];
            if (c == 0) {
              if (shaped && Words->OutsideAt(i)) break;
              continue;
            }
            if (c != static_cast<std::uint8_t>(s[static_cast<std::size_t>(k)])) break;
            ++shared;
          }
          if (k == len)
            out.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                           static_cast<std::uint8_t>(d), static_cast<std::uint8_t>(shared)});
        }
      }
    return;
  }
  const int dirs = 2;
  for (int y = box.Y0; y <= box.Y1; ++y)
    for (int x = box.X0; x <= box.X1; ++x)
      for (int d = 0; d < dirs; ++d) {
        const int shared = Fits(w, x, y, d, box);
        if (shared >= 0)
          out.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                         static_cast<std::uint8_t>(d), static_cast<std::uint8_t>(shared)});
      }
}

bool TCompactGrid::ReadsAt(int u, int x, int y, int d) const {
  const std::string& s = Words->Text[u];
  const int len = static_cast<int>(s.size());
  const int dx = SuperDelta.DX[d], dy = SuperDelta.DY[d];
  const int ex = x + (len - 1) * dx, ey = y + (len - 1) * dy;
  if (std::min(x, ex) < 1 || std::max(x, ex) > GridSize || std::min(y, ey) < 1 ||
      std::max(y, ey) > GridSize)
    return false;
  for (int k = 0; k < len; ++k)
    if (Cells[Index(x + k * dx, y + k * dy)] != static_cast<std::uint8_t>(s[k])) return false;
  return true;
}

// Whether reading u at (x, y, d) covers the same cells as word w's place p (either way round).
bool TCompactGrid::SamePlace(int u, int x, int y, int d, int w, const TPlace& p) const {
  const int lu = Len(*Words, u), lw = Len(*Words, w);
  if (lu != lw) return false;
  if (x == p.X && y == p.Y && d == p.Dir) return true;
  const int ex = p.X + (lw - 1) * SuperDelta.DX[p.Dir], ey = p.Y + (lw - 1) * SuperDelta.DY[p.Dir];
  return x == ex && y == ey && d == (p.Dir + 4) % 8;
}

int TCompactGrid::CountReadings(int u, int maxCount) const {
  // Readings are counted by their cells: a palindrome read both ways is one reading.
  const std::string& s = Words->Text[u];
  if (s.empty() || s.size() > 100) return 0;
  const int len = static_cast<int>(s.size());
  int count = 0;
  const TBox b = Bounds();
  for (int y = b.Y0; y <= b.Y1; ++y)
    for (int x = b.X0; x <= b.X1; ++x) {
      if (Cells[Index(x, y)] != static_cast<std::uint8_t>(s[0])) continue;
      for (int d = 0; d < 8; ++d) {
        if (len == 1 && d > 0) break;
        if (!ReadsAt(u, x, y, d)) continue;
        const int ex = x + (len - 1) * SuperDelta.DX[d], ey = y + (len - 1) * SuperDelta.DY[d];
        // The same cells read backwards from the other end are counted once, from the end
        // that comes first in this scan.
        const bool backwards = Index(ex, ey) < Index(x, y) && ReadsAt(u, ex, ey, (d + 4) % 8);
        if (!backwards && ++count >= maxCount) return count;
      }
    }
  return count;
}

bool TCompactGrid::FindReading(int w, TPlace& at) const {
  const std::string& s = Words->Text[w];
  const TBox b = Bounds();
  if (s.empty() || s.size() > 100 || b.Empty()) return false;
  for (int y = b.Y0; y <= b.Y1; ++y)
    for (int x = b.X0; x <= b.X1; ++x) {
      if (Cells[Index(x, y)] != static_cast<std::uint8_t>(s[0])) continue;
      for (int d = 0; d < 8; ++d)
        if (Allows(Words->Directions, d) && ReadsAt(w, x, y, d)) {
          at = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                static_cast<std::uint8_t>(d), true};
          return true;
        }
    }
  return false;
}

bool TCompactGrid::ReadingsSound(int w, const std::vector<int>& newCells) const {
  // Every reading that did not exist before passes through a new cell. One of them is w at its
  // own place; any other is allowed only for a word not yet placed that is read nowhere else
  // (it will be placed right there), which a count of all its readings settles.
  std::array<std::uint8_t, MaxWords + 1> fresh{};
  const TPlace& own = Places[w];
  for (const int i : newCells) {
    const int cx = i % GridSize + 1, cy = i / GridSize + 1;
    for (const auto& [u, k] : Words->ByteOcc[Cells[i]]) {
      const int len = Len(*Words, u);
      for (int d = 0; d < 8; ++d) {
        if (len == 1 && d > 0) break;
        const int x = cx - k * SuperDelta.DX[d], y = cy - k * SuperDelta.DY[d];
        if (!ReadsAt(u, x, y, d)) continue;
        if (u == w && SamePlace(u, x, y, d, w, own)) continue;
        // A word read where it could not be placed would be read twice once it is.
        if (u == w || Places[u].Placed || !Allows(Words->Directions, d)) return false;
        fresh[u] = 1;
      }
    }
  }
  for (int u = 1; u <= Words->Count; ++u)
    if (fresh[u] != 0 && CountReadings(u, 2) > 1) return false;
  return true;
}

TBox TCompactGrid::Bounds() const {
  TBox b{GridSize + 1, GridSize + 1, 0, 0};
  const bool cross = Words->Crossword;
  for (int w = 1; w <= Words->Count; ++w) {
    const TPlace& p = Places[w];
    if (!p.Placed) continue;
    const int len = Len(*Words, w);
    const int ex = p.X + (len - 1) * Dx(cross, p.Dir), ey = p.Y + (len - 1) * Dy(cross, p.Dir);
    b.X0 = std::min({b.X0, static_cast<int>(p.X), ex});
    b.X1 = std::max({b.X1, static_cast<int>(p.X), ex});
    b.Y0 = std::min({b.Y0, static_cast<int>(p.Y), ey});
    b.Y1 = std::max({b.Y1, static_cast<int>(p.Y), ey});
  }
  if (PlacedCount == 0) return TBox{};
  return b;
}

int TCompactGrid::Pieces() const {
  const TBox b = Bounds();
  if (b.Empty()) return 0;
  const int steps = Words->Crossword ? 4 : 8;
  static constexpr int StepX[8] = {1, -1, 0, 0, 1, 1, -1, -1};
  static constexpr int StepY[8] = {0, 0, 1, -1, 1, -1, 1, -1};
  // Counted after every step of a trial: the marks are the worker's own and outlive the call, so
  // that a fresh mark, not a cleared grid, tells the cells seen this time.
  thread_local std::array<std::uint32_t, GridSize * GridSize> seenAt{};
  thread_local std::uint32_t mark = 0;
  if (++mark == 0) {
    seenAt.fill(0);
    mark = 1;
  }
  const auto seen = [&](int i) { return seenAt[static_cast<std::size_t>(i)] == mark; };
  const auto see = [&](int i) { seenAt[static_cast<std::size_t>(i)] = mark; };
  thread_local std::array<int, GridSize * GridSize> stack;
  int pieces = 0;
  for (int y = b.Y0; y <= b.Y1; ++y)
    for (int x = b.X0; x <= b.X1; ++x) {
      const int start = Index(x, y);
      if (Cells[start] == 0 || seen(start)) continue;
      ++pieces;
      int top = 0;
      stack[top++] = start;
      see(start);
      while (top > 0) {
        const int i = stack[--top];
        const int cx = i % GridSize + 1, cy = i / GridSize + 1;
        for (int s = 0; s < steps; ++s) {
          const int nx = cx + StepX[s], ny = cy + StepY[s];
          if (nx < b.X0 || nx > b.X1 || ny < b.Y0 || ny > b.Y1) continue;
          const int n = Index(nx, ny);
          if (Cells[n] != 0 && !seen(n)) {
            see(n);
            stack[top++] = n;
          }
        }
      }
    }
  return pieces;
}

void TCompactGrid::ToLayout(TLayout& layout) const {
  layout.Grid = Cells;
  const TBox b = Bounds();
  if (b.Empty()) {
    // The empty forms of the two classic trials.
    layout.MinX = layout.MinY = Words->Crossword ? 0 : 9999;
    layout.MaxX = layout.MaxY = 0;
  } else {
    // A word search of a fixed size is that size, its fill filling what its words leave; a
    // puzzle in a shape is as large as the shape, which the pages draw around its letters.
    const bool whole = !Words->Fixed.Empty() && (!Words->Crossword || !Words->Outside.empty());
    const TBox& bounds = whole ? Words->Fixed : b;
    layout.MinX = bounds.X0;
    layout.MinY = bounds.Y0;
    layout.MaxX = bounds.X1;
    layout.MaxY = bounds.Y1;
  }
  for (int w = 1; w <= MaxWords; ++w) {
    const TPlace& p = Places[w];
    const bool placed = w <= Words->Count && p.Placed;
    layout.WordX[w] = placed ? p.X : 0;
    layout.WordY[w] = placed ? p.Y : 0;
    layout.WordDir[w] = placed ? p.Dir : 0;
  }
}

void TCompactGrid::SmallestPiece(std::vector<int>& out) const {
  // A crossword's letters touch only within a word, so its pieces are the groups of words that
  // cross: joined word by word through the cells they share.
  std::array<int, MaxWords + 1> root{};
  const auto find = [&](int v) {
    while (root[static_cast<std::size_t>(v)] != v)
      v = root[static_cast<std::size_t>(v)] =
          root[static_cast<std::size_t>(root[static_cast<std::size_t>(v)])];
    return v;
  };
  const int count = Words->Count;
  for (int v = 1; v <= count; ++v)
    root[static_cast<std::size_t>(v)] = v;
  for (int v = 1; v <= count; ++v) {
    const TPlace& p = Places[v];
    if (!p.Placed) continue;
    const int dx = CrossDelta.DX[p.Dir], dy = CrossDelta.DY[p.Dir];
    for (int k = 0; k < Len(*Words, v); ++k)
      if (const int u = Owner[1 - p.Dir][Index(p.X + k * dx, p.Y + k * dy)]; u != 0) {
        const int a = find(u), b = find(v);
        root[static_cast<std::size_t>(std::max(a, b))] = std::min(a, b);
      }
  }
  std::array<int, MaxWords + 1> size{};
  for (int v = 1; v <= count; ++v)
    if (Places[v].Placed) ++size[static_cast<std::size_t>(find(v))];
  int smallest = 0;
  for (int v = 1; v <= count; ++v)
    if (size[static_cast<std::size_t>(v)] > 0 &&
        (smallest == 0 ||
         size[static_cast<std::size_t>(v)] < size[static_cast<std::size_t>(smallest)]))
      smallest = v;
  if (smallest == 0) return;
  for (int v = 1; v <= count; ++v)
    if (Places[v].Placed && find(v) == smallest) out.push_back(v);
}

} // namespace lexi::compact
