// The printed pages: wrapping and fitting text, the flow of the list, the grid's size and the
// paper's orientation, the labels, the key and the drawing order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "output/sheet.h"
#include "output/svg_canvas.h"
#include "puzzle/shape_fit.h"
#include "tests/recording_canvas.h"
#include "tests/test_util.h"

namespace lexi {
namespace {

std::u32string U(const std::string& ascii) {
  return {ascii.begin(), ascii.end()};
}

TEST(Sheet, WrapNeverLosesOrOverfillsText) {
  const TFont font = BodyFont;
  const int width = TextWidth(U("Long yellow fruit"), font);
  struct Case {
    const char* Name;
    std::u32string Text;
    std::vector<std::u32string> Lines;
  } cases[] = {
      {"fits", U("A pet"), {U("A pet")}},
      {"breaks at spaces",
       U("Long yellow fruit that is sweet"),
       {U("Long yellow fruit"), U("that is sweet")}},
      {"a word wider than a line is split, not cut",
       U("Pneumonoultramicroscopicsilicovolcano"),
       {}},
      {"empty", U(""), {U("")}},
      {"characters outside ASCII", U"L'été est là, très chaud et très long", {}},
  };
  for (const Case& c : cases) {
    const auto lines = WrapText(c.Text, width, font);
    if (!c.Lines.empty()) {
      EXPECT_EQ(lines, c.Lines) << c.Name;
    }
    std::u32string joined, compact = c.Text;
    for (const auto& line : lines) {
      EXPECT_LE(TextWidth(line, font), width) << c.Name;
      joined += line;
    }
    std::erase(compact, U' ');
    std::erase(joined, U' ');
    EXPECT_EQ(joined, compact) << c.Name << ": every character stays, in order";
  }
  EXPECT_GT(WrapText(U("Pneumonoultramicroscopicsilicovolcano"), width, font).size(), 1u);
}

// A title takes two lines at its own size, three at the smaller ones, and is cut with an
// ellipsis only past that; what it keeps it keeps in order, and the suffix always ends it.
TEST(Sheet, TitlesWrapShrinkOrAreCutToFitTheWidth) {
  const int width = 18000;
  const std::u32string sentence = U("The animals of the farm and of the forest, with their young ");
  std::u32string thousands;
  for (int k = 0; k < 60; ++k)
    thousands += sentence;
  const std::u32string unbroken(5000, U'W');
  const std::u32string hebrew = U"\u05D7\u05D9\u05D5\u05EA \u05D4\u05D1\u05D9\u05EA";
  struct Case {
    const char* Name;
    std::u32string Title;
    int Height;                        // the font's; 0: any smaller than the title's
    std::vector<std::u32string> Lines; // empty: not checked line by line
    bool Cut;
  } cases[] = {
      {"short", U("Animals"), TitleFont.Height, {U("Animals: answers")}, false},
      {"two lines at the title's size", sentence, TitleFont.Height, {}, false},
      {"smaller, on three lines", sentence + sentence, 0, {}, false},
      {"thousands of characters", thousands, HeadingFont.Height, {}, true},
      {"no space to break at", unbroken, HeadingFont.Height, {}, true},
      {"line breaks start lines, blank lines vanish",
       U("Week 3\r\n\nAnimals\tand plants"),
       TitleFont.Height,
       {U("Week 3"), U("Animals and plants: answers")},
       false},
      {"right to left", hebrew, TitleFont.Height, {hebrew + U": answers"}, false},
      {"nothing but line breaks", U("\n\n"), TitleFont.Height, {U(": answers")}, false},
  };
  for (const Case& c : cases) {
    const TFittedText fitted = FitTitle(c.Title, U": answers", width);
    if (c.Height != 0) {
      EXPECT_EQ(fitted.Font.Height, c.Height) << c.Name;
    } else {
      EXPECT_LT(fitted.Font.Height, TitleFont.Height) << c.Name;
      EXPECT_GE(fitted.Font.Height, HeadingFont.Height) << c.Name;
    }
    if (!c.Lines.empty()) {
      EXPECT_EQ(fitted.Lines, c.Lines) << c.Name;
    }
    const int most = fitted.Font.Height == TitleFont.Height ? TitleLines : ShrunkTitleLines;
    EXPECT_LE(static_cast<int>(fitted.Lines.size()), most) << c.Name;
    std::u32string joined;
    for (const std::u32string& line : fitted.Lines) {
      EXPECT_LE(TextWidth(line, fitted.Font), width) << c.Name;
      joined += line;
    }
    EXPECT_TRUE(joined.ends_with(c.Cut ? U"\u2026: answers" : U": answers")) << c.Name;
    std::u32string title = c.Title, kept = joined.substr(0, joined.size() - 9 - (c.Cut ? 1 : 0));
    std::erase_if(title, [](char32_t ch) { return ch <= U' '; });
    std::erase_if(kept, [](char32_t ch) { return ch <= U' '; });
    EXPECT_TRUE(title.starts_with(kept)) << c.Name << ": the title's beginning, in order";
  }
}

TEST(Sheet, PaperFromTheLocale) {
  struct Case {
    const char* Locale;
    TPaper Paper;
  } cases[] = {{"en_US.UTF-8", TPaper::Letter},
               {"es_MX", TPaper::Letter},
               {"fr_CA.UTF-8@euro", TPaper::Letter},
               {"en_GB.UTF-8", TPaper::A4},
               {"de_DE", TPaper::A4},
               {"C", TPaper::A4},
               {"", TPaper::A4}};
  for (const Case& c : cases)
    EXPECT_EQ(PaperForLocale(c.Locale), c.Paper) << c.Locale;
}

// A crossword of n words down, side by side two columns apart, each with a clue.
struct TCrossSource {
  TLayout Layout{};
  TWordTable Table;
  TClues Clues;
  TSheetSource Source;

