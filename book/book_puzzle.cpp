// A puzzle's grid is kept as rows of text so that a book file can be read by eye; laying it out
// again maps the rows through the map that its words give, as the search's own layout was.
#include "book/book_puzzle.h"

#include <algorithm>
#include <utility>

#include "puzzle/char_map.h"
#include "puzzle/language.h"
#include "puzzle/word_places.h"
#include "support/text.h"

namespace lexi {

namespace {

inline constexpr std::size_t MaxTitleCharacters = 500;

std::string WordName(std::size_t i, const std::string& word) {
  std::string shown = word.size() > 40 ? word.substr(0, 40) + "..." : word;
  return "word " + IntStr(static_cast<std::int32_t>(i + 1)) + " (\"" + shown + "\")";
}

// The cells of a row of the grid, each a letter of the words' map or one character: the longest
// letter of the map that the text goes on with, since two letters side by side may read as one
// to Unicode's rules (a word's last क् beside another's ष reads क्ष).
std::vector<std::u32string_view> RowCells(std::u32string_view row, const TCharMap& map) {
  std::vector<std::u32string_view> cells;
  while (!row.empty()) {
    std::size_t length = 1;
    const auto longer = [&](const std::u32string& letter) {
      if (letter.size() > length && row.substr(0, letter.size()) == letter) length = letter.size();
    };
    for (int i = 0; i < map.Count; ++i)
      longer(map.Clusters[static_cast<std::size_t>(i)]);
    for (int b = 33; b < 127 && map.BorrowedCount > 0; ++b)
      longer(map.Borrowed[static_cast<std::size_t>(b)]);
    cells.push_back(row.substr(0, length));
    row.remove_prefix(length);
  }
  return cells;
}

// The byte a cell of the grid stands for in the words' map: 0 for a space, nothing for a
// letter that no word has and that is no plain ASCII letter.
std::optional<std::uint8_t> CellByte(std::u32string_view cell, const TCharMap& map) {
  if (cell == U" ") return std::uint8_t{0};
  if (cell.size() == 1 && cell[0] <= 32) return std::nullopt;
  return ByteOfLetter(cell, map);
}

std::vector<TBookPlace> Transposed(const std::vector<TBookPlace>& places, bool crossword) {
  std::vector<TBookPlace> turned = places;
  for (TBookPlace& p : turned) {
    if ((p.X == 0 && p.Y == 0) || p.Dir < 0 || p.Dir > 7) continue;
    std::swap(p.X, p.Y);
    if (crossword) {
      p.Dir = 1 - p.Dir;
      continue;
    }
    for (int d = 0; d < 8; ++d)
      if (SuperDelta.DX[d] == SuperDelta.DY[p.Dir] && SuperDelta.DY[d] == SuperDelta.DX[p.Dir]) {
        p.Dir = d;
        break;
      }
  }
  return turned;
}

} // namespace

TBookPuzzle BookPuzzleOf(const TEngine& engine, const TClues& clues, const std::string& title,
                         std::uint32_t seed) {
  const TBest& best = engine.Best;
  const TLayout& l = best.BestLayout;
  const bool crossword = best.Kind == TPuzzleKind::Crossword;
  TBookPuzzle puzzle;
  puzzle.Title = title;
  puzzle.Crossword = crossword;
  puzzle.Seed = seed;
  if (!l.Inverted())
    for (int y = l.MinY; y <= l.MaxY; ++y) {
      std::string row;
      for (int x = l.MinX; x <= l.MaxX; ++x) {
        const std::uint8_t b = l.CellOrEmpty(x, y);
        row.push_back(static_cast<char>(b == 0 ? ' ' : b));
      }
      puzzle.Grid.push_back(BytesToUtf8(row, best.CharMap));
    }
  const std::vector<TWordPlace> places = BestWordPlaces(best, engine.Table);
  for (int n = 1; n <= engine.Table.WordCount; ++n) {
    const std::string word = WordText(engine.Table, n);
    puzzle.Words.push_back(word);
    const TWordPlace& p = places[static_cast<std::size_t>(n)];
    puzzle.Places.push_back(p.Length == 0 ? TBookPlace{}
                                          : TBookPlace{p.X - l.MinX + 1, p.Y - l.MinY + 1,
                                                       DirectionCode(p, crossword)});
    if (const std::string clue = clues.ClueOf(engine.Table, n); !clue.empty())
      puzzle.Clues.ByWord[word] = clue;
  }
  return puzzle;
}

namespace {

// Which word of a crossword lies on each cell of the grid in each direction (0: none), one index
// a cell, row by row.
struct TCovered {
  int Width = 0, Height = 0;
  std::vector<int> Across, Down;
  int& At(bool across, int x, int y) {
    return (across ? Across : Down)[static_cast<std::size_t>((y - 1) * Width + x - 1)];
  }
};

// What of the puzzle's texts a book file may not hold: a title, credits or clues that are not
// UTF-8 or too long, more words than a list, a place not for each word. Empty when none.
std::string TextsFault(const TBookPuzzle& p) {
  std::u32string chars;
  if (!DecodeUtf8Text(p.Title, chars)) return "the title is not UTF-8 text";
  if (chars.size() > MaxTitleCharacters)
    return "the title is longer than " + IntStr(MaxTitleCharacters) + " characters";
  for (const auto& [text, name] : {std::pair{&p.Credits.Author, "the author is"},
                                   std::pair{&p.Credits.Copyright, "the copyright is"},
                                   std::pair{&p.Credits.Notes, "the notes are"}})
    if (!DecodeUtf8Text(*text, chars)) return std::string(name) + " not UTF-8 text";
  if (p.Words.empty() || p.Words.size() > MaxWords)
    return "a puzzle holds 1 to " + IntStr(MaxWords) + " words, not " +
           CardStr(static_cast<std::uint32_t>(std::min<std::size_t>(p.Words.size(), 1u << 30)));
  if (p.Places.size() != p.Words.size())
    return "there are " + CardStr(static_cast<std::uint32_t>(p.Places.size())) + " places for " +
           CardStr(static_cast<std::uint32_t>(p.Words.size())) + " words";
  return {};
}

// Reads the words into the layout's table, each as a list reads it.
std::string WordsFault(const TBookPuzzle& p, TBookLayout& out) {
  std::string joined;
  for (const std::string& w : p.Words)
    joined += w + "\n";
  if (ReadWordList(joined, out.Table) != TWordListResult::Ok)
    return "the words are not a word list (not UTF-8, or too many different letters)";
  for (std::size_t i = 0; i < p.Words.size(); ++i)
    if (i >= static_cast<std::size_t>(out.Table.WordCount) ||
        WordText(out.Table, static_cast<int>(i) + 1) != p.Words[i])
      return WordName(i, p.Words[i]) +
             " is not one word as a list reads it (empty, with a space, or not composed)";
  return {};
}

// Reads the grid's rows into the layout, off cells from the engine grid's edge.
std::string GridFault(const TBookPuzzle& p, TBookLayout& out, int off, TCovered& covered) {
  const int most = static_cast<int>(p.Crossword ? MaxCrosswordLength : MaxSuperwordLength);
  const int height = static_cast<int>(p.Grid.size());
  if (height < 1 || height > most)
    return "the grid has " +
           CardStr(static_cast<std::uint32_t>(std::min(p.Grid.size(), std::size_t{1} << 30))) +
           " rows; it needs 1 to " + IntStr(most);
  TLayout& l = out.Layout;
  int width = -1;
  for (int y = 1; y <= height; ++y) {
    std::u32string text;
    if (!DecodeUtf8Text(p.Grid[static_cast<std::size_t>(y - 1)], text))
      return "row " + IntStr(y) + " of the grid is not UTF-8 text";
    const std::vector<std::u32string_view> row = RowCells(text, out.Table.CharMap);
    if (width < 0) width = static_cast<int>(row.size());
    if (static_cast<int>(row.size()) != width || width < 1 || width > most)
      return "row " + IntStr(y) + " of the grid is not as wide as the first, 1 to " + IntStr(most) +
             " cells";
    for (int x = 1; x <= width; ++x) {
      const std::optional<std::uint8_t> b =
          CellByte(row[static_cast<std::size_t>(x - 1)], out.Table.CharMap);
      if (!b)
        return "row " + IntStr(y) + ", column " + IntStr(x) +
               " of the grid holds a character that no word has";
      l.Cell(x + off, y + off) = *b;
    }
  }
  l.MinX = l.MinY = 1 + off;
  l.MaxX = width + off;
  l.MaxY = height + off;
  covered = {width, height, std::vector<int>(static_cast<std::size_t>(width * height), 0), {}};
  covered.Down = covered.Across;
  return {};
}

// Checks each word's place against the grid and keeps it; a crossword's words are marked on the
// cells they cover.
std::string PlacesFault(const TBookPuzzle& p, TBookLayout& out, int off, TCovered& covered) {
  const TLayout& l = out.Layout;
  out.Places.assign(p.Words.size() + 1, {});
  int placed = 0;
  for (std::size_t i = 0; i < p.Words.size(); ++i) {
    const TBookPlace& place = p.Places[i];
    if (place.X == 0 && place.Y == 0 && place.Dir == 0) continue;
    const int dirs = p.Crossword ? 2 : 8;
    if (place.Dir < 0 || place.Dir >= dirs)
      return WordName(i, p.Words[i]) + " has direction " + IntStr(place.Dir) + "; a " +
             (p.Crossword ? "crossword's are 0 and 1" : "word search's are 0 to 7");
    const int dx = p.Crossword ? CrossDelta.DX[place.Dir] : SuperDelta.DX[place.Dir];
    const int dy = p.Crossword ? CrossDelta.DY[place.Dir] : SuperDelta.DY[place.Dir];
    const std::string& bytes = out.Table.Words[i + 1];
    const int length = static_cast<int>(bytes.size());
    const int endX = place.X + (length - 1) * dx, endY = place.Y + (length - 1) * dy;
    const auto inside = [&](int x, int y) {
      return x >= 1 && x <= covered.Width && y >= 1 && y <= covered.Height;
    };
    if (!inside(place.X, place.Y) || !inside(endX, endY))
      return WordName(i, p.Words[i]) + " runs outside the grid";
    for (int k = 0; k < length; ++k) {
      const int x = place.X + k * dx, y = place.Y + k * dy;
      if (l.Cell(x + off, y + off) != static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(k)]))
        return WordName(i, p.Words[i]) + " does not stand in the grid where its place puts it";
      if (!p.Crossword) continue;
      int& mark = covered.At(place.Dir == 0, x, y);
      if (mark != 0)
        return WordName(i, p.Words[i]) + " lies on word " + IntStr(mark) + " in its direction";
      mark = static_cast<int>(i) + 1;
    }
    out.Places[i + 1] = {place.X + off, place.Y + off, dx, dy, length};
    ++placed;
  }
  if (placed == 0) return "no word of the puzzle has a place in the grid";
  return {};
}

