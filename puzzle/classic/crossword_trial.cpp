// The crossword trial: the literal scan's layouts, found by looking only where a word can cross.
//
// A later word goes to its passing place with the most crossings, the first in scan order (row,
// column, across before down) among equals. A place with a crossing puts some letter k of the word
// on a letter of the grid with the same byte, so the places worth testing are found from the grid
// cells that hold the word's bytes, and each is tested on bit masks of its row or column. Only
// when none of them passes is the first wholly free place looked for, line by line. Both give
// exactly what testing all 19,208 places one by one gives.
#include "puzzle/classic/bit_line_trial.h"
#include "puzzle/classic/letter_cells_trial.h"
#include "puzzle/classic/place_trial.h"
#include "puzzle/classic/trials.h"
#include "puzzle/classic/word_order_trial.h"

namespace lexi::classic {

namespace {

// The letters of the grid as bits, by rows and by columns, and by byte. Lines 0, 1, 100 and 101
// stay empty, so every line from 2 to 99 has two neighbours to read.
struct TCrossGrid {
  std::array<TBitLine, GridSize + 2> Rows{}; // Rows[y] bit x
  std::array<TBitLine, GridSize + 2> Cols{}; // Cols[x] bit y
  // The cells of each line that no word along it may cover: a letter with a letter beside it along
  // the line (a word over it would run on from it or into it), and an empty cell with a letter at
  // either side. Kept up to date as words are written.
  std::array<TBitLine, GridSize + 2> RowsBlocked{};
  std::array<TBitLine, GridSize + 2> ColsBlocked{};
  // The letters that a word across may cross, and those that a word down may: the letters of words
  // down, and of words across, that no other word crosses yet (a one-letter word's is in both).
  // A letter that has a letter beside it along a line is crossed by no word along that line; the
  // lists drop such letters as they arise, and the tests below check it again.
  TLetterCells AcrossAnchors;
  TLetterCells DownAnchors;
};

// One row (across) or one column (down), with positions counted along it.
struct TCrossLine {
  TBitLine Letters; // cells of the line that hold a letter
  TBitLine Sides;   // cells of the two neighbouring lines that hold a letter
};

TCrossLine Row(const TCrossGrid& g, int y) {
  return {g.Rows[y], g.Rows[y - 1] | g.Rows[y + 1]};
}

TCrossLine Column(const TCrossGrid& g, int x) {
  return {g.Cols[x], g.Cols[x - 1] | g.Cols[x + 1]};
}

TBitLine Blocked(const TCrossLine& line) {
  const TBitLine letters = line.Letters;
  return (letters & ((letters << 1) | (letters >> 1))) | (~letters & line.Sides);
}

int Rank(int x, int y, int d) {
  return (y * 128 + x) * 2 + d;
}

// Starts whose cells before the first and after the last letter are empty, and that keep the
// word inside columns and rows 2..99.
TBitLine EndsClear(const TCrossLine& line, int length) {
  return ~(line.Letters << 1) & ~(line.Letters >> length) & BitRange(2, GridSize - length);
}

// The word being placed, with the mask of its length.
struct TWord {
  const std::string& Bytes;
  int Length;
  TBitLine Window;   // bits 0..Length-1
  TBitLine WithEnds; // bits 0..Length+1: the word with a cell before and after
};

// The crossing count of the word from position s of a line, or -1 if a rule fails there: a
// blocked cell is covered, a cell just before or after the word holds a letter, or a covered
// letter differs from the word's byte at that place.
inline int Crossings(TBitLine letters, TBitLine blocked, int gridBase, int gridStep, int s,
                     const TWord& word, const TLayout& l) {
  if (s < 2 || s > GridSize - word.Length) return -1;
  const TBitLine window = word.Window << s;
  const TBitLine ends = (word.WithEnds << (s - 1)) & ~window;
  if (((blocked & window) | (letters & ends)) != 0) return -1;
  int count = 0;
  for (TBitLine covered = letters & window; covered != 0; covered &= covered - 1, ++count) {
    const int p = LowestBit(covered);
    if (l.Grid[gridBase + p * gridStep] != static_cast<std::uint8_t>(word.Bytes[p - s])) return -1;
  }
  return count;
}

// The best place among those that cross at least one letter: for each letter k of the word and
// each grid cell with its byte, the place across and the place down that put letter k there. A
// cell with a letter beside it along a line (a crossing, since both words of it now pass through)
// is crossed by no word along that line.
TPlace BestCrossing(const TLayout& l, const TCrossGrid& g, const TWord& word) {
  TPlace best;
  for (int k = 0; k < word.Length; ++k) {
    const auto b = static_cast<std::uint8_t>(word.Bytes[k]);
    g.AcrossAnchors.ForEach(b, [&](int x, int y) {
      if (Has(g.RowsBlocked[y], x)) return;
      const int count =
          Crossings(g.Rows[y], g.RowsBlocked[y], (y - 1) * GridSize - 1, 1, x - k, word, l);
      if (count > 0) best.Offer(count, Rank(x - k, y, 0), x - k, y, 0);
    });
    g.DownAnchors.ForEach(b, [&](int x, int y) {
      if (Has(g.ColsBlocked[x], y)) return;
      const int count =
          Crossings(g.Cols[x], g.ColsBlocked[x], x - 1 - GridSize, GridSize, y - k, word, l);
      if (count > 0) best.Offer(count, Rank(x, y - k, 1), x, y - k, 1);
    });
  }
  return best;
}

// The first start in scan order whose cells, sides and ends are all empty: the place of a word
// that crosses nothing. Count -1 when there is none.
TPlace FirstFreePlace(const TCrossGrid& g, int length) {
  TPlace first;
  const auto freeStarts = [length](const TCrossLine& line) {
    return RunStarts(~line.Letters & ~line.Sides, length) & EndsClear(line, length);
  };
  for (int x = 2; x <= 99; ++x) {
    const TBitLine starts = freeStarts(Column(g, x));
    if (starts != 0) first.Offer(0, Rank(x, LowestBit(starts), 1), x, LowestBit(starts), 1);
  }
  // Rows in scan order: the first row with a free start beats every later one.
  for (int y = 2; y <= 99 && (first.Count < 0 || y <= first.Y); ++y) {
    const TBitLine starts = freeStarts(Row(g, y));
    if (starts != 0) {
      first.Offer(0, Rank(LowestBit(starts), y, 0), LowestBit(starts), y, 0);
      break;
    }
  }
  return first;
}

// A later word: any place that crosses beats every place that does not.
TPlace BestPlace(const TLayout& l, const TCrossGrid& g, const std::string& bytes) {
  const int n = static_cast<int>(bytes.size());
  const TPlace crossing =
      BestCrossing(l, g, {bytes, n, (OneBit << n) - 1, (OneBit << (n + 2)) - 1});
  return crossing.Count >= 0 ? crossing : FirstFreePlace(g, n);
}

// The first word: random starts and directions until the word ends inside columns and rows
// 2..99. Count -1, and no draw, for a word that can never fit.
TPlace RandomPlace(std::size_t length, TRandom& random) {
  TPlace place;
  if (length > MaxCrosswordLength) return place;
  const int last = static_cast<int>(length) - 1;
  do {
    place.Count = 0;
    place.X = 2 + static_cast<int>(random.Draw(98));
    place.Y = 2 + static_cast<int>(random.Draw(98));
    place.D = static_cast<int>(random.Draw(2));
  } while (place.X + last * CrossDelta.DX[place.D] >= 100 ||
           place.Y + last * CrossDelta.DY[place.D] >= 100);
  return place;
}

void WriteWord(TLayout& l, TCrossGrid& g, const std::string& word, const TPlace& at) {
  const int dx = CrossDelta.DX[at.D], dy = CrossDelta.DY[at.D];
  for (std::size_t k = 0; k < word.size(); ++k) {
    const int cx = at.X + static_cast<int>(k) * dx, cy = at.Y + static_cast<int>(k) * dy;
    std::uint8_t& cell = l.Cell(cx, cy);
    const auto b = static_cast<std::uint8_t>(word[k]);
    if (cell == 0) {
      // A new letter can be crossed by a word of the other direction; a one-letter word's by
      // either.
      if (at.D == 1 || word.size() == 1) g.AcrossAnchors.Add(cx, cy, b);
      if (at.D == 0 || word.size() == 1) g.DownAnchors.Add(cx, cy, b);
    } else if (word.size() > 1) {
      // Crossed now, with letters of this word beside it along this word's line.
      (at.D == 0 ? g.AcrossAnchors : g.DownAnchors).Remove(cx, cy, b);
    }
    cell = b;
    g.Rows[cy] |= OneBit << cx;
    g.Cols[cx] |= OneBit << cy;
    if (l.MinX == 0 || l.MinX > cx) l.MinX = cx;
    if (l.MinY == 0 || l.MinY > cy) l.MinY = cy;
    if (l.MaxX < cx) l.MaxX = cx;
    if (l.MaxY < cy) l.MaxY = cy;
  }
  // The word's own lines and those beside them, the only ones whose blocked cells change.
  const int lastX = at.X + static_cast<int>(word.size() - 1) * dx;
  const int lastY = at.Y + static_cast<int>(word.size() - 1) * dy;
  for (int y = at.Y - 1; y <= lastY + 1; ++y)
    g.RowsBlocked[y] = Blocked(Row(g, y));
  for (int x = at.X - 1; x <= lastX + 1; ++x)
    g.ColsBlocked[x] = Blocked(Column(g, x));
}

} // namespace

std::int32_t CrosswordTrial(TLayout& l, const TWordTable& table, TRandom& random, TErrorBox& errors,
                            TWordSet* leftOut) {
  l.Grid.fill(0);
  l.MinX = l.MinY = l.MaxX = l.MaxY = 0;
  // All working state is local and of fixed size, so a trial never depends on an earlier one.
  TCrossGrid grid;
  TTakenWords taken{};
  std::int32_t total = 0;
  if (leftOut != nullptr) leftOut->reset();
  for (int i = 1; i <= table.WordCount; ++i) {
    const int w = NextWord(table, random, taken);
    const std::string& word = table.Words[w];
    TPlace place;
    if (i == 1) {
      place = RandomPlace(word.size(), random);
    } else if (word.size() <= MaxCrosswordLength) {
      place = BestPlace(l, grid, word);
    }
    if (place.Count < 0) {
      errors.ShowError(BestBelowZeroMessage);
      l.WordX[w] = 0, l.WordY[w] = 0, l.WordDir[w] = 0;
      if (leftOut != nullptr) leftOut->set(static_cast<std::size_t>(w));
      continue;
    }
    l.WordX[w] = place.X, l.WordY[w] = place.Y, l.WordDir[w] = static_cast<std::uint8_t>(place.D);
    WriteWord(l, grid, word, place);
    total += place.Count;
  }
  return total;
}

} // namespace lexi::classic
