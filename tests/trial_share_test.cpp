// The compact search's trials shared between searches on their callers' threads, as a web page's
// workers run them: the best of the shares, by the key and then the trial number, is what one
// search with threads finds.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <vector>

#include "puzzle/compact/search.h"
#include "tests/compact_run.h"
#include "tests/test_util.h"

namespace lexi {
namespace {

using namespace compact;

TCompactSettings Limited(bool crossword, bool size, std::int64_t trials) {
  TCompactSettings s;
  s.Crossword = crossword;
  s.SizeGoal = size;
  s.Seed = 11;
  s.TrialLimit = trials;
  s.Tuning = test::QuickTuning();
  return s;
}

TCompactBest Threaded(const TWordTable& table, TCompactSettings s, int threads) {
  s.Threads = threads;
  TCompactSearch search(table, s);
  while (!search.Done())
    search.Wait(std::chrono::milliseconds(20));
  return search.Finish();
}

// Each share run to its end on this thread, the best kept as the page keeps it.
TCompactBest Shared(const TWordTable& table, const TCompactSettings& s, int shares,
                    std::int64_t& trialsRun) {
  std::vector<TCompactBest> ends;
  trialsRun = 0;
  for (int k = 0; k < shares; ++k) {
    TCompactSettings share = s;
    share.Share = {true, k, shares, {}};
    TCompactSearch search(table, share);
    while (search.RunTrialHere()) {
    }
    EXPECT_TRUE(search.Done());
    trialsRun += search.TrialsRun();
    ends.push_back(search.Finish());
  }
  TCompactBest best = ends.front();
  for (const TCompactBest& end : ends) {
    if (end.Trial < 0) continue;
    const bool better = best.Trial < 0 || BetterKey(end.Key, best.Key, s.SizeGoal) ||
                        (!BetterKey(best.Key, end.Key, s.SizeGoal) && end.Trial < best.Trial);
    if (better) best = end;
  }
  return best;
}

TEST(TrialShareTest, SharesOnTheCallersThreadFindWhatThreadsFind) {
  const TWordTable table = test::MakeTable({"LANTERN", "ORBIT", "MEADOW", "CANDLE", "PEPPER",
                                            "GARDEN", "RIVER", "TOAST", "NOTE", "ALMOND"});
  struct TRow {
    const char* Name;
    bool Crossword, Size;
    int Shares;
    std::int64_t Trials;
  };
  for (const TRow row : {TRow{"crossword by size, 3 shares of 7", true, true, 3, 7},
                         TRow{"crossword by intersections, 2 of 6", true, false, 2, 6},
                         TRow{"word search by size, 4 of 9", false, true, 4, 9},
                         TRow{"more shares than trials", true, true, 5, 3}}) {
    SCOPED_TRACE(row.Name);
    const TCompactSettings s = Limited(row.Crossword, row.Size, row.Trials);
    std::int64_t trialsRun = 0;
    const TCompactBest shared = Shared(table, s, row.Shares, trialsRun);
    const TCompactBest threaded = Threaded(table, s, 2);
    EXPECT_EQ(trialsRun, row.Trials) << "every trial once, in one share";
    EXPECT_EQ(shared.Trial, threaded.Trial);
    EXPECT_EQ(shared.Layout.Grid, threaded.Layout.Grid);
    EXPECT_EQ(shared.Layout.WordX, threaded.Layout.WordX);
    EXPECT_EQ(shared.Layout.WordY, threaded.Layout.WordY);
    EXPECT_EQ(shared.Layout.WordDir, threaded.Layout.WordDir);
  }
}

TEST(TrialShareTest, StopEndsASearchOnTheCallersThread) {
  TCompactSettings s = Limited(true, true, 100);
  s.Share.OnCaller = true;
  TCompactSearch search(test::MakeTable({"LANTERN", "ORBIT", "NOTE"}), s);
  ASSERT_TRUE(search.RunTrialHere());
  search.Stop();
  EXPECT_TRUE(search.Done());
  EXPECT_FALSE(search.RunTrialHere());
  EXPECT_EQ(search.TrialsRun(), 1);
}

// A caller that has the page shown while a long trial runs hears of each better layout as it is
// kept, and finds it there to take.
TEST(TrialShareTest, NewsComesWhileTheTrialRuns) {
  TCompactSettings s = Limited(true, true, 1);
  TCompactSearch* searching = nullptr;
  int news = 0, provisional = 0;
  s.Share.OnCaller = true;
  s.Share.News = [&] {
    ++news;
    const std::optional<TCompactBest> best = searching->Poll();
    ASSERT_TRUE(best.has_value()) << "news with nothing to take";
    provisional += best->Provisional;
  };
  TCompactSearch search(test::MakeTable({"LANTERN", "ORBIT", "MEADOW", "CANDLE", "NOTE"}), s);
  searching = &search;
  ASSERT_TRUE(search.RunTrialHere());
  EXPECT_GT(provisional, 0) << "no layout was told before the trial ended";
  EXPECT_GT(news, provisional) << "the trial's end was not told";
}

} // namespace
} // namespace lexi
