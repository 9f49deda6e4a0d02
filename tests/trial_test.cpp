// The two trials on hand-made word tables: the worked examples and the placement rules' corners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle/classic/trials.h"
#include "tests/test_util.h"

namespace lexi {
namespace {

using namespace classic;

using test::MakeTable;
using test::Region;

struct TFirstPlace {
  std::uint32_t Range; // start columns and rows drawn: Base + draw(Range)
  int Base;
  std::uint32_t Directions;
};
constexpr TFirstPlace CrossFirst{98, 2, 2};
constexpr TFirstPlace SuperFirst{100, 1, 8};

// A seed from which a trial takes the words in `order` and puts the first at (x, y, d) on its
// first try.
std::uint32_t SeedFor(const TFirstPlace& place, int n, const std::vector<int>& order, int x, int y,
                      int d) {
  return test::FindSeed([&](TRandom& r) {
    std::vector<bool> taken(n + 1);
    auto next = [&] {
      int w;
      do {
        w = 1 + static_cast<int>(r.Draw(n));
      } while (taken[w]);
      taken[w] = true;
      return w;
    };
    if (next() != order[0]) return false;
    if (place.Base + static_cast<int>(r.Draw(place.Range)) != x) return false;
    if (place.Base + static_cast<int>(r.Draw(place.Range)) != y) return false;
    if (static_cast<int>(r.Draw(place.Directions)) != d) return false;
    for (std::size_t i = 1; i < order.size(); ++i)
      if (next() != order[i]) return false;
    return true;
  });
}

struct TCrossRun {
  TLayout Layout{};
  std::int32_t Result = 0;
  std::vector<std::string> Errors;
};

TCrossRun RunCross(const std::vector<std::string>& words, const std::vector<int>& order, int x,
                   int y, int d) {
  const TWordTable table = MakeTable(words);
  TRandom r;
  r.Seed = SeedFor(CrossFirst, table.WordCount, order, x, y, d);
  TCrossRun run;
  test::TNoErrors errors;
  run.Result = CrosswordTrial(run.Layout, table, r, errors);
  run.Errors = errors.Messages;
  return run;
}

TEST(CrosswordTrial, WorkedExample) {
  const TCrossRun run = RunCross({"CAT", "TEA", "EAT"}, {1, 2, 3}, 50, 50, 0);
  const TLayout& l = run.Layout;
  EXPECT_EQ(run.Result, 2);
  EXPECT_EQ((std::vector<int>{l.MinX, l.MinY, l.MaxX, l.MaxY}), (std::vector<int>{49, 48, 52, 50}));
  EXPECT_EQ(Region(l, 49, 48, 52, 50), (std::vector<std::string>{"EAT.", "..E.", ".CAT"}));
  EXPECT_EQ(test::LetterCount(l), 7);
  const int expected[4][3] = {{0, 0, 0}, {50, 50, 0}, {51, 48, 1}, {49, 48, 0}};
  for (int w = 1; w <= 3; ++w) {
    EXPECT_EQ(l.WordX[w], expected[w][0]) << w;
    EXPECT_EQ(l.WordY[w], expected[w][1]) << w;
    EXPECT_EQ(l.WordDir[w], expected[w][2]) << w;
  }
  EXPECT_TRUE(run.Errors.empty());
}

// CAT across at (50, 50), then one more word placed by the scan.
TEST(CrosswordTrial, SecondWordAgainstCat) {
  struct Case {
    const char* name;
    std::string word;
    int x, y, dir, result;
  } cases[] = {
      {"a duplicate crosses its twin, never lies on it", "CAT", 52, 48, 1, 1},
      {"a part of a word is never laid inside it", "AT", 52, 49, 1, 1},
      {"a one-letter word lies on a matching letter", "A", 51, 50, 1, 1},
      {"no shared letter: first clear place", "DOG", 2, 2, 0, 0},
      {"case matters", "cat", 2, 2, 0, 0},
      {"tie: lowest row wins", "TEA", 51, 48, 1, 1},
  };
  for (const auto& c : cases) {
    const TCrossRun run = RunCross({"CAT", c.word}, {1, 2}, 50, 50, 0);
    EXPECT_EQ(run.Layout.WordX[2], c.x) << c.name;
    EXPECT_EQ(run.Layout.WordY[2], c.y) << c.name;
    EXPECT_EQ(run.Layout.WordDir[2], c.dir) << c.name;
    EXPECT_EQ(run.Result, c.result) << c.name;
  }
}

TEST(CrosswordTrial, PunctuationCrossesLikeALetter) {
  const TCrossRun run = RunCross({"don't", "'em"}, {1, 2}, 50, 50, 0);
  EXPECT_EQ(run.Result, 1);
  EXPECT_EQ(Region(run.Layout, 50, 50, 54, 52),
            (std::vector<std::string>{"don't", "...e.", "...m."}));
}

TEST(CrosswordTrial, EmptyTableMakesNoDraw) {
  TLayout l{};
  l.Grid[123] = 'X';
  l.MinX = 7;
  TRandom r;
  r.Seed = 99;
  test::TNoErrors errors;
  EXPECT_EQ(CrosswordTrial(l, TWordTable{}, r, errors), 0);
  EXPECT_EQ(test::LetterCount(l), 0);
  EXPECT_EQ((std::vector<int>{l.MinX, l.MinY, l.MaxX, l.MaxY}), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(r.Seed, 99u);
}

TEST(CrosswordTrial, SingleWordsAtTheirRandomPlace) {
  for (std::uint32_t seed = 0; seed < 200; ++seed) {
    const std::string word = seed % 2 ? "Q" : std::string(98, 'x');
    TLayout l{};
    TRandom r;
    r.Seed = seed;
    test::TNoErrors errors;
    EXPECT_EQ(CrosswordTrial(l, MakeTable({word}), r, errors), 0);
    const int len = static_cast<int>(word.size());
    const int dx = l.WordDir[1] == 0 ? 1 : 0, dy = 1 - dx;
    EXPECT_EQ(l.MinX, l.WordX[1]);
    EXPECT_EQ(l.MinY, l.WordY[1]);
    EXPECT_EQ(l.MaxX, l.WordX[1] + (len - 1) * dx);
    EXPECT_EQ(l.MaxY, l.WordY[1] + (len - 1) * dy);
    EXPECT_GE(l.MinX, 2);
    EXPECT_GE(l.MinY, 2);
    EXPECT_LE(l.MaxX, 99);
    EXPECT_LE(l.MaxY, 99);
    EXPECT_EQ(test::LetterCount(l), len);
  }
}

TEST(CrosswordTrial, AWordThatFitsNowhereIsReportedAndLeftOut) {
  const std::string huge(99, 'x');
  // A first word of 99 letters: not attempted; the next word goes to the first clear place.
  TCrossRun run = RunCross({huge, "CAT"}, {1, 2}, 2, 2, 0);
  EXPECT_EQ(run.Errors, std::vector<std::string>{"Best < 0"});
  EXPECT_EQ(run.Layout.WordX[2], 2);
  EXPECT_EQ(run.Layout.WordY[2], 2);

  // A later word that fits nowhere; the words after it are still placed, its entries cleared.
  const TWordTable table = MakeTable({"CAT", huge, "DOG"});
  TRandom r;
  r.Seed = SeedFor(CrossFirst, 3, {1, 2, 3}, 50, 50, 0);
  TLayout l{};
  l.WordX[2] = 51, l.WordY[2] = 50, l.WordDir[2] = 1; // stale entries from an earlier trial
  test::TNoErrors errors;
  EXPECT_EQ(CrosswordTrial(l, table, r, errors), 0);
  EXPECT_EQ(errors.Messages, std::vector<std::string>{"Best < 0"});
  EXPECT_EQ((std::vector<int>{l.WordX[2], l.WordY[2], l.WordDir[2]}), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ((std::vector<int>{l.WordX[3], l.WordY[3]}), (std::vector<int>{2, 2}));
  EXPECT_EQ(test::LetterCount(l), 6);
}

struct TSuperRun {
  TLayout Layout{};
  std::int32_t Result = 0;
};

TSuperRun RunSuper(const std::vector<std::string>& words, const std::vector<int>& order, int x,
                   int y, int d) {
  const TWordTable table = MakeTable(words);
  TRandom r;
  r.Seed = SeedFor(SuperFirst, table.WordCount, order, x, y, d);
  TSuperRun run;
  run.Result = SuperwordTrial(run.Layout, table, r);
  return run;
}

TEST(SuperwordTrial, WorkedExample) {
  const TSuperRun run = RunSuper({"CAT", "ACT", "TO"}, {1, 2, 3}, 10, 10, 2);
  const TLayout& l = run.Layout;
  EXPECT_EQ(run.Result, 1) << "the overlap count of the last word, not a total";
  EXPECT_EQ((std::vector<int>{l.MinX, l.MinY, l.MaxX, l.MaxY}), (std::vector<int>{9, 9, 12, 10}));
  EXPECT_EQ(Region(l, 8, 8, 13, 11),
            (std::vector<std::string>{"......", ".O....", ".TCAT.", "......"}));
}

// CAT (or a twin) placed first by its random draws, then one more word placed by the scan.
TEST(SuperwordTrial, SecondWordAgainstTheFirst) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
    int x, y, d; // the first word's random place
    int result;
    int x0, y0, x1, y1; // the region that shows where the second word went
    std::vector<std::string> region;
  } cases[] = {
      {"a duplicate lies on its twin", {"CAT", "CAT"}, 10, 10, 2, 3, 9, 10, 13, 10, {".CAT."}},
      {"a palindrome's copy lies on it", {"ABA", "ABA"}, 10, 10, 2, 3, 9, 10, 13, 10, {".ABA."}},
      {"a part is hidden inside", {"CAT", "AT"}, 10, 10, 2, 2, 9, 10, 13, 10, {".CAT."}},
      {"a twin from column 1 must go elsewhere",
       {"CAT", "CAT"},
       1,
       10,
       2,
       1,
       1,
       9,
       3,
       11,
       {".C.", "CAT", ".T."}},
      {"no shared letter: first place inside",
       {"CAT", "DOG"},
       10,
       10,
       2,
       0,
       1,
       1,
       5,
       3,
       {".....", ".DOG.", "....."}},
      {"two letters fit north into row 1",
       {"CAT", "DO"},
       10,
       10,
       2,
       0,
       1,
       1,
       3,
       3,
       {".O.", ".D.", "..."}},
      {"case matters", {"CAT", "cat"}, 10, 10, 2, 0, 1, 1, 5, 3, {".....", ".cat.", "....."}},
  };
  for (const auto& c : cases) {
    const TSuperRun run = RunSuper(c.words, {1, 2}, c.x, c.y, c.d);
    EXPECT_EQ(run.Result, c.result) << c.name;
    EXPECT_EQ(Region(run.Layout, c.x0, c.y0, c.x1, c.y1), c.region) << c.name;
    const int letters = static_cast<int>(c.words[0].size() + c.words[1].size()) - c.result;
    EXPECT_EQ(test::LetterCount(run.Layout), letters) << c.name;
  }
}

TEST(SuperwordTrial, EmptyTableMakesNoDrawAndReturnsZero) {
  TLayout l{};
  l.Grid[5] = 'Z';
  TRandom r;
  r.Seed = 4;
  EXPECT_EQ(SuperwordTrial(l, TWordTable{}, r), 0);
  EXPECT_EQ(test::LetterCount(l), 0);
  EXPECT_EQ((std::vector<int>{l.MinX, l.MinY, l.MaxX, l.MaxY}),
            (std::vector<int>{9999, 9999, 0, 0}));
  EXPECT_EQ(LayoutArea(l), 99960004);
  EXPECT_EQ(r.Seed, 4u);
}

TEST(SuperwordTrial, FirstWordMayTouchTheEdgesAndBoundsSpanIt) {
  for (std::uint32_t seed = 0; seed < 200; ++seed) {
    const std::string word = seed % 2 ? "Q" : std::string(100, 'y');
    TLayout l{};
    TRandom r;
    r.Seed = seed;
    EXPECT_EQ(SuperwordTrial(l, MakeTable({word}), r), 0);
    EXPECT_EQ(test::LetterCount(l), static_cast<int>(word.size()));
    EXPECT_GE(l.MinX, 1);
    EXPECT_LE(l.MaxX, 100);
    const int span = std::max(l.MaxX - l.MinX, l.MaxY - l.MinY) + 1;
    EXPECT_EQ(span, static_cast<int>(word.size()));
  }
}

TEST(SuperwordTrial, LastWordFittingNowhereGivesMinusOne) {
  const TSuperRun run = RunSuper({"CAT", std::string(100, 'z')}, {1, 2}, 10, 10, 2);
  EXPECT_EQ(run.Result, -1);
  EXPECT_EQ(test::LetterCount(run.Layout), 3);
}

TEST(SuperwordTrial, LongLaterWordsOnlyRunBackFromRowOrColumn99) {
  // 99 letters fit only north from row 99, west from column 99, or north-west from (99, 99).
  const TSuperRun run = RunSuper({"Q", std::string(99, 'w')}, {1, 2}, 1, 1, 2);
  EXPECT_EQ(run.Result, 0);
  const TLayout& l = run.Layout;
  EXPECT_EQ(test::LetterCount(l), 100);
  EXPECT_EQ(Region(l, 2, 99, 2, 99), std::vector<std::string>{"w"}); // north from (2, 99)
  EXPECT_EQ(Region(l, 2, 1, 2, 1), std::vector<std::string>{"w"});
  EXPECT_EQ(l.MaxY, 99) << "a later word never reaches row 100";
}

} // namespace
} // namespace lexi
