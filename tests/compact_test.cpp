// The compact search: its layouts against the independent rule check over random lists, its
// independence of the number of threads, its stop, its fill, and its steps.
//
// Each run prints its seed ("Random seed = N"); LEXIGRID_COMPACT_SEED=N replays it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "puzzle/compact/steps.h"
#include "puzzle/compact/tuning.h"
#include "puzzle/layout_quality.h"
#include "puzzle/readable_words.h"
#include "tests/compact_run.h"
#include "tests/layout_rules.h"
#include "tests/smallest_crossword.h"
#include "tests/test_util.h"

namespace lexi {
namespace {

using namespace compact;

using test::MakeTable;

std::uint32_t CompactSeed() {
  static const std::uint32_t seed = test::RunSeed("LEXIGRID_COMPACT_SEED");
  return seed;
}

TCompactTuning Quick() {
  return test::QuickTuning();
}

TCompactBest RunLimited(const TWordTable& table, bool crossword, bool size, std::uint32_t seed,
                        int threads, std::int64_t trials, const TCompactTuning& tuning = Quick()) {
  TCompactSettings s;
  s.Crossword = crossword;
  s.SizeGoal = size;
  s.Seed = seed;
  s.Threads = threads;
  s.TrialLimit = trials;
  s.Tuning = tuning;
  TCompactSearch search(table, s);
  // A limited search ends by itself; Finish waits for nothing once Done.
  while (!search.Done())
    search.Wait(std::chrono::milliseconds(20));
  return search.Finish();
}

TLayout RunTwoTrials(const TWordTable& table, const TCompactSettings& settings) {
  return test::FinishTwoTrials(table, settings).Layout;
}

// Whether some word can be read inside another (or inside itself twice), which can make a word
// search impossible to lay out with every word read once.
bool Nested(const std::vector<std::string>& words) {
  for (const auto& u : words)
    for (const auto& w : words) {
      if (&u == &w || u == w) continue;
      std::string r(u.rbegin(), u.rend());
      if (w.find(u) != std::string::npos || w.find(r) != std::string::npos) return true;
    }
  return false;
}

// The words that repeat an earlier one: a word search lays them once.
int Copies(const std::vector<std::string>& words) {
  int copies = 0;
  for (std::size_t w = 0; w < words.size(); ++w)
    copies += std::find(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(w), words[w]) !=
              words.begin() + static_cast<std::ptrdiff_t>(w);
  return copies;
}

struct TListKind {
  const char* Name;
  int MinWords, MaxWords, MinLength, MaxLength;
  std::string Letters;
  int CopyPercent;
};

std::vector<TListKind> ListKinds() {
  std::string accented = "EEAARRIIOOTTNNSSLLCCUU";
  for (int b : {128, 129, 130, 131}) // accented letters as the intake maps them
    accented.push_back(static_cast<char>(b));
  return {
      {"English", 2, 12, 2, 10, "EEEEEAAAARRRIIIOOOTTTNNNSSLLCCUUDPMHGBFYWKVXZJQ", 10},
      {"FewLetters", 2, 8, 1, 5, "ABC", 20},
      {"Accented", 3, 10, 3, 9, accented, 5},
      {"SharingLittle", 3, 8, 3, 7, "QXZJKVWYFBPMGH", 0},
  };
}

std::vector<std::string> RandomList(const TListKind& kind, std::mt19937& gen) {
  const auto below = [&](int n) { return static_cast<int>(gen() % static_cast<unsigned>(n)); };
  std::vector<std::string> words;
  const int n = kind.MinWords + below(kind.MaxWords - kind.MinWords + 1);
  while (static_cast<int>(words.size()) < n) {
    if (!words.empty() && below(100) < kind.CopyPercent) {
      words.push_back(words[static_cast<std::size_t>(below(static_cast<int>(words.size())))]);
      continue;
    }
    std::string w;
    const int len = kind.MinLength + below(kind.MaxLength - kind.MinLength + 1);
    for (int k = 0; k < len; ++k)
      w.push_back(
          kind.Letters[static_cast<std::size_t>(below(static_cast<int>(kind.Letters.size())))]);
    words.push_back(w);
  }
  return words;
}

// A walk that stalls at once: every few steps it squeezes, and then perturbs its best, deep
// trials only, so that the rules are checked after the moves a longer search makes.
TCompactTuning Restless() {
  TCompactTuning t = Quick();
  t.Steps = 60;
  t.Patience = 1;
  t.SqueezeSteps = 1;
  t.Kicks = 1;
  t.QuickTrials = 0;
  t.Perturbs = 4;
  t.PerturbShare = 30;
  return t;
}

TEST(CompactSearchTest, EveryLayoutObeysItsKindsRules) {
  const std::uint32_t seed = CompactSeed();
  SCOPED_TRACE("Random seed = " + std::to_string(seed));
  std::mt19937 gen(seed);
  for (const bool restless : {false, true})
    for (const TListKind& kind : ListKinds())
      for (int list = 0; list < 6; ++list) {
        const std::vector<std::string> words = RandomList(kind, gen);
        const TWordTable table = MakeTable(words);
        const bool crossword = list % 2 == 0 || restless;
        const bool size = list % 4 < 2;
        const TCompactBest best =
            RunLimited(table, crossword, size, gen(), 2, 2, restless ? Restless() : Quick());
        std::string shown;
        for (const auto& w : words)
          shown += w + ' ';
        SCOPED_TRACE(std::string(kind.Name) + (crossword ? " crossword: " : " word search: ") +
                     shown);
        const std::string fault = crossword ? rules::CheckCrossword(best.Layout, table)
                                            : rules::CheckWordSearch(best.Layout, table, true);
        EXPECT_EQ(fault, "");
        const TLayoutQuality q = QualityOf(best.Layout, table, crossword);
        if (crossword || !Nested(words)) {
          EXPECT_EQ(q.WordsPlaced, table.WordCount - (crossword ? 0 : Copies(words)));
        }
        EXPECT_EQ(best.Key.Placed, q.WordsPlaced);
        EXPECT_EQ(best.Key.Shared, q.SharedCells);
        if (crossword) {
          EXPECT_EQ(best.Key.Pieces, rules::CrosswordPieces(best.Layout));
        }
      }
}

// Against the exhaustive search on short lists: no compact crossword in one piece is smaller
// than the smallest there is, and a list that has none in one piece gets none. Either failing
// shows a fault in one of the two searches.
TEST(CompactSearchTest, NoCrosswordBeatsTheSmallestPossible) {
  const std::uint32_t seed = CompactSeed();
  SCOPED_TRACE("Random seed = " + std::to_string(seed));
  std::mt19937 gen(seed);
  const TListKind shortLists{"Short", 2, 6, 2, 6, "EEEAARRIOOTTNNSLCUDPMHGB", 10};
  for (int list = 0; list < 12; ++list) {
    const std::vector<std::string> words = RandomList(shortLists, gen);
    std::string shown;
    for (const auto& w : words)
      shown += w + ' ';
    SCOPED_TRACE(shown);
    const int smallest = rules::SmallestCrosswordSide(words, 12);
    const TCompactBest best = RunLimited(MakeTable(words), true, true, gen(), 2, 3);
    const bool whole = best.Key.Placed == static_cast<int>(words.size()) && best.Key.Pieces == 1;
    if (smallest == 0) {
      EXPECT_FALSE(whole && best.Key.Side <= 12) << "one piece where none fits";
    } else if (whole) {
      EXPECT_GE(best.Key.Side, smallest);
    }
  }
}

// The grid's quick routines against the full scans they stand for, on layouts of random lists
// with holes taken out of them: the places that cross a placed word are the fitting places that
// share a letter, the count of words in a place's way stops past its limit and only there, and
// the pieces are the groups of letters that touch.
TEST(CompactGridTest, QuickRoutinesAgreeWithFullScans) {
  const std::uint32_t seed = CompactSeed();
  SCOPED_TRACE("Random seed = " + std::to_string(seed));
  std::mt19937 gen(seed);
  const TListKind kind{"Grid", 6, 24, 2, 9, "EEEEAAARRIIOOTTNNSLCUDPMHGB", 5};
  using TKey = std::tuple<int, int, int>;
  for (int list = 0; list < 12; ++list) {
    const std::vector<std::string> words = RandomList(kind, gen);
    const TWordTable table = MakeTable(words);
    const TCompactWords compactWords = CompactWords(table, true);
    TCompactGrid grid(compactWords);
    const std::atomic<bool> stop{false};
    CompactTrial(grid, true, TrialRandom(gen(), 0), Quick(), stop);
    std::vector<int> taken;
    for (int i = 0; i < 3; ++i) {
      const int w = 1 + static_cast<int>(gen() % static_cast<unsigned>(words.size()));
      if (grid.PlaceOf(w).Placed) grid.TakeClean(w, taken);
    }
    TLayout layout{};
    grid.ToLayout(layout);
    EXPECT_EQ(grid.Pieces(), rules::CrosswordPieces(layout));
    // The smallest piece: the words of one group of touching letters, and no group holds fewer.
    std::vector<int> piece(GridSize * GridSize, -1);
    int pieces = 0;
    for (int start = 0; start < GridSize * GridSize; ++start) {
      if (grid.AtIndex(start) == 0 || piece[static_cast<std::size_t>(start)] >= 0) continue;
      std::vector<int> todo{start};
      piece[static_cast<std::size_t>(start)] = pieces;
      while (!todo.empty()) {
        const int i = todo.back();
        todo.pop_back();
        for (const int n : {i - 1, i + 1, i - GridSize, i + GridSize})
          if (n >= 0 && n < GridSize * GridSize && grid.AtIndex(n) != 0 &&
              piece[static_cast<std::size_t>(n)] < 0) {
            piece[static_cast<std::size_t>(n)] = pieces;
            todo.push_back(n);
          }
      }
      ++pieces;
    }
    std::vector<std::vector<int>> wordsOf(static_cast<std::size_t>(pieces));
    for (int w = 1; w <= table.WordCount; ++w)
      if (const TPlace& p = grid.PlaceOf(w); p.Placed)
        wordsOf[static_cast<std::size_t>(
                    piece[static_cast<std::size_t>(TCompactGrid::Index(p.X, p.Y))])]
            .push_back(w);
    std::vector<int> smallest;
    grid.SmallestPiece(smallest);
    std::sort(smallest.begin(), smallest.end());
    if (wordsOf.empty()) {
      EXPECT_TRUE(smallest.empty());
    } else {
      EXPECT_NE(std::find(wordsOf.begin(), wordsOf.end(), smallest), wordsOf.end());
    }
    for (const auto& group : wordsOf)
      EXPECT_GE(group.size(), smallest.size());
    const TBox b = grid.Bounds();
    const TBox box{std::max(2, b.X0 - 3), std::max(2, b.Y0 - 3), std::min(GridSize - 1, b.X1 + 3),
                   std::min(GridSize - 1, b.Y1 + 3)};
    for (int w = 1; w <= table.WordCount; ++w) {
      if (grid.PlaceOf(w).Placed) continue;
      SCOPED_TRACE(words[static_cast<std::size_t>(w - 1)]);
      std::vector<TCandidate> quick, all;
      grid.CrossingPlaces(w, box, quick);
      grid.AllPlaces(w, box, all);
      std::set<TKey> fast, slow;
      for (const TCandidate& c : quick)
        fast.insert({c.X, c.Y, c.Dir});
      for (const TCandidate& c : all)
        if (c.Shared > 0) slow.insert({c.X, c.Y, c.Dir});
      EXPECT_EQ(fast, slow);
      std::vector<TCandidate> spots;
      grid.CrossingSpots(w, box, spots);
      for (const TCandidate& c : spots) {
        std::vector<int> full, cut;
        int fullCrossings = 0, cutCrossings = 0;
        const int count = grid.Blockers(w, c.X, c.Y, c.Dir, box, full, fullCrossings);
        for (int most = 0; most <= 3; ++most) {
          cut.clear();
          const int limited = grid.Blockers(w, c.X, c.Y, c.Dir, box, cut, cutCrossings, most);
          if (count <= most) {
            EXPECT_EQ(limited, count);
            EXPECT_EQ(cut, full);
            EXPECT_EQ(cutCrossings, fullCrossings);
          } else {
            EXPECT_GT(limited, most);
          }
        }
      }
    }
  }
}

// A word search's scan for places, quick as it is, finds what Fits finds place by place, in the
// same order (the order decides between places that score alike).
TEST(CompactGridTest, WordSearchPlacesAreThoseThatFit) {
  const std::uint32_t seed = CompactSeed();
  SCOPED_TRACE("Random seed = " + std::to_string(seed));
  std::mt19937 gen(seed);
  const TListKind kind{"Grid", 4, 20, 1, 9, "EEEAARRIOTTNSLCU", 5};
  for (int list = 0; list < 10; ++list) {
    const std::vector<std::string> words = RandomList(kind, gen);
    const TWordTable table = MakeTable(words);
    const TCompactWords compactWords = CompactWords(table, false);
    TCompactGrid grid(compactWords);
    const std::atomic<bool> stop{false};
    CompactTrial(grid, true, TrialRandom(gen(), 0), Quick(), stop);
    const TBox b = grid.Bounds();
    const int margin = static_cast<int>(gen() % 4);
    const TBox box{std::max(2, b.X0 - margin), std::max(2, b.Y0 - margin),
                   std::min(GridSize - 1, b.X1 + margin), std::min(GridSize - 1, b.Y1 + margin)};
    for (int w = 1; w <= table.WordCount; ++w) {
      SCOPED_TRACE(words[static_cast<std::size_t>(w - 1)]);
      std::vector<TCandidate> quick;
      grid.AllPlaces(w, box, quick);
      std::vector<std::tuple<int, int, int, int>> fast, slow;
      for (const TCandidate& c : quick)
        fast.emplace_back(c.X, c.Y, c.Dir, c.Shared);
      for (int y = box.Y0; y <= box.Y1; ++y)
        for (int x = box.X0; x <= box.X1; ++x)
          for (int d = 0; d < 8; ++d) {
            const int shared = grid.Fits(w, x, y, d, box);
            if (shared >= 0) slow.emplace_back(x, y, d, shared);
          }
      EXPECT_EQ(fast, slow);
    }
  }
}

const std::vector<std::string> Ten = {"apple", "river",  "garden", "stone",  "window",
                                      "bread", "candle", "forest", "ladder", "summer"};

TEST(CompactSearchTest, ResultDependsOnTheSeedAndTrialsNotOnTheThreads) {
  const TWordTable table = MakeTable(Ten);
  struct TRow {
    const char* Name;
    bool Crossword, Size;
  };
  for (const TRow row :
       {TRow{"crossword by size", true, true}, TRow{"crossword by intersections", true, false},
        TRow{"word search by size", false, true},
        TRow{"word search by intersections", false, false}}) {
    SCOPED_TRACE(row.Name);
    const TCompactBest one = RunLimited(table, row.Crossword, row.Size, 7, 1, 6);
    const TCompactBest four = RunLimited(table, row.Crossword, row.Size, 7, 4, 6);
    EXPECT_EQ(one.Trial, four.Trial);
    EXPECT_FALSE(four.Provisional);
    EXPECT_EQ(one.Layout.Grid, four.Layout.Grid);
    EXPECT_EQ(one.Layout.WordX, four.Layout.WordX);
    EXPECT_EQ(one.Layout.WordY, four.Layout.WordY);
    EXPECT_EQ(one.Layout.WordDir, four.Layout.WordDir);
    const TCompactBest other = RunLimited(table, row.Crossword, row.Size, 8, 4, 6);
    EXPECT_NE(one.Layout.Grid, other.Layout.Grid) << "another seed, another layout";
  }
}

TEST(CompactSearchTest, FillLetsNoWordBeReadTwice) {
  // Words inside words, palindromes, twins, reversals and a crowd of the same few letters: each
  // can be read once only if the search and the fill both take care.
  const std::vector<std::vector<std::string>> lists = {
      {"PARTY", "ART", "TRAP", "RAT"},
      {"ABA", "ABA", "BAB", "AB"},
      {"STAR", "RATS", "ARTS", "TSAR"},
      {"EEL", "LEE", "ELE", "EELE", "LEEL"},
      Ten,
  };
  for (const auto& words : lists) {
    SCOPED_TRACE(words.front());
    const TWordTable table = MakeTable(words);
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
      const TCompactBest best = RunLimited(table, false, true, seed, 2, 3);
      EXPECT_EQ(rules::CheckWordSearch(best.Layout, table, true), "");
      std::set<std::uint8_t> listBytes;
      for (const auto& w : words)
        listBytes.insert(w.begin(), w.end());
      for (int y = best.Layout.MinY; y <= best.Layout.MaxY; ++y)
        for (int x = best.Layout.MinX; x <= best.Layout.MaxX; ++x)
          EXPECT_TRUE(listBytes.count(best.Layout.Cell(x, y)) == 1 ||
                      // a byte no word holds, taken only when every letter of the list would
                      // spell a word again
                      std::none_of(words.begin(), words.end(), [&](const std::string& w) {
                        return w.find(static_cast<char>(best.Layout.Cell(x, y))) !=
                               std::string::npos;
                      }));
    }
  }
}

// The literal check of words to avoid, every word at every letter that matches, which the fill's
// index of letters must agree with.
bool LiterallyCompletesAvoided(const TLayout& l, const TCompactWords& words, int x, int y) {
  const char32_t c = words.Capital[l.Cell(x, y)];
  for (const std::u32string& a : words.Avoid)
    for (int k = 0; k < static_cast<int>(a.size()); ++k) {
      if (a[static_cast<std::size_t>(k)] != c) continue;
      for (int d = 0; d < 8; ++d) {
        const int dx = SuperDelta.DX[d], dy = SuperDelta.DY[d];
        bool reads = true;
        for (int j = 0; j < static_cast<int>(a.size()) && reads; ++j) {
          const std::uint8_t b = l.CellOrEmpty(x + (j - k) * dx, y + (j - k) * dy);
          reads = b != 0 && words.Capital[b] == a[static_cast<std::size_t>(j)];
        }
        if (reads) return true;
      }
    }
  return false;
}

int LiterallyAvoidedAmongLetters(const TLayout& l, const TCompactWords& words) {
  int found = 0;
  for (int y = l.MinY; y <= l.MaxY; ++y)
    for (int x = l.MinX; x <= l.MaxX; ++x)
      for (const std::u32string& a : words.Avoid)
        for (int d = 0; d < 8; ++d) {
          bool reads = true;
          for (int j = 0; j < static_cast<int>(a.size()) && reads; ++j) {
            const std::uint8_t b =
                l.CellOrEmpty(x + j * SuperDelta.DX[d], y + j * SuperDelta.DY[d]);
            reads = b != 0 && words.Capital[b] == a[static_cast<std::size_t>(j)];
          }
          found += reads;
        }
  return found;
}

// Random grids of three letters with holes, and words to avoid of one to six of them: the index
// finds what the literal scan finds, at every cell, and counts the same readings.
TEST(CompactSearchTest, TheIndexOfWordsToAvoidAgreesWithTheLiteralScan) {
  std::mt19937 random(CompactSeed());
  const TWordTable table = MakeTable({"ABC"});
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    TCompactSettings s;
    s.Crossword = false;
    const int count = 1 + static_cast<int>(random() % 12);
    for (int n = 0; n < count; ++n) {
      std::u32string word(1 + random() % 6, U'A');
      for (char32_t& c : word)
        c = U'A' + static_cast<char32_t>(random() % 3);
      s.Avoid.push_back(word);
    }
    const TCompactWords words = SearchWords(table, s);
    TLayout l{};
    l.MinX = l.MinY = 5;
    l.MaxX = l.MaxY = 5 + static_cast<int>(random() % 10);
    for (int y = l.MinY; y <= l.MaxY; ++y)
      for (int x = l.MinX; x <= l.MaxX; ++x)
        l.Cell(x, y) = random() % 5 == 0 ? 0 : static_cast<std::uint8_t>('A' + random() % 3);
    for (int y = l.MinY - 1; y <= l.MaxY + 1; ++y)
      for (int x = l.MinX - 1; x <= l.MaxX + 1; ++x)
        ASSERT_EQ(CompletesAvoided(l, words, x, y), LiterallyCompletesAvoided(l, words, x, y))
            << x << ", " << y;
    EXPECT_EQ(AvoidedAmongLetters(l, words), LiterallyAvoidedAmongLetters(l, words));
  }
}