  TCrossSource(int words, const std::string& clue, int length = 5) {
    for (int n = 1; n <= words; ++n) {
      Table.Words[n] =
          std::string(static_cast<std::size_t>(length), static_cast<char>('A' + n % 26));
      const int x = 1 + 2 * (n - 1);
      test::Put(Layout, Table.Words[n], x, 1, 0, 1);
      Layout.WordX[n] = x, Layout.WordY[n] = 1, Layout.WordDir[n] = 1;
      if (!clue.empty()) Clues.ByWord[Table.Words[n]] = clue + " " + std::to_string(n);
    }
    Table.WordCount = words;
    Layout.MinX = Layout.MinY = 1;
    Layout.MaxX = 2 * words - 1, Layout.MaxY = length;
    Source.Layout = Source.Unfilled = &Layout;
    Source.Table = &Table;
    Source.Map = &Table.CharMap;
    Source.Clues = &Clues;
  }
};

TSheetSource SearchSource(const TLayout& l, const TWordTable& table, const TClues& clues) {
  TSheetSource source;
  source.Layout = source.Unfilled = &l;
  source.Table = &table;
  source.Map = &table.CharMap;
  source.Clues = &clues;
  source.Crossword = false;
  return source;
}

std::vector<std::u32string> TextsOf(const TSheetPage& page) {
  std::vector<std::u32string> texts;
  for (const auto& t : page.Texts)
    texts.push_back(t.Text);
  return texts;
}

bool Has(const std::vector<std::u32string>& texts, const std::u32string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Nothing of any page reaches into its margins.
void ExpectInsideTheMargins(const TSheet& sheet, const std::string& name) {
  for (std::size_t p = 0; p < sheet.Pages.size(); ++p) {
    const TSheetPage& page = sheet.Pages[p];
    for (const TSheetText& t : page.Texts) {
      EXPECT_GE(t.X, PageMargin) << name << ", page " << p;
      EXPECT_LE(t.X + TextWidth(t.Text, t.Font), page.Size.Width - PageMargin)
          << name << ", page " << p;
      EXPECT_LE(t.Y + t.Font.Height, page.Size.Height - PageMargin) << name << ", page " << p;
    }
  }
}

// Words down, each in a column of its own two apart, for pages that only read the places.
struct TColumnsSource {
  TLayout Layout{};
  TWordTable Table;
  TClues Clues;
  TSheetSource Source;

  explicit TColumnsSource(const std::vector<std::string>& words) {
    int longest = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
      const int n = static_cast<int>(i) + 1, x = 1 + 2 * static_cast<int>(i);
      Table.Words[static_cast<std::size_t>(n)] = words[i];
      test::Put(Layout, words[i], x, 1, 0, 1);
      Layout.WordX[n] = x, Layout.WordY[n] = 1, Layout.WordDir[n] = 1;
      longest = std::max(longest, static_cast<int>(words[i].size()));
    }
    Table.WordCount = static_cast<int>(words.size());
    Layout.MinX = Layout.MinY = 1;
    Layout.MaxX = 2 * Table.WordCount - 1, Layout.MaxY = longest;
    Source.Layout = Source.Unfilled = &Layout;
    Source.Table = &Table;
    Source.Map = &Table.CharMap;
    Source.Clues = &Clues;
  }
};

// A word search with a hidden message says so under its list, a blank for each letter and a word
// of the message to an entry; its key gives the message, and nothing says so without one.
TEST(Sheet, AHiddenMessageHasABlankForEachLetterAndTheKeyGivesIt) {
  TColumnsSource c({"ZEBRA", "CAT"});
  c.Source.Crossword = false;
  c.Source.Message = "Well done, you!";
  const TSheet sheet = BuildSheet(c.Source);
  ASSERT_EQ(sheet.Pages.size(), 2u);
  // The heading may wrap to the list's column: read as one line of text.
  std::u32string page;
  for (const std::u32string& text : TextsOf(sheet.Pages[0]))
    page += (page.empty() ? U"" : U" ") + text;
  EXPECT_EQ(page, U"Word Search Find these words CAT ZEBRA The letters left over spell a hidden "
                  U"message: _ _ _ _ _ _ _ _ _ _ _");
  EXPECT_TRUE(Has(TextsOf(sheet.Pages[1]), U"The hidden message: Well done, you!"));
  ExpectInsideTheMargins(sheet, "message");
  EXPECT_TRUE(sheet.Pages[0].Grid.Message.empty()) << "the puzzle keeps its message hidden";
  // A long message wraps on the key rather than running off the page.
  c.Source.Message = std::string(40, ' ');
  for (int k = 0; k < 40; ++k)
    c.Source.Message += "hidden ";
  ExpectInsideTheMargins(BuildSheet(c.Source), "long message");
  c.Source.Message.clear();
  EXPECT_EQ(TextsOf(BuildSheet(c.Source).Pages[0]).size(), 4u);
}

// A page that keeps the bands drawn on it, and lets the rest go.
class TBandsCanvas final : public TPageCanvas {
public:
  explicit TBandsCanvas(TPaperSize size) : TPageCanvas(size) {}
  struct TDrawn {
    TPoint A, B;
    TBandPaint Paint;
  };
  std::vector<TDrawn> Bands;
  void TextRun(int, int, std::u32string_view, const TFont&, TColor) override {}
  void Band(TPoint a, TPoint b, int, const TBandPaint& paint) override {
    Bands.push_back({a, b, paint});
  }

protected:
  void StartPage(TPaperSize) override { Bands.clear(); }
  void PaintRect(const TRect&, TColor) override {}
  TCharCell MeasureChar(std::u32string_view, const TFont& f) override {
    return {f.Height / 2, f.Height};
  }
  void PaintChar(int, int, std::u32string_view, const TFont&, TColor, const TRect&) override {}
};

// The key of a message word search rings the cells that no word covers, the message's, in a paint
// that no word's band has; the words' bands are drawn as before.
TEST(Sheet, TheKeyRingsTheMessagesCells) {
  TColumnsSource c({"ZEBRA", "CAT"});
  c.Source.Crossword = false;
  c.Source.Message = "Go";
  c.Layout.WordDir[1] = c.Layout.WordDir[2] = 4; // down, as a word search's direction
  c.Layout.Cell(2, 1) = 'G', c.Layout.Cell(2, 4) = 'O';
  const TSheet sheet = BuildSheet(c.Source);
  ASSERT_EQ(sheet.Pages.size(), 2u);
  const std::vector<std::pair<int, int>> cells{{2, 1}, {2, 4}};
  EXPECT_EQ(sheet.Pages[1].Grid.Message, cells);
  TBandsCanvas canvas(sheet.Pages[0].Size);
  DrawSheet(canvas, sheet, c.Source);
  std::vector<TBandsCanvas::TDrawn> rings, bands;
  for (const TBandsCanvas::TDrawn& d : canvas.Bands)
    (d.A.X == d.B.X && d.A.Y == d.B.Y ? rings : bands).push_back(d);
  ASSERT_EQ(rings.size(), 2u);
  ASSERT_EQ(bands.size(), 2u);
  for (const TBandsCanvas::TDrawn& ring : rings)
    for (const TBandsCanvas::TDrawn& band : bands)
      EXPECT_NE(ring.Paint.Edge.Colour, band.Paint.Edge.Colour);
  // In reading order: both in the column between the words, the first above.
  EXPECT_EQ(rings[0].A.X, rings[1].A.X);
  EXPECT_LT(rings[0].A.Y, rings[1].A.Y);
}

// A page that keeps the rectangles drawn on it, and lets the rest go.
class TRulesCanvas final : public TPageCanvas {
public:
  explicit TRulesCanvas(TPaperSize size) : TPageCanvas(size) {}
  std::vector<TRect> Rules;
  void TextRun(int, int, std::u32string_view, const TFont&, TColor) override {}
  void Band(TPoint, TPoint, int, const TBandPaint&) override {}

protected:
  void StartPage(TPaperSize) override {}
  void PaintRect(const TRect& r, TColor) override { Rules.push_back(r); }
  TCharCell MeasureChar(std::u32string_view, const TFont& f) override {
    return {f.Height / 2, f.Height};
  }
  void PaintChar(int, int, std::u32string_view, const TFont&, TColor, const TRect&) override {}
};

// A fill-in lists its words by length, shortest first, each group alphabetical, with neither
// numbers nor clues; its blank grid gives the longest word (the first of the list among equals),
// and its key shows the letters alone.
TEST(Sheet, AFillInListsItsWordsByLengthAndGivesOne) {
  TColumnsSource c({"ZEBRA", "CAT", "HORSE", "DOGS", "MOUSE", "CAT"});
  c.Clues.ByWord["CAT"] = "A pet";
  c.Source.Variant = TVariant::FillIn;
  const TSheet sheet = BuildSheet(c.Source);
  ASSERT_EQ(sheet.Pages.size(), 2u);
  const std::vector<std::u32string> texts = TextsOf(sheet.Pages[0]);
  const std::vector<std::u32string> expected = {U"Fill-In",   U"3 letters", U"CAT",
                                                U"4 letters", U"DOGS",      U"5 letters",
                                                U"HORSE",     U"MOUSE",     U"ZEBRA"};
  EXPECT_EQ(texts, expected);
  EXPECT_EQ(sheet.Pages[0].Grid.Kind, TPictureKind::CrosswordBlank);
  const std::vector<std::pair<int, int>> zebra = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}};
  EXPECT_EQ(sheet.Pages[0].Grid.Given, zebra);
  EXPECT_EQ(sheet.Pages[1].Grid.Kind, TPictureKind::CrosswordContents);
  EXPECT_TRUE(sheet.Pages[1].Grid.Given.empty()) << "the key shows every letter anyway";
  // The word given is struck out of its list, and no other.
  for (const TSheetText& t : sheet.Pages[0].Texts)
    EXPECT_EQ(t.Struck, t.Text == U"ZEBRA") << std::string(t.Text.begin(), t.Text.end());

