// The search: Make's handler, the acceptance rules, the trial counter, nesting, and the fill.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/test_util.h"

namespace lexi {
namespace {

using test::TScriptedHost;

std::unique_ptr<TEngine> NewEngine(std::uint32_t seed = 1) {
  auto e = std::make_unique<TEngine>();
  e->Random.FixedReseed = seed;
  return e;
}

TEST(AcceptsTrial, Rules) {
  struct Case {
    const char* name;
    bool size;
    int score, area;
    bool accepted;
  } cases[] = {
      {"size: smaller area, lower score", true, 0, 11, true},
      {"size: equal area, higher score", true, 4, 12, true},
      {"size: equal area, equal score", true, 3, 12, false},
      {"size: equal area, lower score", true, 2, 12, false},
      {"size: larger area, higher score", true, 9, 13, false},
      {"intersections: higher score, larger area", false, 4, 99, true},
      {"intersections: equal score, smaller area", false, 3, 11, true},
      {"intersections: equal score, equal area", false, 3, 12, false},
      {"intersections: lower score, smaller area", false, 2, 1, false},
  };
  TBest best;
  best.BestScore = 3;
  best.BestArea = 12;
  for (const auto& c : cases)
    EXPECT_EQ(AcceptsTrial(c.size, c.score, c.area, best), c.accepted) << c.name;

  TBest fresh;
  fresh.BestScore = -1;
  fresh.BestArea = NoArea;
  EXPECT_TRUE(AcceptsTrial(true, -1, 99960004, fresh)) << "the first trial is always taken";
  EXPECT_TRUE(AcceptsTrial(false, -1, 99960004, fresh));
}

TEST(Search, ReleasingMakeStopsAfterTheTrialOfThatVisit) {
  auto e = NewEngine();
  TScriptedHost host;
  host.Text = "CAT TEA EAT";
  host.StopAfter(3);
  MakeClick(*e, host);
  EXPECT_EQ(e->Best.TrialCount, 3);
  EXPECT_EQ(host.Panels[0], "3 words");
  EXPECT_EQ(host.Panels[1], "[2]");
  EXPECT_EQ((std::vector<std::string>{host.PanelLog[1], host.PanelLog[2]}),
            (std::vector<std::string>{"1:[0]", "2:" + std::to_string(e->Best.BestScore) +
                                                   " intersections"}));
  EXPECT_EQ(host.Panels[3], "Area = " + std::to_string(e->Best.BestArea));
  EXPECT_EQ(host.ViewWidth, (e->Best.BestLayout.MaxX - e->Best.BestLayout.MinX + 1) * 16 + 1);
  EXPECT_EQ(host.ViewHeight, (e->Best.BestLayout.MaxY - e->Best.BestLayout.MinY + 1) * 16 + 1);
}

TEST(Search, TrialCounterRunsOnFromACrosswordIntoAWordSearch) {
  auto e = NewEngine();
  TScriptedHost host;
  host.Text = "CAT DOG";
  host.StopAfter(5);
  MakeClick(*e, host);
  EXPECT_EQ(e->Best.TrialCount, 5);
  EXPECT_EQ(host.Panels[1], "[4]");

  host.Crossword = false;
  host.PressAgain(2);
  MakeClick(*e, host);
  EXPECT_EQ(host.PanelLog[1], "1:[5]");
  EXPECT_EQ(e->Best.TrialCount, 7);

  host.Crossword = true;
  host.PressAgain(1);
  MakeClick(*e, host);
  EXPECT_EQ(host.PanelLog[1], "1:[0]");
}

TEST(Search, MakeReleasedOnlyReseeds) {
  auto e = NewEngine(42);
  e->Random.Seed = 7;
  TScriptedHost host;
  host.MakeDown = false;
  host.Text = "CAT";
  MakeClick(*e, host);
  EXPECT_EQ(e->Random.Seed, 42u);
  EXPECT_EQ(host.Visits, 0);
  EXPECT_EQ(host.Panels[0], "");
  EXPECT_EQ(e->Table.WordCount, 0);
}

TEST(Search, TooManyWordsReleasesMakeAndChangesNothingShown) {
  auto e = NewEngine();
  TScriptedHost host;
  host.Text = "CAT";
  host.StopAfter(1);
  MakeClick(*e, host);
  const TBest before = e->Best;

  for (int i = 0; i < 101; ++i)
    host.Text += " w" + std::to_string(i);
  host.PressAgain(1);
  MakeClick(*e, host);
  EXPECT_EQ(host.Errors, std::vector<std::string>{"Too Many Words"});
  EXPECT_FALSE(host.MakeDown);
  EXPECT_EQ(host.Visits, 0) << "no search ran";
  EXPECT_EQ(host.Panels[0], "1 words");
  EXPECT_EQ(e->Best.BestLayout.Grid, before.BestLayout.Grid);
  EXPECT_EQ(e->Best.TrialCount, before.TrialCount);
  EXPECT_EQ(e->Table.WordCount, 100);
}

// Alt+M during a search runs the handler with Make still down: a whole new intake and search
// inside the running one. The outer search then runs one trial on the new table and ends.
TEST(Search, NestedSearchThroughTheShortcut) {
  auto e = NewEngine();
  TScriptedHost host;
  host.Text = "CAT TEA EAT";
  host.OnVisit = [&](int visit) {
    if (visit == 2) {
      host.Text = "ZEBRA";
      MakeClick(*e, host); // visits 3, 4, 5
    }
    if (visit == 5) host.MakeDown = false;
  };
  MakeClick(*e, host);
  EXPECT_EQ(host.Visits, 5);
  EXPECT_EQ(host.Panels[0], "1 words");
  EXPECT_EQ(e->Best.TrialCount, 4) << "three nested trials, then the outer one";
  EXPECT_EQ(e->Best.BestArea, 5);
  EXPECT_EQ(test::LetterCount(e->Best.BestLayout), 5);
}

// A held shortcut repeats: every visit of every search presses it again. Searches nest only so
// deep; past that a press only reseeds, and releasing Make still ends them all.
TEST(Search, NestingThroughTheShortcutIsBounded) {
  auto e = NewEngine();
  TScriptedHost host;
  host.Text = "CAT DOG";
  int searches = 0, deepest = 0;
  host.OnVisit = [&](int visit) {
    deepest = std::max(deepest, e->SearchDepth);
    if (visit == 200) {
      host.MakeDown = false;
      return;
    }
    const int before = host.Visits;
    MakeClick(*e, host);
    searches += host.Visits > before;
  };
  MakeClick(*e, host);
  EXPECT_EQ(deepest, MaxSearchDepth);
  EXPECT_EQ(searches, MaxSearchDepth - 1) << "nested inside the first";
  EXPECT_EQ(e->SearchDepth, 0);
  EXPECT_FALSE(host.MakeDown);
}

TEST(Search, TheTrialCounterWrapsInsteadOfOverflowing) {
  auto e = NewEngine();
  e->Best.TrialCount = 2147483647;
  TScriptedHost host;
  host.Crossword = false; // a word search counts on from the last search
  host.Text = "CAT";
  host.StopAfter(2);
  MakeClick(*e, host);
  EXPECT_EQ(host.PanelLog[1], "1:[2147483647]");
  EXPECT_EQ(e->Best.TrialCount, -2147483647);
}

TEST(Search, OneWordKeepsItsFirstPlacement) {
  auto once = NewEngine(9);
  TScriptedHost host1;
  host1.Text = "HORSE";
  host1.StopAfter(1);
  MakeClick(*once, host1);

  auto many = NewEngine(9);
  TScriptedHost host2;
  host2.Text = "HORSE";
  host2.StopAfter(20);
  MakeClick(*many, host2);
  EXPECT_EQ(many->Best.BestLayout.Grid, once->Best.BestLayout.Grid);
  EXPECT_EQ(many->Best.BestArea, 5);
  EXPECT_EQ(host2.Repaints, 1);
}

TEST(Search, EmptyTables) {
  auto e = NewEngine();
  TScriptedHost host;
  host.StopAfter(3);
  MakeClick(*e, host);
  EXPECT_EQ(host.Panels[0], "0 words");
  EXPECT_EQ(host.Panels[2], "0 intersections");
  EXPECT_EQ(host.Panels[3], "Area = 1");
  EXPECT_EQ(host.ViewWidth, 17);
  EXPECT_EQ(host.ViewHeight, 17);

  host.Crossword = false;
  host.PressAgain(3);
  MakeClick(*e, host);
  EXPECT_EQ(host.Panels[2], "0 intersections");
  EXPECT_EQ(host.Panels[3], "Area = 99960004");
  EXPECT_EQ(host.ViewWidth, 0);
  EXPECT_EQ(host.ViewHeight, 0);
  EXPECT_EQ(test::LetterCount(e->Best.BestLayout), 0);
}

TEST(Search, AWordThatNeverFitsIsReportedEveryTrialAndTheSearchGoesOn) {
  auto e = NewEngine();
  TScriptedHost host;
  host.Text = "CAT " + std::string(99, 'x');
  host.StopAfter(4);
  MakeClick(*e, host);
  EXPECT_EQ(host.Errors, std::vector<std::string>(4, "Best < 0"));
  EXPECT_EQ(e->Best.TrialCount, 4);
}

TEST(Search, WordSearchEndsFilledInsideItsBounds) {
  auto e = NewEngine();
  TScriptedHost host;
  host.Crossword = false;
  host.Text = "CAT DOG HORSE";
  host.StopAfter(3);
  MakeClick(*e, host);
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
