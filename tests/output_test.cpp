// Word labels, the text export, the view's drawing and the solver files, on hand-made layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "output/across_lite.h"
#include "output/ipuz.h"
#include "output/jpz.h"
#include "output/pictures.h"
#include "output/text_export.h"
#include "output/word_label.h"
#include "puzzle/language.h"
#include "support/json_value.h"
#include "tests/recording_canvas.h"
#include "tests/test_util.h"

namespace lexi {
namespace {

// CAT across from (50, 50), TEA down from (51, 48), EAT across from (49, 48).
TLayout CatTeaEat() {
  // The entries follow table order: CAT is word 1, TEA 2, EAT 3. TEA shares its T at (51, 48) with
  // EAT and its A at (51, 50) with CAT. Letters, entries and bounds are set separately and must be
  // kept in step by hand.
  TLayout l{};
  test::Put(l, "CAT", 50, 50, 1, 0);
  test::Put(l, "TEA", 51, 48, 0, 1);
  test::Put(l, "EAT", 49, 48, 1, 0);
  l.WordX[1] = 50, l.WordY[1] = 50, l.WordDir[1] = 0;
  l.WordX[2] = 51, l.WordY[2] = 48, l.WordDir[2] = 1;
  l.WordX[3] = 49, l.WordY[3] = 48, l.WordDir[3] = 0;
  l.MinX = 49, l.MinY = 48, l.MaxX = 52, l.MaxY = 50;
  return l;
}

// The line ends are dropped. After the loop, start is just past the last CR LF, so any text left
// over fails the check; an empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "every line ends in CR LF";
  return lines;
}

TEST(WordLabel, Labels) {
  // The rows sit at the edges of each range: n + 48 up to 9, n + 55 from 10 to 35, and n + 61 from
  // 36 on, which runs past z to 100 + 61 = 161.
  struct Case {
    int n;
    int label;
  } cases[] = {{1, '1'},  {9, '9'},  {10, 'A'}, {35, 'Z'}, {36, 'a'},
               {61, 'z'}, {62, '{'}, {66, 127}, {100, 161}};
  for (auto c : cases)
    EXPECT_EQ(LabelOf(c.n), c.label) << c.n;
}

TEST(WordLabel, Lookup) {
  TLayout l = CatTeaEat();
  struct Case {
    // The last three rows find nothing: TEA starts at (51, 48) but runs down, (50, 48) is the
    // middle of EAT, and no word starts in column 0.
    int x, y, dir, label;
  } cases[] = {{50, 50, 0, '1'}, {51, 48, 1, '2'}, {49, 48, 0, '3'},
               {51, 48, 0, 0},   {50, 48, 0, 0},   {0, 48, 0, 0}};
  for (auto c : cases)
    EXPECT_EQ(WordLabel(l, 3, c.x, c.y, static_cast<std::uint8_t>(c.dir)), c.label)
        << c.x << "," << c.y << "," << c.dir;
  EXPECT_EQ(WordLabel(l, 0, 50, 50, 0), 0) << "an empty table has no labels";
  l.WordX[3] = 50, l.WordY[3] = 50; // two words start at the same cell, same direction
  EXPECT_EQ(WordLabel(l, 3, 50, 50, 0), '3') << "the higher number wins";
  // Unplaced words have zeros for their start, so asking for (0, 0) would otherwise match one of
  // them.
  TLayout zeros{};
  EXPECT_EQ(WordLabel(zeros, 100, 0, 0, 0), 0) << "entries of 0 never match";
}

TEST(CrosswordText, WorkedExample) {
  // The old content must be replaced, not added to.
  std::string text = "discarded";
  CrosswordText(text, CatTeaEat(), 3);
  // Each column takes 3 characters and each row 2 lines, plus one to close the box: 4 columns and
  // 3 rows give 7 lines of 4 * 3 + 1 = 13. An across label replaces the left edge of its start
  // cell; a down label stands in the top edge.
  EXPECT_EQ(Lines(text), (std::vector<std::string>{
                             ",------2-.   ", "3  |  |  |   ", "`-----+--|   ", "      |  |   ",
                             "   ,--+--+--.", "   1  |  |  |", "   `--------'"}));
}

TEST(CrosswordText, SmallShapes) {
  TLayout across{};
  test::Put(across, "CAT", 10, 10, 1, 0);
  across.WordX[1] = 10, across.WordY[1] = 10;
  across.MinX = 10, across.MinY = 10, across.MaxX = 12, across.MaxY = 10;

  TLayout down{};
  test::Put(down, "CAT", 10, 10, 0, 1);
  down.WordX[1] = 10, down.WordY[1] = 10, down.WordDir[1] = 1;
  down.MinX = 10, down.MinY = 10, down.MaxX = 10, down.MaxY = 12;

  // The lower bounds are 9999 and the upper ones 0, so there are no rows to draw. A zeroed layout
  // differs: its bounds 0 to 0 count as one column and one row, which gives 3 lines of 4 spaces.
  TLayout inverted{};
  inverted.MinX = inverted.MinY = 9999;

  struct Case {
    const char* name;
    TLayout layout;
    std::vector<std::string> lines;
  } cases[] = {
      {"before any layout", TLayout{}, {"    ", "    ", "    "}},
      {"one word across", across, {",--------.", "1  |  |  |", "`--------'"}},
      {"one word down", down, {",1-.", "|  |", "|--|", "|  |", "|--|", "|  |", "`--'"}},
      {"inverted bounds", inverted, {}},
  };
  for (const auto& c : cases) {
    std::string text;
    CrosswordText(text, c.layout, 1);
    EXPECT_EQ(Lines(text), c.lines) << c.name;
  }
}

TEST(LetterGrid, RowsOfCapitalsEachFollowedByASpace) {
  TLayout l{};
  // Lower case goes in and capitals come out: the change is made in the export, not in the layout.
  test::Put(l, "cat", 10, 20, 1, 0);
  test::Put(l, "DOG", 10, 21, 1, 0);
  l.MinX = 10, l.MinY = 20, l.MaxX = 12, l.MaxY = 21;
  EXPECT_EQ(LetterGrid(l), "C A T \r\nD O G \r\n");

  l.Cell(11, 21) = 0; // an empty cell (a copy during a search) is a space, never a zero byte
  EXPECT_EQ(LetterGrid(l), "C A T \r\nD   G \r\n");
  EXPECT_EQ(LetterGrid(TLayout{}), "  \r\n");

  TLayout inverted{};
  inverted.MinX = inverted.MinY = 9999;
  EXPECT_EQ(LetterGrid(inverted), "");
}

// Every letter shows as its capital, whatever its alphabet; ß as the capital sharp s.
TEST(CopyText, MapsBytesBackToTheCapitalsOfWhatTheUserTyped) {
  TWordTable table;
  ASSERT_EQ(ReadWordList("\xC3\xA9t\xC3\xA9 \xCF\x80\xC3\x9F", table),
            TWordListResult::Ok); // été πß
  TLayout l{};
  test::Put(l, table.Words[1], 1, 1, 1, 0);
  test::Put(l, table.Words[2], 1, 2, 1, 0);
  l.MinX = 1, l.MinY = 1, l.MaxX = 3, l.MaxY = 2;
  EXPECT_EQ(CopyText(l, 2, table.CharMap, false),
            "\xC3\x89 T \xC3\x89 \r\n\xCE\xA0 \xE1\xBA\x9E   \r\n"); // ÉTÉ, Πẞ

  // Labels past "z" are read as the Western code page: word 62 is "{", word 65 is "~".
  TLayout labels{};
  labels.Cell(5, 5) = 'x';
  labels.MinX = labels.MaxX = 5, labels.MinY = labels.MaxY = 5;
  for (int n = 1; n <= 100; ++n)
    labels.WordX[n] = 99;                       // out of the way
  labels.WordX[100] = 5, labels.WordY[100] = 5; // byte 161: an inverted exclamation mark
  const std::string text = CopyText(labels, 100, TCharMap{}, true);
  EXPECT_NE(text.find("\r\n\xC2\xA1  |\r\n"), std::string::npos) << text;
}

// A right-to-left crossword worked by hand. The search lays its words as it lays any list's:
//   ס ב א      1 סבא across and 2 סוד down from the top left, 3 אור down from the top right,
//   ו . ו      4 דור across from the bottom left; numbered 1, 2 and 3 in reading order
//   ד ו ר
// and the puzzle is that layout's mirror, read from the top right as its readers read:
//   א ב ס      1 at the right of the top row and 2 at its left, 3 at the right of the last;
//   ו . ו      the across answers סבא and דור read leftward from their numbers, the down
//   ר ו ד      answers סוד and אור downward from theirs.
struct THebrewCrossword {
  TWordTable Table;
  TLayout Layout{};
};

THebrewCrossword HebrewCrossword() {
  THebrewCrossword c;
  EXPECT_EQ(ReadWordList("\u05e1\u05d1\u05d0 \u05e1\u05d5\u05d3 \u05d0\u05d5\u05e8 "
                         "\u05d3\u05d5\u05e8",
                         c.Table),
            TWordListResult::Ok);
  TLayout& l = c.Layout;
  const struct { int X, Y, Dir; } starts[] = {{2, 2, 0}, {2, 2, 1}, {4, 2, 1}, {2, 4, 0}};
  for (int n = 1; n <= 4; ++n) {
    const auto& s = starts[n - 1];
    test::Put(l, c.Table.Words[static_cast<std::size_t>(n)], s.X, s.Y, s.Dir == 0, s.Dir == 1);
    l.WordX[n] = s.X, l.WordY[n] = s.Y, l.WordDir[n] = static_cast<std::uint8_t>(s.Dir);
  }
  l.MinX = 2, l.MinY = 2, l.MaxX = 4, l.MaxY = 4;
  return c;
}

TEST(RightToLeftCrossword, NumbersAndPlacesOfAWorkedExample) {
  const THebrewCrossword c = HebrewCrossword();
  ASSERT_TRUE(WritesRightToLeft(TWriting::Auto, c.Table));
  const TCrosswordNumbers numbers = NumberCrossword(c.Layout, 4);
  EXPECT_EQ(numbers.Words,
            (std::vector<TNumberedWord>{{1, 0, 1}, {3, 0, 4}, {1, 1, 2}, {2, 1, 3}}));

  // The answer key's picture and the window's numbered view, both mirrored: each letter and
  // each number by the cell it is drawn in.
  const TViewStyle style{{0, 0, 128}, {255, 255, 255}, {0, 0, 0}, {"Sans", 11}};
  for (const bool view : {false, true}) {
    SCOPED_TRACE(view ? "the view" : "the key");
    test::TRecordingCanvas canvas;
    if (view)
      PaintView(canvas, c.Layout, c.Table.CharMap, {0, 0, 49, 49}, style, &numbers, {}, true);
    else
      DrawPictureCells(canvas, c.Layout, 4, c.Table.CharMap, TPictureKind::CrosswordKeyNumbers,
                       nullptr, nullptr, true);
    std::vector<std::u32string> rows(3, U"...");
    std::map<std::pair<int, int>, std::string> numbered;
    for (const auto& call : canvas.Calls) {
      if (call.Kind != test::TRecordingCanvas::TCall::Text) continue;
      const int column = call.X / CellPixels, row = call.Y / CellPixels;
      ASSERT_TRUE(column >= 0 && column < 3 && row >= 0 && row < 3) << call.X << "," << call.Y;
      if (call.Char >= U'0' && call.Char <= U'9') {
        numbered[{column, row}] += static_cast<char>(call.Char);
        EXPECT_GT(call.X % CellPixels, CellPixels / 2) << "a number stands in the right corner";
      } else {
        rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = call.Char;
      }
    }
    EXPECT_EQ(rows, (std::vector<std::u32string>{U"\u05d0\u05d1\u05e1", U"\u05d5.\u05d5",
                                                 U"\u05e8\u05d5\u05d3"}));
    EXPECT_EQ(numbered, (std::map<std::pair<int, int>, std::string>{
                            {{2, 0}, "1"}, {{0, 0}, "2"}, {{2, 2}, "3"}}));
  }
}

// The text of a right-to-left puzzle is written in reading order behind a right-to-left mark, so
// that an editor that follows Unicode's bidirectional rules shows the page's grid: a word
// search's rows from their last column; a crossword's picture as laid, its box corners mirrored,
// its numbers each closed by a mark so that no two join into one run read left to right.
TEST(RightToLeftCrossword, TextRowsInReadingOrderBehindAMark) {
  const THebrewCrossword c = HebrewCrossword();
  const std::string rlm = "\u200f";
  EXPECT_EQ(Lines(CopyText(c.Layout, 4, c.Table.CharMap, true, TLabels::Numbers, true)),
            (std::vector<std::string>{rlm + ".--------,", rlm + "|1" + rlm + " |  |2" + rlm + " |",
                                      rlm + "|--+--+--|", rlm + "|  |  |  |", rlm + "|--+--+--|",
                                      rlm + "|3" + rlm + " |  |  |", rlm + "'--------`"}));
  EXPECT_EQ(CopyText(c.Layout, 4, c.Table.CharMap, false, TLabels::Indexes, true),
            rlm + "\u05d0 \u05d1 \u05e1 \r\n" + rlm + "\u05d5   \u05d5 \r\n" + rlm +
                "\u05e8 \u05d5 \u05d3 \r\n");
  // A letter with its vowel point is copied whole, as the left-to-right text copies it.
  TWordTable pointed;
  ASSERT_EQ(ReadWordList("\u05e9\u05b8\u05d1", pointed), TWordListResult::Ok);
  TLayout word{};
  for (int k = 0; k < 2; ++k)
    word.Cell(3 + k, 2) = static_cast<std::uint8_t>(pointed.Words[1][static_cast<std::size_t>(k)]);
  word.MinX = 3, word.MaxX = 4, word.MinY = word.MaxY = 2;
  EXPECT_EQ(CopyText(word, 1, pointed.CharMap, false, TLabels::Indexes, true),
            rlm + "\u05d1 \u05e9\u05b8 \r\n");
  // Left to right, the same layout's text is as it always was.
  EXPECT_EQ(Lines(CopyText(c.Layout, 4, c.Table.CharMap, true, TLabels::Numbers)),
            (std::vector<std::string>{",--------.", "|1 |  |2 |", "|--+--+--|", "|  |  |  |",
                                      "|--+--+--|", "|3 |  |  |", "`--------'"}));
}

TEST(PaintView, OneLetterCell) {
  TLayout l{};
  l.Cell(7, 8) = 'q';
  // The corner of the bounds is drawn at the picture's origin, so the cell's place in the grid
  // does not move it.
  l.MinX = l.MaxX = 7, l.MinY = l.MaxY = 8;
  const TViewStyle style{{0, 0, 128}, {255, 255, 255}, {0, 0, 0}, {"Sans", 11}};
  test::TRecordingCanvas canvas;
  PaintView(canvas, l, TCharMap{}, {0, 0, 17, 17}, style);
  // The background, the face, the letter's background and the letter: a Q is 8 pixels wide
  // at a 10-pixel em, its cell 11 pixels high, with its top-left corner at (2, 2).
  using T = test::TRecordingCanvas;
  const TFont font = style.Font;
  // The order matters as much as the rectangles, because each fill covers what was drawn before
  // it.
  EXPECT_EQ(canvas.Calls, (std::vector<T::TCall>{
                              T::Fill({0, 0, 17, 17}, style.Background),
                              T::Fill({1, 1, 16, 16}, style.Face),
                              T::Fill({2, 2, 10, 13}, style.Face),
                              T::Char(2, 2, U'Q', font, style.Text, {2, 2, 10, 13}),
                          }));
}

TEST(PaintView, ZoomedCellsGrowTheirGapsInsetsAndLetters) {
  // A cell of the second column at each zoom: where its face starts and ends, where its letter
  // stands and how high.
  struct TCase {
    // The gap is Cell / 16, rounded down. At 20 it is 1: the face starts at 20 + 1 = 21 and ends
    // at 40, the letter stands one more gap in at 22, and its font height is 11 * 20 / 16 = 13.
    int Cell;
    TRect Face;
    int TextX, FontHeight;
  } cases[] = {
      {16, {17, 1, 32, 16}, 18, 11},
      {20, {21, 1, 40, 20}, 22, 13},
      {32, {34, 2, 64, 32}, 36, 22},
      {64, {68, 4, 128, 64}, 72, 44},
  };
  TLayout l{};
  l.Cell(7, 8) = 'a';
  l.Cell(8, 8) = 'b';
  l.MinX = 7, l.MaxX = 8, l.MinY = l.MaxY = 8;
  for (const TCase& c : cases) {
    TViewStyle style{{0, 0, 128}, {255, 255, 255}, {0, 0, 0}, {"Sans", 11}};
    style.Cell = c.Cell;
    test::TRecordingCanvas canvas;
    PaintView(canvas, l, TCharMap{}, {0, 0, 200, 100}, style);
    // The background, then each cell's face, its letter's background and its letter.
    ASSERT_EQ(canvas.Calls.size(), 7u);
    // Call 0 is the background and calls 1 to 3 are the first cell's, so the second cell has 4 for
    // its face, 5 for the letter's background and 6 for the letter. The size must be asserted
    // before these are indexed.
    EXPECT_EQ(canvas.Calls[4].Rect, c.Face) << c.Cell;
    EXPECT_EQ(canvas.Calls[6].X, c.TextX) << c.Cell;
    // In the first row the face's top equals the gap, and the letter is inset by the same amount
    // again.
    EXPECT_EQ(canvas.Calls[6].Y, c.Face.Top + c.Face.Top) << c.Cell;
    EXPECT_EQ(canvas.Calls[6].Font.Height, c.FontHeight) << c.Cell;
    // The intersection equals the letter's rectangle just when that lies wholly inside the face.
    EXPECT_EQ(Intersect(canvas.Calls[6].Rect, c.Face), canvas.Calls[6].Rect) << c.Cell;
  }
}

TEST(PaintView, NumbersGoInTheStartCellsBesideASmallerLetter) {
  const TLayout l = CatTeaEat(); // EAT across is 1, TEA down 2, CAT across 3
  const TCrosswordNumbers numbers = NumberCrossword(l, 3);
  for (const int cell : {16, 32}) {
    TViewStyle style{{0, 0, 128}, {255, 255, 255}, {0, 0, 0}, {"Sans", 11}};
    style.Cell = cell;
    test::TRecordingCanvas canvas;
    PaintView(canvas, l, TCharMap{}, {0, 0, 300, 300}, style, &numbers);
    // What each face shows: its characters in the order drawn, and the height of each font.
    std::map<std::pair<int, int>, std::u32string> shown;
    std::map<std::pair<int, int>, std::vector<int>> heights;
    for (const auto& c : canvas.Calls) {
      if (c.Kind != test::TRecordingCanvas::TCall::Text) continue;
      const std::pair<int, int> at{l.MinX + c.Rect.Left / cell, l.MinY + c.Rect.Top / cell};
      const int px = (at.first - l.MinX) * cell, py = (at.second - l.MinY) * cell;
      const TRect face{px + cell / 16, py + cell / 16, px + cell, py + cell};
      EXPECT_EQ(Intersect(c.Rect, face), c.Rect) << "a character leaves its face";
      shown[at] += c.Char;
      heights[at].push_back(c.Font.Height);
    }
    const int full = 11 * cell / 16;
    EXPECT_EQ(shown, (std::map<std::pair<int, int>, std::u32string>{{{49, 48}, U"1E"},
                                                                    {{50, 48}, U"A"},
                                                                    {{51, 48}, U"2T"},
                                                                    {{51, 49}, U"E"},
                                                                    {{50, 50}, U"3C"},
                                                                    {{51, 50}, U"A"},
                                                                    {{52, 50}, U"T"}}));
    EXPECT_EQ(heights[std::make_pair(50, 48)], std::vector<int>{full});
    EXPECT_LE(heights[std::make_pair(49, 48)].back(), full * 5 / 6) << "the numbered letter";
  }
}

// Numbers of one and two digits, at every zoom: a number's digits and its cell's letter never
// share a pixel, and the letter stays readable.
TEST(PaintView, ANumberNeverCoversItsLetter) {
  TLayout l{};
  TWordTable table;
  for (int n = 1; n <= 12; ++n) { // twelve words across, one to a row apart: numbers 1..12
    test::Put(l, "WM", 1, 2 * n - 1, 1, 0);
    l.WordX[n] = 1, l.WordY[n] = 2 * n - 1, l.WordDir[n] = 0;
    table.Words[n] = "WM";
  }
  table.WordCount = 12;
  l.MinX = l.MinY = 1, l.MaxX = 2, l.MaxY = 23;
  const TCrosswordNumbers numbers = NumberCrossword(l, 12);
  for (const int cell : {16, 20, 24, 32, 48, 64}) {
    TViewStyle style{{0, 0, 128}, {255, 255, 255}, {0, 0, 0}, {"Sans", 11}};
    style.Cell = cell;
    test::TRecordingCanvas canvas;
    PaintView(canvas, l, TCharMap{}, {0, 0, 2 * cell, 23 * cell}, style, &numbers);
    std::map<int, std::vector<TRect>> digits; // by row
    std::map<int, TRect> letters;
    for (const auto& c : canvas.Calls) {
      if (c.Kind != test::TRecordingCanvas::TCall::Text || c.X >= cell) continue; // column 1
      const TCharCell size = PictureCharCell(c.Char, c.Font);
      const TRect box{c.X, c.Y, c.X + size.Width, c.Y + size.Height};
      const int row = c.Y / cell;
      if (c.Char == U'W') {
        letters[row] = box;
        EXPECT_GE(c.Font.Height, cell / 3) << cell << " px: the letter shrank out of sight";
      } else {
        digits[row].push_back(box);
      }
    }
    ASSERT_EQ(letters.size(), 12u) << cell;
    for (const auto& [row, boxes] : digits)
      for (const TRect& d : boxes) {
        const TRect both = Intersect(d, letters[row]);
        EXPECT_TRUE(both.Right <= both.Left || both.Bottom <= both.Top)
            << cell << " px, number of row " << row;
      }
  }
}

TEST(PaintView, EmptyAndInvertedLayoutsDrawOnlyTheBackground) {
  TLayout inverted{};
  inverted.MinX = inverted.MinY = 9999;
  // One layout has no letters and the other has bounds that enclose no cell; either way just the
  // fill of the whole area is left.
  for (const TLayout& l : {TLayout{}, inverted}) {
    test::TRecordingCanvas canvas;
    PaintView(canvas, l, TCharMap{}, {0, 0, 109, 93}, {});
    EXPECT_EQ(canvas.Calls.size(), 1u);
  }
}

TEST(PaintView, CellsColumnByColumnWithMappedCapitals) {
  TWordTable table;
  ASSERT_EQ(ReadWordList("\xC3\xA9"
                         "a",
                         table),
            TWordListResult::Ok); // éa
  TLayout l = CatTeaEat();
  l.Cell(52, 50) = static_cast<std::uint8_t>(table.Words[1][0]);
  test::TRecordingCanvas canvas;
  PaintView(canvas, l, table.CharMap, {0, 0, 65, 49}, {{}, {}, {}, {"Sans", 11}});
  std::vector<std::pair<int, int>> faces;
  std::u32string letters;
  for (const auto& c : canvas.Calls) {
    const bool face = c.Rect.Right - c.Rect.Left == 15 && c.Rect.Bottom - c.Rect.Top == 15;
    if (c.Kind == test::TRecordingCanvas::TCall::Fill && face)
      faces.emplace_back(c.Rect.Left, c.Rect.Top);
    if (c.Kind == test::TRecordingCanvas::TCall::Text) letters.push_back(c.Char);
  }
  EXPECT_EQ(faces, (std::vector<std::pair<int, int>>{
                       {1, 1}, {17, 1}, {17, 33}, {33, 1}, {33, 17}, {33, 33}, {49, 33}}));
  EXPECT_EQ(letters, U"EACTEA\u00C9") << "é shows as É among the capitals";
}

// The format's running checksum, worked out here again rather than with the writer's own.
std::uint16_t PuzSum(std::string_view bytes, std::uint16_t c) {
  for (const char b : bytes)
    c = static_cast<std::uint16_t>(((c >> 1) | ((c & 1) << 15)) + static_cast<std::uint8_t>(b));
  return c;
}

// The strings of an Across Lite file after its two grids: title, author, copyright, the clues
// and the notes, each as its bytes.
std::vector<std::string> PuzStrings(const std::string& file) {
  const std::size_t cells = static_cast<std::size_t>(static_cast<std::uint8_t>(file[0x2C])) *
                            static_cast<std::uint8_t>(file[0x2D]);
  std::vector<std::string> strings;
  for (std::size_t at = 0x34 + 2 * cells; at < file.size();) {
    const std::size_t end = file.find('\0', at);
    if (end == std::string::npos) break;
    strings.push_back(file.substr(at, end - at));
    at = end + 1;
  }
  return strings;
}

// The author, copyright and notes in the solver files: each ipuz field there only when given,
// its &, < and > written as the format's HTML reads them; each Across Lite string in ISO-8859-1,
// counted in the checksums, and a character that it cannot hold refused by name.
TEST(SolverFiles, CreditsWhereGiven) {
  struct TCase {
    const char* Name;
    TCredits Credits;
    std::vector<std::pair<std::string, std::string>> IpuzFields; // those that must be there
    std::string PuzAuthor, PuzCopyright, PuzNotes;               // in ISO-8859-1
    std::string PuzRefused; // the message's start; empty: written
  } cases[] = {
      {"none", {}, {}, "", "", "", ""},
      {"all three, with markup and a letter beyond ASCII",
       {"Tom & Jerry", "\xC2\xA9 2027 <Lexigrid>", "Solve it in <b>pen</b>\nor pencil"},
       {{"author", "Tom &amp; Jerry"},
        {"copyright", "\xC2\xA9 2027 &lt;Lexigrid&gt;"},
        {"notes", "Solve it in &lt;b&gt;pen&lt;/b&gt;\nor pencil"}},
       "Tom & Jerry",
       "\xA9 2027 <Lexigrid>",
       "Solve it in <b>pen</b>\nor pencil",
       ""},
      {"the notes alone",
       {"", "", "A theme: pets"},
       {{"notes", "A theme: pets"}},
       "",
       "",
       "A theme: pets",
       ""},
      {"an author beyond ISO-8859-1",
       {"\xE6\x97\xA5\xE6\x9C\xAC", "", ""},
       {{"author", "\xE6\x97\xA5\xE6\x9C\xAC"}},
       "",
       "",
       "",
       "the author holds \xE6\x97\xA5,"},
      {"a copyright beyond it",
       {"", "\xE2\x84\x97 Lexigrid", ""},
       {{"copyright", "\xE2\x84\x97 Lexigrid"}},
       "",
       "",
       "",
       "the copyright holds \xE2\x84\x97,"},
      {"notes beyond it",
       {"", "", "\xE2\x98\xBA"},
       {{"notes", "\xE2\x98\xBA"}},
       "",
       "",
       "",
       "the notes hold \xE2\x98\xBA,"},
  };
  const TLayout l = CatTeaEat();
  const TWordTable table = test::MakeTable({"CAT", "TEA", "EAT"});
  const TClues clues;
  TSheetSource source{&l,         &l,    &table, &table.CharMap, &clues, true, TPageLabels::Numbers,
                      TPaper::A4, "Pets"};
  const std::string plainIpuz = IpuzText(SolverPuzzleOf(source));
  std::string error;
  const std::optional<std::string> plainPuz = AcrossLiteFile(SolverPuzzleOf(source), error);
  ASSERT_TRUE(plainPuz) << error;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    source.Credits = c.Credits;
    const TSolverPuzzle puzzle = SolverPuzzleOf(source);
    EXPECT_EQ(puzzle.Credits, c.Credits);

    const std::string ipuz = IpuzText(puzzle);
    const std::optional<TJsonValue> read = ParseJson(ipuz, error);
    ASSERT_TRUE(read) << error << "\n" << ipuz;
    for (const char* name : {"author", "copyright", "notes"}) {
      const auto given = std::find_if(c.IpuzFields.begin(), c.IpuzFields.end(),
                                      [&](const auto& f) { return f.first == name; });
      const TJsonValue* field = read->Find(name);
      if (given == c.IpuzFields.end()) {
        EXPECT_EQ(field, nullptr) << name;
        continue;
      }
      ASSERT_NE(field, nullptr) << name;
      EXPECT_EQ(field->Kind, TJsonValue::TKind::String) << name;
      EXPECT_EQ(field->Text, given->second) << name;
    }
    if (c.IpuzFields.empty()) {
      EXPECT_EQ(ipuz, plainIpuz) << "the file as it was without credits";
    }

    error.clear();
    const std::optional<std::string> puz = AcrossLiteFile(puzzle, error);
    if (!c.PuzRefused.empty()) {
      EXPECT_FALSE(puz);
      EXPECT_TRUE(error.starts_with(c.PuzRefused)) << error;
      continue;
    }
    ASSERT_TRUE(puz) << error;
    if (c.IpuzFields.empty()) {
      EXPECT_EQ(*puz, *plainPuz) << "the file as it was without credits";
    }
    const std::vector<std::string> strings = PuzStrings(*puz);
    ASSERT_EQ(strings.size(), 3u + 3u + 1u) << "title, author, copyright, three clues, notes";
    EXPECT_EQ(strings[0], "Pets");
    EXPECT_EQ(strings[1], c.PuzAuthor);
    EXPECT_EQ(strings[2], c.PuzCopyright);
    EXPECT_EQ(strings[6], c.PuzNotes);
    // The text as the checksums count it: the title, author, copyright and notes with their
    // NULs when not empty, the clues without theirs; masked in the header's fourth pair of
    // bytes, and last in the file's own checksum after the header's end and the grids.
    const auto textSum = [&](std::uint16_t c) {
      for (std::size_t k = 0; k < strings.size(); ++k)
        if (k >= 3 && k + 1 < strings.size())
          c = PuzSum(strings[k], c);
        else if (!strings[k].empty())
          c = PuzSum(strings[k] + '\0', c);
      return c;
    };
    const std::uint16_t text = textSum(0);
    EXPECT_EQ(static_cast<std::uint8_t>((*puz)[0x13]), 'E' ^ (text & 0xFF));
    EXPECT_EQ(static_cast<std::uint8_t>((*puz)[0x17]), 'D' ^ (text >> 8));
    const std::string_view file(*puz);
    const std::uint16_t grids =
        PuzSum(file.substr(0x34, 2 * 4 * 3), PuzSum(file.substr(0x2C, 8), 0));
    EXPECT_EQ(static_cast<std::uint8_t>(file[0]) | static_cast<std::uint8_t>(file[1]) << 8,
              textSum(grids))
        << "the file's checksum";
  }
}