// A word to avoid longer than every line of the grid cannot be read in it, and is not looked
// for: in a fixed size, in a shape (whose longest run may be shorter than its box), and in a grid
// of no size, which no word of more than its side fits.
TEST(CompactSearchTest, WordsToAvoidLongerThanTheGridAreDropped) {
  const TWordTable table = MakeTable({"ABC"});
  const std::u32string two(2, U'A'), five(5, U'A'), six(6, U'A'), hundred(GridSize, U'A'),
      longer(GridSize + 1, U'A');
  // Two cells in a corner and one in the other: a box of 5 x 5 whose longest line is 2.
  TShape corners(5, 5);
  corners.Set(0, 0, true);
  corners.Set(1, 0, true);
  corners.Set(4, 4, true);
  struct Case {
    const char* Name;
    int Width, Height;
    std::optional<TShape> Shape;
    std::vector<std::u32string> Kept;
  } cases[] = {
      {"a fixed size of 4 x 5", 4, 5, std::nullopt, {two, five}},
      {"a shape whose longest line is 2", 5, 5, corners, {two}},
      {"no size", 0, 0, std::nullopt, {two, five, six, hundred}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TCompactSettings s;
    s.Crossword = false;
    s.Width = c.Width;
    s.Height = c.Height;
    s.Shape = c.Shape;
    s.Avoid = {two, five, six, hundred, longer};
    EXPECT_EQ(SearchWords(table, s).Avoid, c.Kept);
  }
}

// A word search of fewer directions lays every word in one of them, and leaves none readable in
// another, after the fill too: a child who reads only across and down finds each word, once.
TEST(CompactSearchTest, WordsRunOnlyInTheDirectionsAllowed) {
  std::mt19937 random(7);
  std::vector<std::string> made;
  for (int n = 0; n < 12; ++n) {
    std::string w;
    for (int k = 0, len = 3 + static_cast<int>(random() % 6); k < len; ++k)
      w += static_cast<char>('A' + random() % 6);
    made.push_back(w);
  }
  const std::vector<std::vector<std::string>> lists = {Ten, {"STAR", "RATS", "ARTS", "TSAR"}, made};
  const TDirections sets[] = {LevelDirections(TLevel::Easy), LevelDirections(TLevel::Medium),
                              1 << 0, 1 << 5 | 1 << 7};
  for (const auto& words : lists)
    for (const TDirections allowed : sets) {
      SCOPED_TRACE(words.front() + " " + DirectionsText(allowed));
      const TWordTable table = MakeTable(words);
      for (std::uint32_t seed = 1; seed <= 2; ++seed) {
        TCompactSettings s;
        s.Crossword = false;
        s.Directions = allowed;
        s.Seed = seed;
        const TLayout l = RunTwoTrials(table, s);
        EXPECT_EQ(rules::CheckWordSearch(l, table, true), "");
        const std::u32string shown = ShownGrid(l, table.CharMap);
        for (int w = 1; w <= table.WordCount; ++w) {
          if (l.WordX[w] == 0) continue;
          EXPECT_TRUE(Allows(allowed, l.WordDir[w])) << words[w - 1];
          std::u32string word;
          for (const char c : words[w - 1])
            word += static_cast<char32_t>(c);
          std::u32string backwards(word.rbegin(), word.rend());
          if (word == backwards) continue; // read from its other end in the opposite way
          EXPECT_TRUE(ReadingsOf(shown, word, static_cast<TDirections>(~allowed)).empty())
              << words[w - 1];
        }
      }
    }
}

// A puzzle of a fixed size keeps every letter inside it; a word search is exactly that size,
// filled, and a word that cannot fit is left out, never cut.
TEST(CompactSearchTest, AFixedSizeHoldsEveryLetter) {
  const struct {
    bool Crossword;
    int Width, Height;
  } sizes[] = {{false, 9, 9}, {false, 12, 7}, {false, 6, 6}, {true, 14, 14}, {true, 10, 9}};
  for (const auto& size : sizes)
    for (std::uint32_t seed = 1; seed <= 2; ++seed) {
      SCOPED_TRACE(std::to_string(size.Width) + "x" + std::to_string(size.Height) +
                   (size.Crossword ? " crossword" : " word search"));
      const TWordTable table = MakeTable(Ten);
      TCompactSettings s;
      s.Crossword = size.Crossword;
      s.Width = size.Width;
      s.Height = size.Height;
      s.Seed = seed;
      const TLayout l = RunTwoTrials(table, s);
      int minX = GridSize, minY = GridSize, maxX = 0, maxY = 0, placed = 0;
      for (int y = 1; y <= GridSize; ++y)
        for (int x = 1; x <= GridSize; ++x)
          if (l.Cell(x, y) != 0)
            minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y),
            maxY = std::max(maxY, y);
      EXPECT_LE(maxX - minX + 1, size.Width);
      EXPECT_LE(maxY - minY + 1, size.Height);
      for (int w = 1; w <= table.WordCount; ++w)
        placed += l.WordX[w] != 0;
      if (size.Crossword) {
        EXPECT_EQ(rules::CheckCrossword(l, table), "");
      } else {
        EXPECT_EQ(l.MaxX - l.MinX + 1, size.Width);
        EXPECT_EQ(l.MaxY - l.MinY + 1, size.Height);
        EXPECT_EQ(rules::CheckWordSearch(l, table, true), "");
        for (int y = l.MinY; y <= l.MaxY; ++y)
          for (int x = l.MinX; x <= l.MaxX; ++x)
            EXPECT_NE(l.Cell(x, y), 0);
      }
      // Ten's words have 5 and 6 letters: a 6 × 6 word search has room for some of them only,
      // and no crossword of them fits 10 × 9 (the smallest is 10 × 10).
      if (size.Width >= (size.Crossword ? 14 : 9)) {
        EXPECT_EQ(placed, table.WordCount);
      }
      EXPECT_GT(placed, 0);
    }
}

