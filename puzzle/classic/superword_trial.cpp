// The word-search trial: the literal scan's layouts, found by looking only where a word can
// overlap.
//
// A later word goes to its passing place with the most overlaps, the first in scan order (column,
// row, direction) among equals. A place with an overlap puts some letter k of the word on a letter
// of the grid with the same byte, so the places worth testing are found from the grid cells that
// hold the word's bytes, and each is tested on a bit mask of its row, column or diagonal. Only
// when none of them passes is the first wholly empty place looked for, line by line. Both give
// exactly what testing all 76,832 places one by one gives.
#include <utility>

#include "puzzle/classic/bit_line_trial.h"
#include "puzzle/classic/letter_cells_trial.h"
#include "puzzle/classic/place_trial.h"
#include "puzzle/classic/trials.h"
#include "puzzle/classic/word_order_trial.h"

namespace lexi::classic {

namespace {

// A later word must lie within columns and rows 1..99, so no longer than 99 letters.
constexpr std::size_t MaxLaterLength = MaxSuperwordLength - 1;

// The letters of the grid as bits along each kind of line, and by byte.
struct TSuperGrid {
  std::array<TBitLine, GridSize + 2> Rows{};  // Rows[y] bit x
  std::array<TBitLine, GridSize + 2> Cols{};  // Cols[x] bit y
  std::array<TBitLine, 2 * GridSize> Falls{}; // Falls[x - y + 99] bit x: north-west to south-east
  std::array<TBitLine, 2 * GridSize + 1> Rises{}; // Rises[x + y] bit x: south-west to north-east
  TLetterCells Cells;
};

int Rank(int x, int y, int d) {
  return (x * 128 + y) * 8 + d;
}

// The word being placed, with the starts that keep it inside in each direction.
struct TSuperWord {
  const std::string& Bytes;
  int Length;
  TBitLine Window; // bits 0..Length-1
  // Starts lie in columns and rows 2..99 and the last letter in 1..99.
  std::array<int, 8> XLo, XHi, YLo, YHi;

