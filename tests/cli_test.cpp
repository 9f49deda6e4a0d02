// lexigrid-cli: option parsing, and the built tool run as a user would run it.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "book/book_file.h"
#include "cli/options.h"
#include "cli/output_file.h"
#include "cli/search_run.h"
#include "formats/formats.h"
#include "formats/json_output.h"
#include "output/sheet.h"
#include "puzzle/char_map.h"
#include "puzzle/compact/search.h"
#include "puzzle/graphemes.h"
#include "puzzle/layout.h"
#include "puzzle/request_fields.h"
#include "puzzle/shape.h"
#include "puzzle/word_places.h"
#include "support/json_value.h"
#include "tests/cli_run.h"
#include "tests/shell_run.h"

namespace lexi::cli {
namespace {

TEST(ParseOptions, DefaultsAndValues) {
  std::string error;
  auto o = ParseOptions({}, error);
  ASSERT_TRUE(o);
  EXPECT_TRUE(o->Crossword());
  EXPECT_TRUE((o->Request().Goal == TGoal::Size));
  EXPECT_EQ(o->Trials, 1000);
  EXPECT_FALSE(o->Seed);
  EXPECT_EQ(o->Format, "text");
  EXPECT_TRUE(o->Input.empty());
  EXPECT_TRUE(o->Output.empty());

  o = ParseOptions({"--kind", "superword", "--goal", "intersections", "--trials", "7", "--seed",
                    "4294967295", "--labels", "contents", "--format", "json", "words.txt"},
                   error);
  ASSERT_TRUE(o) << error;
  EXPECT_FALSE(o->Crossword());
  EXPECT_FALSE((o->Request().Goal == TGoal::Size));
  EXPECT_EQ(o->Trials, 7);
  EXPECT_EQ(*o->Seed, 4294967295u);
  EXPECT_EQ(o->Page().Labels, TLabels::Contents);
  EXPECT_EQ(o->Format, "json");
  EXPECT_EQ(o->Input, "words.txt");
  EXPECT_FALSE(o->Compact());
  EXPECT_FALSE(o->Seconds);
  EXPECT_TRUE(o->TrialsGiven);

  o = ParseOptions({"--search", "compact", "--seconds", "2.5", "--threads", "3"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->Compact());
  EXPECT_DOUBLE_EQ(*o->Seconds, 2.5);
  EXPECT_EQ(o->Threads, 3);
  EXPECT_FALSE(o->TrialsGiven);

  // Values joined with '=', a word list named like an option after "--", "-" for the streams.
  o = ParseOptions({"--trials=5", "--format=svg", "--output", "-", "--", "--odd.txt"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->Trials, 5);
  EXPECT_EQ(o->Format, "svg");
  EXPECT_EQ(o->Output, "-");
  EXPECT_EQ(o->Input, "--odd.txt");
  o = ParseOptions({"-"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->Input, "-");
  for (const char* flag : {"--help", "-h"}) {
    o = ParseOptions({flag}, error);
    ASSERT_TRUE(o) << flag;
    EXPECT_TRUE(o->Help) << flag;
  }
  o = ParseOptions({"--version"}, error);
  ASSERT_TRUE(o);
  EXPECT_TRUE(o->Version);
  EXPECT_FALSE(o->Page().Paper) << "the locale's paper unless one is asked for";

  o = ParseOptions({"--labels", "numbers", "--format", "pdf", "--paper", "letter", "--title",
                    "Fruit", "--clues", "clues.txt"},
                   error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->Page().Labels, TLabels::Numbers);
  EXPECT_EQ(o->Format, "pdf");
  EXPECT_EQ(o->Page().Paper, TPaper::Letter);
  EXPECT_EQ(o->Page().Title, "Fruit");
  EXPECT_EQ(o->Clues, "clues.txt");
  o = ParseOptions({"--paper=a4"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->Page().Paper, TPaper::A4);
}

// The manual page names every option of the request's table, as the help does.
TEST(ParseOptions, TheManualPageHasEveryFieldOfTheRequest) {
  std::stringstream page;
  page << std::ifstream(std::string(LEXIGRID_SAMPLES) + "/../packaging/lexigrid-cli.1").rdbuf();
  const std::string usage = Usage();
  for (const TRequestField& field : RequestFields()) {
    if (field.Option.empty()) continue;
    std::string roff;
    for (const char ch : field.Option)
      roff += ch == '-' ? std::string("\\-") : std::string(1, ch);
    EXPECT_NE(page.str().find(roff), std::string::npos) << field.Option;
    EXPECT_NE(usage.find(std::string(field.Option)), std::string::npos) << field.Option;
  }
}

// Parsing, help and writing read one table of formats: every row is accepted and listed.
TEST(ParseOptions, EveryFormatOfTheTable) {
  const std::string usage = Usage();
  for (const TOutputFormat& f : OutputFormats()) {
    std::string error;
    const auto o = ParseOptions({"--format", std::string(f.Name)}, error);
    ASSERT_TRUE(o) << f.Name << ": " << error;
    EXPECT_EQ(o->Format, f.Name);
    EXPECT_NE(usage.find(std::string(f.Name)), std::string::npos) << f.Name << " in " << usage;
    EXPECT_EQ(FindOutputFormat(f.Name), &f);
  }
  EXPECT_EQ(FindOutputFormat("gif"), nullptr);
  for (const char* option : {"--kind", "--goal", "--trials", "--search", "--seconds", "--threads",
                             "--seed", "--labels", "--format", "--output", "--key", "--name-line",
                             "--verbose", "--version", "--help", "WORDLIST"})
    EXPECT_NE(usage.find(option), std::string::npos) << option << " in " << usage;
}

TEST(ParseOptions, RefusesBadArguments) {
  const std::vector<std::vector<std::string>> bad = {
      {"--kind", "maze"},
      {"--trials", "0"},
      {"--trials", "-3"},
      {"--trials", "12x"},
      {"--trials=2147483648"},
      {"--seed", "-1"},
      {"--seed", "4294967296"},
      {"--format", "gif"},
      {"--trials"},
      {"--colour"},
      {"a.txt", "b.txt"},
      {"--goal", "Size"},
      {"--labels", ""},
      {"--search", "fast"},
      {"--seconds", "0"},
      {"--seconds", "soon"},
      {"--seconds", "nan"},
      {"--seconds", "-nan"},
      {"--threads", "0"},
      {"--threads", "1000"},
      {"--labels", "names"},
      {"--paper", "a5"},
      {"--key", "first"},
      {"--name-line=yes please"},
      {"--clues"},
      {"--kind", "superword", "--level", "tricky"},
      {"--kind", "superword", "--directions", "E,up"},
      {"--kind", "superword", "--directions", ""}};
  for (const auto& args : bad) {
    std::string error;
    EXPECT_FALSE(ParseOptions(args, error)) << args[0];
    EXPECT_FALSE(error.empty()) << args[0];
  }
}

// A level or a set of directions belongs to a word search and is made by the compact search;
// each wrong use says what to do instead.
TEST(ParseOptions, LevelsAndDirections) {
  std::string error;
  const auto parsed = [&](std::vector<std::string> args) {
    args.insert(args.begin(), {"--kind", "superword"});
    return ParseOptions(args, error);
  };
  EXPECT_EQ(parsed({"--level", "easy"})->Request().Directions, LevelDirections(TLevel::Easy));
  EXPECT_TRUE(parsed({"--level", "easy"})->Compact());
  EXPECT_EQ(parsed({"--directions", "ne,e , se"})->Request().Directions, 0b1110);
  EXPECT_FALSE(parsed({"--level", "hard"})->Compact()); // all eight: the classic search as ever
  EXPECT_FALSE(parsed({})->Compact());
  // The syntax is the parser's to refuse; what the values cannot be together, RequestFaults'.
  const struct {
    std::vector<std::string> Args;
    const char* Says;
  } refused[] = {
      {{"--level", "easy", "--directions", "E"}, "give one of them"},
      {{"--directions", "E,,S"}, "a direction is missing"},
  };
  for (const auto& r : refused) {
    error.clear();
    EXPECT_FALSE(parsed(r.Args));
    EXPECT_NE(error.find(r.Says), std::string::npos) << error;
  }
  const auto faults = [&](std::vector<std::string> args) {
    const std::optional<TOptions> o = ParseOptions(args, error);
    EXPECT_TRUE(o) << error;
    std::string all;
    for (const std::string& fault : RequestFaults(o->Choices))
      all += fault + "\n";
    return all;
  };
  EXPECT_NE(faults({"--kind", "superword", "--level", "easy", "--search", "classic"})
                .find("made by the compact search"),
            std::string::npos);
  EXPECT_NE(faults({"--level", "easy"}).find("are for a word search"), std::string::npos);
}

// A book takes several lists and the counts of its puzzles; what belongs to one puzzle's output,
// or to a book alone, is refused on the wrong side.
TEST(ParseOptions, Book) {
  std::string error;
  auto o =
      ParseOptions({"--book", "b.pdf", "--count", "3", "--pick", "7", "a.txt", "b.txt"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->Book, "b.pdf");
  EXPECT_EQ(o->Inputs, (std::vector<std::string>{"a.txt", "b.txt"}));
  EXPECT_EQ(o->Count, 3);
  EXPECT_EQ(o->Pick, 7);
  o = ParseOptions({"a.txt"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->Count, 1);
  EXPECT_EQ(o->Pick, 0);
  const struct {
    std::vector<std::string> Args;
    const char* Message;
  } bad[] = {
      {{"a.txt", "b.txt"}, "several word lists make a book"},
      {{"--count", "2", "a.txt"}, "--count is for a book"},
      {{"--pick", "2", "a.txt"}, "--pick is for a book"},
      {{"--book", "b.pdf", "--format", "pdf", "a.txt"}, "leave out --format"},
      {{"--book", "b.pdf", "--output", "x.pdf", "a.txt"}, "leave out --output"},
      {{"--book", "b.pdf", "--key", "none", "a.txt"}, "leave out --key"},
      {{"--book", "-", "a.txt"}, "not '-'"},
      {{"--book", "b.pdf", "--count", "0"}, "--count"},
      {{"--book", "b.pdf", "--pick", "101"}, "--pick"},
      {{"--book"}, "--book"},
  };
  for (const auto& c : bad) {
    EXPECT_FALSE(ParseOptions(c.Args, error)) << c.Message;
    EXPECT_NE(error.find(c.Message), std::string::npos) << error;
  }
}

// The pages are made by the compact search for a few seconds, and numbered, unless the options
// say otherwise; every other format keeps the classic search and the labels given.
TEST(ParseOptions, ThePagesDefaults) {
  struct Case {
    const char* Name;
    std::vector<std::string> Args;
    bool Compact;
    std::optional<double> Seconds;
    TPageLabels Labels;
  } cases[] = {
      {"pdf alone", {"--format", "pdf"}, true, PagesSeconds, TPageLabels::Numbers},
      {"sheet-svg alone", {"--format", "sheet-svg"}, true, PagesSeconds, TPageLabels::Numbers},
      {"trials alone are counted",
       {"--format", "pdf", "--trials", "5"},
       true,
       {},
       TPageLabels::Numbers},
      {"seconds given", {"--format", "pdf", "--seconds", "1"}, true, 1.0, TPageLabels::Numbers},
      {"the classic search asked for",
       {"--format", "pdf", "--search", "classic"},
       false,
       {},
       TPageLabels::Numbers},
      {"the compact search asked for",
       {"--format", "pdf", "--search", "compact"},
       true,
       {},
       TPageLabels::Numbers},
      {"indexes asked for",
       {"--format", "pdf", "--labels", "indexes"},
       true,
       PagesSeconds,
       TPageLabels::Indexes},
      {"contents asked for",
       {"--format", "pdf", "--labels", "contents"},
       true,
       PagesSeconds,
       TPageLabels::Indexes},
      {"numbers asked for",
       {"--format", "pdf", "--labels", "numbers"},
       true,
       PagesSeconds,
       TPageLabels::Numbers},
      {"text", {"--format", "text"}, false, {}, TPageLabels::Numbers},
      {"svg picture", {"--format", "svg"}, false, {}, TPageLabels::Numbers},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto parsed = ParseOptions(c.Args, error);
    ASSERT_TRUE(parsed) << c.Name << ": " << error;
    const TOptions o = WithFormatDefaults(*parsed, *FindOutputFormat(parsed->Format));
    EXPECT_EQ(o.Compact(), c.Compact) << c.Name;
    EXPECT_EQ(o.Seconds, c.Seconds) << c.Name;
    EXPECT_EQ(PageLabelsOf(o), c.Labels) << c.Name;
    EXPECT_EQ(o.Page().Labels, parsed->Page().Labels)
        << c.Name << ": the pictures' labels stay as given";
  }
  std::string error;
  const auto o = ParseOptions({"--key", "separate", "--name-line"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->Page().Key, TKeyPlace::Separate);
  EXPECT_TRUE(o->Page().NameLine);
  EXPECT_EQ(ParseOptions({}, error)->Page().Key, TKeyPlace::Last);
}

using test::RunCli;
using test::TRun;

const std::string Sample = std::string(LEXIGRID_SAMPLES) + "/animals.txt";

TEST(CliTool, SameSeedSameJson) {
  const TRun a = RunCli("--seed 1 --trials 50 --format json " + Sample);
  const TRun b = RunCli("--seed 1 --trials 50 --format json " + Sample);
  ASSERT_EQ(a.Exit, 0) << a.Err;
  EXPECT_EQ(a.Out, b.Out);
  for (const char* key : {"\"words\":[\"cat\",\"dog\",", "\"trials\":50,", "\"score\":",
                          "\"area\":", "\"bounds\":[", "\"grid\":[", "\"placements\":[{\"x\":"})
    EXPECT_NE(a.Out.find(key), std::string::npos) << key << " in " << a.Out;
  const TRun other = RunCli("--seed 2 --trials 50 --format json " + Sample);
  EXPECT_NE(a.Out, other.Out);
}

TEST(CliTool, CompactSearchIsTheSameOnAnyNumberOfThreads) {
  // Four words that can form one piece (with dog too, three words would need to cross at one o).
  const std::string list = "cat horse zebra lion";
  for (const char* kind : {"crossword", "superword"}) {
    const std::string args =
        std::string("--search compact --seed 4 --trials 3 --format json --kind ") + kind + " ";
    const TRun one = RunCli(args + "--threads 1", list);
    const TRun two = RunCli(args + "--threads 2", list);
    ASSERT_EQ(one.Exit, 0) << one.Err;
    EXPECT_EQ(one.Out, two.Out) << kind;
    for (const char* key : {"\"trials\":3,", "\"placements\":[{\"x\":",
                            "\"quality\":{\"words_placed\":4,\"pieces\":1,\"shared_cells\":",
                            "\"letters_per_cell\":", "\"width\":", "\"height\":"})
      EXPECT_NE(one.Out.find(key), std::string::npos) << key << " in " << one.Out;
  }
}

TEST(CliTool, WordSearchesListPlacementsInEightDirections) {
  // The classic trials record no places: the tool reads them off the grid. "cab" can only run
  // west or east through the row, "ad" only down or up.
  const TRun classic = RunCli("--seed 2 --trials 1 --kind superword --format json", "abc cab");
  ASSERT_EQ(classic.Exit, 0) << classic.Err;
  EXPECT_NE(classic.Out.find("\"placements\":[{\"x\":"), std::string::npos) << classic.Out;
  EXPECT_EQ(classic.Out.find("{\"x\":0,\"y\":0,"), std::string::npos) << classic.Out;
  EXPECT_NE(classic.Out.find("\"words_placed\":2,"), std::string::npos) << classic.Out;
  const TRun compact =
      RunCli("--search compact --seed 2 --seconds 0.3 --kind superword --format json", "abc cab");
  ASSERT_EQ(compact.Exit, 0) << compact.Err;
  EXPECT_NE(compact.Out.find("\"words_placed\":2,"), std::string::npos) << compact.Out;
}

// An easy word search of a Hebrew list lays its words as its readers read, leftward (6) and down
// (4), and says so in the request the JSON gives; --writing ltr keeps them rightward (2) and
// down. A set that is no level's is laid as named whatever the list; E,S is the easy level's.
TEST(CliTool, AnEasyWordSearchReadsTheWayItsListIsWritten) {
  const std::string hebrew = "\u05e9\u05dc\u05d5\u05dd \u05de\u05d9\u05dd \u05e1\u05e4\u05e8 "
                             "\u05d1\u05d9\u05ea \u05d9\u05dc\u05d3 \u05e9\u05de\u05e9";
  const struct {
    const char* Options;
    const char* Directions;
    std::set<int> Dirs;
  } cases[] = {
      {"--level easy", "S,W", {4, 6}},
      {"--level easy --writing ltr", "E,S", {2, 4}},
      {"--level medium", "S,SW,W,NW", {4, 5, 6, 7}},
      {"--directions E,S", "S,W", {4, 6}},
      {"--directions N,E", "N,E", {0, 2}},
  };
  for (const auto& c : cases) {
    const TRun run = RunCli(
        std::string("--seed 2 --seconds 0.3 --kind superword --format json ") + c.Options, hebrew);
    ASSERT_EQ(run.Exit, 0) << c.Options << ": " << run.Err;
    EXPECT_NE(run.Out.find(std::string("\"directions\":\"") + c.Directions + "\""),
              std::string::npos)
        << c.Options << ": " << run.Out;
    const std::regex placement("\\{\"x\":([0-9]+),\"y\":[0-9]+,\"dir\":([0-9])\\}");
    int placed = 0;
    for (auto it = std::sregex_iterator(run.Out.begin(), run.Out.end(), placement);
         it != std::sregex_iterator(); ++it) {
      if (std::stoi((*it)[1]) == 0) continue;
      ++placed;
      EXPECT_EQ(c.Dirs.count(std::stoi((*it)[2])), 1u) << c.Options << ": " << it->str();
    }
    EXPECT_GT(placed, 3) << c.Options << ": " << run.Out;
  }
}

TEST(CliTool, SecondsEndTheSearch) {
  // Far more trials than fit into the time: the time ends both searches.
  for (const char* search : {"classic", "compact"}) {
    const TRun run = RunCli(std::string("--search ") + search +
                            " --seconds 0.5 --trials 2000000000 --format json --seed 1 " + Sample);
    ASSERT_EQ(run.Exit, 0) << run.Err;
    EXPECT_EQ(run.Out.find("\"trials\":2000000000"), std::string::npos) << search;
    EXPECT_NE(run.Out.find("\"words_placed\":10,"), std::string::npos) << run.Out;
  }
  // A time too short for the fair word search's first layout of a hundred words still gives one,
  // not an empty crossword written as if it were the puzzle.
  const TRun first = RunCli("--kind superword --seconds 0.001 --format ipuz --seed 1 " +
                            std::string(LEXIGRID_SAMPLES) + "/words100.txt");
  ASSERT_EQ(first.Exit, 0) << first.Err;
  EXPECT_NE(first.Out.find("wordsearch"), std::string::npos) << first.Out;
  EXPECT_NE(first.Out.find("PENCIL"), std::string::npos) << first.Out;
  const TRun refused = RunCli("--search compact --seed 1", std::string("x\xff\xfe"));
  EXPECT_EQ(refused.Exit, 1);
  EXPECT_NE(refused.Err.find("lexigrid-cli: "), std::string::npos) << refused.Err;
}

TEST(CliTool, TextIsTheClipboardText) {
  const TRun cross = RunCli("--seed 3 --trials 20", "CAT\nTEA\nEAT\n");
  ASSERT_EQ(cross.Exit, 0) << cross.Err;
  for (const char* label : {"1", "2", "3"})
    EXPECT_NE(cross.Out.find(label), std::string::npos) << cross.Out;
  EXPECT_EQ(cross.Out.substr(cross.Out.size() - 2), "\r\n");

  const TRun super = RunCli("--seed 3 --trials 20 --kind superword", "\xC3\xA9t\xC3\xA9\n");
  ASSERT_EQ(super.Exit, 0) << super.Err;
  EXPECT_EQ(super.Out, "\xC3\x89 T \xC3\x89 \r\n")
      << "letters map back to capitals of what was typed";

  const TRun verbose = RunCli("--seed 3 --trials 2 --verbose", "CAT");
  EXPECT_NE(verbose.Err.find("1 words"), std::string::npos) << verbose.Err;
  EXPECT_NE(verbose.Err.find("[1]"), std::string::npos) << verbose.Err;
}

// A fresh directory, removed with everything in it.
struct TTempDir {
  TTempDir() {
    Path = std::filesystem::temp_directory_path() /
           ("lexigrid-cli-test-" + std::to_string(::getpid()) + "-" + std::to_string(Count++));
    std::filesystem::create_directories(Path);
  }
  ~TTempDir() {
    ::umount2(Path.c_str(), MNT_DETACH);
    std::filesystem::remove_all(Path);
  }
  std::string operator/(const std::string& name) const { return (Path / name).string(); }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(Path))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::filesystem::path Path;
  static inline int Count = 0;
};

std::string ReadFile(const std::string& path) {
  std::stringstream s;
  s << std::ifstream(path, std::ios::binary).rdbuf();
  return s.str();
}

TEST(CliTool, Failures) {
  std::string many;
  for (int i = 0; i < 101; ++i)
    many += "w" + std::to_string(i) + "\n";
  const TTempDir dir;
  std::ofstream(dir / "secret") << "cat\n";
  std::ofstream(dir / "list.txt") << "cat\ndog\n";
  ::chmod((dir / "secret").c_str(), 0600);
  int clueFiles = 0;
  const auto clues = [&](const std::string& text) {
    const std::string path = dir / ("clues" + std::to_string(++clueFiles) + ".txt");
    std::ofstream(path, std::ios::binary) << text;
    return path;
  };
  const std::string ownClues = clues("cat\tA pet\n");
  // A key file that is the puzzle's own under another name, and a word list named like a key.
  std::ofstream(dir / "p.svg") << "old\n";
  std::filesystem::create_symlink(dir / "p.svg", dir / "p-key.svg");
  std::ofstream(dir / "list-key") << "cat\n";
  struct Case {
    const char* name;
    std::string args, input;
    int exit;
    std::string message;
    std::string prefix = "";
  } cases[] = {
      {"too many words", "", many, 1, "Too Many Words: A word list holds at most 100 words."},
      {"a missing file", "/nonexistent/words.txt", "", 1,
       "cannot read the word list '/nonexistent/words.txt': No such file or directory"},
      {"a directory", dir.Path.string(), "", 1, "it is a directory"},
      // The superuser reads any file: the tool runs as nobody.
      {"an unreadable file", dir / "secret", "", 1, "Permission denied",
       "setpriv --reuid=65534 --regid=65534 --clear-groups"},
      {"unknown option", "--colour red", "", 2, "--colour"},
      {"a bad value", "--trials 0", "", 2, "--trials"},
      {"not UTF-8", "", "caf\xE9", 1, "not UTF-8"},
      {"a picture with nowhere to go", "--format emf", "cat", 2, "give --output FILE"},
      {"a directory as the output", "--output " + dir.Path.string(), "cat", 1,
       "cannot write '" + dir.Path.string() + "': Is a directory"},
      {"standard output full", "--output - >/dev/full", "cat", 1,
       "cannot write standard output: No space left on device"},
      {"standard output full, no --output", ">/dev/full", "cat", 1,
       "cannot write standard output: No space left on device"},
      {"no word can be placed", "--kind superword", std::string(101, 'x'), 1,
       "no word of the list could be placed"},
      // Told at once, before a search that could only leave it out starts to count its trials.
      {"no word can ever be placed by the compact search", "--search compact --verbose",
       std::string(99, 'x'), 1,
       "1 of 1 words left out:\nlexigrid-cli:   \"xxxxxxxxxxxxxxxxxxxx"
       "\u2026\" (99 letters): too long: a crossword word has at most 98 letters\nlexigrid-cli: no "
       "word of the list could be placed\n"},
      {"an Across Lite word search", "--kind superword --format puz --output -", "cat", 2,
       "holds crosswords only"},
      {"a letter Across Lite cannot hold", "--format puz --output -",
       "\xCF\x80\xCE\xB9 \xCF\x80\xCE\xBF", 1, "the letter \xCE\xA0 cannot be written"},
      {"the output is the word list",
       "--format svg --output " + dir / "list.txt" + " " + dir / "list.txt", "", 2,
       "is the input file"},
      {"the output is the clue file",
       "--format svg --clues " + ownClues + " --output " + ownClues + " " + dir / "list.txt", "", 2,
       "is the input file"},
      {"pages with nowhere to go", "--format sheet-svg", "CAT", 2, "give --output FILE"},
      {"a web page with nowhere to go", "--format html", "CAT", 2, "give --output FILE"},
      {"title not UTF-8", "--title 'caf\xE9' --format sheet-svg --output -", "CAT", 2,
       "title is not UTF-8"},
      {"an empty list", "--format sheet-svg --output -", "", 1, "the word list is empty"},
      {"a list of blank lines", "--format json", "\n \n\t\n", 1, "the word list is empty"},
      {"a separate key on standard output", "--key separate --format sheet-svg --output -", "CAT",
       2, "give --output FILE"},
      {"a separate key through a descriptor",
       "--key separate --format sheet-svg --output /dev/stdout", "CAT", 2, "give --output FILE"},
      {"a separate key of a format without one", "--key separate --format svg --output -", "CAT", 2,
       "--format svg has no key"},
      {"the key's file is the puzzle's",
       "--key separate --format sheet-svg --output " + dir / "p.svg", "CAT", 2,
       "is the puzzle's own file"},
      {"the key's file is the word list",
       "--key separate --format sheet-svg --output " + dir / "list" + " " + dir / "list-key", "", 2,
       "is the input file"},
      {"clue file missing", "--clues /nonexistent/clues.txt", "CAT", 1,
       "cannot read the clue file '/nonexistent/clues.txt'"},
      {"clue for a word not in the list", "--clues " + clues("CAT\tA pet\nDOG\tA friend\n"),
       "CAT TEA", 1, "line 2: \"DOG\" is not a word of the word list"},
      {"clue file not UTF-8", "--clues " + clues("CAT\tA p\xE9t\n"), "CAT", 1,
       "line 1: the text is not UTF-8"},
      {"clue too long", "--clues " + clues("CAT\t" + std::string(251, 'x')), "CAT", 1,
       "longer than 250 characters"},
  };
  for (const auto& c : cases) {
    const TRun run = RunCli(c.args, c.input, c.prefix);
    EXPECT_EQ(run.Exit, c.exit) << c.name << ": " << run.Err;
    EXPECT_NE(run.Err.find(c.message), std::string::npos) << c.name << ": " << run.Err;
    EXPECT_EQ(run.Err.find("status 1:"), std::string::npos) << c.name << ": no trial counted";
    EXPECT_TRUE(run.Out.empty()) << c.name;
  }
  EXPECT_EQ(ReadFile(dir / "list.txt"), "cat\ndog\n");
  EXPECT_EQ(ReadFile(ownClues), "cat\tA pet\n");
  EXPECT_EQ(ReadFile(dir / "p.svg"), "old\n");
  EXPECT_EQ(ReadFile(dir / "list-key"), "cat\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "list"));
}

TEST(CliTool, NumbersInTheText) {
  const TRun run = RunCli("--seed 3 --trials 20 --labels numbers", "CAT\nTEA\nEAT\n");
  ASSERT_EQ(run.Exit, 0) << run.Err;
  EXPECT_NE(run.Out.find("|1 |"), std::string::npos) << run.Out;
  EXPECT_NE(run.Out.find("|3 |"), std::string::npos) << run.Out;
}

// Every format under a file-size limit, and on a full disk: the old file stays whole and no new
// file is left beside it. Without a limit the file is replaced, not written over.
TEST(CliTool, OutputIsWrittenWholeOrNotAtAll) {
  const std::string words = std::string(LEXIGRID_SAMPLES) + "/words100.txt";
  for (const TOutputFormat& f : OutputFormats()) {
    if (f.Write == nullptr) continue;
    SCOPED_TRACE(std::string(f.Name));
    const TTempDir dir;
    const std::string out = dir / "out", args = "--seed 1 --search classic --trials 3 --format " +
                                                std::string(f.Name) + " --output " + out + " " +
                                                words;
    std::ofstream(out) << "old\n";
    // Named like a new file of the tool's, but the user's own: it stays.
    std::ofstream(dir / "out.new12") << "mine\n";
    const std::vector<std::string> names = {"out", "out.new12"};
    // The limit counts blocks of 512 bytes; every format of a hundred words is larger.
    TRun run = RunCli(args, "", "ulimit -f 1;");
    EXPECT_EQ(run.Exit, 1) << run.Err;
    EXPECT_NE(run.Err.find("cannot write '" + out + "': File too large"), std::string::npos)
        << run.Err;
    EXPECT_EQ(ReadFile(out), "old\n");
    EXPECT_EQ(dir.Names(), names);

    struct stat before {};
    ::stat(out.c_str(), &before);
    run = RunCli(args);
    EXPECT_EQ(run.Exit, 0) << run.Err;
    EXPECT_GT(ReadFile(out).size(), 512u);
    struct stat after {};
    ::stat(out.c_str(), &after);
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_EQ(dir.Names(), names);
  }
}

// A real full disk: a small file system made for the test, filled before the tool writes.
TEST(CliTool, AFullDiskKeepsTheOldOutputWhole) {
  const TTempDir dir;
  if (::mount("lexigrid-test", dir.Path.c_str(), "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "cannot mount a small file system here; the file-size limit covers it";
  }
  const std::string out = dir / "out.json";
  std::ofstream(out) << "old\n";
  {
    std::ofstream filler(dir / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) &&
           filler.flush()) {
    }
  }
  const TRun run = RunCli("--seed 1 --trials 3 --format json --output " + out + " " +
                          std::string(LEXIGRID_SAMPLES) + "/words100.txt");
  EXPECT_EQ(run.Exit, 1);
  EXPECT_NE(run.Err.find("cannot write '" + out + "': No space left on device"), std::string::npos)
      << run.Err;
  EXPECT_EQ(ReadFile(out), "old\n");
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"filler", "out.json"}));
}

TEST(CliTool, WhereTheOutputGoes) {
  const TRun svg = RunCli("--seed 1 --trials 3 --format svg --output -", "cat tea eat");
  EXPECT_EQ(svg.Exit, 0) << svg.Err;
  EXPECT_NE(svg.Out.find("<svg"), std::string::npos) << "'-' is standard output";
  const TRun null = RunCli("--seed 1 --trials 3 --format emf --output /dev/null", "cat tea");
  EXPECT_EQ(null.Exit, 0) << null.Err;
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
  const TRun version = RunCli("--version");
  EXPECT_EQ(version.Exit, 0);
  EXPECT_EQ(version.Out, std::string("lexigrid-cli ") + LEXIGRID_VERSION + "\n");
  const TRun help = RunCli("--help");
  EXPECT_EQ(help.Exit, 0);
  EXPECT_NE(help.Out.find("--format"), std::string::npos) << help.Out;
}

// The tool draws off screen whatever the environment asks for, and says nothing about it.
TEST(CliTool, PngNeedsNoDisplay) {
  if (FindOutputFormat("png")->Write == nullptr) GTEST_SKIP() << "this build has no PNG";
  const TTempDir dir;
  const TRun run =
      RunCli("--seed 1 --trials 3 --format png --output " + (dir / "p.png"), "cat tea eat",
             "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=xcb");
  EXPECT_EQ(run.Exit, 0);
  EXPECT_EQ(run.Err, "");
  EXPECT_EQ(ReadFile(dir / "p.png").substr(0, 8), "\x89PNG\r\n\x1A\n");
}

// A word list larger than the memory the tool may use ends in a message, not an abort: it is
// refused at the most a word list can take, long before the memory runs out.
TEST(CliTool, OutOfMemoryIsReported) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer reserves far more address space than any limit here";
#else
  std::string big;
  while (big.size() < (50u << 20))
    big += "abcdefghij\n";
  const TRun run = RunCli("--trials 1", big, "ulimit -v 153600;");
  EXPECT_EQ(run.Exit, 1) << run.Err;
  EXPECT_EQ(run.Err, "lexigrid-cli: cannot read the word list from standard input: it holds more "
                     "than the 4 MB that a word list can take\n");
#endif
}

// Said once, whatever the number of trials: which word, and why.
TEST(CliTool, AWordThatNeverFitsIsReportedOnceAndTheSearchGoesOn) {
  const TRun run = RunCli("--seed 5 --trials 3 --format json", "CAT " + std::string(99, 'x'));
  EXPECT_EQ(run.Exit, 0);
  EXPECT_EQ(run.Err, "lexigrid-cli: Best < 0: 1 of 2 words left out:\n"
                     "lexigrid-cli:   \"xxxxxxxxxxxxxxxxxxxx\u2026\" (99 letters): too long: a "
                     "crossword word has at most 98 letters\n");
  EXPECT_NE(run.Out.find("\"trials\":3,"), std::string::npos);
}

// A name for standard output writes where the tool's standard output stands: appended to a file
// that the shell opened with >>, never a new file put in its place.
TEST(CliTool, DescriptorNamesAreWrittenThroughTheDescriptor) {
  const TTempDir dir;
  for (const char* name : {"/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"}) {
    const std::string log = dir / "log.txt";
    std::ofstream(log) << "earlier\n";
    const TRun run =
        RunCli(std::string("--seed 1 --trials 3 --output ") + name + " " + Sample + " >>" + log);
    EXPECT_EQ(run.Exit, 0) << name << ": " << run.Err;
    const std::string text = ReadFile(log);
    EXPECT_EQ(text.substr(0, 8), "earlier\n") << name;
    EXPECT_GT(text.size(), 20u) << name;
  }
}

// SIGINT or SIGTERM ends the search as releasing Make does: the best layout so far is written.
TEST(CliTool, AnInterruptedSearchWritesItsBest) {
  const TTempDir dir;
  const std::string words = std::string(LEXIGRID_SAMPLES) + "/words40.txt";
  for (const char* search : {"classic", "compact"})
    for (const char* signal : {"INT", "TERM"}) {
      const std::string out = dir / (std::string(search) + signal + ".svg");
      const TRun run = RunCli(std::string("--search ") + search +
                                  " --seconds 600 --format svg --output " + out + " " + words,
                              "", std::string("timeout --preserve-status -s ") + signal + " 1");
      EXPECT_EQ(run.Exit, 0) << search << " " << signal << ": " << run.Err;
      EXPECT_NE(run.Err.find("interrupted"), std::string::npos) << run.Err;
      EXPECT_NE(ReadFile(out).find("</svg>"), std::string::npos) << search << " " << signal;
    }
}

TEST(CliTool, KeyFileNames) {
  const std::pair<std::string, std::string> cases[] = {
      {"puzzle.pdf", "puzzle-key.pdf"},       {"week 3.svg", "week 3-key.svg"},
      {"dir.v2/puzzle", "dir.v2/puzzle-key"}, {"/tmp/.hidden", "/tmp/.hidden-key"},
      {"a.tar.gz", "a.tar-key.gz"},           {"puzzle", "puzzle-key"},
  };
  for (const auto& [path, key] : cases)
    EXPECT_EQ(KeyFileName(path), key) << path;
}

// The puzzle and its key are written together: a failure on either leaves both as they were.
TEST(CliTool, TwoFilesWholeOrNeither) {
  const TTempDir dir;
  const std::string puzzle = dir / "p.svg", key = dir / "p-key.svg";
  std::ofstream(puzzle) << "old puzzle\n";
  std::ofstream(key) << "old key\n";
  const std::string missing = (dir.Path / "gone" / "x.svg").string();
  struct Case {
    const char* Name;
    std::string First, Second, Fails;
  } cases[] = {
      {"the second cannot be written", puzzle, missing, missing},
      {"the first cannot be written", missing, key, missing},
  };
  for (const Case& c : cases) {
    const TOutputFile files[] = {{c.First, "new 1\n"}, {c.Second, "new 2\n"}};
    std::string error;
    EXPECT_FALSE(WriteOutputFiles(files, error)) << c.Name;
    EXPECT_EQ(error.rfind("cannot write '" + c.Fails + "': No such file or directory", 0), 0u)
        << c.Name << ": " << error;
    EXPECT_EQ(ReadFile(puzzle), "old puzzle\n") << c.Name;
    EXPECT_EQ(ReadFile(key), "old key\n") << c.Name;
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"p-key.svg", "p.svg"})) << c.Name;
  }
  const TOutputFile files[] = {{puzzle, "new puzzle\n"}, {key, "new key\n"}};
  std::string error;
  ASSERT_TRUE(WriteOutputFiles(files, error)) << error;
  EXPECT_EQ(ReadFile(puzzle), "new puzzle\n");
  EXPECT_EQ(ReadFile(key), "new key\n");

  // The tool, asked for a key of its own: two files, each whole.
  const TRun run = RunCli("--seed 1 --search classic --trials 5 --key separate --format sheet-svg "
                          "--output " +
                          puzzle + " " + Sample);
  ASSERT_EQ(run.Exit, 0) << run.Err;
  EXPECT_EQ(ReadFile(puzzle).find("answers"), std::string::npos);
  // A list without clues makes a fill-in.
  EXPECT_NE(ReadFile(key).find("Fill-In: answers"), std::string::npos);
  EXPECT_NE(ReadFile(key).find("</svg>"), std::string::npos);
}

// The rows of a JSON result's grid, or of an ipuz file's solution, in capitals, a space for a
// cell without a letter.
std::vector<std::string> JsonGrid(const std::string& json) {
  std::smatch m;
  std::vector<std::string> rows;
  if (!std::regex_search(json, m, std::regex(R"re("grid":\[([^\]]*)\])re"))) return rows;
  const std::string list = m[1].str();
  const std::regex quoted(R"re("([^"]*)")re");
  for (auto it = std::sregex_iterator(list.begin(), list.end(), quoted);
       it != std::sregex_iterator(); ++it) {
    std::string row = (*it)[1].str();
    for (char& c : row)
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    rows.push_back(row);
  }
  return rows;
}

std::vector<std::string> IpuzSolution(std::string ipuz) {
  std::erase_if(ipuz, [](char c) { return c == ' ' || c == '\n'; });
  std::smatch m;
  std::vector<std::string> rows;
  if (!std::regex_search(ipuz, m, std::regex(R"re("solution":\[((\[[^\]]*\],?)*)\])re")))
    return rows;
  const std::string grid = m[1].str();
  const std::regex bracketed(R"re(\[([^\]]*)\])re"), cell(R"re("(.)"|null)re");
  for (auto it = std::sregex_iterator(grid.begin(), grid.end(), bracketed);
       it != std::sregex_iterator(); ++it) {
    std::string row;
    const std::string cells = (*it)[1].str();
    for (auto c = std::sregex_iterator(cells.begin(), cells.end(), cell);
         c != std::sregex_iterator(); ++c)
      row += (*c)[1].matched ? (*c)[1].str() : " ";
    rows.push_back(row);
  }
  return rows;
}

// --output given more than once: every file from the one search, each in the format its name
// ends in, or --format's for a name without a known extension; all are written or none is.
TEST(CliTool, SeveralOutputsFromOneSearch) {
  const TTempDir dir;
  const TRun run = RunCli("--seed 1 --seconds 0.5 --format text --output " + (dir / "p.json") +
                          " --output " + (dir / "p.IPUZ") + " --output " + (dir / "p.html") +
                          " --output " + (dir / "plain") + " " + Sample);
  ASSERT_EQ(run.Exit, 0) << run.Err;
  EXPECT_EQ(run.Out, "") << "every output went to its file";
  const std::vector<std::string> grid = JsonGrid(ReadFile(dir / "p.json"));
  ASSERT_FALSE(grid.empty()) << ReadFile(dir / "p.json");
  EXPECT_EQ(IpuzSolution(ReadFile(dir / "p.IPUZ")), grid) << "one puzzle in both";
  const std::string size = "\"width\":" + std::to_string(grid.front().size()) +
                           ",\"height\":" + std::to_string(grid.size());
  EXPECT_NE(ReadFile(dir / "p.html").find(size), std::string::npos) << size;
  EXPECT_EQ(ReadFile(dir / "p.html").rfind("<!DOCTYPE html>", 0), 0u);
  // --format text, for the file without an extension: the crossword's boxes.
  EXPECT_NE(ReadFile(dir / "plain").find("-."), std::string::npos) << ReadFile(dir / "plain");
  EXPECT_EQ(ReadFile(dir / "plain").find('{'), std::string::npos) << ReadFile(dir / "plain");

  // --format names the pages for the .svg that would otherwise be the picture.
  const TRun pages = RunCli("--seed 1 --seconds 0.3 --format sheet-svg --output " +
                            (dir / "a.svg") + " --output " + (dir / "b.svg.ipuz") + " " + Sample);
  ASSERT_EQ(pages.Exit, 0) << pages.Err;
  EXPECT_NE(ReadFile(dir / "a.svg").find("id=\"page-1\""), std::string::npos);
  EXPECT_NE(ReadFile(dir / "b.svg.ipuz").find("\"solution\""), std::string::npos);

  struct Case {
    const char* Name;
    std::string Outputs;
    int Exit;
    const char* Said;
  } cases[] = {
      {"a name without a known extension",
       " --output " + (dir / "x.json") + " --output " + (dir / "x.doc"), 2,
       "x.doc': its name ends in no extension of a format"},
      {"one file twice", " --output " + (dir / "x.json") + " --output " + (dir / "./x.json"), 2,
       "is written twice"},
      {"a page's key file among the outputs",
       // The pages as SVG, which every build writes, where PDF needs Qt.
       " --format sheet-svg --key separate --output " + (dir / "x.svg") + " --output " +
           (dir / "x-key.svg"),
       2, "is written twice"},
      {"a file that cannot be written",
       " --output " + (dir / "old.json") + " --output " + (dir / "missing/x.ipuz"), 1,
       "cannot write"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(dir / "x.json");
    std::ofstream(dir / "old.json") << "old\n";
    const TRun failed = RunCli("--seed 1 --seconds 0.2" + c.Outputs + " " + Sample);
    EXPECT_EQ(failed.Exit, c.Exit) << c.Name << ": " << failed.Err;
    EXPECT_NE(failed.Err.find(c.Said), std::string::npos) << c.Name << ": " << failed.Err;
    EXPECT_EQ(ReadFile(dir / "old.json"), "old\n") << c.Name << ": none is written";
    EXPECT_FALSE(std::filesystem::exists(dir / "x.json")) << c.Name;
  }
}

// The web page and the solver files are made by the search the pages use, so that one seed
// gives one puzzle in each of them; the text and the JSON keep the classic search.
TEST(CliTool, TheSolverFormatsTakeThePagesSearch) {
  const std::string seed = "--seed 1 --trials 30 ";
  const std::vector<std::string> compact =
      JsonGrid(RunCli(seed + "--search compact --format json " + Sample).Out);
  const std::vector<std::string> classic = JsonGrid(RunCli(seed + "--format json " + Sample).Out);
  ASSERT_NE(compact, classic) << "the two searches lay this list out differently";
  EXPECT_EQ(IpuzSolution(RunCli(seed + "--format ipuz --output - " + Sample).Out), compact);
  EXPECT_EQ(IpuzSolution(RunCli(seed + "--search classic --format ipuz --output - " + Sample).Out),
            classic)
      << "--search still says otherwise";
}

// The pages say when their cells come out too small to write in, and what to try.
TEST(CliTool, SmallCellsAreNoted) {
  const std::string words100 = std::string(LEXIGRID_SAMPLES) + "/words100.txt";
  struct Case {
    const char* Name;
    std::string Args;
    std::string Note; // empty: none
  } cases[] = {
      {"ten animals", "--search classic --trials 20 " + Sample, ""},
      {"a hundred words, classic", "--search classic --trials 20 " + words100,
       "try --search compact"},
      {"a hundred words, compact", "--seconds 1 " + words100, "a shorter list gives larger cells"},
  };
  for (const Case& c : cases) {
    const TRun run = RunCli("--seed 1 --format sheet-svg --output /dev/null " + c.Args);
    EXPECT_EQ(run.Exit, 0) << c.Name << ": " << run.Err;
    if (c.Note.empty()) {
      EXPECT_EQ(run.Err, "") << c.Name;
      continue;
    }
    EXPECT_TRUE(std::regex_search(run.Err, std::regex("cells print [0-5]\\.[0-9] mm wide")))
        << c.Name << ": " << run.Err;
    EXPECT_NE(run.Err.find(c.Note), std::string::npos) << c.Name << ": " << run.Err;
  }
}

// The files the window saves: a byte-order mark, and a clue after each word's TAB.
TEST(CliTool, ReadsTheWindowsWordListFiles) {
  const TTempDir dir;
  const std::string list = dir / "animals.txt";
  std::ofstream(list, std::ios::binary) << "\xEF\xBB\xBF"
                                           "cat\tPurring pet\r\ndog\tBarking pet\r\ncow\r\n";
  const TRun json = RunCli("--seed 1 --trials 3 --format json " + list);
  ASSERT_EQ(json.Exit, 0) << json.Err;
  EXPECT_NE(json.Out.find("\"words\":[\"cat\",\"dog\",\"cow\"]"), std::string::npos) << json.Out;
  const TRun page =
      RunCli("--seed 1 --trials 3 --labels numbers --format sheet-svg --output - " + list);
  ASSERT_EQ(page.Exit, 0) << page.Err;
  EXPECT_NE(page.Out.find("Purring pet"), std::string::npos);
  // The word without a clue is clued by its length, and named.
  EXPECT_EQ(page.Err, "lexigrid-cli: 1 word has no clue, and its length stands in for it: cow\n");
}

// A fixed size: a word search fills it exactly, a crossword stays within it, and a size that a
// word of the list cannot fit is a bad option for that list, named with the word.
TEST(CliTool, AFixedSize) {
  const TRun search = RunCli("--seed 2 --trials 2 --kind superword --size 10x8 " + Sample);
  ASSERT_EQ(search.Exit, 0) << search.Err;
  std::vector<std::string> rows;
  std::istringstream lines(search.Out);
  for (std::string row; std::getline(lines, row);)
    rows.push_back(row);
  ASSERT_EQ(rows.size(), 8u) << search.Out;
  // A letter and a blank for each cell, and the CR of the line's CR LF.
  for (const std::string& row : rows)
    EXPECT_EQ(row.size(), 21u) << row;
  const TRun cross = RunCli("--seed 2 --trials 2 --size 14x13 --format json " + Sample);
  ASSERT_EQ(cross.Exit, 0) << cross.Err;
  std::smatch b;
  ASSERT_TRUE(
      std::regex_search(cross.Out, b, std::regex("\"bounds\":\\[(\\d+),(\\d+),(\\d+),(\\d+)\\]")));
  EXPECT_LE(std::stoi(b[3]) - std::stoi(b[1]) + 1, 14);
  EXPECT_LE(std::stoi(b[4]) - std::stoi(b[2]) + 1, 13);
  const TRun small = RunCli("--seed 2 --trials 2 --kind superword --size 7x7 " + Sample);
  EXPECT_EQ(small.Exit, 2);
  EXPECT_NE(small.Err.find("too small for \"elephant\", which has 8 letters"), std::string::npos)
      << small.Err;
  EXPECT_TRUE(small.Out.empty());
}

// A hundred words of two Han characters each, 190 different ones: more than the classic search's
// map holds, which the compact search and every output beyond it take.
std::string HanList() {
  std::string list;
  for (int w = 0; w < 100; ++w) {
    AppendUtf8(list, static_cast<char32_t>(0x4E00 + w % 95 * 2));
    AppendUtf8(list, static_cast<char32_t>(0x4E01 + (w * 7 + w / 95) % 190));
    list += '\n';
  }
  return list;
}

TEST(CliTool, AListOfMoreCharactersThanTheClassicSearchTakes) {
  const std::string list = HanList();
  const TRun classic = RunCli("--seed 1 --trials 1 -", list);
  EXPECT_EQ(classic.Exit, 1) << classic.Err;
  EXPECT_NE(classic.Err.find("Too Many Different Characters"), std::string::npos) << classic.Err;
  EXPECT_NE(classic.Err.find("The compact search can make a puzzle of it."), std::string::npos)
      << classic.Err;

  std::set<std::string> typed;
  for (std::size_t at = 0; at < list.size();) {
    const std::size_t end = list.find('\n', at);
    const std::string word = list.substr(at, end - at);
    for (std::size_t k = 0; k < word.size(); k += 3)
      typed.insert(word.substr(k, 3));
    at = end + 1;
  }
  for (const char* kind : {"crossword", "superword"}) {
    SCOPED_TRACE(kind);
    const TRun json = RunCli(std::string("--seed 1 --seconds 1 --search compact --format json "
                                         "--kind ") +
                                 kind + " -",
                             list);
    ASSERT_EQ(json.Exit, 0) << json.Err;
    std::string error;
    const std::optional<TJsonValue> v = ParseJson(json.Out, error);
    ASSERT_TRUE(v) << error;
    // Every cell holds one of the list's characters, and every word reads as typed.
    int cells = 0;
    for (const TJsonValue& row : v->Find("grid")->Items)
      for (std::size_t k = 0; k < row.Text.size();) {
        if (row.Text[k] == ' ') {
          ++k;
          continue;
        }
        const std::string c = row.Text.substr(k, 3);
        EXPECT_TRUE(typed.count(c)) << row.Text;
        ++cells;
        k += 3;
      }
    EXPECT_GT(cells, 100);
  }
  const TRun message = RunCli("--seed 1 --seconds 1 --kind superword --search compact "
                              "--message \"Find them all now\" --format json -",
                              list);
  EXPECT_NE(message.Exit, 1) << message.Err;
  const TRun page = RunCli("--seed 1 --seconds 1 --format sheet-svg --output - -", list);
  ASSERT_EQ(page.Exit, 0) << page.Err;
  EXPECT_NE(page.Out.find(list.substr(0, 6)), std::string::npos);
}

// The letters of a word search's JSON that no placed word covers, row by row.
std::string LeftOverLetters(const TJsonValue& v) {
  const std::vector<TJsonValue>& grid = v.Find("grid")->Items;
  const std::vector<TJsonValue>& bounds = v.Find("bounds")->Items;
  const int x0 = static_cast<int>(*bounds[0].Integer(0, 200)),
            y0 = static_cast<int>(*bounds[1].Integer(0, 200));
  std::vector<std::string> covered;
  for (const TJsonValue& row : grid)
    covered.push_back(std::string(row.Text.size(), ' '));
  const std::vector<TJsonValue>& words = v.Find("words")->Items;
  const std::vector<TJsonValue>& places = v.Find("placements")->Items;
  for (std::size_t w = 0; w < places.size(); ++w) {
    const int d = static_cast<int>(*places[w].Find("dir")->Integer(0, 7));
    int x = static_cast<int>(*places[w].Find("x")->Integer(0, 200)) - x0;
    int y = static_cast<int>(*places[w].Find("y")->Integer(0, 200)) - y0;
    if (x + x0 == 0 && y + y0 == 0) continue;
    for (std::size_t k = 0; k < words[w].Text.size();
         ++k, x += SuperDelta.DX[d], y += SuperDelta.DY[d])
      covered[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = '#';
  }
  std::string left;
  for (std::size_t y = 0; y < grid.size(); ++y)
    for (std::size_t x = 0; x < grid[y].Text.size(); ++x)
      if (covered[y][x] == ' ' && grid[y].Text[x] != ' ') left += grid[y].Text[x];
  return left;
}

// A hidden message is what is left over in every format, not the pages' only: the text and the
// JSON take the fair layout, whose free cells are exactly its letters.
TEST(CliTool, AHiddenMessageIsAllThatIsLeftOver) {
  const TRun json =
      RunCli("--kind superword --seed 1 --message 'Hello there' --format json " + Sample);
  ASSERT_EQ(json.Exit, 0) << json.Err;
  std::string error;
  const std::optional<TJsonValue> v = ParseJson(json.Out, error);
  ASSERT_TRUE(v) << error;
  std::string left = LeftOverLetters(*v);
  std::transform(left.begin(), left.end(), left.begin(), [](char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  });
  EXPECT_EQ(left, "HELLOTHERE") << json.Out;
}

// An easy word search reads across and down only, in every placement the tool reports.
TEST(CliTool, AnEasyWordSearchRunsAcrossAndDown) {
  const TRun json =
      RunCli("--seed 4 --trials 2 --kind superword --level easy --format json " + Sample);
  ASSERT_EQ(json.Exit, 0) << json.Err;
  const std::regex dir("\"dir\":(\\d)");
  int placed = 0;
  for (auto it = std::sregex_iterator(json.Out.begin(), json.Out.end(), dir);
       it != std::sregex_iterator(); ++it, ++placed)
    EXPECT_TRUE((*it)[1] == "2" || (*it)[1] == "4") << json.Out;
  EXPECT_EQ(placed, 10);
}

// A teacher's worksheet: an easy word search in a heart, with a hidden message. Only the heart's
// cells hold letters (the JSON shows the others as spaces), the words run across and down, and
// the cells that no word uses, row by row, spell the message and nothing else. A heart whose cells
// the words and the message cannot fill is refused, with a size that they fill.
TEST(CliTool, AnEasyHeartWithAHiddenMessage) {
  const TTempDir dir;
  const std::string list = dir / "kids.txt";
  std::ofstream(list) << "apple river bread tiger zebra mouse cloud green happy jump smile train\n";
  const std::string heart = "--seed 5 --trials 2 --kind superword --level easy --shape heart "
                            "--message 'Well done!' --format json ";
  const TRun large = RunCli(heart + "--size 12x12 " + list);
  EXPECT_EQ(large.Exit, 2) << large.Err;
  EXPECT_NE(large.Err.find("letters left over would not spell it alone"), std::string::npos)
      << large.Err;
  EXPECT_TRUE(std::regex_search(large.Err, std::regex("such as --size \\d+x\\d+"))) << large.Err;
  EXPECT_TRUE(large.Out.empty());

  const TRun json = RunCli(heart + "--size 10x8 " + list);
  ASSERT_EQ(json.Exit, 0) << json.Err;
  std::smatch grid;
  ASSERT_TRUE(std::regex_search(json.Out, grid, std::regex("\"grid\":\\[([^\\]]*)\\]")));
  std::vector<std::string> rows;
  const std::string cells = grid[1];
  const std::regex row("\"([^\"]*)\"");
  for (auto it = std::sregex_iterator(cells.begin(), cells.end(), row);
       it != std::sregex_iterator(); ++it)
    rows.push_back((*it)[1]);
  ASSERT_EQ(rows.size(), 8u) << json.Out;
  const TShape shape = DrawShape(TShapeName::Heart, 10, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 10; ++x)
      EXPECT_EQ(rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] != ' ',
                shape.Has(x, y))
          << x << ", " << y << "\n"
          << cells;
  // The cells of the placed words, from the bounds' corner; the rest are the message's.
  std::smatch b;
  ASSERT_TRUE(
      std::regex_search(json.Out, b, std::regex("\"bounds\":\\[(\\d+),(\\d+),\\d+,\\d+\\]")));
  const int x0 = std::stoi(b[1]), y0 = std::stoi(b[2]);
  const char* words[] = {"apple", "river", "bread", "tiger", "zebra", "mouse",
                         "cloud", "green", "happy", "jump",  "smile", "train"};
  std::vector<std::string> used(8, std::string(10, ' '));
  const std::regex way("\"x\":(\\d+),\"y\":(\\d+),\"dir\":(\\d)");
  std::size_t w = 0;
  for (auto it = std::sregex_iterator(json.Out.begin(), json.Out.end(), way);
       it != std::sregex_iterator(); ++it, ++w) {
    ASSERT_LT(w, std::size(words));
    EXPECT_TRUE((*it)[3] == "2" || (*it)[3] == "4") << json.Out;
    const bool across = (*it)[3] == "2";
    for (std::size_t k = 0; k < std::strlen(words[w]); ++k)
      used[static_cast<std::size_t>(std::stoi((*it)[2]) - y0) + (across ? 0 : k)]
          [static_cast<std::size_t>(std::stoi((*it)[1]) - x0) + (across ? k : 0)] = '#';
  }
  EXPECT_EQ(w, std::size(words));
  std::string left;
  for (std::size_t y = 0; y < 8; ++y)
    for (std::size_t x = 0; x < 10; ++x)
      if (rows[y][x] != ' ' && used[y][x] == ' ') left += rows[y][x];
  EXPECT_EQ(left, "welldone") << cells;
  EXPECT_EQ(json.Err.find("left out"), std::string::npos) << json.Err;
  // The result says what it was asked to be.
  EXPECT_NE(json.Out.find("\"request\":{\"kind\":\"superword\",\"goal\":\"size\","
                          "\"search\":\"compact\",\"directions\":\"E,S\",\"size\":[10,8],"
                          "\"shape\":\"heart\",\"message\":\"Well done!\""),
            std::string::npos)
      << json.Out;
}

// A shaped crossword's quality says how much of its shape its words reach, a share of the
// shape's cells; a crossword of no shape has none to say.
TEST(CliTool, AShapedCrosswordSaysHowMuchOfItsShapeItFills) {
  const TRun star = RunCli("--seed 1 --trials 2 --shape star --format json " + Sample);
  ASSERT_EQ(star.Exit, 0) << star.Err;
  std::smatch share;
  ASSERT_TRUE(std::regex_search(star.Out, share, std::regex("\"shape_share\":([0-9.]+)")))
      << star.Out;
  EXPECT_GT(std::stod(share[1]), 0.0);
  EXPECT_LE(std::stod(share[1]), 1.0);
  const TRun plain = RunCli("--seed 1 --trials 2 --search compact --format json " + Sample);
  ASSERT_EQ(plain.Exit, 0) << plain.Err;
  EXPECT_EQ(plain.Out.find("shape_share"), std::string::npos) << plain.Out;
}

// What cannot make the puzzle asked for is said, with the exit of a bad option (2) or of a bad
// file (1), and nothing is written.
TEST(CliTool, ShapesMessagesAndWordsToAvoidThatCannotBe) {
  const TTempDir dir;
  const std::string dots = dir / "dots.txt", letters = dir / "letters.txt";
  const std::string latin1 = dir / "avoid.txt";
  std::ofstream(dots) << "...\n...\n";
  std::ofstream(letters) << "#a#\n";
  // Nine cells on each diagonal, but no two side by side across or down.
  const std::string cross = dir / "cross.txt";
  std::ofstream(cross) << "#.......#\n.#.....#.\n..#...#..\n...#.#...\n....#....\n"
                          "...#.#...\n..#...#..\n.#.....#.\n#.......#\n";
  std::ofstream(latin1, std::ios::binary) << "caf\xE9\n";
  const struct {
    const char* Name;
    std::string Args;
    int Exit;
    const char* Said;
  } cases[] = {
      {"no such shape file", "--shape " + std::string(dir / "none.txt"), 1, "none.txt"},
      {"a shape of no cell", "--shape " + dots, 1, "no cell"},
      {"a shape that is not a grid", "--shape " + letters, 1, "line 1 has a character"},
      {"a shape by the classic search", "--shape heart --search classic", 2, "compact search"},
      {"a size too small for a word", "--kind superword --shape heart --size 6x6", 2,
       "too small for \"elephant\""},
      {"a shape whose lines are too short", "--kind superword --level easy --shape " + cross, 2,
       "too few for \"elephant\""},
      {"a message without letters", "--kind superword --message '12 ?'", 2,
       "the message has no letters"},
      {"a message for a crossword", "--message hello", 2, "is for a word search"},
      {"a message larger than the free cells",
       "--kind superword --size 8x8 --message " + std::string(70, 'x'), 2,
       "the message needs 70 free cells"},
      {"words to avoid that are not UTF-8", "--kind superword --avoid " + latin1, 1, "UTF-8"},
      {"a shape for a book", "--book " + std::string(dir / "b.pdf") + " --shape heart", 2,
       "not yet for a book"},
      {"a word search to fill in", "--kind superword --variant fill-in", 2, "a crossword's"},
      {"a variant for a book file",
       "--book " + std::string(dir / "b.lexibook") + " --variant clues", 2,
       "--variant is for the pages"},
      {"letters given in a word search", "--kind superword --reveal 3", 2,
       "for a crossword's blank grid"},
  };
  for (const auto& c : cases) {
    const TRun run = RunCli("--seed 1 --trials 1 " + c.Args + " " + Sample);
    EXPECT_EQ(run.Exit, c.Exit) << c.Name << ": " << run.Err;
    EXPECT_NE(run.Err.find(c.Said), std::string::npos) << c.Name << ": " << run.Err;
    EXPECT_TRUE(run.Out.empty()) << c.Name;
  }
}

// An answer of several words, from a line with a TAB, is laid as its letters and its clue
// carries the lengths of its words, on the pages, the web page and in the solver files; a clue
// file may name it as written.
TEST(CliTool, PhrasesAreLaidAsLettersAndNumberedByTheirWords) {
  const TTempDir dir;
  const std::string list = dir / "phrases.txt", clues = dir / "clues.txt";
  std::ofstream(list, std::ios::binary) << "ice cream\tA cold dessert\nx-ray\t\nmice\nyarn\n";
  std::ofstream(clues, std::ios::binary) << "x-ray\tA picture of bones\n";
  const std::string options = "--seed 2 --search classic --trials 50 ";
  const TRun json = RunCli(options + "--format json " + list);
  ASSERT_EQ(json.Exit, 0) << json.Err;
  EXPECT_NE(json.Out.find("\"words\":[\"icecream\",\"xray\",\"mice\",\"yarn\"]"), std::string::npos)
      << json.Out;
  const std::string withClues = options + "--clues " + clues + " ";
  const TRun page = RunCli(withClues + "--format sheet-svg --output - " + list);
  ASSERT_EQ(page.Exit, 0) << page.Err;
  for (const char* text : {"A cold dessert (3,5)", "A picture of bones (1-3)", "(4)"})
    EXPECT_NE(page.Out.find(text), std::string::npos) << text;
  for (const char* format : {"html", "ipuz", "puz"}) {
    const TRun file = RunCli(withClues + "--format " + format + " --output - " + list);
    ASSERT_EQ(file.Exit, 0) << format << ": " << file.Err;
    EXPECT_NE(file.Out.find("A cold dessert (3,5)"), std::string::npos) << format;
    EXPECT_NE(file.Out.find("A picture of bones (1-3)"), std::string::npos) << format;
  }
}

// What the tool does with a clue but cannot tell on the page, it says.
TEST(CliTool, ClueNotes) {
  const TTempDir dir;
  const std::string clues = dir / "clues.txt";
  std::ofstream(clues) << "cat\tA pet\ndog\tA friend\ncat\tA mouser\n";
  const struct {
    const char* name;
    std::string args, input, note;
  } cases[] = {
      {"two clues in the clue file", "--clues " + clues, "cat dog",
       "clue file, line 3: \"cat\" has a clue on line 1 already; this one is used"},
      {"two clues in the word list", "", "cat\tA pet\ncat\tA mouser\n",
       "word list, line 2: \"cat\" has a clue on line 1 already; this one is used"},
      {"clues for a word search", "--kind superword --clues " + clues, "cat dog",
       "clues are for crosswords"},
  };
  for (const auto& c : cases) {
    const TRun run = RunCli("--seed 1 --trials 3 " + c.args, c.input);
    EXPECT_EQ(run.Exit, 0) << c.name << ": " << run.Err;
    EXPECT_NE(run.Err.find(c.note), std::string::npos) << c.name << ": " << run.Err;
  }
}

// The compact word search lays a repeated word once, and says so, where its copies would share
// their cells; a crossword lays each copy apart (the classic search keeps its own rule).
TEST(CliTool, CompactSearchLaysARepeatedWordOnceOrApart) {
  const std::string args = "--search compact --seed 3 --trials 2 --format json --kind ";
  const TRun search = RunCli(args + "superword", "horse cat zebra cat");
  ASSERT_EQ(search.Exit, 0) << search.Err;
  EXPECT_NE(search.Err.find("\"cat\": the same as word 2"), std::string::npos) << search.Err;
  EXPECT_NE(search.Out.find("\"words_placed\":3,"), std::string::npos) << search.Out;
  EXPECT_NE(search.Out.find(",{\"x\":0,\"y\":0,\"dir\":0}]"), std::string::npos) << search.Out;
  const TRun cross = RunCli(args + "crossword", "horse cat zebra cat");
  ASSERT_EQ(cross.Exit, 0) << cross.Err;
  EXPECT_NE(cross.Out.find("\"words_placed\":4,"), std::string::npos) << cross.Out;
  const std::regex place("\\{\"x\":\\d+,\"y\":\\d+,\"dir\":\\d\\}");
  std::vector<std::string> places;
  for (auto it = std::sregex_iterator(cross.Out.begin(), cross.Out.end(), place);
       it != std::sregex_iterator(); ++it)
    places.push_back(it->str());
  ASSERT_EQ(places.size(), 4u) << cross.Out;
  EXPECT_NE(places[1], places[3]) << "the two copies on one another: " << cross.Out;
}

// More workers than cores would only take turns, and a stop would wait for each of them in turn.
TEST(CompactSearch, NoMoreWorkersThanCores) {
  const auto threads = [] {
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                         std::filesystem::directory_iterator());
  };
  TWordTable table;
  ASSERT_EQ(ReadWordList("cat horse zebra lion", table), TWordListResult::Ok);
  compact::TCompactSettings settings;
  settings.Threads = 256;
  const auto before = threads();
  compact::TCompactSearch search(table, settings);
  EXPECT_LE(threads() - before, std::max(1u, std::thread::hardware_concurrency()));
  search.Stop();
}

// Of a classic word search the JSON names the places that the answer key marks, also where the
// fill (capitals) spells a short word a second time, earlier in reading order than the word.
TEST(CliJson, PlacementsAreTheAnswerKeys) {
  TOptions options;
  options.Request().Kind = TPuzzleKind::Superword;
  options.Trials = 3;
  const std::regex place("\\{\"x\":(\\d+),\"y\":(\\d+),\"dir\":(\\d+)\\}");
  int filledAgain = 0;
  for (std::uint32_t seed = 1; seed <= 100; ++seed) {
    options.Seed = seed;
    auto engine = std::make_unique<TEngine>();
    engine->Random.FixedReseed = seed;
    std::ostringstream errors;
    ASSERT_EQ(RunSearch(options, "OX GO AT IN UP ON", *engine, errors), TRunResult::Done);
    const TBest& best = engine->Best;
    TSheetSource source;
    source.Layout = &best.BestLayout;
    source.Unfilled = &UnfilledBest(best);
    source.Table = &engine->Table;
    source.Map = &best.CharMap;
    source.Crossword = false;
    const std::vector<TWordPlace> key = BuildSheet(source).Places;
    const std::string json = ResultJson(*engine, false);
    auto it = std::sregex_iterator(json.begin(), json.end(), place);
    for (int w = 1; w <= engine->Table.WordCount; ++w, ++it) {
      ASSERT_NE(it, std::sregex_iterator()) << json;
      const TWordPlace& k = key[static_cast<std::size_t>(w)];
      const int x = std::stoi((*it)[1]), y = std::stoi((*it)[2]), d = std::stoi((*it)[3]);
      EXPECT_EQ((TWordPlace{x, y, SuperDelta.DX[d], SuperDelta.DY[d], k.Length}), k)
          << "seed " << seed << ", word " << w << ": " << json;
      if (FindWordPlaces(best.BestLayout, engine->Table)[static_cast<std::size_t>(w)] != k)
        ++filledAgain;
    }
  }
  EXPECT_GT(filledAgain, 0) << "no run where the fill spelt a word first: the list shows nothing";
}

// The puzzles of a book file that the tool wrote.
std::vector<TBookPuzzle> BookOf(const std::string& path) {
  std::vector<TBookPuzzle> puzzles;
  std::string error;
  EXPECT_TRUE(ReadBookFile(ReadFile(path), puzzles, error)) << path << ": " << error;
  return puzzles;
}

// One bad input among good ones is named, and the book is not written: what was at its path
// stays as it was, and nothing is left beside it.
TEST(CliBook, ABadInputWritesNothing) {
  const TTempDir dir;
  std::ofstream(dir / "good.txt") << "cat\ndog\nhorse\n";
  std::ofstream(dir / "empty.txt") << "\n \n";
  std::ofstream(dir / "long.txt") << std::string(99, 'x') << "\n";
  std::ofstream(dir / "bad.lexibook") << "{\"lexibook\": 1, \"puzzles\": [{\"kind\": \"x\"}]}";
  std::ofstream(dir / "clues.txt") << "cow\tMoo\n";
  std::ofstream(dir / "one.txt") << "cat\n";
  std::ofstream(dir / "old.pdf") << "old\n";
  std::ofstream(dir / "old.lexibook") << "old\n";
  const std::string good = dir / "good.txt";
  const std::vector<std::string> names = dir.Names();
  const struct {
    const char* Name;
    std::string Args;
    int Exit;
    std::string Message;
  } cases[] = {
      {"a missing list", good + " " + dir / "gone.txt", 1,
       "cannot read the word list '" + dir / "gone.txt" + "'"},
      {"an empty list", good + " " + dir / "empty.txt", 1,
       "'" + dir / "empty.txt" + "': the word list is empty"},
      {"a list of which no word fits", good + " " + dir / "long.txt", 1,
       "'" + dir / "long.txt" + "': no word of the list can be placed"},
      {"a list too short for the pick", "--pick 4 " + good, 1,
       "'" + good + "': --pick 4 takes more words than the list's 3"},
      {"a damaged book file", good + " " + dir / "bad.lexibook", 1,
       "'" + dir / "bad.lexibook" + "': puzzle 1: its kind"},
      {"a clue for no word of any list", "--clues " + dir / "clues.txt" + " " + good, 1,
       "\"cow\" is not a word"},
      {"the book is a list", good + " BOOK", 2, "is the input file"},
      {"standard input twice", good + " - -", 2, "standard input can be read once"},
      // One word lies across or down, which is one puzzle turned.
      {"too few different puzzles", "--count 2 " + dir / "one.txt", 1,
       "too short for 2 different puzzles"},
  };
  std::vector<std::string> books = {dir / "old.lexibook"};
  if (FindOutputFormat("pdf")->Write != nullptr) books.push_back(dir / "old.pdf");
  for (const std::string& book : books)
    for (const auto& c : cases) {
      const std::string args = std::regex_replace(c.Args, std::regex("BOOK"), book);
      // Asked to write over the file, which still keeps what it holds when an input is bad.
      const TRun run =
          RunCli("--seed 1 --search classic --trials 5 --replace --book " + book + " " + args);
      EXPECT_EQ(run.Exit, c.Exit) << c.Name << ": " << run.Err;
      EXPECT_NE(run.Err.find(c.Message), std::string::npos) << c.Name << ": " << run.Err;
      EXPECT_EQ(ReadFile(book), "old\n") << c.Name;
      EXPECT_EQ(dir.Names(), names) << c.Name << ": nothing new beside it";
    }
}

// --count makes puzzles that differ, each with a seed of its own, the first the one given; the
// same options make the same book again.
TEST(CliBook, CountMakesDifferentPuzzles) {
  const TTempDir dir;
  // Bound by the clock, the compact search finds the one best crossword of so short a list from
  // every seed on a machine of many cores: the book asks it for the best of the others.
  for (const char* search : {"--search classic --trials 20", "--search compact --trials 1",
                             "--search compact --seconds 0.3"}) {
    SCOPED_TRACE(search);
    const std::string args = std::string(search) + " --seed 5 --count 4 --replace --book ";
    const TRun run = RunCli(args + dir / "a.lexibook " + Sample);
    ASSERT_EQ(run.Exit, 0) << run.Err;
    for (const char* line : {"Puzzle 1 of 4\u2026\n", "Puzzle 4 of 4\u2026\n"})
      EXPECT_NE(run.Err.find(line), std::string::npos) << run.Err;
    const std::vector<TBookPuzzle> book = BookOf(dir / "a.lexibook");
    ASSERT_EQ(book.size(), 4u);
    EXPECT_EQ(book[0].Seed, 5u);
    for (std::size_t i = 0; i < book.size(); ++i) {
      EXPECT_EQ(book[i].Title, "Animals");
      EXPECT_EQ(book[i].Words.size(), 10u);
      for (std::size_t j = 0; j < i; ++j) {
        EXPECT_NE(book[i].Seed, book[j].Seed);
        EXPECT_FALSE(SameBookLayout(book[i], book[j])) << i << " and " << j;
      }
    }
  }
  // Two lists, a title for both, and the classic search: made again the same.
  const std::string args = "--search classic --trials 20 --seed 9 --count 2 --title Mixed "
                           "--kind superword --book ";
  const std::string words10 = std::string(LEXIGRID_SAMPLES) + "/words10.txt";
  ASSERT_EQ(RunCli(args + dir / "b.lexibook " + Sample + " " + words10).Exit, 0);
  ASSERT_EQ(RunCli(args + dir / "c.lexibook " + Sample + " " + words10).Exit, 0);
  const std::vector<TBookPuzzle> b = BookOf(dir / "b.lexibook");
  ASSERT_EQ(b.size(), 4u);
  EXPECT_EQ(b, BookOf(dir / "c.lexibook"));
  EXPECT_EQ(b[2].Title, "Mixed");
  EXPECT_FALSE(b[2].Crossword);
  EXPECT_NE(b[1].Words, b[2].Words) << "the second list's";
}

// With --pick each puzzle takes other words of the list, and its seed alone, given with the same
// options, makes it again: the same words in the same places.
TEST(CliBook, APickIsMadeAgainFromItsSeed) {
  const TTempDir dir;
  const std::string words40 = std::string(LEXIGRID_SAMPLES) + "/words40.txt";
  const std::string args = "--search classic --trials 30 --pick 6 --book ";
  ASSERT_EQ(RunCli(args + dir / "a.lexibook --count 3 --seed 11 " + words40).Exit, 0);
  const std::vector<TBookPuzzle> book = BookOf(dir / "a.lexibook");
  ASSERT_EQ(book.size(), 3u);
  EXPECT_NE(book[0].Words, book[1].Words);
  EXPECT_NE(book[1].Words, book[2].Words);
  const std::string list = ReadFile(words40);
  for (const TBookPuzzle& p : book) {
    ASSERT_EQ(p.Words.size(), 6u);
    for (const std::string& w : p.Words)
      EXPECT_NE(list.find(w), std::string::npos) << w;
  }
  for (std::size_t i = 1; i < 3; ++i) {
    const std::string again = dir / ("again" + std::to_string(i) + ".lexibook");
    const TRun run =
        RunCli(args + again + " --seed " + std::to_string(book[i].Seed) + " " + words40);
    ASSERT_EQ(run.Exit, 0) << run.Err;
    const std::vector<TBookPuzzle> one = BookOf(again);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], book[i]) << "puzzle " << i + 1;
  }
}

// --case lower shows every letter in lower case, accented ones too, in the text, the pictures and
// the web page; an Across Lite file keeps the capitals solver programs compare. (The JSON gives
// the grid's bytes as laid, the words as typed.)
TEST(CliTool, LowerCaseReachesEveryOutput) {
  const std::string list = "café\nélan\nfence\nlace\n";
  const auto hasCapital = [](const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
  };
  for (const char* kind : {"crossword", "superword"}) {
    SCOPED_TRACE(kind);
    const std::string options =
        std::string("--seed 3 --trials 20 --labels contents --case lower --kind ") + kind;
    // A crossword's text has boxes and labels, a word search's its letters.
    const TRun text = RunCli(options, list);
    ASSERT_EQ(text.Exit, 0) << text.Err;
    EXPECT_FALSE(hasCapital(text.Out)) << text.Out;
    std::string svg = RunCli(options + " --format svg --output -", list).Out;
    svg = std::regex_replace(svg, std::regex("<[^>]*>"), "");
    EXPECT_FALSE(hasCapital(svg)) << svg;
    EXPECT_NE(svg.find("é"), std::string::npos) << svg;
    const TRun html = RunCli(options + " --format html --output -", list);
    EXPECT_NE(html.Out.find("\"lowercase\":true"), std::string::npos);
  }
  const TRun puz =
      RunCli("--seed 3 --search classic --trials 20 --case lower --format puz --output -", list);
  ASSERT_EQ(puz.Exit, 0) << puz.Err;
  EXPECT_NE(puz.Out.find("\xC9LAN"), std::string::npos);
  // Capitals stay the default.
  EXPECT_TRUE(hasCapital(RunCli("--seed 3 --trials 20 --kind superword", list).Out));
}

// A PNG's signature and header, as large as it says, with no pixel after it: the size is read
// from the header before anything is unpacked.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
  std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (const std::uint32_t n : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8)
      png += static_cast<char>(n >> shift & 0xFF);
  return png + std::string("\x01\0\0\0\0\0\0\0\0", 9);
}

// A book file of one crossword, with its grid and places as given.
std::string OneCrosswordBook(const std::string& words, const std::string& grid,
                             const std::string& places) {
  return "{\"lexibook\": 1, \"puzzles\": [{\"title\": \"T\", \"kind\": \"crossword\", \"seed\": 1, "
         "\"words\": " +
         words + ", \"grid\": " + grid + ", \"places\": " + places + "}]}";
}

// What a hostile use of the named files found, each replayed: the files a puzzle names that are
// no files, or too large for what they hold; words to avoid by the hundred thousand; book files
// that do not start with their object, or whose words touch. Each is refused at once with a
// message that says what it is, or for a limit, the limit; none is read whole, waited on, or
// taken as something else. The outer timeout turns a hang into a failure.
TEST(CliHostileFiles, EachIsRefusedWithWhatItIs) {
  const TTempDir dir;
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  std::filesystem::create_directory(dir / "folder");
  std::filesystem::resize_file((std::ofstream(dir / "huge.txt"), dir / "huge.txt"),
                               std::uintmax_t{3} << 30); // sparse
  std::ofstream(dir / "big.png", std::ios::binary) << PngHeader(8000, 8000);
  std::string manyWords, longWords;
  for (int i = 0; i < 100000; ++i)
    manyWords += "w" + std::to_string(i) + "\n";
  for (int i = 0; i < 10000; ++i)
    longWords += std::string(1000, static_cast<char>('a' + i % 26)) + std::to_string(i) + "\n";
  std::ofstream(dir / "many.txt") << manyWords;
  std::ofstream(dir / "long.txt") << longWords;
  const std::string book = OneCrosswordBook("[\"cat\", \"tea\"]", "[\"cat\", \"  e\", \"  a\"]",
                                            "[[1, 1, 0], [3, 1, 1]]");
  std::ofstream(dir / "array.lexibook") << "[" << book << "]";
  std::ofstream(dir / "comment.lexibook") << "// the week's puzzles\n" << book;
  std::ofstream(dir / "spaced.lexibook") << "\n\n   \t" << book;
  std::ofstream(dir / "other.lexibook") << "{\"title\": \"not a book\"}";
  std::ofstream(dir / "touching.lexibook")
      << OneCrosswordBook("[\"cat\", \"dog\"]", "[\"catdog\"]", "[[1, 1, 0], [4, 1, 0]]");
  const std::string word = " --kind superword " + Sample;
  const struct {
    const char* Name;
    std::string Args;
    int Exit;
    std::string Said; // the end of the message, or "" for a run that writes its puzzle
  } cases[] = {
      {"a shape of /dev/zero", "--shape /dev/zero" + word, 1, "it is a device; give a file\n"},
      {"a shape of a FIFO", "--shape " + dir / "fifo" + word, 1, "it is a FIFO; give a file\n"},
      {"a shape of a directory", "--shape " + dir / "folder" + word, 1,
       "it is a directory; give a file\n"},
      {"a shape of 3 GB", "--shape " + dir / "huge.txt" + word, 1,
       "it is 3 GB, more than the 1 MB that a shape of at most 98 × 98 cells can take\n"},
      {"a shape of 8000 x 8000 pixels", "--shape " + dir / "big.png" + word, 1,
       "the picture is 8000 × 8000 pixels, one a cell; a puzzle has at most 98 × 98\n"},
      {"words to avoid of /dev/zero", "--avoid /dev/zero" + word, 1,
       "it is a device; give a file\n"},
      {"words to avoid of a FIFO", "--avoid " + dir / "fifo" + word, 1,
       "it is a FIFO; give a file\n"},
      {"10,000 words to avoid of 1,000 letters", "--avoid " + dir / "long.txt" + word, 1,
       "it is 9.5 MB, more than the 3.7 MB that 10000 words to avoid of 98 letters can take\n"},
      {"100,000 words to avoid", "--avoid " + dir / "many.txt" + word, 2,
       "there are 100000 words to avoid; at most 10000 are kept apart\n"},
      {"a clue file of a FIFO", "--clues " + dir / "fifo" + " " + Sample, 1,
       "it is a FIFO; give a file\n"},
      {"a book file in an array", "--book " + dir / "b.lexibook " + dir / "array.lexibook", 1,
       "it is not a book file: it is JSON, but an array, where a book file is an object of "
       "\"lexibook\" and \"puzzles\"\n"},
      {"a book file after a comment", "--book " + dir / "b.lexibook " + dir / "comment.lexibook", 1,
       "it starts with a comment, which JSON does not allow; remove it\n"},
      {"JSON that is no book", "--book " + dir / "b.lexibook " + dir / "other.lexibook", 1,
       "it is not a book file: it has no \"lexibook\" version\n"},
      {"a book file whose words touch", "--book " + dir / "b.lexibook " + dir / "touching.lexibook",
       1,
       "puzzle 1: row 1, column 3 of the grid and the letter to its right touch, and no word "
       "runs across both\n"},
      {"a book file after blank lines", "--book " + dir / "b.lexibook " + dir / "spaced.lexibook",
       0, ""},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(dir / "b.lexibook");
    const TRun run = RunCli("--seed 1 --trials 5 " + c.Args, "", "timeout -s KILL 120");
    EXPECT_EQ(run.Exit, c.Exit) << c.Name << ": " << run.Err;
    EXPECT_TRUE(run.Err.ends_with(c.Said)) << c.Name << ": " << run.Err;
    EXPECT_EQ(run.Err.find("standard input"), std::string::npos) << c.Name << ": " << run.Err;
    if (c.Exit == 0) {
      EXPECT_EQ(BookOf(dir / "b.lexibook").size(), 1u) << c.Name;
    }
  }
}

// A book file that holds puzzles loses none of them: written over only with --replace, added to
// with --append (as the window's Add Puzzle to Book adds), and otherwise left as it is with
// nothing written. What the reader would refuse, more puzzles than a book file holds, is refused
// before the first search.
TEST(CliBook, ABookFileThatHoldsPuzzlesIsKept) {
  const TTempDir dir;
  const std::string week = dir / "week.lexibook", make = "--seed 1 --trials 5 --book " + week;
  ASSERT_EQ(RunCli(make + " " + Sample).Exit, 0);
  const std::string first = ReadFile(week);
  ASSERT_EQ(BookOf(week).size(), 1u);
  const TBookPuzzle kept = BookOf(week).front();
  const struct {
    const char* Name;
    std::string Args;
    int Exit;
    std::string Said;
    std::size_t Puzzles; // in the file after the run
  } cases[] = {
      {"neither", Sample, 1,
       "holds 1 puzzle already: give --append to add the new ones after them, or --replace to "
       "write over them; nothing is written\n",
       1},
      {"too many for a book file", "--append --count 6000 " + Sample + " " + Sample, 2,
       "the book would hold 12001 puzzles, with those it holds already, and a book file holds at "
       "most 10000: ask for fewer (--count), or make two books\n",
       1},
      {"--append", "--append --count 2 " + Sample, 0, "", 3},
      {"--replace", "--replace " + Sample, 0, "", 1},
  };
  for (const auto& c : cases) {
    const TRun run = RunCli(make + " " + c.Args);
    EXPECT_EQ(run.Exit, c.Exit) << c.Name << ": " << run.Err;
    EXPECT_TRUE(run.Err.ends_with(c.Said)) << c.Name << ": " << run.Err;
    const std::vector<TBookPuzzle> puzzles = BookOf(week);
    EXPECT_EQ(puzzles.size(), c.Puzzles) << c.Name;
    // Written over, the book is the one these options make, as it was first.
    if (c.Exit != 0 || c.Puzzles == 1) {
      EXPECT_EQ(ReadFile(week), first) << c.Name;
    } else {
      ASSERT_FALSE(puzzles.empty());
      EXPECT_EQ(puzzles.front(), kept) << c.Name << ": added after what it held, kept as it was";
    }
  }
  const TRun pdf = RunCli("--append --book " + dir / "week.pdf " + Sample);
  EXPECT_EQ(pdf.Exit, 2) << pdf.Err;
  EXPECT_NE(pdf.Err.find("--append adds to a book file (.lexibook); a PDF book is written whole"),
            std::string::npos)
      << pdf.Err;
  // The count alone, of lists only, is refused too: there is nothing to lose, and nothing made.
  const TRun run = RunCli("--seed 1 --trials 5 --count 6000 --book " + dir / "new.lexibook " +
                          Sample + " " + Sample);
  EXPECT_EQ(run.Exit, 2) << run.Err;
  EXPECT_NE(run.Err.find("the book would hold 12000 puzzles and a book file holds at most 10000"),
            std::string::npos)
      << run.Err;
  EXPECT_FALSE(std::filesystem::exists(dir / "new.lexibook"));
}

// Long work ends on a real signal: the search of a 98 x 98 word search with 10,000 words to avoid
// of 98 letters each, whose fill once took minutes after the search had stopped; and a book whose
// list comes on standard input from a program that writes nothing, whose read once went on
// waiting through every Ctrl+C. The outer timeout turns a stop that is not taken into a failure.
TEST(CliTool, LongWorkEndsOnASignal) {
  const TTempDir dir;
  std::string avoid;
  std::mt19937 random(1);
  for (int i = 0; i < 10000; ++i) {
    std::string w(98, 'a');
    for (char& ch : w)
      ch = static_cast<char>('a' + random() % 26);
    avoid += w + "\n";
  }
  std::ofstream(dir / "avoid.txt") << avoid;
  // The signal comes once the search has shown its first layout (its status line of the score),
  // which a loaded machine may take seconds to reach: before it, there is nothing to write.
  for (const char* signal : {"INT", "TERM"}) {
    SCOPED_TRACE(signal);
    const std::string out = dir / "search.txt", err = dir / "err.txt";
    int exit = 0;
    // The last run's status lines are gone before this one starts: the shell may poll before the
    // tool's redirection has emptied the file.
    std::filesystem::remove(err);
    const std::string said = test::Shell(
        std::string(LEXIGRID_CLI) + " --verbose --kind superword --size 98x98 --seconds 600 " +
            "--threads 2 --avoid " + dir / "avoid.txt" + " --output " + out + " " + Sample +
            " 2> " + err + " & tool=$!; for i in $(seq 600); do grep -qs '^status 2' " + err +
            " && break; sleep 0.1; done; kill -" + signal + " $tool; wait $tool; echo \"exit $?\"",
        exit);
    const std::string errors = ReadFile(err);
    EXPECT_NE(said.find("exit 0"), std::string::npos) << said << errors;
    EXPECT_NE(errors.find("interrupted: writing the best layout found so far"), std::string::npos)
        << errors;
    const std::string grid = ReadFile(out);
    EXPECT_EQ(std::count(grid.begin(), grid.end(), '\n'), 98) << grid.substr(0, 400);
  }

  // The writer keeps the FIFO open, and writes nothing, for longer than the test waits.
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  for (const char* signal : {"INT", "TERM"}) {
    SCOPED_TRACE(signal);
    int exit = 0;
    const std::string said = test::Shell(
        "sleep 60 > " + dir / "fifo" + " & writer=$!; timeout --preserve-status -s " + signal +
            " 1 " + LEXIGRID_CLI + " --book " + dir / "b.lexibook" + " < " + dir / "fifo" +
            " 2>&1; echo \"exit $?\"; kill $writer && echo 'the writer was still there'",
        exit);
    EXPECT_NE(said.find("cannot read the word list from standard input: interrupted\nexit 1\n"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("the writer was still there"), std::string::npos) << said;
    EXPECT_FALSE(std::filesystem::exists(dir / "b.lexibook"));
  }
}

// The language's capitals reach every output that shows the letters; the search, which compares
// them as typed, makes the same layout whatever the language.
TEST(CliTool, TheLanguagesCapitalsInEveryOutput) {
  const std::string words = "kitap\n";
  const std::string plain = "LANG=C LC_ALL= LC_MESSAGES=";
  const std::string dotted = "\xC4\xB0"; // İ
  const TRun english = RunCli("--seed 3 --kind superword --trials 2", words, plain);
  const TRun turkish = RunCli("--seed 3 --kind superword --trials 2 --language tr", words, plain);
  ASSERT_EQ(turkish.Exit, 0) << turkish.Err;
  EXPECT_EQ(turkish.Out.find('I'), std::string::npos) << turkish.Out;
  std::string undotted = turkish.Out;
  for (std::size_t at; (at = undotted.find(dotted)) != std::string::npos;)
    undotted.replace(at, dotted.size(), "I");
  EXPECT_EQ(undotted, english.Out) << "the same layout, only the i shown otherwise";
  EXPECT_NE(turkish.Out.find(dotted), std::string::npos);

  // The locale's language, where the option is not given, and the option over the locale.
  const std::string super = "--seed 3 --trials 2 --kind superword";
  EXPECT_NE(RunCli(super, words, "LC_ALL= LC_MESSAGES= LANG=tr_TR.UTF-8").Out.find(dotted),
            std::string::npos);
  EXPECT_EQ(RunCli(super + " --language en", words, "LC_ALL= LANG=tr_TR.UTF-8").Out.find(dotted),
            std::string::npos);
  EXPECT_EQ(RunCli(super, words, plain).Out.find(dotted), std::string::npos);

  const std::string cross = "--seed 3 --trials 2 --labels contents";
  TTempDir dir;
  for (const char* format : {"ipuz", "jpz", "html", "sheet-svg", "svg", "json"}) {
    const std::string out = dir / (std::string("kitap.") + format);
    const TRun run =
        RunCli(cross + " --language tr --format " + format + " --output " + out, words, plain);
    ASSERT_EQ(run.Exit, 0) << format << ": " << run.Err;
    const std::string file = ReadFile(out);
    if (std::string(format) == "json") {
      // The JSON gives the bytes as typed, and the language asked for.
      EXPECT_NE(file.find("\"language\":\"tr\""), std::string::npos) << file;
    } else if (std::string(format) != "svg") {
      EXPECT_NE(file.find(dotted), std::string::npos) << format;
    }
  }
  const std::string html = ReadFile(dir / "kitap.html");
  EXPECT_NE(html.find("\"i\":\"" + dotted + "\""), std::string::npos)
      << "the page reads a typed i as the İ the grid shows";
  // Across Lite's letters are Latin-1: the Turkish i goes as the I its solvers type.
  const std::string puz = dir / "kitap.puz";
  ASSERT_EQ(RunCli(cross + " --language tr --format puz --output " + puz, words, plain).Exit, 0);
  EXPECT_NE(ReadFile(puz).find("KITAP"), std::string::npos);
}

} // namespace
} // namespace lexi::cli

