// Crossword numbers, clues and the word search's word places, on hand-made grids.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/crossword_numbers.h"
#include "output/pictures.h"
#include "output/text_export.h"
#include "puzzle/clues.h"
#include "puzzle/word_places.h"
#include "tests/recording_canvas.h"
#include "tests/test_util.h"

namespace lexi {
namespace {

// ..SO.    1 CAT across from (1, 2), 2 ROW across from (3, 4), 3 STAR down from (3, 1) in the
// CAT..    top row, 4 SO across from the same cell as STAR; 5 ZOO fits nowhere.
// ..A..
// ..ROW
struct THandGrid {
  TLayout Layout{};
  TWordTable Table = test::MakeTable({"CAT", "ROW", "STAR", "SO", "ZOO"});

  THandGrid() {
    TLayout& l = Layout;
    const auto place = [&](int n, int x, int y, int dir) {
      test::Put(l, Table.Words[n], x, y, CrossDelta.DX[dir], CrossDelta.DY[dir]);
      l.WordX[n] = x, l.WordY[n] = y, l.WordDir[n] = static_cast<std::uint8_t>(dir);
    };
    place(1, 1, 2, 0);
    place(2, 3, 4, 0);
    place(3, 3, 1, 1);
    place(4, 3, 1, 0);
    l.MinX = 1, l.MinY = 1, l.MaxX = 5, l.MaxY = 4;
  }
};

// The text calls of a picture as "x,y:character".
std::vector<std::string> TextCalls(const test::TRecordingCanvas& canvas) {
  std::vector<std::string> texts;
  for (const auto& c : canvas.Calls)
    if (c.Kind == test::TRecordingCanvas::TCall::Text)
      texts.push_back(std::to_string(c.X) + "," + std::to_string(c.Y) + ":" +
                      static_cast<char>(c.Char));
  return texts;
}

TEST(CrosswordNumbers, ReadingOrderWithSharedStarts) {
  const THandGrid g;
  const TCrosswordNumbers numbers = NumberCrossword(g.Layout, g.Table.WordCount);
  // The top-row cell starts STAR down and SO across and carries one number for both.
  EXPECT_EQ(numbers.NumberAt(3, 1), 1);
  EXPECT_EQ(numbers.NumberAt(1, 2), 2);
  EXPECT_EQ(numbers.NumberAt(3, 4), 3);
  EXPECT_EQ(numbers.NumberAt(4, 1), 0) << "SO passes through, it does not start there";
  EXPECT_EQ(numbers.NumberAt(0, 0), 0);
  const std::vector<TNumberedWord> expected{
      {1, 0, 4},
      {2, 0, 1},
      {3, 0, 2}, // Across: SO, CAT, ROW
      {1, 1, 3}, // Down: STAR
  };
  EXPECT_EQ(numbers.Words, expected) << "ZOO, placed nowhere, is left out";
}

TEST(CrosswordNumbers, NoEntriesNoNumbers) {
  const THandGrid g;
  EXPECT_TRUE(NumberCrossword(g.Layout, 0).Words.empty()) << "an empty table";
  TLayout search = g.Layout; // a word search records no starts
  search.WordX = {}, search.WordY = {};
  EXPECT_TRUE(NumberCrossword(search, 4).Words.empty());
}

TEST(CrosswordNumbers, TextPictureWritesNumbersInsideTheBoxes) {
  const THandGrid g;
  std::string numbered, indexed;
  CrosswordText(numbered, g.Layout, g.Table.WordCount, TLabels::Numbers);
  CrosswordText(indexed, g.Layout, g.Table.WordCount, TLabels::Indexes);
  EXPECT_EQ(numbered, "      ,-----.   \r\n"
                      "      |1 |  |   \r\n"
                      ",-----+--+--'   \r\n"
                      "|2 |  |  |      \r\n"
                      "`-----+--|      \r\n"
                      "      |  |      \r\n"
                      "      |--+-----.\r\n"
                      "      |3 |  |  |\r\n"
                      "      `--------'\r\n");
  EXPECT_NE(indexed, numbered);
  EXPECT_EQ(CopyText(g.Layout, g.Table.WordCount, TCharMap{}, true, TLabels::Contents), indexed)
      << "Contents leaves the text picture as Indexes has it";
}

TEST(CrosswordNumbers, ThreeDigitsTakeTheBoxEdge) {
  TLayout l{};
  TWordTable t;
  // 100 one-letter words on a diagonal: the last start is number 100.
  for (int n = 1; n <= MaxWords; ++n) {
    t.Words[n] = "A";
    l.Cell(n, n) = 'A';
    l.WordX[n] = n, l.WordY[n] = n, l.WordDir[n] = 0;
  }
  t.WordCount = MaxWords;
  l.MinX = l.MinY = 99, l.MaxX = l.MaxY = 100;
  std::string text;
  CrosswordText(text, l, t.WordCount, TLabels::Numbers);
  EXPECT_NE(text.find("|99|"), std::string::npos) << text;
  EXPECT_NE(text.find("|100"), std::string::npos) << text;
  // In the picture each digit follows the one before by its advance (4 pixels at this size).
  test::TRecordingCanvas canvas;
  DrawPicture(canvas, l, t.WordCount, TCharMap{}, TPictureKind::CrosswordNumbers);
  EXPECT_EQ(TextCalls(canvas),
            (std::vector<std::string>{"2,1:9", "6,1:9", "18,17:1", "22,17:0", "26,17:0"}));
}

TEST(CrosswordNumbers, PictureDrawsEachDigitInTheFaceCorner) {
  const THandGrid g;
  test::TRecordingCanvas canvas;
  DrawPicture(canvas, g.Layout, g.Table.WordCount, TCharMap{}, TPictureKind::CrosswordNumbers);
  // Cells are drawn column by column: CAT's start (column 1), then STAR/SO (column 3, row 1),
  // then ROW (column 3, row 4); each number's top-left sits 2 right and 1 below the cell origin.
  EXPECT_EQ(TextCalls(canvas), (std::vector<std::string>{"2,17:2", "34,1:1", "34,49:3"}));
  EXPECT_EQ(PictureKindFor(true, TLabels::Numbers), TPictureKind::CrosswordNumbers);
  EXPECT_EQ(PictureKindFor(false, TLabels::Numbers), TPictureKind::Superword);
}

TEST(WordPlaces, CrosswordPlacesComeFromTheEntries) {
  const THandGrid g;
  const auto places = CrosswordPlaces(g.Layout, g.Table);
  ASSERT_EQ(places.size(), 6u);
  EXPECT_EQ(places[3], (TWordPlace{3, 1, 0, 1, 4}));
  EXPECT_EQ(places[4], (TWordPlace{3, 1, 1, 0, 2}));
  EXPECT_EQ(places[5].Length, 0) << "a word that fits nowhere has no place";
}

TEST(WordPlaces, FirstStartInReadingOrderThenFirstDirectionClockwise) {
  // DOG.    GOD reads west from the top row, TOP south down column 4, OD south from (2, 1)
  // .D.T    (south comes before west, where D is too), DD south-east on the diagonal.
  // GODO
  // ...P
  TLayout l{};
  test::Put(l, "DOG", 1, 1, 1, 0);
  test::Put(l, "GODO", 1, 3, 1, 0);
  l.Cell(2, 2) = 'D', l.Cell(4, 2) = 'T', l.Cell(4, 4) = 'P';
  l.MinX = 1, l.MinY = 1, l.MaxX = 4, l.MaxY = 4;
  const TWordTable t = test::MakeTable({"DOG", "GOD", "TOP", "OD", "CAT", "DD"});
  const auto places = FindWordPlaces(l, t);
  ASSERT_EQ(places.size(), 7u);
  EXPECT_EQ(places[1], (TWordPlace{1, 1, 1, 0, 3}));
  EXPECT_EQ(places[2], (TWordPlace{3, 1, -1, 0, 3}));
  EXPECT_EQ(places[3], (TWordPlace{4, 2, 0, 1, 3}));
  EXPECT_EQ(places[4], (TWordPlace{2, 1, 0, 1, 2}));
  EXPECT_EQ(places[5].Length, 0) << "CAT is not there";
  EXPECT_EQ(places[6], (TWordPlace{1, 1, 1, 1, 2}));
}

TEST(WordPlaces, SearchKeepsTheUnfilledLayoutAndItsWordsAreFound) {
  TEngine engine;
  engine.Random.FixedReseed = 7;
  ASSERT_EQ(test::PressMake(engine, "PUZZLE CLASS LETTER WORD FIND SEARCH GRID"),
            TWordListResult::Ok);
  test::RunClassic(engine, TPuzzleKind::Superword, 40);
  const TLayout& unfilled = UnfilledBest(engine.Best);
  ASSERT_EQ(&unfilled, &engine.Best.Unfilled);
  EXPECT_LT(test::LetterCount(unfilled), test::LetterCount(engine.Best.BestLayout));
  const auto places = FindWordPlaces(unfilled, engine.Table);
  for (int n = 1; n <= engine.Table.WordCount; ++n) {
    const TWordPlace& p = places[n];
    ASSERT_EQ(p.Length, static_cast<int>(engine.Table.Words[n].size())) << n;
    std::string read;
    for (int k = 0; k < p.Length; ++k)
      read.push_back(
          static_cast<char>(engine.Best.BestLayout.Cell(p.X + k * p.DX, p.Y + k * p.DY)));
    EXPECT_EQ(read, engine.Table.Words[n]);
  }
  // A later crossword search leaves the old unfilled record behind: it no longer matches.
  test::RunClassic(engine, TPuzzleKind::Crossword, 5);
  EXPECT_EQ(&UnfilledBest(engine.Best), &engine.Best.BestLayout);
}

TEST(ClueFile, ReadsLinesAndReportsTheFirstFault) {
  const TWordTable t = [] {
    TWordTable table;
    ReadWordList("CAT ÉTÉ DOG", table);
    return table;
  }();
  const std::string longClue(MaxClueCharacters, 'x');
  struct Case {
    const char* Name;
    std::string Text;
    TClueFileError::TKind Kind;
    int Line;
    std::string Message;
  } cases[] = {
      {"plain lines", "CAT\tA pet\nÉTÉ\tL'été, en français\n", TClueFileError::TKind::None, 0, ""},
      {"mark, CR LF, blank lines, word alone",
       "\xEF\xBB\xBF"
       "CAT\tA pet\r\n\r\nDOG\n",
       TClueFileError::TKind::None, 0, ""},
      {"longest clue", "DOG\t" + longClue, TClueFileError::TKind::None, 0, ""},
      {"unknown word", "CAT\tA pet\ncow\tMoo\n", TClueFileError::TKind::UnknownWord, 2,
       "clue file, line 2: \"cow\" is not a word of the word list"},
      {"not UTF-8", "CAT\tA pet\n\nDOG\tA \xE9t\xE9 dog\n", TClueFileError::TKind::NotUtf8, 3,
       "clue file, line 3: the text is not UTF-8"},
      {"a NUL", std::string("CAT\tA pet\r\nDOG\tA \0dog\n", 22), TClueFileError::TKind::Nul, 2,
       "clue file, line 2: it holds a NUL (a zero byte), which no clue can hold"},
      {"too long", "DOG\t" + longClue + "y", TClueFileError::TKind::TooLong, 1,
       "clue file, line 1: the clue of \"DOG\" is longer than 250 characters"},
  };
  for (const Case& c : cases) {
    TClues clues;
    clues.ByWord["DOG"] = "kept";
    const TClueFileError e = ReadClueFile(c.Text, t, clues);
    EXPECT_EQ(e.Kind, c.Kind) << c.Name;
    EXPECT_EQ(e.Line, c.Line) << c.Name;
    EXPECT_EQ(ClueFileMessage(e), c.Message) << c.Name;
    if (e) {
      EXPECT_EQ(clues.ByWord, (std::map<std::string, std::string>{{"DOG", "kept"}}))
          << c.Name << ": nothing changes on a fault";
    }
  }
  TClues clues;
  clues.ByWord["DOG"] = "A friend";
  ASSERT_FALSE(ReadClueFile("CAT\t  A pet  \nÉTÉ\tSummer\n", t, clues));
  EXPECT_EQ(clues.ClueOf(t, 1), "A pet");
  EXPECT_EQ(clues.ClueOf(t, 2), "Summer") << "words outside ASCII are matched as typed";
  EXPECT_EQ(clues.ClueOf(t, 3), "A friend") << "a word the file leaves out keeps its clue";
}

} // namespace
} // namespace lexi
