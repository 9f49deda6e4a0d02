// The classic word search's fill against a literal one: it draws what the plain fill draws, one
// capital a cell, until a draw would spell a word of the program's own list to avoid, and then
// only that draw is taken again.
//
// The run prints its seed ("Random seed = N"); LEXIGRID_FILL_SEED=N replays it.
#include <gtest/gtest.h>

#include <map>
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

// The grid's fill cells: empty before the fill, inside the bounds.
std::vector<std::uint8_t> FillCellsOf(const TLayout& filled, const TLayout& unfilled) {
  std::vector<std::uint8_t> cells;
  for (int y = filled.MinY; y <= filled.MaxY; ++y)
    for (int x = filled.MinX; x <= filled.MaxX; ++x)
      if (unfilled.Cell(x, y) == 0) cells.push_back(filled.Cell(x, y));
  return cells;
}

// A list in another script, or with letters beyond A to Z, is filled with its own letters only:
// no Latin letter in a Russian grid, no W, Q or X in a Turkish one.
TEST(ClassicFill, AListBeyondAsciiIsFilledWithItsOwnLetters) {
  struct TCase {
    const char* Name;
    const char* Words;
  };
  const TCase cases[] = {
      {"Russian", "кошка собака молоко школа\n"},
      {"Greek", "γάτα σκύλος πουλί θάλασσα\n"},
      {"Hebrew", "חתול כלב ספר בית\n"},
      {"Thai", "ช้าง แมว หมา ปลา\n"},
      {"Turkish", "kitap çiçek kız ağaç\n"},
      {"Russian with a digit and a dash", "кошка-1 собака\n"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    for (std::uint32_t seed : {1u, 2u, 77u, 4096u}) {
      auto e = std::make_unique<TEngine>();
      e->Random.FixedReseed = seed;
      ASSERT_EQ(test::PressMake(*e, c.Words), TWordListResult::Ok);
      classic::TClassicSearch search(BuiltInAvoidWords());
      search.Start(*e, TPuzzleKind::Superword);
      for (int step = 0; step < 3; ++step)
        search.Step(TGoal::Size);
      ASSERT_TRUE(search.Finish());
      std::u32string listed;
      for (int w = 1; w <= e->Table.WordCount; ++w)
        for (const char b : e->Table.Words[static_cast<std::size_t>(w)])
          listed += e->Table.CharMap.CharOf(static_cast<std::uint8_t>(b));
      const std::vector<std::uint8_t> cells = FillCellsOf(e->Best.BestLayout, e->Best.Unfilled);
      ASSERT_FALSE(cells.empty());
      for (const std::uint8_t b : cells) {
        const char32_t ch = e->Table.CharMap.CharOf(b);
        EXPECT_NE(listed.find(ch), std::u32string::npos)
            << "fill letter " << Utf8Of(std::u32string(1, ch)) << " is not the list's";
        EXPECT_TRUE(ch != U'-' && (ch < U'0' || ch > U'9')) << "no digit or sign in the fill";
      }
      // Nor does the fill spell a word of the list where the words did not already.
      const std::u32string filled = ShownGrid(e->Best.BestLayout, e->Best.CharMap);
      const std::u32string unfilled = ShownGrid(e->Best.Unfilled, e->Best.CharMap);
      for (int w = 1; w <= e->Table.WordCount; ++w) {
        std::u32string capitals;
        for (const char b : e->Table.Words[static_cast<std::size_t>(w)])
          capitals += CapitalOf(e->Table.CharMap.CharOf(static_cast<std::uint8_t>(b)));
        EXPECT_EQ(ReadingsOf(filled, capitals).size(), ReadingsOf(unfilled, capitals).size())
            << Utf8Of(capitals) << " at seed " << seed;
      }
    }
  }
}

// The list's letters are drawn as often as the list holds them, as the compact fill draws.
TEST(ClassicFill, OwnLettersAreDrawnAsOftenAsTheListHoldsThem) {
  TWordTable table;
  ASSERT_EQ(ReadWordList("аааааа бб в", table), TWordListResult::Ok);
  const classic::TFillLetters own = classic::FillLettersOf(table);
  ASSERT_EQ(own.Letters.size(), 3u);
  EXPECT_EQ(own.Total, 9u);
  EXPECT_EQ(table.CharMap.CharOf(own.Letters[0]), U'а') << "most often first";
  TLayout l{};
  l.MinX = l.MinY = 1, l.MaxX = l.MaxY = GridSize;
  TRandom r;
  r.Seed = 5;
  classic::RandomFill(l, r, {}, {}, own);
  std::map<char32_t, int> seen;
  for (const std::uint8_t b : l.Grid)
    ++seen[table.CharMap.CharOf(b)];
  ASSERT_EQ(seen.size(), 3u);
  // 10,000 draws: within a few standard deviations (about 47 for а) of 6/9, 2/9, 1/9.
  EXPECT_NEAR(seen[U'а'], 6667, 250);
  EXPECT_NEAR(seen[U'б'], 2222, 250);
  EXPECT_NEAR(seen[U'в'], 1111, 200);
}

// A list whose letters are all ASCII keeps the fill of A to Z, whatever else it holds.
TEST(ClassicFill, AsciiLettersWithOtherSignsKeepTheFillOfAToZ) {
  TWordTable table;
  for (const char* words : {"cat dog", "CAT-1 DOG", "don\u2019t stop", "caf\u00e9"}) {
    ASSERT_EQ(ReadWordList(words, table), TWordListResult::Ok);
    EXPECT_EQ(classic::FillLettersOf(table).empty(), std::string(words) != "caf\u00e9") << words;
  }
}

// With its own letters the fill still spells no word to avoid, taking another of them where
// draw after draw would.
TEST(ClassicFill, OwnLettersSpellNoWordToAvoid) {
  TWordTable table;
  ASSERT_EQ(ReadWordList("aba bab ç", table), TWordListResult::Ok);
  const classic::TFillLetters own = classic::FillLettersOf(table);
  // ç completes neither, so that every cell has a letter that spells none.
  const std::vector<std::u32string> avoid = {U"ABA", U"BAB"};
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    TLayout l{};
    l.MinX = l.MinY = 10, l.MaxX = l.MaxY = 19;
    TRandom r;
    r.Seed = seed;
    classic::RandomFill(l, r, avoid, CapitalsOf(table.CharMap), own);
    const std::u32string shown = ShownGrid(l, table.CharMap);
    for (const std::u32string& bad : avoid)
      EXPECT_TRUE(ReadingsOf(shown, bad).empty()) << Utf8Of(bad) << " at seed " << seed;
  }
}

} // namespace
} // namespace lexi
