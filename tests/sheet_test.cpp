// The printed pages: wrapping, the flow of the list, the grid's size, and the drawing order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "output/sheet.h"
#include "output/svg_canvas.h"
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
    Source = {&Layout,          &Layout,    &Table, &Table.CharMap, &Clues, true,
              TLabels::Numbers, TPaper::A4, ""};
  }
};

std::vector<std::u32string> TextsOf(const TSheetPage& page) {
  std::vector<std::u32string> texts;
  for (const auto& t : page.Texts)
    texts.push_back(t.Text);
  return texts;
}

bool Has(const std::vector<std::u32string>& texts, const std::u32string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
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
  const TSheetPage& key = sheet.Pages[1];
  EXPECT_EQ(TextsOf(key).front(), U("Crossword: answers"));
  EXPECT_EQ(key.Grid.Kind, TPictureKind::CrosswordContents);
  EXPECT_FALSE(key.Grid.Marks);

  c.Source.Title = "Fruit";
  c.Source.Labels = TLabels::Indexes;
  const TSheet indexed = BuildSheet(c.Source);
  EXPECT_EQ(TextsOf(indexed.Pages[0]).front(), U("Fruit"));
  EXPECT_EQ(indexed.Pages[0].Grid.Kind, TPictureKind::CrosswordIndexes);
  c.Source.Labels = TLabels::Contents;
  EXPECT_EQ(BuildSheet(c.Source).Pages[0].Grid.Kind, TPictureKind::CrosswordNumbers)
      << "the puzzle's page is never the solution";
}

TEST(Sheet, WithoutCluesTheWordListInAlphabeticalOrder) {
  TCrossSource c(3, "");
  c.Table.Words[1] = "PEAR", c.Table.Words[2] = "apple", c.Table.Words[3] = "Fig";
  const auto texts = TextsOf(BuildSheet(c.Source).Pages[0]);
  const std::vector<std::u32string> expected{U("Crossword"), U("Words"), U("apple"), U("Fig"),
                                             U("PEAR")};
  EXPECT_EQ(texts, expected);
}

TEST(Sheet, CellsShrinkOnlyWhenThePageIsFull) {
  // 40 words down across 79 columns: even 7 mm cells would be 55 cm wide.
  TCrossSource wide(40, "Clue");
  const TSheet sheet = BuildSheet(wide.Source);
  const int body = sheet.Paper.Width - 2 * PageMargin;
  EXPECT_LT(sheet.Pages[0].Grid.Cell, SmallestCell);
  EXPECT_LE(79 * sheet.Pages[0].Grid.Cell, body);
  // Few long clues: the grid keeps 7 mm cells and the clues run on to a page of their own.
  TCrossSource crowded(12, std::string(240, 'x'), 12);
  for (auto& [word, clue] : crowded.Clues.ByWord) {
    clue.clear();
    for (int k = 0; k < 40; ++k)
      clue += "word ";
  }
  const TSheet runOn = BuildSheet(crowded.Source);
  EXPECT_GE(runOn.Pages[0].Grid.Cell, SmallestCell);
  ASSERT_GE(runOn.Pages.size(), 3u);
  EXPECT_EQ(TextsOf(runOn.Pages[1]).front(), U("Crossword (continued)"));
  std::vector<std::u32string> all;
  for (std::size_t p = 0; p + 1 < runOn.Pages.size(); ++p)
    for (const auto& t : runOn.Pages[p].Texts) {
      EXPECT_LE(t.X + TextWidth(t.Text, t.Font), runOn.Paper.Width - PageMargin) << "page " << p;
      EXPECT_LE(t.Y + t.Font.Height, runOn.Paper.Height - PageMargin) << "page " << p;
      all.push_back(t.Text);
    }
  for (int n = 1; n <= 12; ++n)
    EXPECT_EQ(std::count(all.begin(), all.end(), U(std::to_string(n))), 1) << "number " << n;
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
  const TSheetSource source{
      &l, &l, &table, &table.CharMap, &clues, false, TLabels::Indexes, TPaper::Letter, ""};
  const TSheet sheet = BuildSheet(source);
  EXPECT_EQ(sheet.Paper.Width, 21590);
  ASSERT_EQ(sheet.Pages.size(), 2u);
  EXPECT_EQ(
      TextsOf(sheet.Pages[0]),
      (std::vector<std::u32string>{U("Word Search"), U("Find these words"), U("CAT"), U("DOC")}));
  EXPECT_EQ(sheet.Pages[0].Grid.Kind, TPictureKind::CrosswordContents) << "a ruled grid";
  EXPECT_TRUE(sheet.Pages[1].Grid.Marks);
  EXPECT_EQ(sheet.Places[1], (TWordPlace{3, 3, -1, -1, 3}));
  EXPECT_EQ(sheet.Places[2], (TWordPlace{1, 1, 1, 0, 3}));

  // The SVG draws each word's band from its first cell's centre to its last's.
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
  EXPECT_NE(svg.find("<g id=\"page-2\""), std::string::npos);
}

// A word left out cannot be found and has no clue to solve; a word the list holds twice is found
// once.
TEST(Sheet, ListsOnlyWhatTheGridHoldsEachOnce) {
  const TLayout l = CatQozGyd();
  const TWordTable table = test::MakeTable({"DOC", "CAT", "HORSE", "CAT"});
  const TClues clues;
  const TSheetSource search{&l,         &l, &table, &table.CharMap, &clues, false, TLabels::Indexes,
                            TPaper::A4, ""};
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