TEST(CompactSearchTest, FillDrawsLettersAsOftenAsTheListHoldsThem) {
  // Nine E for each X: a fill of the same proportions has far more E than X.
  const TWordTable table = MakeTable({"EEEEEEEEEX", "XEEEEEEEEE", "EEXEEEEEEE"});
  TLayout layout{};
  layout.MinX = layout.MinY = 10;
  layout.MaxX = layout.MaxY = 29;
  TRandom random;
  random.Seed = 3;
  CleanFill(layout, CompactWords(table, false), random);
  int e = 0, x = 0;
  for (auto b : layout.Grid) {
    e += b == 'E';
    x += b == 'X';
  }
  // A few cells where both would spell a word take a byte that no word holds.
  EXPECT_GT(e + x, 360);
  EXPECT_GT(e, 5 * x);
  EXPECT_EQ(rules::CheckWordSearch(layout, table, true), "");
}

TEST(CompactSearchTest, StopEndsTheWorkersAndKeepsWhatTheyFound) {
  const TWordTable table = MakeTable(Ten);
  TCompactSettings s;
  s.Seed = 5;
  s.Threads = 3;
  TCompactSearch search(table, s); // default tuning, no limit: runs until stopped
  std::optional<TCompactBest> first;
  for (int i = 0; i < 500 && !first; ++i)
    first = search.Wait(std::chrono::milliseconds(20));
  ASSERT_TRUE(first.has_value());
  search.Stop();
  EXPECT_TRUE(search.Done());
  const std::int64_t trials = search.TrialsRun();
  const TCompactBest best = search.Finish();
  EXPECT_EQ(search.TrialsRun(), trials);
  EXPECT_FALSE(BetterKey(first->Key, best.Key, true));
  EXPECT_EQ(rules::CheckCrossword(best.Layout, table), "");
}

