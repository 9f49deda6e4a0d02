// What users paste: control bytes, byte 255, too many words, words too long for the grid,
// megabytes of blanks, many scripts at once; and what they name as a word list. Each row says
// what it must give, in the engine and in the tool; none may crash or hang, every search can
// still be stopped between two trials, and a word left out is said once, never once per trial.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/search_run.h"
#include "puzzle/avoid_words.h"
#include "support/read_input.h"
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
  int words;         // the word count shown, or -1 when the list is refused
  std::string error; // the refusal's message, if any
  int leftOut;       // words the best layout lacks, or -1 to skip the check
  int letters;       // letters of the best layout, or -1 to skip the check
  cli::TRunResult tool;
};

std::vector<THostileCase> Cases() {
  using namespace std::string_literals;
  using enum cli::TRunResult;
  const std::string w98(98, 'k'), w99(99, 'k'), w101(101, 'k');
  const std::string tooManyCharacters = WordListMessage(TWordListResult::TooManyCharacters);
  return {
      {"NUL bytes separate words", "cat\0dog\0\0"s, true, 2, "", 0, -1, Done},
      {"lone CR separates words", "cat\rdog\rmouse", true, 3, "", 0, -1, Done},
      {"typed y-diaeresis is a letter", "\xC3\xBF\xC3\xBF\xC3\xBF", true, 1, "", 0, 3, Done},
      {"101 words are refused", Repeat("w", 101), true, -1, "Too Many Words", -1, -1, Refused},
      {"100 words of 98 letters, crossword", Repeat(w98, 100), true, 100, "", 2, -1, Done},
      {"100 words of 99 letters, crossword", Repeat(w99, 100), true, 100, "", 100, 0,
       NothingPlaced},
      {"100 words of 99 letters, word search", Repeat(w99, 100), false, 100, "", 0, -1, Done},
      {"a 99-letter word among short ones, crossword", "cat " + w99 + " tea", true, 3, "", 1, 6,
       Done},
      {"a 101-letter word among short ones, word search", "cat " + w101 + " dog", false, 3, "", 1,
       -1, Done},
      {"one enormous word, crossword", std::string(1 << 20, 'q'), true, 1, "", 1, 0, NothingPlaced},
      {"one enormous word, word search", std::string(1 << 20, 'q'), false, 1, "", 1, 0,
       NothingPlaced},
      {"10 MB of spaces", std::string(10 << 20, ' '), true, 0, "", 0, 0, Refused},
      {"127 characters of four scripts",
       Scripts(U'\u03B1', 30) + " " + Scripts(U'\u0430', 30) + " " + Scripts(U'\u4E00', 40) + " " +
           Scripts(U'\U0001F600', 27),
       false, 4, "", -1, -1, Done},
      {"128 distinct characters are refused", Scripts(U'\u4E00', 128), true, -1, tooManyCharacters,
       -1, -1, Refused},
  };
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++n;
  return n;
}