// A crossword's rules on its letters: each is a word's, and letters side by side are one word's,
// running that way: words touch only where they cross, or the solver would read the two as one.
std::string CrosswordLettersFault(const TLayout& l, int off, TCovered& covered) {
  const int width = covered.Width, height = covered.Height;
  for (int y = 1; y <= height; ++y)
    for (int x = 1; x <= width; ++x)
      if (l.Cell(x + off, y + off) != 0 && covered.At(true, x, y) == 0 &&
          covered.At(false, x, y) == 0)
        return "row " + IntStr(y) + ", column " + IntStr(x) +
               " of the grid holds a letter of no word";
  for (int y = 1; y <= height; ++y)
    for (int x = 1; x <= width; ++x) {
      if (l.Cell(x + off, y + off) == 0) continue;
      const std::string at = "row " + IntStr(y) + ", column " + IntStr(x);
      const int across = covered.At(true, x, y), down = covered.At(false, x, y);
      if (x < width && l.Cell(x + 1 + off, y + off) != 0 &&
          (across == 0 || covered.At(true, x + 1, y) != across))
        return at + " of the grid and the letter to its right touch, and no word runs across both";
      if (y < height && l.Cell(x + off, y + 1 + off) != 0 &&
          (down == 0 || covered.At(false, x, y + 1) != down))
        return at + " of the grid and the letter below it touch, and no word runs down both";
    }
  return {};
}

