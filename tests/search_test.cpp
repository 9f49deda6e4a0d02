// The classic search's steps: the acceptance rules, the trial counter, nesting, left-out words,
// and the fill.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "output/pictures.h"
#include "output/status_texts.h"
#include "puzzle/classic/trials.h"
#include "tests/test_util.h"

namespace lexi {
namespace {

using namespace classic;

using test::RunClassic;

constexpr TPuzzleKind Crossword = TPuzzleKind::Crossword;
constexpr TPuzzleKind Superword = TPuzzleKind::Superword;

// A fresh engine after a press of Make with this word list.
std::unique_ptr<TEngine> Pressed(const std::string& text, std::uint32_t seed = 1) {
  auto e = std::make_unique<TEngine>();
  e->Random.FixedReseed = seed;
  EXPECT_EQ(test::PressMake(*e, text), TWordListResult::Ok);
  return e;
}

TEST(AcceptsTrial, Rules) {
  struct Case {
    const char* name;
    TGoal goal;
    int score, area;
    bool accepted;
  } cases[] = {
      {"size: smaller area, lower score", TGoal::Size, 0, 11, true},
      {"size: equal area, higher score", TGoal::Size, 4, 12, true},
      {"size: equal area, equal score", TGoal::Size, 3, 12, false},
      {"size: equal area, lower score", TGoal::Size, 2, 12, false},
      {"size: larger area, higher score", TGoal::Size, 9, 13, false},
      {"intersections: higher score, larger area", TGoal::Intersections, 4, 99, true},
      {"intersections: equal score, smaller area", TGoal::Intersections, 3, 11, true},
      {"intersections: equal score, equal area", TGoal::Intersections, 3, 12, false},
      {"intersections: lower score, smaller area", TGoal::Intersections, 2, 1, false},
  };
  TBest best;
  best.BestScore = 3;
  best.BestArea = 12;
  for (const auto& c : cases)
    EXPECT_EQ(AcceptsTrial(c.goal, c.score, c.area, best), c.accepted) << c.name;

  TBest fresh;
  fresh.BestScore = -1;
  fresh.BestArea = NoArea;
  EXPECT_TRUE(AcceptsTrial(TGoal::Size, -1, 99960004, fresh)) << "the first trial is always taken";
  EXPECT_TRUE(AcceptsTrial(TGoal::Intersections, -1, 99960004, fresh));
}

// One step is one trial: the count shown before it is the number of trials before it, and the
// first trial of a search always becomes its best.
TEST(Search, EachStepIsOneTrialCountedBeforeItRuns) {
  auto e = Pressed("CAT TEA EAT");
  const test::TSearchRun run = RunClassic(*e, Crossword, 3);
  EXPECT_EQ(e->Best.TrialCount, 3);
  EXPECT_EQ(run.CountsShown, (std::vector<std::int32_t>{0, 1, 2}));
  ASSERT_FALSE(run.Changes.empty());
  EXPECT_EQ(run.Changes.front(), 1);
  EXPECT_FALSE(run.Filled) << "a crossword is not filled";
  const TLayout& l = e->Best.BestLayout;
  EXPECT_EQ(e->Best.BestArea, (l.MaxX - l.MinX + 1) * (l.MaxY - l.MinY + 1));
  EXPECT_EQ(test::LetterCount(l), 7) << "three words crossing at two cells";
  EXPECT_EQ(e->Best.BestScore, 2);
  EXPECT_TRUE(e->Best.LeftOut.none());
}

// The steps run the trials of the search that Make's handler has always run: the same draws in
// the same order, judged the same way.
TEST(Search, StepsRunTheTrialsOneAfterAnotherOnOneRecord) {
  auto e = Pressed("CAT TEA EAT ANT TAN NET TEN", 5);
  TRandom random = e->Random;
  TLayout work{};
  TBest best;
  best.BestScore = -1;
  best.BestArea = NoArea;
  test::TNoErrors errors;
  for (int trial = 1; trial <= 6; ++trial) {
    const std::int32_t score = CrosswordTrial(work, e->Table, random, errors);
    const std::int32_t area = LayoutArea(work);
    if (AcceptsTrial(TGoal::Intersections, score, area, best)) {
      best.BestScore = score, best.BestArea = area, best.BestLayout = work;
    }
  }
  RunClassic(*e, Crossword, 6, TGoal::Intersections);
  EXPECT_EQ(e->Random.Seed, random.Seed);
  EXPECT_EQ(e->Best.BestScore, best.BestScore);
  EXPECT_EQ(e->Best.BestArea, best.BestArea);
  EXPECT_EQ(e->Best.BestLayout.Grid, best.BestLayout.Grid);
}

TEST(Search, TrialCounterRunsOnFromACrosswordIntoAWordSearch) {
  auto e = Pressed("CAT DOG");
  EXPECT_EQ(RunClassic(*e, Crossword, 5).CountsShown.back(), 4);
  EXPECT_EQ(e->Best.TrialCount, 5);

  test::PressMake(*e, "CAT DOG");
  EXPECT_EQ(RunClassic(*e, Superword, 2).CountsShown.front(), 5);
  EXPECT_EQ(e->Best.TrialCount, 7);

  test::PressMake(*e, "CAT DOG");
  EXPECT_EQ(RunClassic(*e, Crossword, 1).CountsShown.front(), 0);
}

// A word search reseeds at its start: a second one of the same words starts afresh.
TEST(Search, AWordSearchReseedsAtItsStart) {
  auto e = Pressed("CAT DOG HORSE", 77);
  e->Random.Seed = 123; // as if the intake's reseed had been long ago
  RunClassic(*e, Superword, 2);
  const TLayout first = e->Best.BestLayout;
  e->Random.Seed = 456;
  RunClassic(*e, Superword, 2);
  EXPECT_EQ(e->Best.BestLayout.Grid, first.Grid);
}

// Alt+M during a search runs a whole new intake and search between two steps of the running
// one. The outer search then runs its next trial on the new table, against the best the nested
// one left.
TEST(Search, ASearchNestedBetweenTwoStepsSharesTheBest) {
  auto e = Pressed("CAT TEA EAT");
  RunClassic(*e, Crossword, 2, TGoal::Size, [&](int step) {
    if (step != 2) return;
    test::PressMake(*e, "ZEBRA");
    RunClassic(*e, Crossword, 3);
  });
  EXPECT_EQ(e->Best.TrialCount, 4) << "three nested trials, then the outer one";
  EXPECT_EQ(e->Best.BestArea, 5);
  EXPECT_EQ(test::LetterCount(e->Best.BestLayout), 5);
}

// The goal is read afresh for every step: after a switch from Size to Intersections the next
// trial is judged by its score against the score of the smallest layout so far.
TEST(Search, TheGoalCanChangeBetweenSteps) {
  auto e = Pressed("CAT TEA EAT ANT TAN NET TEN", 3);
  TClassicSearch search;
  search.Start(*e, Crossword);
  search.Step(TGoal::Size);
  const std::int32_t smallestScore = e->Best.BestScore;
  int changes = 0;
  for (int i = 0; i < 40; ++i) {
    const std::int32_t before = e->Best.BestScore;
    if (search.Step(TGoal::Intersections)) {
      ++changes;
      EXPECT_GE(e->Best.BestScore, before);
    }
  }
  EXPECT_GE(e->Best.BestScore, smallestScore);
  EXPECT_GT(changes, 0) << "some trial of 40 crosses more than the first";
}

TEST(Search, TheTrialCounterWrapsInsteadOfOverflowing) {
  auto e = Pressed("CAT");
  e->Best.TrialCount = INT_MAX; // a word search counts on from the last search
  const test::TSearchRun run = RunClassic(*e, Superword, 2);
  EXPECT_EQ(run.CountsShown, (std::vector<std::int32_t>{INT_MAX, INT_MIN}));
  EXPECT_EQ(e->Best.TrialCount, -2147483647);
}

TEST(Search, OneWordKeepsItsFirstPlacement) {
  auto once = Pressed("HORSE", 9);
  RunClassic(*once, Crossword, 1);
  auto many = Pressed("HORSE", 9);
  const test::TSearchRun run = RunClassic(*many, Crossword, 20);
  EXPECT_EQ(many->Best.BestLayout.Grid, once->Best.BestLayout.Grid);
  EXPECT_EQ(many->Best.BestArea, 5);
  EXPECT_EQ(run.Changes, std::vector<int>{1});
}

TEST(Search, EmptyTables) {
  auto e = Pressed("");
  RunClassic(*e, Crossword, 3);
  EXPECT_EQ(e->Best.BestScore, 0);
  EXPECT_EQ(e->Best.BestArea, 1);
  EXPECT_EQ(ViewSize(e->Best.BestLayout).Width, 17);
  EXPECT_EQ(ViewSize(e->Best.BestLayout).Height, 17);

  const test::TSearchRun run = RunClassic(*e, Superword, 3);
  EXPECT_EQ(e->Best.BestArea, 99960004);
  EXPECT_EQ(AreaText(e->Best.BestArea), "Area = 99960004");
  EXPECT_EQ(ViewSize(e->Best.BestLayout).Width, 0);
  EXPECT_EQ(ViewSize(e->Best.BestLayout).Height, 0);
  EXPECT_EQ(test::LetterCount(e->Best.BestLayout), 0);
  EXPECT_TRUE(e->Best.LeftOut.none());
}

// A word that never fits is left out of every trial, and the best says so; the search goes on
// with the others, and shows no message of its own at any trial.
TEST(Search, AWordThatNeverFitsIsLeftOutAndTheSearchGoesOn) {
  for (TPuzzleKind kind : {Crossword, Superword}) {
    auto e = Pressed("CAT " + std::string(101, 'x') + " DOG");
    RunClassic(*e, kind, 4);
    EXPECT_EQ(e->Best.TrialCount, 4);
    EXPECT_EQ(e->Best.LeftOut, TWordSet().set(2));
    EXPECT_GE(test::LetterCount(e->Best.BestLayout), 6);
  }
}

TEST(Search, WordSearchEndsFilledInsideItsBounds) {
  auto e = Pressed("CAT DOG HORSE");
  EXPECT_TRUE(RunClassic(*e, Superword, 3).Filled);
  const TLayout& l = e->Best.BestLayout;
  for (int y = 1; y <= 100; ++y)
    for (int x = 1; x <= 100; ++x) {
      const bool inside = x >= l.MinX && x <= l.MaxX && y >= l.MinY && y <= l.MaxY;
      EXPECT_EQ(l.Cell(x, y) != 0, inside) << x << "," << y;
    }
}

TEST(RandomFill, DrawsOnePerEmptyCellRowByRow) {
  TLayout l{};
  test::Put(l, "CAT", 10, 10, 1, 0);
  l.Cell(9, 9) = 'O';
  l.MinX = 9, l.MinY = 9, l.MaxX = 12, l.MaxY = 10;
  TRandom r, expected;
  r.Seed = expected.Seed = 2024;
  RandomFill(l, r);
  std::string fills;
  for (int i = 0; i < 4; ++i)
    fills.push_back(static_cast<char>(65 + expected.Draw(26)));
  EXPECT_EQ(test::Region(l, 9, 9, 12, 10),
            (std::vector<std::string>{std::string("O") + fills.substr(0, 3),
                                      fills.substr(3, 1) + "CAT"}));
  EXPECT_EQ(r.Seed, expected.Seed);
  EXPECT_EQ(test::LetterCount(l), 8);

  TLayout inverted{};
  inverted.MinX = inverted.MinY = 9999;
  RandomFill(inverted, r);
  EXPECT_EQ(r.Seed, expected.Seed) << "no cell, no draw";
  EXPECT_EQ(test::LetterCount(inverted), 0);
}

TEST(ViewSize, CellsTimesSixteenPlusOne) {
  TLayout l{};
  l.MinX = 10, l.MaxX = 12, l.MinY = 9, l.MaxY = 10;
  EXPECT_EQ(ViewSize(l).Width, 49);
  EXPECT_EQ(ViewSize(l).Height, 33);
  l.MinX = l.MinY = 1, l.MaxX = l.MaxY = 100;
  EXPECT_EQ(ViewSize(l).Width, 1601);
  l.MinX = l.MinY = 9999, l.MaxX = l.MaxY = 0;
  EXPECT_EQ(ViewSize(l).Width, 0);
  EXPECT_EQ(ViewSize(l).Height, 0);
}

} // namespace
} // namespace lexi