// The value at path in a JSON document: object keys and array indexes; nullptr when none is.
const TJsonValue* JsonAt(const TJsonValue& root, const std::vector<std::string>& path) {
  const TJsonValue* v = &root;
  for (const std::string& step : path) {
    if (v->Kind == TJsonValue::TKind::Array) {
      const std::size_t i = std::stoul(step);
      v = i < v->Items.size() ? &v->Items[i] : nullptr;
    } else {
      v = v->Find(step);
    }
    if (v == nullptr) return nullptr;
  }
  return v;
}

// What solver programs make of an ipuz field: a null cell is no cell, a letter is compared with
// what is typed in capitals, and a text is read as HTML.
TEST(SolverFiles, IpuzAsSolverProgramsReadIt) {
  using TKind = TJsonValue::TKind;
  struct TField {
    std::vector<std::string> Path;
    TKind Kind;
    std::string Text = {}; // a string's, or a number as written
  };
  struct TCase {
    const char* Name;
    bool Crossword = true;
    TLetterCase Case = TLetterCase::Upper;
    std::string Title = "Pets";
    std::map<std::string, std::string> Clues = {}, Answers = {};
    TIpuzOptions Options = {};
    std::vector<TField> Fields;
  } cases[] = {
      {"a word search's cells outside its shape are null",
       false,
       TLetterCase::Upper,
       "Pets",
       {},
       {},
       {},
       {{{"puzzle", "1", "0"}, TKind::Null},
        {{"puzzle", "2", "0"}, TKind::Null},
        {{"puzzle", "0", "0"}, TKind::String, "E"}}},
      {"a title and clues with markup are text",
       true,
       TLetterCase::Upper,
       "Tom & Jerry <b>",
       {{"CAT", "<i>pet</i> & co"}},
       {},
       {},
       {{{"title"}, TKind::String, "Tom &amp; Jerry &lt;b&gt;"},
        {{"clues", "Across", "1", "1"}, TKind::String, "&lt;i&gt;pet&lt;/i&gt; &amp; co"}}},
      {"lower case on the pages, capitals in the file",
       true,
       TLetterCase::Lower,
       "Pets",
       {},
       {},
       {},
       {{{"solution", "0", "0"}, TKind::String, "E"},
        {{"solution", "2", "1"}, TKind::String, "C"}}},
      {"a word search in lower case",
       false,
       TLetterCase::Lower,
       "Pets",
       {},
       {},
       {},
       {{{"puzzle", "0", "0"}, TKind::String, "E"}, {{"solution", "0"}, TKind::String, "CAT"}}},
      {"each clue with its enumeration, a phrase's apart from its text",
       true,
       TLetterCase::Upper,
       "Pets",
       {{"TEA", "A drink"}},
       {{"TEA", "t ea"}},
       {false, true},
       {{{"clues", "Down", "0", "number"}, TKind::Number, "2"},
        {{"clues", "Down", "0", "clue"}, TKind::String, "A drink"},
        {{"clues", "Down", "0", "enumeration"}, TKind::String, "1,2"},
        {{"clues", "Across", "0", "clue"}, TKind::String, ""},
        {{"clues", "Across", "0", "enumeration"}, TKind::String, "3"}}},
      {"without enumerations, a phrase's lengths in its clue",
       true,
       TLetterCase::Upper,
       "Pets",
       {{"TEA", "A drink"}},
       {{"TEA", "t ea"}},
       {},
       {{{"clues", "Down", "0", "1"}, TKind::String, "A drink (1,2)"},
        {{"clues", "Across", "0", "1"}, TKind::String, "(3)"}}},
  };
  const TLayout l = CatTeaEat();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TWordTable table = test::MakeTable({"CAT", "TEA", "EAT"});
    table.CharMap.Case = c.Case;
    TClues clues;
    clues.ByWord = c.Clues;
    clues.Answers = c.Answers;
    const TSheetSource source{
        &l,         &l,     &table, &table.CharMap, &clues, c.Crossword, TPageLabels::Numbers,
        TPaper::A4, c.Title};
    const std::string ipuz = IpuzText(SolverPuzzleOf(source), c.Options);
    std::string error;
    const std::optional<TJsonValue> read = ParseJson(ipuz, error);
    ASSERT_TRUE(read) << error << "\n" << ipuz;
    for (const TField& f : c.Fields) {
      const TJsonValue* v = JsonAt(*read, f.Path);
      ASSERT_NE(v, nullptr) << f.Path.back() << "\n" << ipuz;
      EXPECT_EQ(v->Kind, f.Kind) << f.Path.back() << "\n" << ipuz;
      EXPECT_EQ(v->Text, f.Text) << f.Path.back() << "\n" << ipuz;
    }
  }
}