// Whether two layouts lay every word at the same place of their bounds.
bool SameEntries(const TLayout& a, const TLayout& b) {
  for (int w = 1; w <= MaxWords; ++w) {
    const bool placed = a.WordX[w] != 0 || a.WordY[w] != 0;
    if (placed != (b.WordX[w] != 0 || b.WordY[w] != 0)) return false;
    if (placed && (a.WordX[w] - a.MinX != b.WordX[w] - b.MinX ||
                   a.WordY[w] - a.MinY != b.WordY[w] - b.MinY || a.WordDir[w] != b.WordDir[w]))
      return false;
  }
  return true;
}

// A layout the caller has already (a book's puzzle made before) is never handed over: the search
// hands over the best of the others, which keeps the rules.
TEST(CompactSearchTest, ARefusedLayoutIsNeverHandedOver) {
  const TWordTable table = MakeTable(Ten);
  for (const bool crossword : {true, false}) {
    SCOPED_TRACE(crossword ? "crossword" : "word search");
    TCompactSettings s;
    s.Crossword = crossword;
    s.Seed = 3;
    const TLayout first = test::FinishTwoTrials(table, s).Layout;
    s.Refused = [&first](const TLayout& l) { return SameEntries(l, first); };
    const TCompactBest other = test::FinishTwoTrials(table, s);
    ASSERT_GE(other.Trial, 0);
    EXPECT_FALSE(SameEntries(other.Layout, first));
    EXPECT_EQ(crossword ? rules::CheckCrossword(other.Layout, table)
                        : rules::CheckWordSearch(other.Layout, table, true),
              "");
  }
}

