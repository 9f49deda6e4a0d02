// The crossword trial: the literal scan's layouts, found by looking only where a word can cross.
//
// A later word goes to its passing place with the most crossings, the first in scan order (row,
// column, across before down) among equals. A place with a crossing has a letter of the grid in
// its line, so only the rows and columns that hold letters are searched for those, all starts of a
// line at once as bits. Only when no place crosses anything is the first wholly free place looked
// for, line by line. Both give exactly what testing all 19,208 places one by one gives.
#include "puzzle/bit_line_trial.h"
#include "puzzle/place_trial.h"
#include "puzzle/trials.h"
#include "puzzle/word_masks_trial.h"
#include "puzzle/word_order_trial.h"

namespace lexi {

namespace {

// A word longer than this cannot lie within columns and rows 2..99.
constexpr int MaxCrossLength = 98;

// The letters of the grid as bits, by rows and by columns. Lines 0, 1, 100 and 101 stay empty,
// so every line from 2 to 99 has two neighbours to read.
struct TCrossLines {
  std::array<TBitLine, GridSize + 2> Rows{}; // Rows[y] bit x
  std::array<TBitLine, GridSize + 2> Cols{}; // Cols[x] bit y
};

// One row (across) or one column (down), with positions counted along it.
struct TCrossLine {
  TBitLine Letters; // cells of the line that hold a letter
  TBitLine Sides;   // cells of the two neighbouring lines that hold a letter
  int GridBase;     // the cell at position p is Grid[GridBase + p * GridStep]
  int GridStep;
};

TCrossLine Row(const TCrossLines& lines, int y) {
  return {lines.Rows[y], lines.Rows[y - 1] | lines.Rows[y + 1], (y - 1) * GridSize - 1, 1};
}

TCrossLine Column(const TCrossLines& lines, int x) {
  return {lines.Cols[x], lines.Cols[x - 1] | lines.Cols[x + 1], x - 1 - GridSize, GridSize};
}

int Rank(int x, int y, int d) {
  return (y * 128 + x) * 2 + d;
}

// Starts of the line whose cells keep the word inside columns and rows 2..99.
TBitLine InsideStarts(int length) {
  return BitRange(2, GridSize - length);
}

// Starts where every rule holds except the agreement of crossing letters: each cell is either
// empty with empty sides, or a letter followed by an empty cell; the cells before the first and
// after the last letter are empty.
TBitLine OpenStarts(const TCrossLine& line, int length) {
  const TBitLine usable = (~line.Letters & ~line.Sides) | (line.Letters & ~(line.Letters >> 1));
  return RunStarts(usable, length) & ~(line.Letters << 1) & ~(line.Letters >> length) &
         InsideStarts(length);
}

// Starts that pass every rule and cross at least one letter of the line. Each letter of the line
// keeps, among the starts whose word covers it, those where the word has the same byte there.
TBitLine CrossingStarts(const TCrossLine& line, const TLayout& l, const TWordMasks& word) {
  TBitLine pass = OpenStarts(line, word.Length);
  TBitLine crossing = 0;
  for (TBitLine letters = line.Letters; letters != 0 && pass != 0; letters &= letters - 1) {
    const int p = LowestBit(letters);
    const int first = p - word.Length + 1; // the lowest start whose word covers p
    const TBitLine covering = Shifted(word.Window, first);
    if ((covering & pass) == 0) continue;
    const TBitLine agreeing =
        Shifted(word.FromEnd[l.Grid[line.GridBase + p * line.GridStep]], first);
    pass &= ~covering | agreeing;
    crossing |= agreeing;
  }
  return pass & crossing;
}

// Offers every crossing start of the line; at(p) gives the start's column and row.
template <typename TAt>
void OfferCrossings(const TCrossLine& line, const TLayout& l, const TWordMasks& word, int d,
                    TPlace& best, TAt at) {
  for (TBitLine starts = CrossingStarts(line, l, word); starts != 0; starts &= starts - 1) {
    const int p = LowestBit(starts);
    const int count = CountBits(line.Letters & (word.Window << p));
    const auto [x, y] = at(p);
    best.Offer(count, Rank(x, y, d), x, y, d);
  }
}

// The first start in scan order whose cells, sides and ends are all empty: the place of a word
// that crosses nothing. Count -1 when there is none.
TPlace FirstFreePlace(const TCrossLines& lines, int length) {
  TPlace first;
  const auto freeStarts = [length](const TCrossLine& line) {
    return RunStarts(~line.Letters & ~line.Sides, length) & ~(line.Letters << 1) &
           ~(line.Letters >> length) & InsideStarts(length);
  };
  for (int x = 2; x <= 99; ++x) {
    const TBitLine starts = freeStarts(Column(lines, x));
    if (starts != 0) first.Offer(0, Rank(x, LowestBit(starts), 1), x, LowestBit(starts), 1);
  }
  // Rows in scan order: the first row with a free start beats every later one.
  for (int y = 2; y <= 99 && (first.Count < 0 || y <= first.Y); ++y) {
    const TBitLine starts = freeStarts(Row(lines, y));
    if (starts != 0) {
      first.Offer(0, Rank(LowestBit(starts), y, 0), LowestBit(starts), y, 0);
      break;
    }
  }
  return first;
}

TPlace BestPlace(const TLayout& l, const TCrossLines& lines, const TWordMasks& word) {
  TPlace best;
  // Letters stand only within the bounds; before the first word they are 0, 0, 0, 0.
  for (int y = l.MinY; y <= l.MaxY; ++y) {
    if (lines.Rows[y] == 0) continue;
    OfferCrossings(Row(lines, y), l, word, 0, best, [y](int p) { return std::pair{p, y}; });
  }
  for (int x = l.MinX; x <= l.MaxX; ++x) {
    if (lines.Cols[x] == 0) continue;
    OfferCrossings(Column(lines, x), l, word, 1, best, [x](int p) { return std::pair{x, p}; });
  }
  return best.Count >= 0 ? best : FirstFreePlace(lines, word.Length);
}

// The first word: random starts and directions until the word ends inside columns and rows
// 2..99. Count -1, and no draw, for a word that can never fit.
TPlace RandomPlace(std::size_t length, TRandom& random) {
  TPlace place;
  if (length > MaxCrossLength) return place;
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

void WriteWord(TLayout& l, TCrossLines& lines, const std::string& word, const TPlace& at) {
  const int dx = CrossDelta.DX[at.D], dy = CrossDelta.DY[at.D];
  for (std::size_t k = 0; k < word.size(); ++k) {
    const int cx = at.X + static_cast<int>(k) * dx, cy = at.Y + static_cast<int>(k) * dy;
    l.Cell(cx, cy) = static_cast<std::uint8_t>(word[k]);
    lines.Rows[cy] |= OneBit << cx;
    lines.Cols[cx] |= OneBit << cy;
    if (l.MinX == 0 || l.MinX > cx) l.MinX = cx;
    if (l.MinY == 0 || l.MinY > cy) l.MinY = cy;
    if (l.MaxX < cx) l.MaxX = cx;
    if (l.MaxY < cy) l.MaxY = cy;
  }
}

} // namespace

std::int32_t CrosswordTrial(TLayout& l, const TWordTable& table, TRandom& random,
                            TErrorBox& errors) {
  l.Grid.fill(0);
  l.MinX = l.MinY = l.MaxX = l.MaxY = 0;
  // All working state is local and of fixed size, so a trial never depends on an earlier one.
  TCrossLines lines;
  TWordMasks masks;
  TTakenWords taken{};
  std::int32_t total = 0;
  for (int i = 1; i <= table.WordCount; ++i) {
    const int w = NextWord(table, random, taken);
    const std::string& word = table.Words[w];
    TPlace place;
    if (i == 1) {
      place = RandomPlace(word.size(), random);
    } else if (word.size() <= MaxCrossLength) {
      masks.Load(word);
      place = BestPlace(l, lines, masks);
      masks.Unload(word);
    }
    if (place.Count < 0) {
      errors.ShowError(BestBelowZeroMessage);
      l.WordX[w] = 0, l.WordY[w] = 0, l.WordDir[w] = 0;
      continue;
    }
    l.WordX[w] = place.X, l.WordY[w] = place.Y, l.WordDir[w] = static_cast<std::uint8_t>(place.D);
    WriteWord(l, lines, word, place);
    total += place.Count;
  }
  return total;
}

} // namespace lexi