// A letter of a base and its mark is one cell of every solver file: one string of the ipuz
// solution, one solution of the JPZ whose words still span their cells, and for Across Lite,
// whose cells hold one byte each, a refusal that names it.
TEST(SolverFiles, ALetterWithItsMarkIsOneCell) {
  TLayout l = CatTeaEat();
  TWordTable table = test::MakeTable({"C\x80T", "TE\x80", "E\x80T"});
  for (std::uint8_t& b : l.Grid)
    if (b == 'A') b = 0x80;
  table.CharMap.Clusters[0] = U"a\u0331"; // a with a macron below, which has no capital of its own
  table.CharMap.Count = 1;
  const TClues clues;
  const TSheetSource source{
      &l, &l, &table, &table.CharMap, &clues, true, TPageLabels::Numbers, TPaper::A4, "Pets"};
  const TSolverPuzzle puzzle = SolverPuzzleOf(source);
  const std::u32string letter = U"A\u0331";
  int cells = 0;
  for (const std::vector<std::u32string>& row : puzzle.Rows)
    cells += static_cast<int>(std::count(row.begin(), row.end(), letter));
  EXPECT_EQ(cells, std::count(l.Grid.begin(), l.Grid.end(), 0x80))
      << "one cell where the layout has the letter, and no cell of its mark";
  ASSERT_EQ(puzzle.Clues.size(), 3u);
  for (const TSolverPuzzle::TClue& c : puzzle.Clues) {
    EXPECT_EQ(c.Cells, 3);
    EXPECT_NE(c.Answer.find(letter), std::u32string::npos);
  }
  const std::string shown = Utf8Of(letter);
  const std::string ipuz = IpuzText(puzzle);
  EXPECT_NE(ipuz.find("\"" + shown + "\""), std::string::npos) << ipuz;
  const std::string jpz = JpzText(puzzle);
  EXPECT_NE(jpz.find("solution=\"" + shown + "\""), std::string::npos) << jpz;
  EXPECT_NE(jpz.find("<word id=\"2\" x=\"2-4\" y=\"3\"/>"), std::string::npos) << jpz;
  std::string error;
  EXPECT_FALSE(AcrossLiteFile(puzzle, error));
  EXPECT_EQ(error, "the letter " + shown +
                       " is more than one character, which an Across Lite file cannot hold in a "
                       "cell");
}

