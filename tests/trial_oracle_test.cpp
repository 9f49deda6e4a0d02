// The engine's trials against the literal scan (tests/reference_trials) on random word lists.
//
// Each run prints its seed ("Random seed = N"); LEXIGRID_ORACLE_SEED=N replays it.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "puzzle/classic/trials.h"
#include "tests/reference_trials.h"
#include "tests/test_util.h"

namespace lexi {
namespace {

using namespace classic;

// The seed of this run: LEXIGRID_ORACLE_SEED when set, otherwise a fresh one, so that every run
// tries new lists and a failing one can be replayed.
std::uint32_t OracleSeed() {
  static const std::uint32_t seed = test::RunSeed("LEXIGRID_ORACLE_SEED");
  return seed;
}

// Bytes that words are made of, from few (many shared letters) to many.
const std::string FewLetters = "ABC";
const std::string English = "EEEEEAAAARRRIIIOOOTTTNNNSSLLCCUUDPMHGBFYWKVXZJQ";
std::string Punctuation() {
  std::string s = "!\"#$%&'()*+,-./0123456789:;<=>?@[\\]^_`{|}~aAeE";
  for (int b : {128, 129, 160, 199, 200, 233, 250, 254})
    s.push_back(static_cast<char>(b));
  return s;
}
std::string AllBytes() {
  std::string s;
  for (int b = 33; b <= 254; ++b)
    s.push_back(static_cast<char>(b));
  return s;
}

// One kind of random word list. Lengths are drawn from MinLength..MaxLength; a word is, with
// the given chances in percent, a copy of an earlier word or a word of 96..110 letters (which
// fits only in few places or nowhere).
struct TListKind {
  const char* Name;
  int MinWords, MaxWords;
  int MinLength, MaxLength;
  std::string Letters;
  int CopyPercent;
  int LongPercent;
  int CrosswordPercent; // the chance of a crossword trial; the others are superword trials
  int Lists;            // lists of this kind per run
  int TrialsPerList;    // trials on each list, one after another on the same records
};

// The literal scan costs a millisecond or more per word after the first in a debug build, so most
// lists are short; a few crowded, medium and large ones cover layouts of many words. Crosswords of
// many long words leave some words with no place at all.
std::vector<TListKind> Kinds() {
  return {
      {"NoneOrOneWord", 0, 1, 1, 110, English, 0, 30, 50, 800, 4},
      {"TwoWordsFewLetters", 2, 2, 1, 3, FewLetters, 30, 0, 50, 850, 4},
      {"TwoWordsAnyBytes", 2, 2, 1, 4, AllBytes(), 10, 0, 50, 350, 4},
      {"FewWordsFewLetters", 3, 5, 1, 4, FewLetters, 30, 0, 50, 300, 3},
      {"PunctuationAndHighBytes", 2, 4, 1, 5, Punctuation(), 15, 0, 50, 250, 3},
      {"LongWords", 2, 3, 1, 110, English, 10, 30, 50, 60, 3},
      {"EnglishSmall", 3, 8, 2, 10, English, 10, 0, 50, 50, 3},
      {"FewLettersCrowded", 12, 30, 3, 9, FewLetters, 20, 0, 50, 8, 2},
      {"EnglishMedium", 15, 40, 4, 12, English, 5, 3, 50, 8, 2},
      {"EnglishLarge", 60, 100, 3, 12, English, 5, 2, 50, 2, 2},
      {"CrowdedByLongWords", 40, 70, 80, 98, English, 5, 0, 100, 4, 2},
  };
}

struct TGen {
  std::mt19937 Engine;
  int Below(int n) { return static_cast<int>(Engine() % static_cast<std::uint32_t>(n)); }
  int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
};

std::vector<std::string> RandomWords(const TListKind& kind, TGen& g) {
  std::vector<std::string> words;
  const int n = g.Between(kind.MinWords, kind.MaxWords);
  while (static_cast<int>(words.size()) < n) {
    if (!words.empty() && g.Below(100) < kind.CopyPercent) {
      words.push_back(words[g.Below(static_cast<int>(words.size()))]);
      continue;
    }
    const int length = g.Below(100) < kind.LongPercent ? g.Between(96, 110)
                                                       : g.Between(kind.MinLength, kind.MaxLength);
    std::string word;
    for (int k = 0; k < length; ++k)
      word.push_back(kind.Letters[g.Below(static_cast<int>(kind.Letters.size()))]);
    words.push_back(word);
  }
  return words;
}

// A record full of leftovers, so that a trial that forgets to write a field shows it.
TLayout LitteredLayout(TGen& g) {
  TLayout l;
  for (auto& cell : l.Grid)
    cell = static_cast<std::uint8_t>(g.Below(256));
  for (int w = 0; w <= MaxWords; ++w) {
    l.WordX[w] = g.Between(-5, 200);
    l.WordY[w] = g.Between(-5, 200);
    l.WordDir[w] = static_cast<std::uint8_t>(g.Below(9));
  }
  l.MinX = g.Below(10000);
  l.MinY = g.Below(10000);
  l.MaxX = g.Below(10000);
  l.MaxY = g.Below(10000);
  return l;
}

// The words as a failure shows them: bytes above 126 as a backslash and their number.
std::string Printable(const std::vector<std::string>& words) {
  std::string out;
  for (const auto& w : words) {
    if (w.size() > 200) {
      out += "<" + std::to_string(w.size()) + " bytes> ";
      continue;
    }
    for (const char c : w) {
      const auto b = static_cast<std::uint8_t>(c);
      out += b < 127 ? std::string(1, c) : "\\" + std::to_string(b);
    }
    out += ' ';
  }
  return out;
}

// The first difference between two records, or empty when they are equal.
std::string Difference(const TLayout& fast, const TLayout& literal) {
  for (int i = 0; i < GridSize * GridSize; ++i)
    if (fast.Grid[i] != literal.Grid[i])
      return "cell (" + std::to_string(i % GridSize + 1) + ", " + std::to_string(i / GridSize + 1) +
             "): " + std::to_string(fast.Grid[i]) + " vs " + std::to_string(literal.Grid[i]);
  for (int w = 0; w <= MaxWords; ++w)
    if (fast.WordX[w] != literal.WordX[w] || fast.WordY[w] != literal.WordY[w] ||
        fast.WordDir[w] != literal.WordDir[w])
      return "word " + std::to_string(w) + ": (" + std::to_string(fast.WordX[w]) + ", " +
             std::to_string(fast.WordY[w]) + ", " + std::to_string(fast.WordDir[w]) + ") vs (" +
             std::to_string(literal.WordX[w]) + ", " + std::to_string(literal.WordY[w]) + ", " +
             std::to_string(literal.WordDir[w]) + ")";
  const auto bounds = [](const TLayout& l) {
    return std::to_string(l.MinX) + ", " + std::to_string(l.MinY) + ", " + std::to_string(l.MaxX) +
           ", " + std::to_string(l.MaxY);
  };
  if (bounds(fast) != bounds(literal)) return "bounds " + bounds(fast) + " vs " + bounds(literal);
  return "";
}

enum class TKind { Crossword, Superword };

// Both trials of one kind from the same generator state into records that start alike.
void ExpectSameTrial(TKind kind, const TWordTable& table, std::uint32_t seed, TLayout& fast,
                     TLayout& literal) {
  TRandom fastRandom, literalRandom;
  fastRandom.Seed = literalRandom.Seed = seed;
  test::TNoErrors fastErrors, literalErrors;
  std::int32_t fastResult, literalResult;
  if (kind == TKind::Crossword) {
    fastResult = CrosswordTrial(fast, table, fastRandom, fastErrors);
    literalResult = reference::CrosswordTrial(literal, table, literalRandom, literalErrors);
  } else {
    fastResult = SuperwordTrial(fast, table, fastRandom);
    literalResult = reference::SuperwordTrial(literal, table, literalRandom);
  }
  EXPECT_EQ(fastResult, literalResult);
  EXPECT_EQ(fastRandom.Seed, literalRandom.Seed);
  EXPECT_EQ(fastErrors.Messages, literalErrors.Messages);
  EXPECT_EQ(Difference(fast, literal), "");
}

void PrintTo(const TListKind& kind, std::ostream* out) {
  *out << kind.Name;
}

// A fixed mix of a name into a seed, so that each kind of list draws its own lists.
std::uint32_t Mixed(std::uint32_t seed, const char* name) {
  for (; *name != 0; ++name)
    seed = (seed ^ static_cast<std::uint8_t>(*name)) * 16777619u;
  return seed;
}

class TrialOracle : public testing::TestWithParam<TListKind> {};

// Each list runs its trials on two pairs of records, each trial of a random kind on a random one
// of the pairs, so that every trial also follows other trials on the same record.
TEST_P(TrialOracle, FastTrialsMatchTheLiteralScan) {
  const TListKind& kind = GetParam();
  const std::uint32_t seed = Mixed(OracleSeed(), kind.Name);
  SCOPED_TRACE("Random seed = " + std::to_string(OracleSeed()));
  TGen g{std::mt19937(seed)};
  for (int list = 0; list < kind.Lists && !HasFailure(); ++list) {
    const std::vector<std::string> words = RandomWords(kind, g);
    const TWordTable table = test::MakeTable(words);
    TLayout fast[2] = {LitteredLayout(g), LitteredLayout(g)};
    TLayout literal[2] = {fast[0], fast[1]};
    for (int t = 0; t < kind.TrialsPerList && !HasFailure(); ++t) {
      const TKind trialKind =
          g.Below(100) < kind.CrosswordPercent ? TKind::Crossword : TKind::Superword;
      const int record = g.Below(2);
      const auto trialSeed = static_cast<std::uint32_t>(g.Engine());
      SCOPED_TRACE("list " + std::to_string(list) + " trial " + std::to_string(t) + " " +
                   (trialKind == TKind::Crossword ? "crossword" : "superword") + " seed " +
                   std::to_string(trialSeed) + " words: " + Printable(words));
      ExpectSameTrial(trialKind, table, trialSeed, fast[record], literal[record]);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Lists, TrialOracle, testing::ValuesIn(Kinds()),
                         [](const testing::TestParamInfo<TListKind>& info) {
                           return std::string(info.param.Name);
                         });

// A word of millions of bytes fits nowhere in either kind of trial and is left out; the words
// around it are placed as usual.
TEST(TrialOracleGiantWord, IsLeftOutAndTheOthersStillMatch) {
  const std::string giant(3'000'000, 'E');
  const TWordTable table = test::MakeTable({giant, "EAST", "TEA", giant + "S", "SEAT"});
  TGen g{std::mt19937(OracleSeed())};
  SCOPED_TRACE("Random seed = " + std::to_string(OracleSeed()));
  for (int trial = 0; trial < 10 && !HasFailure(); ++trial) {
    for (TKind kind : {TKind::Crossword, TKind::Superword}) {
      TLayout fast{}, literal{};
      ExpectSameTrial(kind, table, static_cast<std::uint32_t>(g.Engine()), fast, literal);
    }
  }
}

} // namespace
} // namespace lexi