TEST(CompactSearchTest, KeysRankByTheGoal) {
  // Placed, pieces, side, area, shared.
  struct TRow {
    const char* Name;
    TCompactKey A, B;
    bool SizeBetter, IntersectionsBetter;
  };
  const TRow rows[] = {
      {"more words placed", {5, 2, 30, 900, 0}, {4, 1, 5, 25, 9}, true, true},
      {"fewer pieces", {5, 1, 30, 900, 0}, {5, 2, 5, 25, 9}, true, true},
      {"smaller side, fewer shared", {5, 1, 10, 100, 2}, {5, 1, 11, 99, 6}, true, false},
      {"same side, smaller area", {5, 1, 10, 90, 2}, {5, 1, 10, 100, 2}, true, true},
      {"same side and area, more shared", {5, 1, 10, 90, 3}, {5, 1, 10, 90, 2}, true, true},
      {"equal", {5, 1, 10, 90, 3}, {5, 1, 10, 90, 3}, false, false},
  };
  for (const TRow& r : rows) {
    SCOPED_TRACE(r.Name);
    EXPECT_EQ(BetterKey(r.A, r.B, true), r.SizeBetter);
    EXPECT_EQ(BetterKey(r.A, r.B, false), r.IntersectionsBetter);
  }
}

// The benchmarks' tuning from the environment: each name sets its own field, and a name or
// number it does not know is refused rather than taken for something else.
TEST(CompactSearchTest, TuningIsReadByName) {
  TCompactTuning t;
  ASSERT_TRUE(
      ParseTuning("CrossEvictions=7,Noise=0.5,SqueezeSteps=0,ConflictShare=3,Perturbs=5", t));
  EXPECT_EQ(t.CrossEvictions, 7);
  EXPECT_DOUBLE_EQ(t.Noise, 0.5);
  EXPECT_EQ(t.SqueezeSteps, 0);
  EXPECT_EQ(t.ConflictShare, 3);
  EXPECT_EQ(t.Perturbs, 5);
  EXPECT_EQ(t.ConflictMoves, TCompactTuning{}.ConflictMoves);
  EXPECT_EQ(t.Evictions, TCompactTuning{}.Evictions);
  for (const char* bad : {"Crossevictions=7", "Noise=", "Noise=1x", "Kicks", "Kicks=2,,"}) {
    TCompactTuning u;
    EXPECT_FALSE(ParseTuning(bad, u)) << bad;
  }
  TCompactTuning none;
  EXPECT_TRUE(ParseTuning("", none));
}

