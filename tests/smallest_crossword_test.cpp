// The exhaustive search for the smallest crossword: hand-made lists whose answer is plain, and
// the ten-word sample, whose smallest box the compact search is measured against.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/layout_rules.h"
#include "tests/smallest_crossword.h"
#include "tests/test_util.h"

namespace lexi {
namespace {

TEST(SmallestCrosswordTest, HandMadeLists) {
  struct TCase {
    std::vector<std::string> Words;
    int Side; // the smallest square box; 0: none up to 8
  } cases[] = {
      {{"cat"}, 3},
      {{"cat", "car", "toe"}, 3},        // C A T / A . O / R . E
      {{"cat", "car", "toe", "rye"}, 3}, // a ring around one empty cell
      {{"abc", "abc"}, 3},               // the same word across and down from its A
      {{"cat", "dog"}, 0},               // nothing shared: never one piece
      {{"ab", "ab", "ab"}, 3},           // across, down from its A, down into its B
      {{"cat", "act", "tac", "cta"}, 5},
  };
  for (const TCase& c : cases) {
    std::string shown;
    for (const auto& w : c.Words)
      shown += w + ' ';
    SCOPED_TRACE(shown);
    EXPECT_EQ(rules::SmallestCrosswordSide(c.Words, 8), c.Side);
    if (c.Side == 0) continue;
    EXPECT_FALSE(rules::FitsCrossword(c.Words, c.Side - 1));
    TLayout found;
    ASSERT_TRUE(rules::FitsCrossword(c.Words, c.Side, &found));
    EXPECT_EQ(rules::CheckCrossword(found, test::MakeTable(c.Words)), "");
    EXPECT_EQ(rules::CrosswordPieces(found), 1);
    EXPECT_LE(std::max(found.MaxX - found.MinX, found.MaxY - found.MinY) + 1, c.Side);
  }
}

// No crossword of the ten-word sample fits 9 x 9; one fits 10 x 10.
TEST(SmallestCrosswordTest, TheTenWordSampleNeedsTenByTen) {
  const std::vector<std::string> ten = {"apple", "river",  "garden", "stone",  "window",
                                        "bread", "candle", "forest", "ladder", "summer"};
  EXPECT_FALSE(rules::FitsCrossword(ten, 9));
  TLayout found;
  ASSERT_TRUE(rules::FitsCrossword(ten, 10, &found));
  EXPECT_EQ(rules::CheckCrossword(found, test::MakeTable(ten)), "");
  EXPECT_EQ(rules::CrosswordPieces(found), 1);
}

} // namespace
} // namespace lexi