  TSuperWord(const std::string& bytes)
      : Bytes(bytes), Length(static_cast<int>(bytes.size())), Window((OneBit << Length) - 1) {
    for (int d = 0; d < 8; ++d) {
      const int dx = SuperDelta.DX[d], dy = SuperDelta.DY[d];
      XLo[d] = dx < 0 ? std::max(2, Length) : 2;
      XHi[d] = dx > 0 ? std::min(99, 100 - Length) : 99;
      YLo[d] = dy < 0 ? std::max(2, Length) : 2;
      YHi[d] = dy > 0 ? std::min(99, 100 - Length) : 99;
    }
  }
};

// Offers the place in direction D that puts letter k of the word on the grid cell (x, y), if it
// keeps the word inside and agrees with every letter of the grid that it covers. Those letters are
// read off the bit mask of the line through (x, y): its column for north and south, its row for
// east and west, a diagonal for the others, each counted by rising x (by rising y for a column).
template <int D>
void OfferAnchored(const TSuperGrid& g, const TLayout& l, const TSuperWord& w, int k, int x, int y,
                   TPlace& best) {
  constexpr int dx = SuperDelta.DX[D], dy = SuperDelta.DY[D];
  const int sx = x - k * dx, sy = y - k * dy;
  if (sx < w.XLo[D] || sx > w.XHi[D] || sy < w.YLo[D] || sy > w.YHi[D]) return;
  constexpr bool byRow = dx == 0;                  // positions along the line are rows
  constexpr bool rising = byRow ? dy > 0 : dx > 0; // letter i stands at position p + i
  const TBitLine line = byRow      ? g.Cols[x]
                        : dy == 0  ? g.Rows[y]
                        : dx == dy ? g.Falls[x - y + 99]
                                   : g.Rises[x + y];
  const int p = byRow ? sy : sx;
  const int anchor = byRow ? y : x;
  const TBitLine covered = line & (w.Window << (rising ? p : p - w.Length + 1));
  // The letter at (x, y) agrees by choice of k; the others are compared.
  const int first = (sy - 1) * GridSize + (sx - 1);
  constexpr int step = dy * GridSize + dx;
  int count = 1;
  for (TBitLine rest = covered & ~(OneBit << anchor); rest != 0; rest &= rest - 1, ++count) {
    const int q = LowestBit(rest);
    const int i = rising ? q - p : p - q;
    if (l.Grid[first + i * step] != static_cast<std::uint8_t>(w.Bytes[i])) return;
  }
  best.Offer(count, Rank(sx, sy, D), sx, sy, D);
}

// Offers the places in all eight directions that put letter k of the word on the grid cell (x, y).
template <int... D>
void OfferEveryDirection(std::integer_sequence<int, D...>, const TSuperGrid& g, const TLayout& l,
                         const TSuperWord& w, int k, int x, int y, TPlace& best) {
  (OfferAnchored<D>(g, l, w, k, x, y, best), ...);
}

// The best place among those that overlap at least one letter: for each letter k of the word and
// each grid cell with its byte, the place in each direction that puts letter k there.
TPlace BestOverlap(const TLayout& l, const TSuperGrid& g, const TSuperWord& w) {
  TPlace best;
  for (int k = 0; k < w.Length; ++k) {
    g.Cells.ForEach(static_cast<std::uint8_t>(w.Bytes[k]), [&](int x, int y) {
      OfferEveryDirection(std::make_integer_sequence<int, 8>(), g, l, w, k, x, y, best);
    });
  }
  return best;
}

// One line of cells with its two directions, positions p counted along it.
struct TSuperLine {
  TBitLine Letters;
  int X0, XStep; // the cell at p is (X0 + p * XStep, Y0 + p * YStep)
  int Y0, YStep;
  int Up, Down;      // the direction codes along rising and along falling p
  TBitLine UpStarts; // starts that keep the word inside columns and rows 1..99, each way
  TBitLine DownStarts;
};

// The starts lo..hi of a line clipped to the starts every later word keeps to.
TBitLine Starts(int lo, int hi) {
  return BitRange(std::max(lo, 2), std::min(hi, 99));
}

// Visits every line on which a word of n letters can start, with its two directions.
template <typename TVisit> void ForEachLine(const TSuperGrid& g, int n, TVisit visit) {
  for (int i = 2; i <= 99; ++i) {
    visit(TSuperLine{g.Rows[i], 0, 1, i, 0, 2, 6, Starts(2, 100 - n), Starts(n, 99)});
    visit(TSuperLine{g.Cols[i], i, 0, 0, 1, 4, 0, Starts(2, 100 - n), Starts(n, 99)});
  }
  for (int e = -97; e <= 97; ++e) // x - y = e: south-east and north-west
    visit(TSuperLine{g.Falls[e + 99], 0, 1, -e, 1, 3, 7,
                     Starts(2 + e, std::min(99 + e, std::min(100 - n, 100 - n + e))),
                     Starts(std::max(2 + e, std::max(n, n + e)), 99 + e)});
  for (int a = 4; a <= 198; ++a) // x + y = a: north-east and south-west
    visit(TSuperLine{g.Rises[a], 0, 1, a, -1, 1, 5,
                     Starts(a - 99, std::min(a - 2, std::min(100 - n, a - n))),
                     Starts(std::max(a - 99, std::max(n, a + n - 100)), a - 2)});
}

// The first start in scan order whose cells are all empty: the place of a word that overlaps
// nothing. Count -1 when there is none.
TPlace FirstEmptyPlace(const TSuperGrid& g, int n) {
  TPlace first;
  const auto offer = [&first](const TSuperLine& line, int p, int d) {
    const int x = line.X0 + p * line.XStep, y = line.Y0 + p * line.YStep;
    first.Offer(0, Rank(x, y, d), x, y, d);
  };
  ForEachLine(g, n, [&](const TSuperLine& line) {
    const TBitLine runs = RunStarts(~line.Letters, n); // p .. p + n - 1 empty
    const TBitLine up = runs & line.UpStarts;
    const TBitLine down = (runs << (n - 1)) & line.DownStarts;
    if (up != 0) offer(line, LowestBit(up), line.Up);
    if (down != 0) offer(line, LowestBit(down), line.Down);
  });
  return first;
}

// A later word: any place that overlaps beats every place that does not.
TPlace BestPlace(const TLayout& l, const TSuperGrid& g, const std::string& bytes) {
  const TPlace overlapping = BestOverlap(l, g, TSuperWord(bytes));
  return overlapping.Count >= 0 ? overlapping : FirstEmptyPlace(g, static_cast<int>(bytes.size()));
}

// The first word: random starts and directions until the word ends inside the grid. Count -1,
// and no draw, for a word that can never fit.
TPlace RandomPlace(std::size_t length, TRandom& random) {
  TPlace place;
  if (length > MaxSuperwordLength) return place;
  const int last = static_cast<int>(length) - 1;
  for (;;) {
    place.Count = 0;
    place.X = 1 + static_cast<int>(random.Draw(100));
    place.Y = 1 + static_cast<int>(random.Draw(100));
    place.D = static_cast<int>(random.Draw(8));
    const int ex = place.X + last * SuperDelta.DX[place.D];
    const int ey = place.Y + last * SuperDelta.DY[place.D];
    if (ex >= 1 && ex <= 100 && ey >= 1 && ey <= 100) return place;
  }
}

void WriteWord(TLayout& l, TSuperGrid& g, const std::string& word, const TPlace& at) {
  const int dx = SuperDelta.DX[at.D], dy = SuperDelta.DY[at.D];
  for (std::size_t k = 0; k < word.size(); ++k) {
    const int cx = at.X + static_cast<int>(k) * dx, cy = at.Y + static_cast<int>(k) * dy;
    std::uint8_t& cell = l.Cell(cx, cy);
    if (cell != 0) continue; // an overlap: the same byte is there already
    cell = static_cast<std::uint8_t>(word[k]);
    g.Cells.Add(cx, cy, cell);
    g.Rows[cy] |= OneBit << cx;
    g.Cols[cx] |= OneBit << cy;
    g.Falls[cx - cy + 99] |= OneBit << cx;
    g.Rises[cx + cy] |= OneBit << cx;
    l.MinX = std::min(l.MinX, cx), l.MaxX = std::max(l.MaxX, cx);
    l.MinY = std::min(l.MinY, cy), l.MaxY = std::max(l.MaxY, cy);
  }
}

} // namespace

std::int32_t SuperwordTrial(TLayout& l, const TWordTable& table, TRandom& random,
                            TWordSet* leftOut) {
  l.Grid.fill(0);
  // The bounds grow with every letter written; with none they keep this empty form.
  l.MinX = l.MinY = 9999;
  l.MaxX = l.MaxY = 0;
  // All working state is local and of fixed size, so a trial never depends on an earlier one.
  TSuperGrid grid;
  TTakenWords taken{};
  std::int32_t last = 0; // the count of the word at the last draw position
  if (leftOut != nullptr) leftOut->reset();
  for (int i = 1; i <= table.WordCount; ++i) {
    const int w = NextWord(table, random, taken);
    const std::string& word = table.Words[w];
    TPlace place;
    if (i == 1) {
      place = RandomPlace(word.size(), random);
    } else if (word.size() <= MaxLaterLength) {
      place = BestPlace(l, grid, word);
    }
    last = place.Count;
    if (place.Count >= 0) {
      WriteWord(l, grid, word, place);
    } else if (leftOut != nullptr) {
      leftOut->set(static_cast<std::size_t>(w));
    }
  }
  return last;
}

} // namespace lexi::classic