  // Drawn: a rule through the middle of the word's line, as wide as the word and a little more.
  TRulesCanvas canvas(sheet.Pages[0].Size);
  DrawSheetTexts(canvas, sheet.Pages[0].Texts);
  const auto struck = std::find_if(sheet.Pages[0].Texts.begin(), sheet.Pages[0].Texts.end(),
                                   [](const TSheetText& t) { return t.Struck; });
  ASSERT_NE(struck, sheet.Pages[0].Texts.end());
  ASSERT_EQ(canvas.Rules.size(), 1u);
  const TRect rule = canvas.Rules.front();
  EXPECT_LT(rule.Left, struck->X);
  EXPECT_GT(rule.Right, struck->X + TextWidth(struck->Text, struck->Font));
  EXPECT_GT(rule.Top, struck->Y + struck->Font.Height / 3);
  EXPECT_LT(rule.Bottom, struck->Y + struck->Font.Height * 2 / 3);
}

// Without a variant asked for, a crossword's pages follow its clues: numbered with them when any
// word has one, each word without one clued by its length alone; filled in when none has, since
// numbers that lead to no clue cannot be solved. A variant asked for is kept.
TEST(Sheet, TheVariantFollowsTheClues) {
  struct Case {
    const char* Name;
    std::map<std::string, std::string> Clues;
    std::optional<TVariant> Variant;
    bool Crossword;
    std::u32string Title;
    std::vector<std::string> Unclued;
  } cases[] = {
      {"no clues", {}, std::nullopt, true, U"Fill-In", {}},
      {"no clues, numbered as asked", {}, TVariant::Clues, true, U"Crossword", {}},
      {"some clues", {{"CAT", "A pet"}}, std::nullopt, true, U"Crossword", {"ZEBRA", "DOGS"}},
      {"every clue",
       {{"CAT", "A pet"}, {"ZEBRA", "Striped"}, {"DOGS", "Pets"}},
       std::nullopt,
       true,
       U"Crossword",
       {}},
      {"clues, filled in as asked", {{"CAT", "A pet"}}, TVariant::FillIn, true, U"Fill-In", {}},
      {"a word search", {}, std::nullopt, false, U"Word Search", {}},
  };
  for (const Case& k : cases) {
    TColumnsSource c({"ZEBRA", "CAT", "DOGS"});
    c.Clues.ByWord = k.Clues;
    c.Source.Variant = k.Variant;
    c.Source.Crossword = k.Crossword;
    const TSheet sheet = BuildSheet(c.Source);
    const std::vector<std::u32string> texts = TextsOf(sheet.Pages[0]);
    EXPECT_EQ(texts.front(), k.Title) << k.Name;
    EXPECT_EQ(SheetFillIn(c.Source), k.Title == U"Fill-In") << k.Name;
    EXPECT_EQ(WordsWithoutClues(c.Source), k.Unclued) << k.Name;
    for (const std::string& word : k.Unclued)
      EXPECT_TRUE(Has(texts, U("(" + std::to_string(word.size()) + ")"))) << k.Name << ": " << word;
  }
}