// Each clue is of a word of the puzzle, UTF-8, and no longer than a clue may be.
std::string CluesFault(const TBookPuzzle& p) {
  for (const auto& [word, clue] : p.Clues.ByWord) {
    if (std::find(p.Words.begin(), p.Words.end(), word) == p.Words.end())
      return "a clue is given for \"" + word.substr(0, 40) +
             "\", which is not a word of the puzzle";
    std::u32string clueChars;
    if (!DecodeUtf8Text(clue, clueChars)) return "the clue of \"" + word + "\" is not UTF-8 text";
    if (clueChars.size() > MaxClueCharacters)
      return "the clue of \"" + word + "\" is longer than " + IntStr(MaxClueCharacters) +
             " characters";
  }
  return {};
}

} // namespace

std::unique_ptr<TBookLayout> LayOutBookPuzzle(const TBookPuzzle& p, std::string& error) {
  auto out = std::make_unique<TBookLayout>();
  // A crossword's letters stay off the edge of the engine's grid, as the search leaves them.
  const int off = p.Crossword ? 1 : 0;
  TCovered covered;
  std::string why = TextsFault(p);
  if (why.empty()) why = WordsFault(p, *out);
  if (why.empty()) why = GridFault(p, *out, off, covered);
  if (why.empty()) why = PlacesFault(p, *out, off, covered);
  if (why.empty() && p.Crossword) why = CrosswordLettersFault(out->Layout, off, covered);
  if (why.empty()) why = CluesFault(p);
  if (!why.empty()) {
    error = std::move(why);
    return nullptr;
  }
  out->Layout = WithEntries(out->Layout, out->Places, p.Crossword);
  return out;
}