// The JPZ's text is XML text whatever was typed: markup characters as references, and a control
// character, which no XML file can hold, as U+FFFD.
TEST(SolverFiles, JpzTextIsPlainXmlText) {
  const TLayout l = CatTeaEat();
  const TWordTable table = test::MakeTable({"CAT", "TEA", "EAT"});
  TClues clues;
  clues.ByWord = {{"CAT", "<i>pet</i> & \"co\"\x01"}};
  TSheetSource source{&l,
                      &l,
                      &table,
                      &table.CharMap,
                      &clues,
                      true,
                      TPageLabels::Numbers,
                      TPaper::A4,
                      "Tom & Jerry <b>"};
  source.Credits = {"A\x0B", "", "In pen"};
  const std::string jpz = JpzText(SolverPuzzleOf(source));
  for (const char* text :
       {"<title>Tom &amp; Jerry &lt;b&gt;</title>", "<creator>A\xEF\xBF\xBD</creator>",
        "<description>In pen</description>",
        ">&lt;i&gt;pet&lt;/i&gt; &amp; &quot;co&quot;\xEF\xBF\xBD</clue>",
        "<cell x=\"1\" y=\"2\" type=\"void\"/>",
        "<cell x=\"1\" y=\"1\" solution=\"E\" number=\"1\"/>", "<word id=\"2\" x=\"2-4\" y=\"3\"/>",
        "<word id=\"3\" x=\"3\" y=\"1-3\"/>"})
    EXPECT_NE(jpz.find(text), std::string::npos) << text << "\n" << jpz;
  EXPECT_EQ(jpz.find("<copyright>"), std::string::npos) << "no copyright when none is given";
  EXPECT_EQ(jpz.find('\x01'), std::string::npos);
}

} // namespace
} // namespace lexi