// Letters given in a blank crossword come one to a word, spread over the list, before any word
// gives a second; never more than the grid has.
TEST(Sheet, GivenLettersSpreadOverTheWords) {
  TCrossSource c(10, "A clue");
  const struct {
    int Reveal;
    std::size_t Cells;
    int MostInAWord;
  } cases[] = {{0, 0, 0}, {4, 4, 1}, {10, 10, 1}, {25, 25, 3}, {500, 50, 5}};
  for (const auto& k : cases) {
    c.Source.Reveal = k.Reveal;
    const TSheet sheet = BuildSheet(c.Source);
    const auto& given = sheet.Pages[0].Grid.Given;
    ASSERT_EQ(given.size(), k.Cells) << k.Reveal;
    std::map<int, int> perWord; // by column: a word each
    for (const auto& [x, y] : given) {
      EXPECT_NE(c.Layout.Cell(x, y), 0) << k.Reveal;
      ++perWord[x];
    }
    for (const auto& [x, count] : perWord)
      EXPECT_LE(count, k.MostInAWord) << k.Reveal << " at column " << x;
    if (k.Reveal == 4) {
      std::set<int> columns;
      for (const auto& cell : given)
        columns.insert(cell.first);
      EXPECT_EQ(columns, (std::set<int>{1, 5, 11, 15})) << "words 1, 3, 6 and 8 of 10";
    }
    EXPECT_EQ(sheet.Pages[0].Grid.Kind, TPictureKind::CrosswordNumbers);
  }
}

TEST(Sheet, PuzzleWithNumberedCluesThenTheKey) {
  TCrossSource c(3, "A clue");
  const TSheet sheet = BuildSheet(c.Source);
  ASSERT_EQ(sheet.Pages.size(), 2u);
  const auto first = TextsOf(sheet.Pages[0]);
  EXPECT_EQ(first.front(), U("Crossword"));
  EXPECT_TRUE(Has(first, U("Down")));
  EXPECT_FALSE(Has(first, U("Across"))) << "no across word, no heading";
  for (int n = 1; n <= 3; ++n) {
    EXPECT_TRUE(Has(first, U(std::to_string(n)))) << n;
    EXPECT_TRUE(Has(first, U("A clue " + std::to_string(n) + " (5)"))) << n;
  }
  EXPECT_EQ(sheet.Pages[0].Grid.Kind, TPictureKind::CrosswordNumbers);
  EXPECT_EQ(sheet.Pages[0].Grid.Cell, LargestCell) << "a small puzzle is not blown up";
  EXPECT_EQ(PuzzleCell(c.Source), LargestCell);
  const TSheetPage& key = sheet.Pages[1];
  EXPECT_EQ(TextsOf(key).front(), U("Crossword: answers"));
  EXPECT_EQ(key.Grid.Kind, TPictureKind::CrosswordKeyNumbers) << "the key shows the numbers";
  EXPECT_FALSE(key.Grid.Marks);
  ExpectInsideTheMargins(sheet, "three clues");

  c.Source.Part = TSheetPart::Puzzle;
  EXPECT_EQ(BuildSheet(c.Source).Pages.size(), 1u);
  c.Source.Part = TSheetPart::Key;
  const TSheet keyAlone = BuildSheet(c.Source);
  ASSERT_EQ(keyAlone.Pages.size(), 1u);
  EXPECT_EQ(TextsOf(keyAlone.Pages[0]), TextsOf(key));
}

// The grid and its list stand as one block in the middle of the page below the title, across
// and a little above the middle down, and the list's type grows with the grid's cells: 12 points or
// more beside cells of 8 mm or more, never under the body's 10 points.
TEST(Sheet, TheGridAndItsListFillThePageFromItsMiddle) {
  struct Case {
    const char* Name;
    int Words, Length;
    const char* Clue;
  } cases[] = {
      {"three words with clues", 3, 5, "A clue"},
      {"three words to fill in", 3, 5, ""},
      {"twelve long words with clues", 12, 14, "A clue that takes a little room"},
      {"thirty words with clues", 30, 9, "A clue"},
  };
  for (const Case& k : cases) {
    TCrossSource c(k.Words, k.Clue, k.Length);
    if (std::string(k.Clue).empty()) c.Source.Variant = std::nullopt;
    const TSheet sheet = BuildSheet(c.Source);
    const TSheetPage& page = sheet.Pages.front();
    const int cell = page.Grid.Cell;
    ASSERT_GT(cell, 0) << k.Name;
    const int gridRight = page.Grid.X + (2 * k.Words - 1) * cell + cell / 16;
    const int gridBottom = page.Grid.Y + k.Length * cell + cell / 16;
    int left = page.Grid.X, right = gridRight, top = page.Grid.Y, bottom = gridBottom;
    int headerBottom = 0;
    const std::size_t titleLines = 1;
    for (std::size_t t = 0; t < page.Texts.size(); ++t) {
      const TSheetText& text = page.Texts[t];
      if (t < titleLines) {
        headerBottom = text.Y + LinePitch(text.Font);
        continue;
      }
      EXPECT_GE(text.Font.Height, cell >= 800 ? 480 : 400)
          << k.Name << ": " << std::string(text.Text.begin(), text.Text.end());
      left = std::min(left, text.X), top = std::min(top, text.Y);
      right = std::max(right, text.X + TextWidth(text.Text, text.Font));
      bottom = std::max(bottom, text.Y + LinePitch(text.Font));
    }
    EXPECT_NEAR(left + right, page.Size.Width, 4) << k.Name << ": centred across";
    if (sheet.Pages.size() == 2) {
      // Below the title's gap, two fifths of the room left over go above the block and three
      // below it.
      const int above = top - headerBottom - 500, below = page.Size.Height - PageMargin - bottom;
      EXPECT_GE(above, 0) << k.Name;
      EXPECT_NEAR(above * 3, below * 2, 12) << k.Name << ": in the page's optical middle";
    }
    EXPECT_LE(cell, LargestCell) << k.Name;
    ExpectInsideTheMargins(sheet, k.Name);
  }
}

