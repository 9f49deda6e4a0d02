// The classic word search's fill against a literal one: it draws what the plain fill draws, one
// capital a cell, until a draw would spell a word of the program's own list to avoid, and then
// only that draw is taken again.
//
// The run prints its seed ("Random seed = N"); LEXIGRID_FILL_SEED=N replays it.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "puzzle/avoid_words.h"
#include "puzzle/classic/search.h"
#include "puzzle/readable_words.h"
#include "tests/test_util.h"

namespace lexi {
namespace {

// The fill as the program has always made it: for every empty cell inside the bounds, row by row
// and left to right, one draw of 26 capitals.
void PlainFill(TLayout& l, TRandom& random) {
  for (int y = l.MinY; y <= l.MaxY; ++y)
    for (int x = l.MinX; x <= l.MaxX; ++x)
      if (l.Cell(x, y) == 0) l.Cell(x, y) = static_cast<std::uint8_t>('A' + random.Draw(26));
}

bool OnReading(const TWordPlace& r, int x, int y) {
  for (int k = 0; k < r.Length; ++k)
    if (r.X + k * r.DX == x && r.Y + k * r.DY == y) return true;
  return false;
}

// The readings of the program's words to avoid that pass through a cell the fill wrote (one that
// is empty in unfilled), and through (x, y) when that is given.
std::vector<TWordPlace> FillSpells(const TLayout& l, const TLayout& unfilled, const TCharMap& map,
                                   int x = 0, int y = 0) {
  const std::u32string shown = ShownGrid(l, map);
  std::vector<TWordPlace> found;
  for (const std::u32string& bad : BuiltInAvoidWords())
    for (const TWordPlace& r : ReadingsOf(shown, bad)) {
      bool throughFill = false;
      for (int k = 0; k < r.Length; ++k)
        throughFill |= unfilled.Cell(r.X + k * r.DX, r.Y + k * r.DY) == 0;
      if (throughFill && (x == 0 || OnReading(r, x, y))) found.push_back(r);
    }
  return found;
}

// Words of ASCII letters in both cases, and now and then a digit.
std::string RandomList(std::mt19937& gen) {
  static const std::string letters = "AEIOUNSTRLPKCHDGZBTWaeiounstrlpkchdgzbtw7";
  std::string list;
  for (int n = 3 + static_cast<int>(gen() % 12); n > 0; --n) {
    for (int k = 0, len = 3 + static_cast<int>(gen() % 6); k < len; ++k)
      list += letters[gen() % letters.size()];
    list += '\n';
  }
  return list;
}

TEST(ClassicFill, SpellsNoWordOfTheProgramsListAndOtherwiseDrawsThePlainFill) {
  std::mt19937 gen(test::RunSeed("LEXIGRID_FILL_SEED"));
  int kept = 0, redrawn = 0;
  for (int round = 0; round < 80; ++round) {
    const std::string list = RandomList(gen);
    SCOPED_TRACE(list);
    auto e = std::make_unique<TEngine>();
    e->Random.FixedReseed = gen();
    ASSERT_EQ(test::PressMake(*e, list), TWordListResult::Ok);
    classic::TClassicSearch search(BuiltInAvoidWords());
    search.Start(*e, TPuzzleKind::Superword);
    for (int step = 0; step < 3; ++step)
      search.Step(TGoal::Size);
    TRandom plainRandom = e->Random;
    ASSERT_TRUE(search.Finish());
    const TLayout& filled = e->Best.BestLayout;
    const TLayout& unfilled = e->Best.Unfilled;
    TLayout plain = unfilled;
    PlainFill(plain, plainRandom);

    EXPECT_EQ(FillSpells(filled, unfilled, e->Best.CharMap).size(), 0u);
    if (FillSpells(plain, unfilled, e->Best.CharMap).empty()) {
      ++kept;
      EXPECT_EQ(filled.Grid, plain.Grid);
      EXPECT_EQ(e->Random.Seed, plainRandom.Seed) << "one draw a cell, as always";
      continue;
    }
    ++redrawn;
    // The two agree up to the first cell, in reading order (the order of Grid), where the plain
    // fill's letter spells a word.
    std::size_t at = 0;
    while (at < filled.Grid.size() && filled.Grid[at] == plain.Grid[at])
      ++at;
    ASSERT_LT(at, filled.Grid.size());
    const int ax = static_cast<int>(at) % GridSize + 1, ay = static_cast<int>(at) / GridSize + 1;
    // The grid as the plain fill had it when it drew that letter.
    TLayout drawn = filled;
    for (std::size_t i = at + 1; i < drawn.Grid.size(); ++i)
      if (unfilled.Grid[i] == 0) drawn.Grid[i] = 0;
    drawn.Grid[at] = plain.Grid[at];
    EXPECT_FALSE(FillSpells(drawn, unfilled, e->Best.CharMap, ax, ay).empty())
        << "the letter drawn again at " << ax << ", " << ay << " spelled nothing";
  }
  // Random lists exercise both: most plain fills spell nothing, and some spell a word.
  EXPECT_GT(kept, 0);
  EXPECT_GT(redrawn, 0);
}

// Without words to avoid the fill is the plain one, draw for draw.
TEST(ClassicFill, WithoutWordsToAvoidIsThePlainFill) {
  auto e = std::make_unique<TEngine>();
  e->Random.FixedReseed = 2;
  ASSERT_EQ(test::PressMake(*e, "nazi azi zi lamp kite\n"), TWordListResult::Ok);
  classic::TClassicSearch search;
  search.Start(*e, TPuzzleKind::Superword);
  search.Step(TGoal::Size);
  TRandom plainRandom = e->Random;
  ASSERT_TRUE(search.Finish());
  TLayout plain = e->Best.Unfilled;
  PlainFill(plain, plainRandom);
  EXPECT_EQ(e->Best.BestLayout.Grid, plain.Grid);
  EXPECT_EQ(e->Random.Seed, plainRandom.Seed);
}

// The letters beside a fill cell are compared as capitals, whatever their case or alphabet: a
// cell between "na" and "i" on one row cannot take Z, one between "Ti" and "s" cannot take T.
TEST(ClassicFill, ReadsTheWordsLettersAsCapitals) {
  struct Case {
    const char* name;
    const char* before;
    const char* after;
    char refused;
  } cases[] = {{"lower case around", "na", "i", 'Z'}, {"mixed case", "Ti", "s", 'T'}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TLayout l{};
    test::Put(l, c.before, 10, 10, 1, 0);
    const int gap = 10 + static_cast<int>(std::string(c.before).size());
    test::Put(l, c.after, gap + 1, 10, 1, 0);
    l.MinX = gap, l.MaxX = gap, l.MinY = 10, l.MaxY = 10;
    // A seed whose first draw is the refused letter.
    const std::uint32_t seed =
        test::FindSeed([&](TRandom& r) { return 'A' + static_cast<int>(r.Draw(26)) == c.refused; });
    TRandom r;
    r.Seed = seed;
    classic::RandomFill(l, r, BuiltInAvoidWords(), CapitalsOf(TCharMap{}));
    EXPECT_NE(l.Cell(gap, 10), c.refused);
    EXPECT_NE(l.Cell(gap, 10), 0);
  }
}

} // namespace
} // namespace lexi
