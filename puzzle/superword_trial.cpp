// The word-search trial: the literal scan's layouts, found by looking only where a word can
// overlap.
//
// A later word goes to its passing place with the most overlaps, the first in scan order (column,
// row, direction) among equals. Each of the eight directions runs along a row, a column or a
// diagonal, one way or the other, so every line of the grid that holds letters is searched in its
// two directions, all starts at once as bits. Only when no place overlaps anything is the first
// wholly empty place looked for. Both give exactly what testing all 76,832 places one by one gives.
#include "puzzle/bit_line_trial.h"
#include "puzzle/place_trial.h"
#include "puzzle/trials.h"
#include "puzzle/word_masks_trial.h"
#include "puzzle/word_order_trial.h"

namespace lexi {

namespace {

// A later word must lie within columns and rows 1..99, so no longer than 99 letters.
constexpr std::size_t MaxLaterLength = 99;
constexpr std::size_t MaxFirstLength = 100;

// The letters of the grid as bits along each kind of line.
struct TSuperLines {
  std::array<TBitLine, GridSize + 2> Rows{};  // Rows[y] bit x
  std::array<TBitLine, GridSize + 2> Cols{};  // Cols[x] bit y
  std::array<TBitLine, 2 * GridSize> Falls{}; // Falls[x - y + 99] bit x: north-west to south-east
  std::array<TBitLine, 2 * GridSize + 1> Rises{}; // Rises[x + y] bit x: south-west to north-east
};

// One line of cells with its two directions, positions p counted along it.
struct TSuperLine {
  TBitLine Letters;
  int GridBase, GridStep; // the cell at p is Grid[GridBase + p * GridStep]
  int X0, XStep;          // the cell at p is (X0 + p * XStep, Y0 + p * YStep)
  int Y0, YStep;
  int Up, Down;      // the direction codes along rising and along falling p
  TBitLine UpStarts; // starts that keep the word inside columns and rows 1..99, each way
  TBitLine DownStarts;
};

// The starts lo..hi of a line clipped to the starts every later word keeps to.
TBitLine Starts(int lo, int hi) {
  return BitRange(std::max(lo, 2), std::min(hi, 99));
}

// Row y, 2 <= y <= 99: east and west.
TSuperLine Row(const TSuperLines& s, int y, int n) {
  return {s.Rows[y],          (y - 1) * GridSize - 1, 1, 0, 1, y, 0, 2, 6,
          Starts(2, 100 - n), Starts(n, 99)};
}

// Column x, 2 <= x <= 99: south and north.
TSuperLine Column(const TSuperLines& s, int x, int n) {
  return {s.Cols[x], x - 1 - GridSize,   GridSize,     x, 0, 0, 1, 4,
          0,         Starts(2, 100 - n), Starts(n, 99)};
}

// The falling diagonal x - y = e, -97 <= e <= 97: south-east and north-west.
TSuperLine Fall(const TSuperLines& s, int e, int n) {
  return {s.Falls[e + 99],
          -GridSize * e - GridSize - 1,
          GridSize + 1,
          0,
          1,
          -e,
          1,
          3,
          7,
          Starts(2 + e, std::min(99 + e, std::min(100 - n, 100 - n + e))),
          Starts(std::max(2 + e, std::max(n, n + e)), 99 + e)};
}

// The rising diagonal x + y = a, 4 <= a <= 198: north-east and south-west.
TSuperLine Rise(const TSuperLines& s, int a, int n) {
  return {s.Rises[a],
          GridSize * a - GridSize - 1,
          1 - GridSize,
          0,
          1,
          a,
          -1,
          1,
          5,
          Starts(a - 99, std::min(a - 2, std::min(100 - n, a - n))),
          Starts(std::max(a - 99, std::max(n, a + n - 100)), a - 2)};
}

int Rank(int x, int y, int d) {
  return (x * 128 + y) * 8 + d;
}

void Offer(TPlace& best, const TSuperLine& line, int count, int p, int d) {
  const int x = line.X0 + p * line.XStep, y = line.Y0 + p * line.YStep;
  best.Offer(count, Rank(x, y, d), x, y, d);
}

// Offers every start of the line, either way, that overlaps at least one letter and agrees with
// all. Each letter keeps, among the starts whose word covers it, those where the word has the same
// byte there.
void OfferOverlaps(const TSuperLine& line, const TLayout& l, const TWordMasks& word, TPlace& best) {
  const int n = word.Length;
  TBitLine up = line.UpStarts, down = line.DownStarts, upOverlap = 0, downOverlap = 0;
  for (TBitLine letters = line.Letters; letters != 0; letters &= letters - 1) {
    const int p = LowestBit(letters);
    const std::uint8_t b = l.Grid[line.GridBase + p * line.GridStep];
    // Up, letter k at start + k: the starts p - n + 1 .. p cover p.
    const TBitLine upAgreeing = Shifted(word.FromEnd[b], p - n + 1);
    up &= ~Shifted(word.Window, p - n + 1) | upAgreeing;
    upOverlap |= upAgreeing;
    // Down, letter k at start - k: the starts p .. p + n - 1 cover p.
    const TBitLine downAgreeing = word.At[b] << p;
    down &= ~(word.Window << p) | downAgreeing;
    downOverlap |= downAgreeing;
  }
  for (TBitLine starts = up & upOverlap; starts != 0; starts &= starts - 1) {
    const int p = LowestBit(starts);
    Offer(best, line, CountBits(line.Letters & (word.Window << p)), p, line.Up);
  }
  for (TBitLine starts = down & downOverlap; starts != 0; starts &= starts - 1) {
    const int p = LowestBit(starts);
    Offer(best, line, CountBits(line.Letters & Shifted(word.Window, p - n + 1)), p, line.Down);
  }
}

// Visits every line on which a later word of n letters can start, or only those that hold letters.
template <typename TVisit>
void ForEachLine(const TSuperLines& s, int n, bool withLettersOnly, TVisit visit) {
  const auto wanted = [withLettersOnly](TBitLine letters) {
    return !withLettersOnly || letters != 0;
  };
  for (int i = 2; i <= 99; ++i) {
    if (wanted(s.Rows[i])) visit(Row(s, i, n));
    if (wanted(s.Cols[i])) visit(Column(s, i, n));
  }
  for (int e = -97; e <= 97; ++e)
    if (wanted(s.Falls[e + 99])) visit(Fall(s, e, n));
  for (int a = 4; a <= 198; ++a)
    if (wanted(s.Rises[a])) visit(Rise(s, a, n));
}

// The first start in scan order whose cells are all empty: the place of a word that overlaps
// nothing. Count -1 when there is none.
TPlace FirstEmptyPlace(const TSuperLines& s, int n) {
  TPlace first;
  ForEachLine(s, n, false, [&](const TSuperLine& line) {
    const TBitLine runs = RunStarts(~line.Letters, n); // p .. p + n - 1 empty
    const TBitLine up = runs & line.UpStarts;
    const TBitLine down = Shifted(runs, n - 1) & line.DownStarts;
    if (up != 0) Offer(first, line, 0, LowestBit(up), line.Up);
    if (down != 0) Offer(first, line, 0, LowestBit(down), line.Down);
  });
  return first;
}

TPlace BestPlace(const TLayout& l, const TSuperLines& s, const TWordMasks& word) {
  TPlace best;
  ForEachLine(s, word.Length, true,
              [&](const TSuperLine& line) { OfferOverlaps(line, l, word, best); });
  return best.Count >= 0 ? best : FirstEmptyPlace(s, word.Length);
}

// The first word: random starts and directions until the word ends inside the grid. Count -1,
// and no draw, for a word that can never fit.
TPlace RandomPlace(std::size_t length, TRandom& random) {
  TPlace place;
  if (length > MaxFirstLength) return place;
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

void WriteWord(TLayout& l, TSuperLines& s, const std::string& word, const TPlace& at) {
  const int dx = SuperDelta.DX[at.D], dy = SuperDelta.DY[at.D];
  for (std::size_t k = 0; k < word.size(); ++k) {
    const int cx = at.X + static_cast<int>(k) * dx, cy = at.Y + static_cast<int>(k) * dy;
    l.Cell(cx, cy) = static_cast<std::uint8_t>(word[k]);
    s.Rows[cy] |= OneBit << cx;
    s.Cols[cx] |= OneBit << cy;
    s.Falls[cx - cy + 99] |= OneBit << cx;
    s.Rises[cx + cy] |= OneBit << cx;
    l.MinX = std::min(l.MinX, cx), l.MaxX = std::max(l.MaxX, cx);
    l.MinY = std::min(l.MinY, cy), l.MaxY = std::max(l.MaxY, cy);
  }
}

} // namespace

std::int32_t SuperwordTrial(TLayout& l, const TWordTable& table, TRandom& random) {
  l.Grid.fill(0);
  // The bounds grow with every letter written; with none they keep this empty form.
  l.MinX = l.MinY = 9999;
  l.MaxX = l.MaxY = 0;
  TSuperLines lines;
  TWordMasks masks;
  TTakenWords taken{};
  std::int32_t last = 0; // the count of the word at the last draw position
  for (int i = 1; i <= table.WordCount; ++i) {
    const int w = NextWord(table, random, taken);
    const std::string& word = table.Words[w];
    TPlace place;
    if (i == 1) {
      place = RandomPlace(word.size(), random);
    } else if (word.size() <= MaxLaterLength) {
      masks.Load(word);
      place = BestPlace(l, lines, masks);
      masks.Unload(word);
    }
    last = place.Count;
    if (place.Count >= 0) WriteWord(l, lines, word, place);
  }
  return last;
}

} // namespace lexi