// The key's bands take a few colours, each different from those of the words it crosses while
// there are colours enough, and all of them used.
TEST(Sheet, CrossingBandsOfTheKeyDifferInColour) {
  const auto word = [](int x, int y, int dx, int dy, int length) {
    TWordPlace w;
    w.X = x, w.Y = y, w.DX = dx, w.DY = dy, w.Length = length;
    return w;
  };
  // Word 0 is not placed; 1..4 all cross at (3, 3); 5 crosses none; 6 crosses 1 alone.
  const std::vector<TWordPlace> places = {
      {},
      word(1, 3, 1, 0, 5),
      word(3, 1, 0, 1, 5),
      word(1, 1, 1, 1, 5),
      word(5, 1, -1, 1, 5),
      word(10, 10, 1, 0, 3),
      word(5, 2, 0, 1, 3),
  };
  const std::vector<int> colours = BandColours(places);
  ASSERT_EQ(colours.size(), places.size());
  EXPECT_EQ(std::set<int>(colours.begin() + 1, colours.begin() + 5).size(), 4u)
      << "four crossing words, four colours";
  EXPECT_NE(colours[6], colours[1]) << "word 6 crosses word 1";
  std::set<int> all(colours.begin() + 1, colours.end());
  EXPECT_EQ(all.size(), 4u);
}

// Numbers unless indexes are asked for; then the grid shows them and the list names each word
// with its own, with or without clues. A word search has no labels at all.
TEST(Sheet, LabelsOfThePage) {
  struct Case {
    const char* Name;
    bool Crossword, Clues;
    TPageLabels Labels;
    TPictureKind Puzzle, Key;
    std::vector<std::u32string> List;
  } cases[] = {
      {"numbered clues",
       true,
       true,
       TPageLabels::Numbers,
       TPictureKind::CrosswordNumbers,
       TPictureKind::CrosswordKeyNumbers,
       {U("Down"), U("1"), U("Clue 1 (5)"), U("2"), U("Clue 2 (5)")}},
      {"indexed clues",
       true,
       true,
       TPageLabels::Indexes,
       TPictureKind::CrosswordIndexes,
       TPictureKind::CrosswordKeyIndexes,
       {U("Down"), U("1"), U("Clue 1 (5)"), U("2"), U("Clue 2 (5)")}},
      {"numbered words",
       true,
       false,
       TPageLabels::Numbers,
       TPictureKind::CrosswordNumbers,
       TPictureKind::CrosswordKeyNumbers,
       {U("Words"), U("BBBBB"), U("CCCCC")}},
      {"indexed words",
       true,
       false,
       TPageLabels::Indexes,
       TPictureKind::CrosswordIndexes,
       TPictureKind::CrosswordKeyIndexes,
       {U("Words"), U("1"), U("BBBBB"), U("2"), U("CCCCC")}},
      {"word search",
       false,
       false,
       TPageLabels::Indexes,
       TPictureKind::CrosswordContents,
       TPictureKind::CrosswordContents,
       {U("Find these words"), U("BBBBB"), U("CCCCC")}},
  };
  for (const Case& c : cases) {
    TCrossSource source(2, c.Clues ? "Clue" : "");
    source.Source.Crossword = c.Crossword;
    source.Source.Labels = c.Labels;
    const TSheet sheet = BuildSheet(source.Source);
    std::vector<std::u32string> texts = TextsOf(sheet.Pages[0]);
    texts.erase(texts.begin()); // the title
    EXPECT_EQ(texts, c.List) << c.Name;
    EXPECT_EQ(sheet.Pages[0].Grid.Kind, c.Puzzle) << c.Name;
    EXPECT_EQ(sheet.Pages.back().Grid.Kind, c.Key) << c.Name;
  }
}

// The list is alphabetical whatever case its words were typed in, and shows them in the case the
// grid shows its letters, so that the solver looks for what the list shows.
TEST(Sheet, WithoutCluesTheWordListInAlphabeticalOrder) {
  for (const auto& [letters, words] :
       {std::pair{TLetterCase::Upper, std::vector<std::string>{"APPLE", "FIG", "PEAR"}},
        std::pair{TLetterCase::Lower, std::vector<std::string>{"apple", "fig", "pear"}}}) {
    TCrossSource c(3, "");
    c.Table.Words[1] = "PEAR", c.Table.Words[2] = "apple", c.Table.Words[3] = "Fig";
    TCharMap map = c.Table.CharMap;
    map.Case = letters;
    c.Source.Map = &map;
    const auto texts = TextsOf(BuildSheet(c.Source).Pages[0]);
    const std::vector<std::u32string> expected{U("Crossword"), U("Words"), U(words[0]), U(words[1]),
                                               U(words[2])};
    EXPECT_EQ(texts, expected) << words[0];
  }
}

// The paper turns to give the larger cells, on the puzzle's page and on the key's alike.
TEST(Sheet, EachPageTurnsTheWayThatGivesLargerCells) {
  struct Case {
    const char* Name;
    int Words, Length;
    bool Landscape;
  } cases[] = {
      {"small: both ways 10 mm, upright", 3, 5, false},
      {"wide and low", 40, 5, true},
      {"narrow and tall", 4, 40, false},
  };
  for (const Case& c : cases) {
    TCrossSource source(c.Words, "", c.Length);
    const TSheet sheet = BuildSheet(source.Source);
    for (const TSheetPage* page : {&sheet.Pages.front(), &sheet.Pages.back()}) {
      EXPECT_EQ(IsLandscape(page->Size), c.Landscape) << c.Name;
      // The other way round, the grid alone could not have larger cells.
      const TPaperSize other{page->Size.Height, page->Size.Width};
      const int columns = 2 * c.Words - 1;
      const int otherCell = std::min({LargestCell, (other.Width - 2 * PageMargin) / columns,
                                      (other.Height - 2 * PageMargin) / c.Length});
      EXPECT_GE(page->Grid.Cell, otherCell) << c.Name;
    }
    EXPECT_EQ(PuzzleCell(source.Source), sheet.Pages[0].Grid.Cell) << c.Name;
    ExpectInsideTheMargins(sheet, c.Name);
  }
}