namespace lexi::cli {
namespace {

// Before a page or picture is written, the tool names the letters no installed font has; a
// format that only holds the letters for another program says nothing.
TEST(CliTool, LettersWithoutAFontAreNamedBeforeThePicture) {
  TTempDir dir;
  const std::string list = "ab\xF4\x8F\xBF\xBD cab\n"; // with U+10FFFD, of private use
  const std::string said = "no installed font has the letter \xF4\x8F\xBF\xBD";
  const TRun svg =
      RunCli("--seed 1 --kind superword --format svg --output " + (dir / "a.svg"), list);
  ASSERT_EQ(svg.Exit, 0) << svg.Err;
  EXPECT_NE(svg.Err.find(said), std::string::npos) << svg.Err;
  EXPECT_EQ(RunCli("--seed 1 --kind superword --format json", list).Err.find(said),
            std::string::npos);
  const TRun plain =
      RunCli("--seed 1 --kind superword --format svg --output " + (dir / "b.svg"), "ab cab\n");
  EXPECT_EQ(plain.Err, "");
  // A picture beside a file for solver programs, whose format runs the search.
  const TRun both = RunCli("--seed 1 --kind superword --output " + (dir / "c.ipuz") +
                               " --output " + (dir / "c.svg"),
                           list);
  ASSERT_EQ(both.Exit, 0) << both.Err;
  EXPECT_NE(both.Err.find(said), std::string::npos) << both.Err;
  if (FindOutputFormat("pdf")->Write == nullptr) return; // a book is printed with Qt
  const std::string listFile = dir / "list.txt";
  std::ofstream(listFile, std::ios::binary) << list;
  const TRun book = RunCli("--seed 1 --seconds 0.2 --book " + (dir / "book.pdf") + " " + listFile);
  ASSERT_EQ(book.Exit, 0) << book.Err;
  EXPECT_NE(book.Err.find(said), std::string::npos) << book.Err;
  // A book file's puzzles, more words together than one list holds, are each read for it.
  const std::string kept = dir / "kept.lexibook", longer = dir / "longer.txt";
  std::ofstream(longer, std::ios::binary)
      << list << "tea eat ate bed red car arc rat tar art\n"; // twelve words, ten times
  const TRun made = RunCli("--seed 1 --seconds 0.2 --count 10 --book " + kept + " " + longer);
  ASSERT_EQ(made.Exit, 0) << made.Err;
  const TRun printed = RunCli("--book " + (dir / "kept.pdf") + " " + kept);
  ASSERT_EQ(printed.Exit, 0) << printed.Err;
  EXPECT_NE(printed.Err.find(said), std::string::npos) << printed.Err;
}

std::vector<std::u32string> ClustersOf(const std::string& utf8) {
  std::u32string text;
  EXPECT_TRUE(DecodeUtf8Text(utf8, text)) << utf8;
  std::vector<std::u32string> out;
  for (const std::u32string_view c : GraphemeClusters(text))
    out.emplace_back(c);
  return out;
}

// The strings of a JSON array of strings named key (no escapes in them).
std::vector<std::string> JsonStrings(const std::string& json, const std::string& key) {
  const std::size_t from = json.find("\"" + key + "\":[");
  const std::string array = json.substr(from, json.find(']', from) - from);
  std::vector<std::string> out;
  const std::regex string("\"([^\"]*)\"");
  for (auto it = std::sregex_iterator(array.begin() + static_cast<long>(key.size()) + 2,
                                      array.end(), string);
       it != std::sregex_iterator(); ++it)
    out.push_back((*it)[1]);
  return out;
}

// A cell holds a letter as its reader sees it, in the text the tool writes and in its JSON: each
// cell of a Hindi or Thai puzzle is one cluster of the list's, and each word, read from the grid
// cell by cell where the JSON places it, is its clusters in order.
TEST(CliTool, HindiAndThaiCellsAreTheirClusters) {
  const struct {
    const char* Name;
    std::string List;
  } lists[] = {{"Hindi", "बिल्ली\nकुत्ता\nपक्षी\nक्षमा\nमछली\n"}, {"Thai", "ช้าง\nแมว\nหมา\nปลา\nน้ำ\n"}};
  for (const auto& list : lists) {
    SCOPED_TRACE(list.Name);
    std::vector<std::u32string> letters;
    for (const std::u32string& c : ClustersOf(list.List))
      if (c != U"\n") letters.push_back(c);
    const auto isLetter = [&](const std::u32string& c) {
      return std::find(letters.begin(), letters.end(), c) != letters.end();
    };
    // The word search's text: its cells side by side, a space after each.
    const TRun text = RunCli("--seed 3 --trials 5 --kind superword", list.List);
    ASSERT_EQ(text.Exit, 0) << text.Err;
    int cells = 0;
    std::istringstream rows(text.Out);
    for (std::string row; std::getline(rows, row);) {
      if (!row.empty() && row.back() == '\r') row.pop_back();
      std::istringstream in(row);
      for (std::string cell; in >> cell; ++cells) {
        const std::vector<std::u32string> clusters = ClustersOf(cell);
        EXPECT_EQ(clusters.size(), 1u) << cell;
        EXPECT_TRUE(isLetter(clusters[0])) << cell;
      }
    }
    EXPECT_GT(cells, 0);
    for (const char* kind : {"superword", "crossword"}) {
      SCOPED_TRACE(kind);
      const bool crossword = std::string(kind) == "crossword";
      const TRun json =
          RunCli(std::string("--seed 3 --trials 5 --format json --kind ") + kind, list.List);
      ASSERT_EQ(json.Exit, 0) << json.Err;
      const std::vector<std::string> words = JsonStrings(json.Out, "words");
      const std::vector<std::string> grid = JsonStrings(json.Out, "grid");
      std::smatch bounds;
      ASSERT_TRUE(std::regex_search(json.Out, bounds,
                                    std::regex("\"bounds\":\\[(-?\\d+),(-?\\d+),(-?\\d+),")));
      const int minX = std::stoi(bounds[1]), minY = std::stoi(bounds[2]);
      const int width = std::stoi(bounds[3]) - minX + 1;
      std::vector<std::vector<std::u32string>> cellsOf;
      for (const std::string& row : grid) {
        cellsOf.push_back(ClustersOf(row));
        EXPECT_EQ(static_cast<int>(cellsOf.back().size()), width) << row;
      }
      const std::regex placement("\\{\"x\":(-?\\d+),\"y\":(-?\\d+),\"dir\":(-?\\d+)\\}");
      std::size_t w = 0;
      for (auto it = std::sregex_iterator(json.Out.begin(), json.Out.end(), placement);
           it != std::sregex_iterator() && w < words.size(); ++it, ++w) {
        const int dir = std::stoi((*it)[3]);
        const int dx = crossword ? (dir == 0 ? 1 : 0) : SuperDelta.DX[dir];
        const int dy = crossword ? (dir == 0 ? 0 : 1) : SuperDelta.DY[dir];
        int x = std::stoi((*it)[1]) - minX, y = std::stoi((*it)[2]) - minY;
        if (x + minX == 0 && y + minY == 0) continue; // left out
        std::u32string read;
        for (std::size_t k = 0; k < ClustersOf(words[w]).size(); ++k, x += dx, y += dy)
          read += cellsOf.at(static_cast<std::size_t>(y)).at(static_cast<std::size_t>(x));
        std::u32string word;
        for (const std::u32string& c : ClustersOf(words[w]))
          word += c;
        EXPECT_EQ(Utf8Of(read), Utf8Of(word));
      }
      EXPECT_EQ(w, words.size());
    }
  }
}

// The web page in the solver's language: its texts travel with the puzzle for the script to
// look up, its markup names the language and, for Hebrew, the direction; an English page
// carries none and is the page it always was. A language the program has no texts in, or a
// code that is none, is English or refused.
TEST(CliTool, TheWebPageSpeaksTheSolversLanguage) {
  const std::string list = "CHAT\nCHIEN\nOISEAU\n";
  const auto page = [&](const std::string& options) {
    const TRun run = RunCli("--seed 3 --trials 20 --format html --output - " + options, list,
                            "env LC_ALL= LC_MESSAGES= LANG=C.UTF-8");
    EXPECT_EQ(run.Exit, 0) << run.Err;
    return run.Out;
  };
  const std::string english = page(""), french = page("--language fr");
  EXPECT_NE(english.find("<html lang=\"en\">"), std::string::npos);
  EXPECT_EQ(english.find("\"texts\""), std::string::npos);
  EXPECT_NE(english.find("it needs JavaScript."), std::string::npos);
  EXPECT_EQ(page("--language sw"), english) << "no Swahili texts: the English page";
  EXPECT_NE(french.find("<html lang=\"fr\">"), std::string::npos);
  EXPECT_NE(french.find("\"Check word\":\"V\xC3\xA9rifier le mot\""), std::string::npos);
  EXPECT_NE(french.find("\"Across\":\"Horizontalement\""), std::string::npos);
  EXPECT_NE(french.find("il lui faut JavaScript"), std::string::npos);
  const std::string hebrew = page("--language he --kind superword");
  EXPECT_NE(hebrew.find("<html lang=\"he\" dir=\"rtl\">"), std::string::npos);
  const TRun bad = RunCli("--format html --output - --language 'fr fr'", list);
  EXPECT_EQ(bad.Exit, 2);
  EXPECT_NE(bad.Err.find("is not a language code"), std::string::npos) << bad.Err;
}

} // namespace
} // namespace lexi::cli
