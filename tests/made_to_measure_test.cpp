// Puzzles made to measure by the compact search, judged by plain rules written apart from it: a
// shape's cells hold every letter, the free cells spell the hidden message, no word to avoid can
// be read, and no word of the list can be read twice.
//
// Each run prints its seed ("Random seed = N"); LEXIGRID_MEASURE_SEED=N replays it.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "puzzle/avoid_words.h"
#include "puzzle/compact/search.h"
#include "puzzle/hidden_message.h"
#include "puzzle/readable_words.h"
#include "puzzle/word_places.h"
#include "tests/compact_run.h"
#include "tests/layout_rules.h"
#include "tests/test_util.h"

namespace lexi {
namespace {

using namespace compact;

std::uint32_t MeasureSeed() {
  static const std::uint32_t seed = test::RunSeed("LEXIGRID_MEASURE_SEED");
  return seed;
}

using test::FinishTwoTrials;

// Words of common English letters; few letters make words to avoid and repeated readings likely.
std::vector<std::string> RandomWords(std::mt19937& gen, const std::string& letters, int most) {
  std::vector<std::string> words;
  const int n = 3 + static_cast<int>(gen() % static_cast<unsigned>(most - 2));
  for (int i = 0; i < n; ++i) {
    std::string w;
    for (int k = 0, len = 3 + static_cast<int>(gen() % 5); k < len; ++k)
      w += letters[gen() % letters.size()];
    words.push_back(w);
  }
  return words;
}

std::u32string Chars(std::string_view ascii) {
  return {ascii.begin(), ascii.end()};
}

// The cells of the layout that lie on no word's place, inside its bounds and the shape (placed at
// the bounds' corner), in reading order.
std::vector<std::pair<int, int>> FreeCells(const TLayout& l, const std::vector<TWordPlace>& places,
                                           const std::optional<TShape>& shape) {
  std::vector<std::pair<int, int>> free;
  for (int y = l.MinY; y <= l.MaxY; ++y)
    for (int x = l.MinX; x <= l.MaxX; ++x) {
      if (shape && !shape->Has(x - l.MinX, y - l.MinY)) continue;
      bool onWord = false;
      for (const TWordPlace& p : places)
        for (int k = 0; k < p.Length && !onWord; ++k)
          onWord = p.X + k * p.DX == x && p.Y + k * p.DY == y;
      if (!onWord) free.emplace_back(x, y);
    }
  return free;
}

// Each word of the list is read at exactly one set of cells, as a solver reads capitals.
void ExpectEachWordReadOnce(const TLayout& l, const TWordTable& table) {
  const std::u32string shown = ShownGrid(l, table.CharMap);
  for (int w = 1; w <= table.WordCount; ++w) {
    if (l.WordX[w] == 0 && l.WordY[w] == 0) continue;
    std::u32string word;
    for (const char c : table.Words[static_cast<std::size_t>(w)])
      word += table.CharMap.CharOf(static_cast<std::uint8_t>(c));
    const std::u32string capitals = Capitals(word);
    const std::u32string backwards(capitals.rbegin(), capitals.rend());
    EXPECT_EQ(ReadingsOf(shown, capitals).size(), capitals == backwards ? 2u : 1u)
        << table.Words[static_cast<std::size_t>(w)];
  }
}

TEST(MadeToMeasure, AShapeHoldsEveryLetterAndAWordSearchFillsItsCellsOnly) {
  std::mt19937 gen(MeasureSeed());
  const TShapeName names[] = {TShapeName::Heart, TShapeName::Star, TShapeName::Diamond,
                              TShapeName::Triangle};
  for (const bool crossword : {false, true})
    for (const TShapeName name : names)
      for (int round = 0; round < 3; ++round) {
        const std::vector<std::string> words = RandomWords(gen, "EEAARTTNSLOIC", 12);
        const TWordTable table = test::MakeTable(words);
        const int side = crossword ? 16 : 11;
        const TShape shape = DrawShape(name, side, side);
        SCOPED_TRACE(std::string(crossword ? "crossword " : "word search ") +
                     std::string(ShapeNameText(name)) + " " + words.front());
        TCompactSettings s;
        s.Crossword = crossword;
        s.Shape = shape;
        s.Seed = gen();
        const TLayout l = FinishTwoTrials(table, s).Layout;
        // The layout is as large as the shape, which stands at its corner.
        ASSERT_EQ(l.MaxX - l.MinX + 1, side);
        ASSERT_EQ(l.MaxY - l.MinY + 1, side);
        if (crossword) {
          TLayout letters = l;
          letters.MinX = letters.MinY = GridSize, letters.MaxX = letters.MaxY = 0;
          for (int y = 1; y <= GridSize; ++y)
            for (int x = 1; x <= GridSize; ++x)
              if (l.Cell(x, y) != 0)
                letters.MinX = std::min(letters.MinX, x), letters.MinY = std::min(letters.MinY, y),
                letters.MaxX = std::max(letters.MaxX, x), letters.MaxY = std::max(letters.MaxY, y);
          ASSERT_EQ(rules::CheckCrossword(letters, table), "");
          for (int y = 1; y <= GridSize; ++y)
            for (int x = 1; x <= GridSize; ++x) {
              if (l.Cell(x, y) == 0) continue;
              ASSERT_TRUE(shape.Has(x - l.MinX, y - l.MinY))
                  << "cell " << x - l.MinX << ", " << y - l.MinY << "\n"
                  << ShapeText(shape);
            }
          continue;
        }
        ASSERT_EQ(rules::CheckWordSearch(l, table, false), "");
        for (int y = 1; y <= GridSize; ++y)
          for (int x = 1; x <= GridSize; ++x)
            ASSERT_EQ(l.Cell(x, y) != 0, shape.Has(x - l.MinX, y - l.MinY))
                << "cell " << x - l.MinX << ", " << y - l.MinY << "\n"
                << ShapeText(shape);
        ExpectEachWordReadOnce(l, table);
      }
}

// The cells that no word uses, read row by row, spell the message's letters; a puzzle of no fixed
// size grows to hold them, and the rest of the free cells are filled.
TEST(MadeToMeasure, TheFreeCellsSpellTheMessage) {
  std::mt19937 gen(MeasureSeed() + 1);
  const char* messages[] = {"Well done!", "a", "Ünïcödé façade", "THE END OF THE PUZZLE AT LAST",
                            "शाबाश बच्चो"};
  for (const char* message : messages)
    for (int round = 0; round < 4; ++round) {
      const bool shaped = round % 2 == 1, fixed = round >= 2;
      TWordTable table = test::MakeTable(RandomWords(gen, "EEAARTTNSLOICDU", 10));
      SCOPED_TRACE(std::string(message) + (shaped ? " heart" : "") + (fixed ? " fixed" : ""));
      const std::vector<std::u32string> letters = MessageLetters(message);
      const std::optional<std::string> bytes = MessageBytes(letters, table, table.CharMap);
      ASSERT_TRUE(bytes);
      TCompactSettings s;
      s.Crossword = false;
      s.Message = *bytes;
      s.Seed = gen();
      std::optional<TShape> shape;
      if (shaped) shape = DrawShape(TShapeName::Heart, 14, 14);
      s.Shape = shape;
      if (fixed && !shaped) s.Width = s.Height = 13;
      const TCompactBest best = FinishTwoTrials(table, s);
      ASSERT_EQ(best.MessageLeft, 0);
      const TLayout& l = best.Layout;
      // A reading that the message's letters complete is counted, for the caller to refuse the
      // puzzle: no draw of the fill can move them.
      if (best.MessageClashes == 0) {
        ASSERT_EQ(rules::CheckWordSearch(l, table, !shaped), "");
        ExpectEachWordReadOnce(l, table);
      }
      const std::vector<TWordPlace> places = WordPlaces(l, l, table, false);
      const std::vector<std::pair<int, int>> free = FreeCells(l, places, shape);
      ASSERT_GE(free.size(), letters.size());
      std::vector<std::u32string> read;
      for (std::size_t i = 0; i < letters.size(); ++i)
        read.push_back(ShownCluster(l.Cell(free[i].first, free[i].second), table.CharMap));
      EXPECT_TRUE(read == letters) << BytesToUtf8(*bytes, table.CharMap);
    }
}

// With a size fixed too small, the message's letters that find no cell are counted, not lost in
// silence.
TEST(MadeToMeasure, AMessageLargerThanTheFreeCellsIsCounted) {
  TWordTable table = test::MakeTable({"CAT", "DOG", "BIRD"});
  const std::optional<std::string> bytes =
      MessageBytes(MessageLetters("abcdefghijklmnop"), table, table.CharMap);
  ASSERT_TRUE(bytes);
  TCompactSettings s;
  s.Crossword = false;
  s.Width = s.Height = 4;
  s.Message = *bytes;
  const TCompactBest best = FinishTwoTrials(table, s);
  ASSERT_EQ(rules::CheckWordSearch(best.Layout, table, true), "");
  // 16 cells, at most 10 of them free of the words' letters.
  EXPECT_GE(best.MessageLeft, 16 - 10);
}

// No word to avoid can be read through a cell that the fill or the message wrote: what the
// words' own letters spell where they meet is counted, and every such reading lies on word cells.
TEST(MadeToMeasure, NoWordToAvoidCanBeRead) {
  std::mt19937 gen(MeasureSeed() + 2);
  const std::vector<std::u32string> avoid = {Chars("ABA"), Chars("CAB"), Chars("BAD"), Chars("DAB"),
                                             Chars("ACE")};
  for (int round = 0; round < 12; ++round) {
    TWordTable table = test::MakeTable(RandomWords(gen, "ABCDE", 7));
    SCOPED_TRACE(table.Words[1]);
    TCompactSettings s;
    s.Crossword = false;
    s.Avoid = avoid;
    s.Seed = gen();
    if (round % 3 == 1) s.Shape = DrawShape(TShapeName::Circle, 9, 9);
    if (round % 3 == 2) {
      const std::optional<std::string> bytes =
          MessageBytes(MessageLetters("bad cab"), table, table.CharMap);
      ASSERT_TRUE(bytes);
      s.Message = *bytes;
    }
    const TCompactBest best = FinishTwoTrials(table, s);
    const TLayout& l = best.Layout;
    const std::vector<TWordPlace> places = WordPlaces(l, l, table, false);
    const std::vector<TWordPlace> found = AvoidedReadings(l, table.CharMap, places, avoid);
    const auto onWord = [&](int x, int y) {
      for (const TWordPlace& p : places)
        for (int k = 0; k < p.Length; ++k)
          if (p.X + k * p.DX == x && p.Y + k * p.DY == y) return true;
      return false;
    };
    for (const TWordPlace& r : found) {
      bool wordsOnly = true;
      for (int k = 0; k < r.Length; ++k)
        wordsOnly = wordsOnly && onWord(r.X + k * r.DX, r.Y + k * r.DY);
      // A message's letters are what no draw can change: those readings are counted apart.
      EXPECT_TRUE(wordsOnly || best.MessageClashes > 0) << "at " << r.X << ", " << r.Y;
    }
    if (best.Avoided == 0 && best.MessageClashes == 0) {
      EXPECT_TRUE(found.empty());
    }
  }
}

} // namespace
} // namespace lexi