// The list stays on page 1 where it fits there; cells shrink for it only so far, and past that
// it runs on to pages of its own, its headings repeated, before the key.
TEST(Sheet, TheListStaysOnThePuzzlesPageWhenItFits) {
  // Sixty words across 119 columns: tiny cells either way, and room to spare below them.
  TCrossSource wide(60, "");
  const TSheet spare = BuildSheet(wide.Source);
  EXPECT_EQ(spare.Pages.size(), 2u) << "the puzzle and its key";
  EXPECT_LT(spare.Pages[0].Grid.Cell, ReadableCell);
  ExpectInsideTheMargins(spare, "sixty words");

  // Twenty clues of fifty words each fill more than a page.
  TCrossSource crowded(20, "x", 12);
  for (auto& [word, clue] : crowded.Clues.ByWord) {
    clue.clear();
    for (int k = 0; k < 50; ++k)
      clue += "word ";
  }
  const TSheet runOn = BuildSheet(crowded.Source);
  // 39 columns across the paper on its side: the grid keeps the cell it would have alone.
  EXPECT_TRUE(IsLandscape(runOn.Pages[0].Size));
  EXPECT_EQ(runOn.Pages[0].Grid.Cell, (29700 - 2 * PageMargin) * 16 / (39 * 16 + 1));
  ASSERT_GE(runOn.Pages.size(), 3u);
  const auto second = TextsOf(runOn.Pages[1]);
  EXPECT_EQ(second[0], U("Crossword (continued)"));
  EXPECT_EQ(second[1], U("Down, continued")) << "the run-on clues say which they are";
  std::vector<std::u32string> all;
  for (std::size_t p = 0; p + 1 < runOn.Pages.size(); ++p)
    for (const auto& t : runOn.Pages[p].Texts)
      all.push_back(t.Text);
  for (int n = 1; n <= 20; ++n)
    EXPECT_EQ(std::count(all.begin(), all.end(), U(std::to_string(n))), 1) << "number " << n;
  ExpectInsideTheMargins(runOn, "long clues");
}

// Columns of one list are balanced: filled in order, down one and on into the next, the first
// ones at most one entry longer than the last.
TEST(Sheet, BalancedColumnsUnderOneHeading) {
  struct Case {
    const char* Name;
    int Entries, Width;
    std::size_t Columns;
  } cases[] = {
      {"seven in three", 7, 3 * 3000 + 2 * ColumnGap, 3},
      {"a hundred in six", 100, 6 * 3000 + 5 * ColumnGap, 6},
      {"two entries take two columns, not six", 2, 18000, 2},
      {"one column when only one fits", 10, 4000, 1},
  };
  for (const Case& c : cases) {
    TList list{{{U"Find these words", {}}}, 3000, 0};
    for (int k = 0; k < c.Entries; ++k)
      list.Sections[0].Entries.push_back({{}, U("WORD") + U(std::to_string(100 + k))});
    std::vector<TSheetText> texts;
    const TFlowPoint end = FlowList(list, {}, {1000, 2000, c.Width, 28000}, &texts);
    EXPECT_EQ(end, (TFlowPoint{1, 0})) << c.Name;
    ASSERT_EQ(texts.size(), static_cast<std::size_t>(c.Entries) + 1) << c.Name;
    EXPECT_EQ(texts[0].Text, U"Find these words") << c.Name;
    std::vector<int> lefts;
    std::vector<std::size_t> counts;
    for (std::size_t k = 1; k < texts.size(); ++k) {
      EXPECT_EQ(texts[k].Text, U("WORD") + U(std::to_string(99 + k))) << c.Name;
      EXPECT_GT(texts[k].Y, texts[0].Y) << c.Name << ": under the heading";
      if (lefts.empty() || texts[k].X != lefts.back()) {
        EXPECT_TRUE(lefts.empty() || texts[k].X > lefts.back()) << c.Name;
        lefts.push_back(texts[k].X), counts.push_back(0);
      }
      ++counts.back();
    }
    EXPECT_EQ(counts.size(), c.Columns) << c.Name;
    EXPECT_LE(counts.front() - counts.back(), 1u) << c.Name;
  }
}

// A section cut by the bottom of a region goes on with its heading repeated; a heading never
// stands at the bottom without an entry under it.
TEST(Sheet, AContinuedSectionRepeatsItsHeading) {
  TList list{{{U"Across", {}}, {U"Down", {}}}, 3000, 0};
  for (int k = 0; k < 6; ++k) {
    list.Sections[0].Entries.push_back({U("1"), U("across")});
    list.Sections[1].Entries.push_back({U("2"), U("down")});
  }
  const int row = LinePitch(BodyFont);
  const TRegion region{0, 0, 6000, LinePitch(HeadingFont) + 4 * row + 200};
  std::vector<TSheetText> first, second, third;
  const TFlowPoint a = FlowList(list, {}, region, &first);
  EXPECT_EQ(a, (TFlowPoint{0, 4}));
  const TFlowPoint b = FlowList(list, a, region, &second);
  EXPECT_EQ(second.front().Text, U"Across, continued");
  EXPECT_EQ(b, (TFlowPoint{1, 0})) << "Down's heading waits for the next region, with its entries";
  FlowList(list, b, region, &third);
  EXPECT_EQ(third.front().Text, U"Down");
}

TEST(Sheet, ANameLineUnderTheTitle) {
  TCrossSource c(3, "A clue");
  c.Source.NameLine = true;
  const TSheet sheet = BuildSheet(c.Source);
  const TSheetText& line = sheet.Pages[0].Texts[1];
  EXPECT_TRUE(line.Text.starts_with(U"Name ___")) << "under the title";
  EXPECT_NE(line.Text.find(U"  Date ___"), std::u32string::npos);
  EXPECT_LT(line.Y, sheet.Pages[0].Grid.Y);
  EXPECT_EQ(TextsOf(sheet.Pages[1]).size(), 1u) << "the key has no name line";
  ExpectInsideTheMargins(sheet, "name line");
}