TEST(HostileInput, EachGivesWhatItShould) {
  for (const auto& c : Cases()) {
    SCOPED_TRACE(c.name);
    const TPuzzleKind kind = c.crossword ? TPuzzleKind::Crossword : TPuzzleKind::Superword;
    auto engine = std::make_unique<TEngine>();
    engine->Random.FixedReseed = 11;
    const TWordListResult read = test::PressMake(*engine, c.text);
    EXPECT_EQ(WordListMessage(read), c.error);
    const int trials = 2;
    if (c.words < 0) {
      EXPECT_NE(read, TWordListResult::Ok);
    } else {
      EXPECT_EQ(engine->Table.WordCount, c.words);
      // The tool's search, whose word search fill keeps the program's own words unread.
      const test::TSearchRun run =
          test::RunClassic(*engine, kind, trials, TGoal::Size, {},
                           c.crossword ? std::vector<std::u32string>{} : BuiltInAvoidWords());
      EXPECT_EQ(engine->Best.TrialCount, trials) << "the search stopped when asked";
      if (c.leftOut >= 0) {
        EXPECT_EQ(static_cast<int>(engine->Best.LeftOut.count()), c.leftOut);
      }
      if (c.letters >= 0) {
        EXPECT_EQ(test::LetterCount(engine->Best.BestLayout), c.letters);
      }
    }

    // The tool says once what was refused or left out, and fails when nothing could be placed.
    cli::TOptions options;
    options.Request().Kind = c.crossword ? TPuzzleKind::Crossword : TPuzzleKind::Superword;
    options.Trials = trials;
    options.Seed = 11;
    auto toolEngine = std::make_unique<TEngine>();
    toolEngine->Random.FixedReseed = options.Seed;
    std::ostringstream said;
    EXPECT_EQ(cli::RunSearch(options, c.text, *toolEngine, said), c.tool);
    const std::string err = said.str();
    if (c.words < 0) {
      EXPECT_EQ(err.rfind("lexigrid-cli: " + c.error, 0), 0u) << err;
      EXPECT_EQ(Count(err, "\n"), 1) << err;
      continue;
    }
    if (c.words == 0) {
      // Nothing to search: the tool says the list is empty, and no more.
      EXPECT_EQ(err,
                "lexigrid-cli: the word list is empty: there is no word to make a puzzle of\n");
      continue;
    }
    EXPECT_EQ(toolEngine->Best.BestLayout.Grid, engine->Best.BestLayout.Grid) << "the same search";
    const int leftOut = static_cast<int>(toolEngine->Best.LeftOut.count());
    EXPECT_EQ(Count(err, "Best < 0"), leftOut > 0 ? 1 : 0) << err;
    EXPECT_EQ(Count(err, "\n"),
              (leftOut > 0 ? 1 + leftOut : 0) + (c.tool == cli::TRunResult::NothingPlaced))
        << err;
    if (c.tool == cli::TRunResult::NothingPlaced) {
      EXPECT_NE(err.find("no word of the list could be placed"), err.npos);
    }
  }
}

// Words of 98 letters can only start in column 2 across or in row 2 down: equal ones weave a
// lattice over the whole usable grid, every other row and column, and the two left over are
// reported.
TEST(HostileInput, LongestWordsTakeTheOnlyPlacesLeft) {
  auto engine = std::make_unique<TEngine>();
  engine->Random.FixedReseed = 3;
  test::PressMake(*engine, Repeat(std::string(98, 'k'), 100));
  test::RunClassic(*engine, TPuzzleKind::Crossword, 1);
  const TLayout& l = engine->Best.BestLayout;
  EXPECT_EQ(l.MinX, 2);
  EXPECT_EQ(l.MinY, 2);
  EXPECT_EQ(engine->Best.BestArea, 98 * 98);
  EXPECT_EQ(engine->Best.LeftOut.count(), 2u);
}

// What users give the tool as a word list by name: anything but a regular file is refused at
// once with what it is, and none is waited on or read without end.
TEST(HostileInput, WordListFilesThatAreNotFiles) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("lexigrid-hostile-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0644), 0);
  fs::create_symlink("fifo", dir / "link");
  const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = (dir / "socket").string();
  socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  std::ofstream(dir / "words") << "cat dog";
  struct Case {
    const char* name;
    std::string path;
    std::string result; // the text read, or the end of the message
  } cases[] = {
      {"a directory", dir.string(),
       "it is a directory; give a file, or pass the list on "
       "standard input"},
      {"a FIFO with no writer", (dir / "fifo").string(),
       "it is a FIFO; give a file, or pass the "
       "list on standard input"},
      {"a link to a FIFO", (dir / "link").string(),
       "it is a FIFO; give a file, or pass the list "
       "on standard input"},
      {"a device that never ends", "/dev/zero",
       "it is a device; give a file, or pass the list "
       "on standard input"},
      {"an empty device", "/dev/null",
       "it is a device; give a file, or pass the list on "
       "standard input"},
      {"a socket", socketPath, ": No such device or address"},
      {"a missing file", (dir / "none").string(), ": No such file or directory"},
      {"a word list", (dir / "words").string(), "cat dog"},
  };
  alarm(20); // a read that waits ends the test here rather than hanging it
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    const std::optional<std::string> text = ReadInput(c.path, WordListInput(), error);
    if (text) {
      EXPECT_EQ(*text, c.result);
      continue;
    }
    EXPECT_EQ(error.rfind("cannot read the word list '" + c.path + "'", 0), 0u) << error;
    EXPECT_TRUE(error.ends_with(c.result)) << error;
  }
  alarm(0);
  close(sock);
  fs::remove_all(dir);
}

} // namespace
} // namespace lexi
