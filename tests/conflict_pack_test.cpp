// The conflict pack of a word search, judged by the rules written apart from it: when it says it
// fitted the words into a box, every word that can be placed lies inside the box, on the shape's
// cells, in a way the words may run, and no word of the list is read twice; when it says it did
// not, the grid is as it was.
//
// Each run prints its seed ("Random seed = N"); LEXIGRID_PACK_SEED=N replays it.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "puzzle/compact/conflict_pack.h"
#include "puzzle/compact/trial.h"
#include "tests/compact_run.h"
#include "tests/layout_rules.h"
#include "tests/test_util.h"

namespace lexi {
namespace {

using namespace compact;

std::uint32_t PackSeed() {
  static const std::uint32_t seed = test::RunSeed("LEXIGRID_PACK_SEED");
  return seed;
}

// Short words of few letters, some inside others, some repeated: readings twice and words that
// must lie inside another are likely.
std::vector<std::string> RandomWords(std::mt19937& gen) {
  const std::string letters = "EEEAARRTTNSLO";
  std::vector<std::string> words;
  const int n = 3 + static_cast<int>(gen() % 14);
  for (int i = 0; i < n; ++i) {
    if (!words.empty() && gen() % 10 == 0) {
      const std::string& from = words[gen() % words.size()];
      words.push_back(from.substr(0, 2 + gen() % (from.size() - 1))); // a beginning, or a copy
      continue;
    }
    std::string w;
    for (int k = 0, len = 3 + static_cast<int>(gen() % 6); k < len; ++k)
      w += letters[gen() % letters.size()];
    words.push_back(w);
  }
  return words;
}

struct TPackCase {
  const char* Name;
  TDirections Directions;
  bool Diamond; // cells outside a diamond drawn in the box are left out of it
};

class ConflictPackTest : public ::testing::TestWithParam<TPackCase> {};

TEST_P(ConflictPackTest, AFitKeepsTheRulesAndAMissChangesNothing) {
  const TPackCase& c = GetParam();
  const std::uint32_t seed = PackSeed();
  SCOPED_TRACE("Random seed = " + std::to_string(seed));
  std::mt19937 gen(seed);
  int fitted = 0;
  for (int list = 0; list < 24; ++list) {
    const std::vector<std::string> list_words = RandomWords(gen);
    const TWordTable table = test::MakeTable(list_words);
    TCompactWords words = CompactWords(table, false);
    words.Directions = c.Directions;
    // A square box from as tight as the letters allow to roomy, around the middle of the grid.
    int longest = 0;
    for (const std::string& w : list_words)
      longest = std::max(longest, static_cast<int>(w.size()));
    int side = longest;
    while (side * side < words.TotalLetters * 4 / 5)
      ++side;
    side += static_cast<int>(gen() % 4) + (c.Diamond ? side / 2 : 0);
    const TBox box{40, 40, 40 + side - 1, 40 + side - 1};
    if (c.Diamond) {
      words.Outside.assign(GridSize * GridSize, 1);
      const int mid = 40 + side / 2;
      for (int y = box.Y0; y <= box.Y1; ++y)
        for (int x = box.X0; x <= box.X1; ++x)
          if (std::abs(x - mid) + std::abs(y - mid) <= side / 2)
            words.Outside[static_cast<std::size_t>(TCompactGrid::Index(x, y))] = 0;
    }
    std::string shown;
    for (const std::string& w : list_words)
      shown += w + ' ';
    SCOPED_TRACE(shown + "in " + std::to_string(side) + " x " + std::to_string(side));

    // Starts from a layout of the words elsewhere in the grid, as the trials hand it over.
    TCompactGrid grid(words);
    grid.Clear();
    TRandom random;
    random.Seed = gen();
    const std::atomic<bool> stop{false};
    TConflictPack pack(words, box);
    TLayout before;
    grid.ToLayout(before);
    const bool fit = pack.Run(grid, 3000, random, stop);
    TLayout after;
    grid.ToLayout(after);
    if (!fit) {
      EXPECT_EQ(after.Grid, before.Grid);
      continue;
    }
    ++fitted;
    EXPECT_EQ(rules::CheckWordSearch(after, table, false), "");
    for (int w = 1; w <= table.WordCount; ++w) {
      if (words.Never[w]) {
        EXPECT_FALSE(grid.PlaceOf(w).Placed);
        continue;
      }
      const TPlace& p = grid.PlaceOf(w);
      ASSERT_TRUE(p.Placed) << list_words[static_cast<std::size_t>(w - 1)];
      EXPECT_TRUE(Allows(c.Directions, p.Dir));
    }
    for (int y = 1; y <= GridSize; ++y)
      for (int x = 1; x <= GridSize; ++x) {
        if (grid.At(x, y) == 0) continue;
        EXPECT_TRUE(x >= box.X0 && x <= box.X1 && y >= box.Y0 && y <= box.Y1);
        EXPECT_FALSE(words.OutsideAt(TCompactGrid::Index(x, y)));
      }
  }
  // Most of these boxes have room: a pack that never fits anything would pass the rules above.
  EXPECT_GT(fitted, 6);
}

INSTANTIATE_TEST_SUITE_P(Packs, ConflictPackTest,
                         ::testing::Values(TPackCase{"EveryWay", AllDirections, false},
                                           TPackCase{"AcrossAndDown", 0b0001'0100, false},
                                           TPackCase{"InADiamond", AllDirections, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The quick choice of a word's place against the plain scan of every place: the same moves, the
// same outcome, the same layout, from random lists in boxes tight and roomy, with and without a
// shape.
TEST(ConflictPackTest, QuickChoiceIsThePlainScans) {
  const std::uint32_t seed = PackSeed();
  SCOPED_TRACE("Random seed = " + std::to_string(seed));
  std::mt19937 gen(seed);
  for (int list = 0; list < 12; ++list) {
    const std::vector<std::string> list_words = RandomWords(gen);
    const TWordTable table = test::MakeTable(list_words);
    TCompactWords words = CompactWords(table, false);
    const int side = 5 + static_cast<int>(gen() % 6);
    const TBox box{30, 30, 30 + side - 1, 30 + side - 2};
    if (list % 3 == 0) {
      words.Outside.assign(GridSize * GridSize, 0);
      words.Outside[static_cast<std::size_t>(TCompactGrid::Index(30, 30))] = 1;
      words.Outside[static_cast<std::size_t>(TCompactGrid::Index(30 + side / 2, 30 + side / 3))] =
          1;
    }
    const std::uint32_t draws = gen();
    std::vector<std::pair<bool, std::int64_t>> outcomes;
    std::vector<TLayout> layouts;
    for (const bool plain : {false, true}) {
      TConflictSettings settings;
      settings.PlainScan = plain;
      settings.Decay = 50;
      TConflictPack pack(words, box, settings);
      TCompactGrid grid(words);
      grid.Clear();
      TRandom random;
      random.Seed = draws;
      const std::atomic<bool> stop{false};
      const bool fit = pack.Run(grid, 400, random, stop);
      outcomes.emplace_back(fit, pack.MovesMade());
      layouts.emplace_back();
      grid.ToLayout(layouts.back());
    }
    EXPECT_EQ(outcomes[0], outcomes[1]);
    EXPECT_EQ(layouts[0].Grid, layouts[1].Grid);
  }
}

// A box too small for the longest word fits nothing, and says so at once.
TEST(ConflictPackTest, ABoxShorterThanAWordFitsNothing) {
  const TWordTable table = test::MakeTable({"garden", "stone", "river"});
  const TCompactWords words = CompactWords(table, false);
  TCompactGrid grid(words);
  grid.Clear();
  grid.Put(1, 50, 50, 2);
  TRandom random;
  const std::atomic<bool> stop{false};
  TConflictPack pack(words, TBox{50, 50, 54, 54});
  EXPECT_FALSE(pack.Run(grid, 1000, random, stop));
  EXPECT_EQ(pack.MovesMade(), 0);
  EXPECT_TRUE(grid.PlaceOf(1).Placed);
  EXPECT_EQ(grid.Placed(), 1);
}

// The trials use it: ten words of 54 letters fit an 8 x 7 word search, where the packing of
// evictions alone left one out (from these seeds and others).
TEST(ConflictPackTest, AFixedSizeWordSearchGetsEveryWord) {
  const TWordTable table = test::MakeTable({"apple", "river", "garden", "stone", "window", "bread",
                                            "candle", "forest", "ladder", "summer"});
  TCompactSettings s;
  s.Crossword = false;
  s.Width = 8;
  s.Height = 7;
  for (const std::uint32_t seed : {1u, 2u}) {
    s.Seed = seed;
    const TCompactBest best = test::FinishTwoTrials(table, s);
    EXPECT_EQ(best.Key.Placed, table.WordCount);
    EXPECT_EQ(rules::CheckWordSearch(best.Layout, table, true), "");
  }
}

} // namespace
} // namespace lexi