// The author in small type under the title of the puzzle's page and the key's, the copyright at
// the foot of every page, to the right in the bottom margin, each on one line; a credit of
// nothing but spaces is none, and leaves the pages as they are without credits.
TEST(Sheet, CreditsUnderTheTitleAndAtTheFoot) {
  const std::string longName(400, 'W');
  std::string longClue; // twenty of these fill more than a page
  for (int k = 0; k < 50; ++k)
    longClue += "word ";
  struct TCase {
    const char* Name;
    int Words;
    std::string Clue;
    TCredits Credits;
    std::u32string Author, Copyright; // as the pages set them; empty: none
  } cases[] = {
      {"none", 3, "A clue", {}, U"", U""},
      {"spaces only", 3, "A clue", {"  ", " \t ", "a note"}, U"", U""},
      {"an author", 3, "A clue", {"Jane Doe", "", ""}, U"Jane Doe", U""},
      {"a copyright",
       3,
       "A clue",
       {"", "\xC2\xA9 2027 Jane Doe", ""},
       U"",
       U"\u00A9 2027 Jane Doe"},
      {"both, with continued pages",
       20,
       longClue,
       {" Jane\nDoe ", "(c) Jane", ""},
       U"Jane Doe",
       U"(c) Jane"},
      {"too long for a line", 3, "A clue", {longName, longName, ""}, U"\u2026", U"\u2026"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TCrossSource plain(c.Words, c.Clue, 12);
    TCrossSource credited(c.Words, c.Clue, 12);
    credited.Source.Credits = c.Credits;
    const TSheet before = BuildSheet(plain.Source), sheet = BuildSheet(credited.Source);
    ASSERT_EQ(sheet.Pages.size(), before.Pages.size()) << "the same pages";
    ExpectInsideTheMargins(before, c.Name);
    if (c.Author.empty() && c.Copyright.empty()) {
      for (std::size_t p = 0; p < sheet.Pages.size(); ++p)
        EXPECT_EQ(sheet.Pages[p].Texts, before.Pages[p].Texts) << "page " << p;
      continue;
    }
    const auto matches = [](const std::u32string& text, const std::u32string& expected) {
      return expected == U"\u2026" ? text.size() > 1 && text.back() == U'\u2026' : text == expected;
    };
    for (std::size_t p = 0; p < sheet.Pages.size(); ++p) {
      SCOPED_TRACE("page " + std::to_string(p));
      const TSheetPage& page = sheet.Pages[p];
      std::vector<TSheetText> texts = page.Texts;
      if (!c.Copyright.empty()) {
        const TSheetText foot = texts.back();
        texts.pop_back();
        EXPECT_TRUE(matches(foot.Text, c.Copyright))
            << std::string(foot.Text.begin(), foot.Text.end());
        EXPECT_LT(foot.Font.Height, BodyFont.Height) << "small type";
        EXPECT_EQ(foot.X + TextWidth(foot.Text, foot.Font), page.Size.Width - PageMargin);
        EXPECT_GE(foot.X, PageMargin + (page.Size.Width - 2 * PageMargin) / 3)
            << "the left of the foot stays free";
        EXPECT_GT(foot.Y, page.Size.Height - PageMargin) << "in the bottom margin";
        EXPECT_LT(foot.Y + LinePitch(foot.Font), page.Size.Height);
      }
      // The puzzle's first page and the key's carry the author; pages that continue a list do not.
      const bool headed = p == 0 || p + 1 == sheet.Pages.size();
      if (c.Author.empty() || !headed) {
        // Nothing else of a page is set as small as the credits.
        for (const TSheetText& t : texts)
          EXPECT_GE(t.Font.Height, BodyFont.Height) << "no author";
        continue;
      }
      const TSheetText& author = texts[1];
      EXPECT_TRUE(matches(author.Text, c.Author))
          << std::string(author.Text.begin(), author.Text.end());
      EXPECT_LT(author.Font.Height, BodyFont.Height) << "small type";
      EXPECT_EQ(author.X, PageMargin);
      EXPECT_GT(author.Y, texts[0].Y) << "under the title";
      EXPECT_LE(author.X + TextWidth(author.Text, author.Font), page.Size.Width - PageMargin);
      if (page.Grid.Cell > 0) {
        EXPECT_GE(page.Grid.Y, author.Y + LinePitch(author.Font));
      }
      for (std::size_t t = 2; t < texts.size(); ++t)
        EXPECT_GE(texts[t].Y, author.Y + LinePitch(author.Font)) << "nothing over the author";
    }
    if (c.Words > 3) {
      EXPECT_GT(sheet.Pages.size(), 2u) << "the list runs on to pages of its own";
    }
  }
}

TEST(Sheet, ALongTitleStaysOnEveryPage) {
  TCrossSource c(12, "A clue that is long enough to wrap onto a second line of its column");
  for (int k = 0; k < 300; ++k)
    c.Source.Title += "Animals of the farm ";
  c.Source.Title += "\n\xD7\x97\xD7\x99\xD7\x95\xD7\xAA"; // and a line in Hebrew
  const TSheet sheet = BuildSheet(c.Source);
  ExpectInsideTheMargins(sheet, "a title of six thousand characters");
  EXPECT_EQ(sheet.Pages[0].Texts[ShrunkTitleLines - 1].Text.back(), U'\u2026');
}

// CAT    CAT across and COW down share the C, which carries number 1.
// O..
// W..
TLayout CatCow() {
  TLayout l{};
  test::Put(l, "CAT", 1, 1, 1, 0);
  test::Put(l, "COW", 1, 1, 0, 1);
  l.MinX = l.MinY = 1, l.MaxX = l.MaxY = 3;
  l.WordX[1] = l.WordY[1] = l.WordX[2] = l.WordY[2] = 1;
  l.WordDir[1] = 0, l.WordDir[2] = 1;
  return l;
}

// The key's numbers stand in a strip along the top of each face and its letters below them:
// neither covers the other.
TEST(Sheet, KeyNumbersAndLettersShareACellWithoutMeeting) {
  const TLayout l = CatCow();
  const TWordTable table = test::MakeTable({"CAT", "COW"});
  test::TRecordingCanvas canvas;
  DrawPictureCells(canvas, l, 2, table.CharMap, TPictureKind::CrosswordKeyNumbers);
  std::vector<test::TRecordingCanvas::TCall> chars;
  for (const auto& call : canvas.Calls)
    if (call.Kind == test::TRecordingCanvas::TCall::Text) chars.push_back(call);
  std::string drawn;
  for (const auto& call : chars)
    drawn.push_back(static_cast<char>(call.Char));
  EXPECT_EQ(drawn, "C1OWAT") << "each letter, and the number over the shared C";
  EXPECT_TRUE(IsEmpty(Intersect(chars[0].Rect, chars[1].Rect))) << "the 1 and the C";
  EXPECT_LT(chars[1].Rect.Bottom, chars[0].Rect.Bottom);
}

// A blank grid draws the letters of the cells it gives and no others: under its number in a
// numbered grid, alone in a fill-in's.
TEST(Sheet, ABlankGridDrawsOnlyTheLettersItGives) {
  const TLayout l = CatCow();
  const TWordTable table = test::MakeTable({"CAT", "COW"});
  const std::vector<std::pair<int, int>> given = {{1, 1}, {1, 3}};
  const struct {
    TPictureKind Kind;
    const char* Drawn;
  } cases[] = {{TPictureKind::CrosswordNumbers, "C1W"},
               {TPictureKind::CrosswordBlank, "CW"},
               {TPictureKind::CrosswordNumbers, "1"}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    test::TRecordingCanvas canvas;
    DrawPictureCells(canvas, l, 2, table.CharMap, cases[i].Kind, i < 2 ? &given : nullptr);
    std::string drawn;
    for (const auto& call : canvas.Calls)
      if (call.Kind == test::TRecordingCanvas::TCall::Text)
        drawn.push_back(static_cast<char>(call.Char));
    EXPECT_EQ(drawn, cases[i].Drawn) << i;
  }
}

// A crossword made in a shape shows the shape's empty cells as light blocks, framed; outside the
// shape nothing is drawn, and a word search's cells are its letters alone.
TEST(Sheet, AShapedCrosswordShowsItsShapesEmptyCells) {
  TLayout l{};
  test::Put(l, "CAT", 1, 2, 1, 0);
  l.MinX = 1, l.MinY = 1, l.MaxX = 3, l.MaxY = 3;
  l.WordX[1] = 1, l.WordY[1] = 2;
  const TWordTable table = test::MakeTable({"CAT"});
  std::string error;
  const TPlacedShape plus{*ParseShapeText(".#.\n###\n.#.\n", 9, error), 1, 1};
  for (const TPictureKind kind : {TPictureKind::CrosswordNumbers, TPictureKind::Superword}) {
    test::TRecordingCanvas canvas;
    DrawPictureCells(canvas, l, 1, table.CharMap, kind, nullptr, &plus);
    int blocks = 0;
    for (const auto& call : canvas.Calls)
      blocks += call.Kind == test::TRecordingCanvas::TCall::Fill && call.Colour == OutlineGrey;
    EXPECT_EQ(blocks, kind == TPictureKind::Superword ? 0 : 2) << "above and below the A";
  }
}

// The shape drawn as small as it can be around the letters, where it holds them all.
TEST(Sheet, ATightShapeHoldsEveryLetter) {
  TLayout l{};
  test::Put(l, "HEART", 40, 44, 1, 0);
  test::Put(l, "HEN", 40, 44, 0, 1);
  for (const TShapeName name : {TShapeName::Heart, TShapeName::Star, TShapeName::Circle}) {
    const std::optional<TPlacedShape> tight = TightShape(name, l, 60);
    ASSERT_TRUE(tight) << ShapeNameText(name);
    for (int y = 1; y <= GridSize; ++y)
      for (int x = 1; x <= GridSize; ++x)
        EXPECT_TRUE(l.Cell(x, y) == 0 || tight->Has(x, y)) << ShapeNameText(name);
    EXPECT_FALSE(TightShape(name, l, tight->Cells.Width() - 1)) << "none smaller";
  }
  EXPECT_FALSE(TightShape(TShapeName::Heart, TLayout{}, 60)) << "no letter, no shape";
}

// CAT    CAT across the top, DOC up the diagonal from the bottom right.
// QOZ
// GYD
TLayout CatQozGyd() {
  TLayout l{};
  test::Put(l, "CAT", 1, 1, 1, 0);
  test::Put(l, "QOZ", 1, 2, 1, 0);
  test::Put(l, "GYD", 1, 3, 1, 0);
  l.MinX = l.MinY = 1, l.MaxX = l.MaxY = 3;
  return l;
}

TEST(Sheet, WordSearchListsTheWordsAndMarksThemInTheKey) {
  const TLayout l = CatQozGyd();
  const TWordTable table = test::MakeTable({"DOC", "CAT"});
  const TClues clues;
  TSheetSource source = SearchSource(l, table, clues);
  source.Paper = TPaper::Letter;
  const TSheet sheet = BuildSheet(source);
  EXPECT_EQ(sheet.Pages[0].Size, (TPaperSize{21590, 27940}));
  ASSERT_EQ(sheet.Pages.size(), 2u);
  EXPECT_EQ(
      TextsOf(sheet.Pages[0]),
      (std::vector<std::u32string>{U("Word Search"), U("Find these words"), U("CAT"), U("DOC")}));
  EXPECT_EQ(sheet.Pages[0].Grid.Kind, TPictureKind::CrosswordContents) << "a ruled grid";
  EXPECT_TRUE(sheet.Pages[1].Grid.Marks);
  EXPECT_EQ(sheet.Places[1], (TWordPlace{3, 3, -1, -1, 3}));
  EXPECT_EQ(sheet.Places[2], (TWordPlace{1, 1, 1, 0, 3}));

  // The SVG draws each word's band from its first cell's centre to its last's, translucent so
  // that the letters under it show.
  const std::string svg = SheetSvg(source);
  const TSheetGrid& key = sheet.Pages[1].Grid;
  const auto centre = [&](int x, int y, int origin) {
    const auto at = [&](int cell) {
      return origin + static_cast<int>(std::lround((16 * (cell - 1) + 8.5) * key.Cell / 16.0));
    };
    return std::to_string(at(x)) + " " + std::to_string(at(y) - origin + key.Y);
  };
  EXPECT_NE(svg.find("translate(" + centre(1, 1, key.X) + ") rotate(0)"), std::string::npos);
  EXPECT_NE(svg.find("translate(" + centre(3, 3, key.X) + ") rotate(-135)"), std::string::npos)
      << "DOC runs up and to the left";
  EXPECT_NE(svg.find("fill-opacity=\"0."), std::string::npos);
  EXPECT_LT(svg.find("<text"), svg.find("fill-opacity")) << "the band over the letters";
  EXPECT_NE(svg.find("<g id=\"page-2\""), std::string::npos);
}

// A word left out cannot be found and has no clue to solve; a word the list holds twice is found
// once.
TEST(Sheet, ListsOnlyWhatTheGridHoldsEachOnce) {
  const TLayout l = CatQozGyd();
  const TWordTable table = test::MakeTable({"DOC", "CAT", "HORSE", "CAT"});
  const TClues clues;
  const TSheetSource search = SearchSource(l, table, clues);
  EXPECT_EQ(
      TextsOf(BuildSheet(search).Pages[0]),
      (std::vector<std::u32string>{U("Word Search"), U("Find these words"), U("CAT"), U("DOC")}));

  TCrossSource cross(2, "");
  cross.Table.Words[3] = "HORSE";
  cross.Table.WordCount = 3; // left out: no entry
  EXPECT_EQ(TextsOf(BuildSheet(cross.Source).Pages[0]),
            (std::vector<std::u32string>{U("Crossword"), U("Words"), U("BBBBB"), U("CCCCC")}));
}

} // namespace
} // namespace lexi
