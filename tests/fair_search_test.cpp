// The fair measure of a finished puzzle, and the compact search's fair word search held to its
// bounds over random lists and seeds.
//
// Each run prints its seed ("Random seed = N"); LEXIGRID_COMPACT_SEED=N replays it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "puzzle/compact/search.h"
#include "puzzle/fair_measure.h"
#include "puzzle/layout_quality.h"
#include "puzzle/message_box.h"
#include "puzzle/shape.h"
#include "tests/compact_run.h"
#include "tests/layout_rules.h"
#include "tests/test_util.h"

namespace lexi {
namespace {

using test::MakeTable;

// ABC across the top of a 3 x 3 box and ADG down its left side share the A; the other cells fill.
TLayout Corner() {
  TLayout l{};
  test::Put(l, "ABC", 10, 10, 1, 0);
  test::Put(l, "ADG", 10, 10, 0, 1);
  l.Cell(11, 11) = 'X', l.Cell(12, 11) = 'X', l.Cell(11, 12) = 'X', l.Cell(12, 12) = 'X';
  l.WordX = {0, 10, 10};
  l.WordY = {0, 10, 10};
  l.MinX = 10, l.MinY = 10, l.MaxX = 12, l.MaxY = 12;
  return l;
}

TEST(FairMeasureTest, WordSearchCountsFillSpreadCrossingsAndWordsAlone) {
  const TWordTable table = MakeTable({"ABC", "ADG"});
  TLayout l = Corner();
  l.WordDir = {0, 2, 4}; // east, south
  const struct {
    TDirections Allowed;
    double Least, Most;
  } cases[] = {
      {1 << 2 | 1 << 4, 1, 1}, // one word in each of the two directions allowed
      {AllDirections, 0, 4},   // eight directions: a share is a quarter of a word
      {1 << 2 | 1 << 4 | 1 << 3, 0, 1.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(DirectionsText(c.Allowed));
    const TWordSearchFairness f = WordSearchFairnessOf(l, table, c.Allowed);
    EXPECT_DOUBLE_EQ(f.FillShare, 4.0 / 9.0);
    EXPECT_DOUBLE_EQ(f.DirectionLeast, c.Least);
    EXPECT_DOUBLE_EQ(f.DirectionMost, c.Most);
    EXPECT_DOUBLE_EQ(f.CrossingShare, 1.0);
    EXPECT_EQ(f.WordsAlone, 2);
  }
}

TEST(FairMeasureTest, UnfairCountsWhatLiesPastEachBound) {
  std::vector<TLaidWord> words(16);
  for (TLaidWord& w : words)
    w = {1, 1, 1, 0, 3, 2}; // all east, three letters
  const struct {
    const char* Name;
    int Width, Cells, Used;
    int WordsEast;
    int Unfair;
  } cases[] = {
      {"a third fill, all east", 10, 90, 60, 16, 4}, // south holds none of its 8: 4 short
      {"a third fill, even", 10, 90, 60, 8, 0},      // 8 east, 8 south: each its share
      {"no fill", 10, 90, 90, 8, static_cast<int>(0.25 * 90 + 1)}, // 22.5 cells short
      {"half fill", 10, 90, 45, 8, 9},                             // 45 free, 36 the most
      {"words alone", 3, 90, 60, 8, 8}, // each east word fills a row of 3
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    for (int i = 0; i < 16; ++i)
      words[static_cast<std::size_t>(i)].DX = i < c.WordsEast ? 1 : 0,
      words[static_cast<std::size_t>(i)].DY = i < c.WordsEast ? 0 : 1,
      words[static_cast<std::size_t>(i)].Direction = i < c.WordsEast ? 2 : 4;
    EXPECT_EQ(UnfairCount(words.data(), 16, 1 << 2 | 1 << 4, c.Width, 9, c.Cells, c.Used, true),
              c.Unfair);
  }
}

TEST(FairMeasureTest, CrosswordCountsCrossingsPiecesAndSquareness) {
  // CAT across, TEA down from its T, and DOG apart below.
  const TWordTable table = MakeTable({"CAT", "TEA", "DOG"});
  TLayout l{};
  test::Put(l, "CAT", 10, 10, 1, 0);
  test::Put(l, "TEA", 12, 10, 0, 1);
  test::Put(l, "DOG", 10, 14, 1, 0);
  l.WordX = {0, 10, 12, 10};
  l.WordY = {0, 10, 10, 14};
  l.WordDir = {0, 0, 1, 0};
  l.MinX = 10, l.MinY = 10, l.MaxX = 12, l.MaxY = 14;
  const TCrosswordFairness f = CrosswordFairnessOf(l, table);
  EXPECT_DOUBLE_EQ(f.CrossingsPerWord, 2.0 / 3.0);
  EXPECT_EQ(f.CrossedOnce, 2);
  EXPECT_EQ(f.Pieces, 2);
  EXPECT_DOUBLE_EQ(f.Squareness, 3.0 / 5.0);
  // A 3 x 5 outline around it, less its bottom-right corner: 14 cells, 7 of them letters (the
  // corner's G lies outside and counts for nothing); shifted a column right, CAT's C and DOG's D
  // fall outside, G comes in, and so does a column of nothing.
  TShape box(3, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 3; ++x)
      box.Set(x, y, !(x == 2 && y == 4));
  EXPECT_DOUBLE_EQ(ShapeShare(l, {box, 10, 10}), 7.0 / 14.0);
  EXPECT_DOUBLE_EQ(ShapeShare(l, {box, 11, 10}), 6.0 / 14.0);
  EXPECT_DOUBLE_EQ(ShapeShare(l, {TShape(2, 2), 10, 10}), 0.0);
}

// Random lists of distinct words, none inside another, so that every word can be laid.
std::vector<std::string> FairList(std::mt19937& gen, int count) {
  static const std::string letters = "EEEEEAAAARRRIIIOOOTTTNNNSSLLCCUUDPMHGBFYWKVXZJQ";
  std::vector<std::string> words;
  while (static_cast<int>(words.size()) < count) {
    std::string w;
    for (int k = 0, len = 4 + static_cast<int>(gen() % 6); k < len; ++k)
      w += letters[gen() % letters.size()];
    const bool nested = std::any_of(words.begin(), words.end(), [&](const std::string& u) {
      const std::string r(w.rbegin(), w.rend());
      return u.find(w) != std::string::npos || w.find(u) != std::string::npos ||
             u.find(r) != std::string::npos || r.find(u) != std::string::npos;
    });
    if (!nested) words.push_back(w);
  }
  return words;
}

TEST(FairSearchTest, EveryLayoutKeepsItsFillDirectionsAndRowsFair) {
  const std::uint32_t seed = test::RunSeed("LEXIGRID_COMPACT_SEED");
  SCOPED_TRACE("Random seed = " + std::to_string(seed));
  std::mt19937 gen(seed);
  const TDirections sets[] = {AllDirections, LevelDirections(TLevel::Medium),
                              LevelDirections(TLevel::Easy)};
  for (int list = 0; list < 9; ++list) {
    const std::vector<std::string> words = FairList(gen, 16 + static_cast<int>(gen() % 25));
    const TWordTable table = MakeTable(words);
    compact::TCompactSettings s;
    s.Crossword = false;
    s.Fair = true;
    s.Directions = sets[list % 3];
    s.Seed = gen();
    s.Threads = 2;
    s.TrialLimit = 2;
    s.Tuning = test::QuickTuning();
    s.Tuning.SearchSteps = 100; // as a search has them: the walk mends what the greedy left
    compact::TCompactSearch search(table, s);
    while (!search.Done())
      search.Wait(std::chrono::milliseconds(20));
    const TLayout l = search.Finish().Layout;
    SCOPED_TRACE(std::to_string(words.size()) + " words, " + DirectionsText(s.Directions) +
                 ", seed " + std::to_string(s.Seed));
    EXPECT_EQ(rules::CheckWordSearch(l, table, true), "");
    EXPECT_EQ(QualityOf(l, table, false).WordsPlaced, table.WordCount);
    EXPECT_EQ(l.MaxX - l.MinX, l.MaxY - l.MinY) << "square";
    const TWordSearchFairness f = WordSearchFairnessOf(l, table, s.Directions);
    EXPECT_GE(f.FillShare, FairFillLeast);
    EXPECT_LE(f.FillShare, FairFillMost);
    EXPECT_GE(f.DirectionLeast, 0.5);
    EXPECT_LE(f.DirectionMost, 2.0);
    EXPECT_EQ(f.WordsAlone, 0);
  }
}

// The letters of the cells that no placed word covers, row by row.
std::string LeftOver(const TLayout& l, const TWordTable& table) {
  std::vector<bool> covered(GridSize * GridSize, false);
  for (int w = 1; w <= table.WordCount; ++w) {
    if (l.WordX[w] == 0 && l.WordY[w] == 0) continue;
    for (std::size_t k = 0; k < table.Words[static_cast<std::size_t>(w)].size(); ++k) {
      const int x = l.WordX[w] + static_cast<int>(k) * SuperDelta.DX[l.WordDir[w] & 7];
      const int y = l.WordY[w] + static_cast<int>(k) * SuperDelta.DY[l.WordDir[w] & 7];
      covered[static_cast<std::size_t>((y - 1) * GridSize + x - 1)] = true;
    }
  }
  std::string left;
  for (int y = l.MinY; y <= l.MaxY; ++y)
    for (int x = l.MinX; x <= l.MaxX; ++x)
      if (!covered[static_cast<std::size_t>((y - 1) * GridSize + x - 1)] && l.Cell(x, y) != 0)
        left += static_cast<char>(l.Cell(x, y));
  return left;
}

// After every word is found, the letters left over spell the message and nothing else: the free
// cells are exactly its letters, wherever in the grid they fall, in a box the search chooses, of
// a size asked for, or in a shape; a size or shape is kept as asked, its words' overlaps changed.
TEST(FairSearchTest, TheLettersLeftOverSpellTheMessageAlone) {
  const std::uint32_t seed = test::RunSeed("LEXIGRID_COMPACT_SEED");
  SCOPED_TRACE("Random seed = " + std::to_string(seed));
  std::mt19937 gen(seed);
  enum class TBoxOf { Search, Size, Heart };
  int boxedExact = 0;
  for (const TBoxOf boxOf : {TBoxOf::Search, TBoxOf::Size, TBoxOf::Heart}) {
    int exact = 0;
    // Fewer lists in a box of their own, whose trials pack it first and take longer.
    const int lists = boxOf == TBoxOf::Search ? 8 : 4;
    for (int list = 0; list < lists; ++list) {
      const std::vector<std::string> words = FairList(gen, 8 + static_cast<int>(gen() % 25));
      const TWordTable table = MakeTable(words);
      std::string message;
      for (int k = 0, n = 5 + static_cast<int>(gen() % 30); k < n; ++k)
        message += static_cast<char>('A' + gen() % 26);
      compact::TCompactSettings s;
      s.Crossword = false;
      s.Fair = true;
      s.Message = message;
      s.Seed = gen();
      s.Threads = 2;
      s.TrialLimit = 2;
      if (boxOf != TBoxOf::Search) {
        // The size the tool names for such a list and message.
        TPuzzleRequest request;
        request.Kind = TPuzzleKind::Superword;
        request.Message = message;
        if (boxOf == TBoxOf::Heart) request.ShapeName = TShapeName::Heart;
        const auto size = MessageSize(request, table, 1, 1);
        if (!size) continue; // no box of the shape holds them: the tool says so
        std::tie(s.Width, s.Height) = *size;
        if (boxOf == TBoxOf::Heart) s.Shape = DrawShape(TShapeName::Heart, s.Width, s.Height);
      }
      // The walk of a whole trial, which gives up the crossings the greedy layout took.
      compact::TCompactSearch search(table, s);
      while (!search.Done())
        search.Wait(std::chrono::milliseconds(20));
      const compact::TCompactBest best = search.Finish();
      SCOPED_TRACE(std::to_string(words.size()) + " words, message " + message + ", seed " +
                   std::to_string(s.Seed) + ", box " + std::to_string(s.Width) + " x " +
                   std::to_string(s.Height) + (s.Shape ? " heart" : ""));
      // A heart's corners stay empty: its own cells are checked for letters below.
      EXPECT_EQ(rules::CheckWordSearch(best.Layout, table, !s.Shape), "");
      if (s.Shape) {
        for (int y = 0; y < s.Height; ++y)
          for (int x = 0; x < s.Width; ++x)
            EXPECT_EQ(best.Layout.Cell(best.Layout.MinX + x, best.Layout.MinY + y) != 0,
                      s.Shape->Has(x, y))
                << x << ", " << y;
      }
      if (boxOf != TBoxOf::Search) {
        EXPECT_EQ(best.Layout.MaxX - best.Layout.MinX + 1, s.Width);
        EXPECT_EQ(best.Layout.MaxY - best.Layout.MinY + 1, s.Height);
      }
      // Where the free cells are not exactly the message's letters, the search says so.
      if (best.MessageLeft > 0 || best.MessageSpare > 0 || best.MessageClashes > 0) continue;
      ++exact;
      EXPECT_EQ(LeftOver(best.Layout, table), message);
    }
    // How often (about half the lists after two trials, and more as a search runs on) is
    // bench/quality's to say; a search that says it could not is never wrong.
    // A heart's point and lobes are cells that few places reach: counted with the sizes.
    if (boxOf == TBoxOf::Size) {
      boxedExact = exact;
    } else {
      EXPECT_GT(exact + boxedExact, 0) << static_cast<int>(boxOf);
    }
  }
}

} // namespace
} // namespace lexi
