// Slow, literal trials written straight from the placement rules: the oracle for the engine's.
// Every candidate of the scan is tested cell by cell, in the order the rules give; nothing here
// is clever, so that a disagreement with the engine points at the engine.
#include "tests/reference_trials.h"

#include <array>

namespace lexi::reference {

namespace {

std::uint8_t At(const TLayout& l, int x, int y) {
  return l.Cell(x, y);
}

bool CrossCandidate(const TLayout& l, const std::string& word, int x, int y, int d, int& count) {
  const int L = static_cast<int>(word.size());
  const int dx = CrossDelta.DX[d], dy = CrossDelta.DY[d];
  const int sx = CrossDelta.DX[1 - d], sy = CrossDelta.DY[1 - d];
  for (int k = 1; k <= L; ++k) {
    if (x + (k - 1) * dx > 99 || y + (k - 1) * dy > 99) return false;
  }
  if (At(l, x - dx, y - dy) != 0) return false;
  if (At(l, x + L * dx, y + L * dy) != 0) return false;
  count = 0;
  for (int k = 1; k <= L; ++k) {
    const int cx = x + (k - 1) * dx, cy = y + (k - 1) * dy;
    const std::uint8_t c = At(l, cx, cy);
    if (c != 0) {
      if (c != static_cast<std::uint8_t>(word[k - 1])) return false;
      if (At(l, cx + dx, cy + dy) != 0) return false;
      ++count;
    } else if (At(l, cx + sx, cy + sy) != 0 || At(l, cx - sx, cy - sy) != 0) {
      return false;
    }
  }
  return true;
}

bool SuperCandidate(const TLayout& l, const std::string& word, int x, int y, int d, int& count) {
  const int L = static_cast<int>(word.size());
  const int dx = SuperDelta.DX[d], dy = SuperDelta.DY[d];
  count = 0;
  for (int k = 1; k <= L; ++k) {
    const int cx = x + (k - 1) * dx, cy = y + (k - 1) * dy;
    if (cx < 1 || cx > 99 || cy < 1 || cy > 99) return false;
    const std::uint8_t c = At(l, cx, cy);
    if (c != 0) {
      if (c != static_cast<std::uint8_t>(word[k - 1])) return false;
      ++count;
    }
  }
  return true;
}

int ChooseWord(const TWordTable& table, TRandom& random, std::array<bool, MaxWords + 1>& taken) {
  int w;
  do {
    w = 1 + static_cast<int>(random.Draw(static_cast<std::uint32_t>(table.WordCount)));
  } while (taken[w]);
  taken[w] = true;
  return w;
}

} // namespace

std::int32_t CrosswordTrial(TLayout& l, const TWordTable& table, TRandom& random,
                            TErrorBox& errors) {
  l.Grid.fill(0);
  l.MinX = l.MinY = l.MaxX = l.MaxY = 0;
  std::array<bool, MaxWords + 1> taken{};
  std::int32_t total = 0;
  for (int i = 1; i <= table.WordCount; ++i) {
    const int w = ChooseWord(table, random, taken);
    const std::string& word = table.Words[w];
    const std::size_t L = word.size();
    int best = -1, bx = 0, by = 0, bd = 0;
    if (i == 1) {
      if (L <= 98) {
        for (;;) {
          best = 0;
          bx = 2 + static_cast<int>(random.Draw(98));
          by = 2 + static_cast<int>(random.Draw(98));
          bd = static_cast<int>(random.Draw(2));
          const int ex = bx + static_cast<int>(L - 1) * CrossDelta.DX[bd];
          const int ey = by + static_cast<int>(L - 1) * CrossDelta.DY[bd];
          if (ex < 100 && ey < 100) break;
        }
      }
    } else if (L <= 98) {
      for (int y = 2; y <= 99; ++y)
        for (int x = 2; x <= 99; ++x)
          for (int d = 0; d <= 1; ++d) {
            int count;
            if (CrossCandidate(l, word, x, y, d, count) && count > best) {
              best = count, bx = x, by = y, bd = d;
            }
          }
    }
    if (best < 0) {
      errors.ShowError(BestBelowZeroMessage);
      l.WordX[w] = 0, l.WordY[w] = 0, l.WordDir[w] = 0;
      continue;
    }
    l.WordX[w] = bx, l.WordY[w] = by, l.WordDir[w] = static_cast<std::uint8_t>(bd);
    for (std::size_t k = 0; k < L; ++k) {
      const int cx = bx + static_cast<int>(k) * CrossDelta.DX[bd];
      const int cy = by + static_cast<int>(k) * CrossDelta.DY[bd];
      l.Cell(cx, cy) = static_cast<std::uint8_t>(word[k]);
      if (l.MinX == 0 || l.MinX > cx) l.MinX = cx;
      if (l.MinY == 0 || l.MinY > cy) l.MinY = cy;
      if (l.MaxX < cx) l.MaxX = cx;
      if (l.MaxY < cy) l.MaxY = cy;
    }
    total += best;
  }
  return total;
}

std::int32_t SuperwordTrial(TLayout& l, const TWordTable& table, TRandom& random) {
  for (int x = 1; x <= 100; ++x)
    for (int y = 1; y <= 100; ++y)
      l.Cell(x, y) = 0;
  std::array<bool, MaxWords + 1> taken{};
  std::int32_t best = 0;
  for (int i = 1; i <= table.WordCount; ++i) {
    const int w = ChooseWord(table, random, taken);
    const std::string& word = table.Words[w];
    const std::size_t L = word.size();
    int bx = 0, by = 0, bd = 0;
    best = -1;
    if (i == 1) {
      if (L <= 100) {
        for (;;) {
          best = 0;
          bx = 1 + static_cast<int>(random.Draw(100));
          by = 1 + static_cast<int>(random.Draw(100));
          bd = static_cast<int>(random.Draw(8));
          const int ex = bx + static_cast<int>(L - 1) * SuperDelta.DX[bd];
          const int ey = by + static_cast<int>(L - 1) * SuperDelta.DY[bd];
          if (ex >= 1 && ex <= 100 && ey >= 1 && ey <= 100) break;
        }
      }
    } else if (L <= 100) {
      for (int x = 2; x <= 99; ++x)
        for (int y = 2; y <= 99; ++y)
          for (int d = 0; d <= 7; ++d) {
            int count;
            if (SuperCandidate(l, word, x, y, d, count) && count > best) {
              best = count, bx = x, by = y, bd = d;
            }
          }
    }
    if (best < 0) continue;
    for (std::size_t k = 0; k < L; ++k) {
      l.Cell(bx + static_cast<int>(k) * SuperDelta.DX[bd],
             by + static_cast<int>(k) * SuperDelta.DY[bd]) = static_cast<std::uint8_t>(word[k]);
    }
  }
  l.MinX = l.MinY = 9999;
  l.MaxX = l.MaxY = 0;
  for (int x = 1; x <= 100; ++x)
    for (int y = 1; y <= 100; ++y) {
      if (l.Cell(x, y) == 0) continue;
      if (x < l.MinX) l.MinX = x;
      if (x > l.MaxX) l.MaxX = x;
      if (y < l.MinY) l.MinY = y;
      if (y > l.MaxY) l.MaxY = y;
    }
  return best;
}

} // namespace lexi::reference