// Each row of the table of settings names a member of its own: a row copied and left pointing at
// its neighbour's member would leave one setting out of reach and set another under two names.
TEST(CompactSearchTest, EachTuningNameSetsOneSettingOfItsOwn) {
  const auto read = [](const TCompactTuning& t, const TTuningSetting& s) {
    return std::visit([&](auto member) { return static_cast<double>(t.*member); }, s.Member);
  };
  const TCompactTuning defaults;
  std::set<std::string_view> names;
  for (const TTuningSetting& setting : TuningSettings()) {
    SCOPED_TRACE(std::string(setting.Name));
    EXPECT_TRUE(names.insert(setting.Name).second);
    TCompactTuning t;
    ASSERT_TRUE(ParseTuning(std::string(setting.Name) + "=7", t));
    EXPECT_DOUBLE_EQ(read(t, setting), 7);
    int changed = 0;
    for (const TTuningSetting& other : TuningSettings())
      changed += read(t, other) != read(defaults, other);
    EXPECT_EQ(changed, 1);
  }
}

TEST(CompactStepsTest, StepsWriteTheEnginesBestAndFinishFills) {
  for (const TPuzzleKind kind : {TPuzzleKind::Crossword, TPuzzleKind::Superword}) {
    SCOPED_TRACE(kind == TPuzzleKind::Crossword ? "crossword" : "word search");
    TEngine engine;
    engine.Table = MakeTable(Ten);
    engine.Random.Seed = 11;
    TCompactStepsSettings settings;
    settings.Threads = 2;
    settings.TrialLimit = 3;
    settings.Tuning = Quick();
    TCompactSteps steps(settings);
    steps.Start(engine, kind);
    EXPECT_EQ(engine.Best.BestScore, -1);
    int changes = 0;
    for (int i = 0; i < 1000 && !steps.Done(); ++i)
      changes += steps.Step(TGoal::Size);
    changes += steps.Step(TGoal::Size);
    EXPECT_GE(changes, 1);
    EXPECT_EQ(steps.TrialCount(), 3);
    steps.Stop();
    steps.Stop(); // again: nothing
    const bool filled = steps.Finish();
    const TLayout& l = engine.Best.BestLayout;
    const bool crossword = kind == TPuzzleKind::Crossword;
    EXPECT_EQ(filled, !crossword);
    EXPECT_EQ(crossword ? rules::CheckCrossword(l, engine.Table)
                        : rules::CheckWordSearch(l, engine.Table, true),
              "");
    const TLayoutQuality q = QualityOf(l, engine.Table, crossword);
    EXPECT_EQ(engine.Best.BestScore, q.SharedCells);
    EXPECT_EQ(engine.Best.BestArea, q.Width * q.Height);
    EXPECT_TRUE(engine.Best.LeftOut.none());
    // The same seed and limit give the same layout again.
    TEngine again;
    again.Table = engine.Table;
    again.Random.Seed = 11;
    TCompactSteps second(settings);
    second.Start(again, kind);
    for (int i = 0; i < 1000 && !second.Done(); ++i)
      second.Step(TGoal::Size);
    second.Step(TGoal::Size);
    second.Stop();
    second.Finish();
    EXPECT_EQ(again.Best.BestLayout.Grid, l.Grid);
  }
}

