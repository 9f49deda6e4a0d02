// What users paste: control bytes, byte 255, too many words, words too long for the grid,
// megabytes of blanks, many scripts at once. Each row says what it must give; none may crash or
// hang, and every search can still be stopped between two trials.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/test_util.h"

namespace lexi {
namespace {

std::string Repeat(const std::string& word, int times, const std::string& separator = "\n") {
  std::string text;
  for (int i = 0; i < times; ++i)
    text += word + separator;
  return text;
}

std::string Scripts(char32_t first, int count) {
  std::string text;
  for (int i = 0; i < count; ++i)
    AppendUtf8(text, first + static_cast<char32_t>(i));
  return text;
}

struct THostileCase {
  const char* name;
  std::string text;
  bool crossword;
  int words;          // the word count shown, or -1 when the list is refused
  std::string error;  // the only error message expected, if any
  int errorsPerTrial; // how many times it comes in one trial
  int letters;        // letters of the best layout, or -1 to skip the check
};

std::vector<THostileCase> Cases() {
  using namespace std::string_literals;
  const std::string w98(98, 'k'), w99(99, 'k');
  const std::string tooManyCharacters = WordListMessage(TWordListResult::TooManyCharacters);
  return {
      {"NUL bytes separate words", "cat\0dog\0\0"s, true, 2, "", 0, -1},
      {"lone CR separates words", "cat\rdog\rmouse", true, 3, "", 0, -1},
      {"typed y-diaeresis is a letter", "\xC3\xBF\xC3\xBF\xC3\xBF", true, 1, "", 0, 3},
      {"101 words are refused", Repeat("w", 101), true, -1, "Too Many Words", 1, -1},
      {"100 words of 98 letters, crossword", Repeat(w98, 100), true, 100, "Best < 0", 2, -1},
      {"100 words of 99 letters, crossword", Repeat(w99, 100), true, 100, "Best < 0", 100, 0},
      {"100 words of 99 letters, word search", Repeat(w99, 100), false, 100, "", 0, -1},
      {"one enormous word, crossword", std::string(1 << 20, 'q'), true, 1, "Best < 0", 1, 0},
      {"one enormous word, word search", std::string(1 << 20, 'q'), false, 1, "", 0, 0},
      {"10 MB of spaces", std::string(10 << 20, ' '), true, 0, "", 0, 0},
      {"127 characters of four scripts",
       Scripts(U'\u03B1', 30) + " " + Scripts(U'\u0430', 30) + " " + Scripts(U'\u4E00', 40) + " " +
           Scripts(U'\U0001F600', 27),
       false, 4, "", 0, -1},
      {"128 distinct characters are refused", Scripts(U'\u4E00', 128), true, -1, tooManyCharacters,
       1, -1},
  };
}

TEST(HostileInput, EachGivesWhatItShould) {
  for (const auto& c : Cases()) {
    SCOPED_TRACE(c.name);
    auto engine = std::make_unique<TEngine>();
    engine->Random.FixedReseed = 11;
    test::TScriptedHost host;
    host.Text = c.text;
    host.Crossword = c.crossword;
    const int trials = 2;
    host.StopAfter(trials);
    MakeClick(*engine, host);
    const int errors = c.words < 0 ? c.errorsPerTrial : c.errorsPerTrial * trials;
    EXPECT_EQ(host.Errors, std::vector<std::string>(errors, c.error));
    if (c.words < 0) {
      EXPECT_FALSE(host.MakeDown) << "Make is released";
      EXPECT_EQ(host.Visits, 0) << "no search";
      EXPECT_EQ(host.Panels[0], "");
      continue;
    }
    EXPECT_EQ(host.Panels[0], std::to_string(c.words) + " words");
    EXPECT_EQ(engine->Best.TrialCount, trials) << "the search stopped when Make was released";
    if (c.letters >= 0) {
      EXPECT_EQ(test::LetterCount(engine->Best.BestLayout), c.letters);
    }
  }
}

// Words of 98 letters can only start in column 2 across or in row 2 down: equal ones weave a
// lattice over the whole usable grid, every other row and column, and the two left over are
// reported.
TEST(HostileInput, LongestWordsTakeTheOnlyPlacesLeft) {
  auto engine = std::make_unique<TEngine>();
  engine->Random.FixedReseed = 3;
  test::TScriptedHost host;
  host.Text = Repeat(std::string(98, 'k'), 100);
  host.StopAfter(1);
  MakeClick(*engine, host);
  const TLayout& l = engine->Best.BestLayout;
  EXPECT_EQ(l.MinX, 2);
  EXPECT_EQ(l.MinY, 2);
  EXPECT_EQ(engine->Best.BestArea, 98 * 98);
  EXPECT_EQ(host.Errors.size(), 2u);
}

} // namespace
} // namespace lexi