bool RestoreBest(const TBookPuzzle& puzzle, std::int32_t score, TEngine& engine,
                 std::string& error) {
  const std::unique_ptr<TBookLayout> laid = LayOutBookPuzzle(puzzle, error);
  if (!laid) return false;
  TBest best;
  best.BestLayout = laid->Layout;
  // The fill is kept with the layout: the words are found again by their places.
  best.Unfilled = laid->Layout;
  best.BestScore = score;
  best.BestArea = LayoutArea(laid->Layout);
  best.CharMap = laid->Table.CharMap;
  best.Kind = puzzle.Crossword ? TPuzzleKind::Crossword : TPuzzleKind::Superword;
  for (std::size_t i = 0; i < puzzle.Places.size(); ++i)
    if (puzzle.Places[i] == TBookPlace{}) best.LeftOut.set(i + 1);
  engine.Table = laid->Table;
  engine.Best = std::move(best);
  return true;
}

TSheetSource BookSheetSource(const TBookPuzzle& puzzle, const TBookLayout& layout, TPaper paper,
                             TPageLabels labels, bool nameLine, std::optional<TVariant> variant) {
  TSheetSource source;
  source.Layout = &layout.Layout;
  source.Unfilled = &layout.Layout;
  source.Table = &layout.Table;
  source.Map = &layout.Table.CharMap;
  source.Clues = &puzzle.Clues;
  source.Crossword = puzzle.Crossword;
  source.Variant = variant;
  source.Labels = labels;
  source.Paper = paper;
  source.Title = puzzle.Title;
  source.NameLine = nameLine;
  source.Credits = puzzle.Credits;
  source.RightToLeft = RightToLeftList(layout.Table);
  return source;
}

bool SameBookLayout(const TBookPuzzle& made, const TLayout& l, const TWordTable& table,
                    bool crossword) {
  if (made.Crossword != crossword || made.Words.size() != static_cast<std::size_t>(table.WordCount))
    return false;
  std::vector<TBookPlace> places;
  for (int n = 1; n <= table.WordCount; ++n) {
    if (made.Words[static_cast<std::size_t>(n - 1)] != WordText(table, n)) return false;
    const bool placed = l.WordX[n] != 0 || l.WordY[n] != 0;
    places.push_back(placed ? TBookPlace{l.WordX[n] - l.MinX + 1, l.WordY[n] - l.MinY + 1,
                                         static_cast<int>(l.WordDir[n])}
                            : TBookPlace{});
  }
  return made.Places == places || made.Places == Transposed(places, crossword);
}

bool SameBookLayout(const TBookPuzzle& a, const TBookPuzzle& b) {
  if (a.Crossword != b.Crossword || a.Words != b.Words) return false;
  return a.Places == b.Places || a.Places == Transposed(b.Places, b.Crossword);
}

} // namespace lexi