TEST(LayoutQualityTest, CountsWordsPiecesSharedCellsAndDensity) {
  // CAT across at (10, 10), TEA down from its T, and DOG apart.
  const TWordTable table = MakeTable({"CAT", "TEA", "DOG", "ZZZZ"});
  TLayout l{};
  test::Put(l, "CAT", 10, 10, 1, 0);
  test::Put(l, "TEA", 12, 10, 0, 1);
  test::Put(l, "DOG", 10, 14, 1, 0);
  l.WordX = {0, 10, 12, 10, 0};
  l.WordY = {0, 10, 10, 14, 0};
  l.WordDir = {0, 0, 1, 0, 0};
  l.MinX = 10, l.MinY = 10, l.MaxX = 12, l.MaxY = 14;
  const TLayoutQuality q = QualityOf(l, table, true);
  EXPECT_EQ(q.WordsPlaced, 3);
  EXPECT_EQ(q.Pieces, 2);
  EXPECT_EQ(q.SharedCells, 1);
  EXPECT_EQ(q.Width, 3);
  EXPECT_EQ(q.Height, 5);
  EXPECT_DOUBLE_EQ(q.LettersPerCell, 9.0 / 15.0);
  // As a word search the classic trials record no places: they are found by reading.
  TLayout found = l;
  LocateWords(found, table);
  EXPECT_EQ(found.WordX[3], 10);
  EXPECT_EQ(found.WordDir[2], 4); // south
  EXPECT_EQ(found.WordX[4], 0);
}

} // namespace
} // namespace lexi
