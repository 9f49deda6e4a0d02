// Word list files: what reading makes of line ends, byte-order marks, TABs and broken text; round
// trips through a real file with and without clues; and the clues an edited list keeps.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/settings.h"
#include "support/word_list_file.h"
#include "tests/temp_dir_test.h"

namespace lexi {
namespace {

namespace fs = std::filesystem;
using TEntries = std::vector<TWordListEntry>;

struct TParseCase {
  const char* Name;
  std::string Bytes;
  TWordListFileResult Result;
  TEntries Entries; // when Ok
};

class ParseWordListTest : public ::testing::TestWithParam<TParseCase> {};

TEST_P(ParseWordListTest, DecodesOrRefuses) {
  const TParseCase& c = GetParam();
  const TEntries before{{"kept", "as it was"}};
  TEntries entries = before;
  ASSERT_EQ(ParseWordList(c.Bytes, entries), c.Result);
  EXPECT_EQ(entries, c.Result == TWordListFileResult::Ok ? c.Entries : before);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ParseWordListTest,
    ::testing::Values(
        TParseCase{"Empty", "", TWordListFileResult::Ok, {}},
        TParseCase{"Lf", "cat\ntea\n", TWordListFileResult::Ok, {{"cat", ""}, {"tea", ""}}},
        TParseCase{"CrLf", "cat\r\ntea\r\n", TWordListFileResult::Ok, {{"cat", ""}, {"tea", ""}}},
        TParseCase{
            "LoneCrAndNoFinalEnd", "cat\rtea", TWordListFileResult::Ok, {{"cat", ""}, {"tea", ""}}},
        TParseCase{"ByteOrderMark",
                   "\xEF\xBB\xBF"
                   "cat\r\n",
                   TWordListFileResult::Ok,
                   {{"cat", ""}}},
        TParseCase{"OnlyAByteOrderMark", "\xEF\xBB\xBF", TWordListFileResult::Ok, {}},
        TParseCase{"Clues",
                   "cat\ta pet\r\ntea\tA drink\tnot a third column\n",
                   TWordListFileResult::Ok,
                   {{"cat", "a pet", true}, {"tea", "A drink\tnot a third column", true}}},
        TParseCase{"EmptyLinesAndSeveralWordsKept",
                   "ice cream\n\nçà\tclue é\n",
                   TWordListFileResult::Ok,
                   {{"ice cream", ""}, {"", ""}, {"çà", "clue é", true}}},
        TParseCase{"Latin1", "caf\xE9\n", TWordListFileResult::NotUtf8, {}},
        TParseCase{"TruncatedSequence", "caf\xC3", TWordListFileResult::NotUtf8, {}},
        TParseCase{"Overlong", "\xC0\xAF", TWordListFileResult::NotUtf8, {}},
        TParseCase{"Surrogate", "\xED\xA0\x80", TWordListFileResult::NotUtf8, {}},
        TParseCase{"AboveUnicode", "\xF4\x90\x80\x80", TWordListFileResult::NotUtf8, {}},
        TParseCase{"Utf16",
                   std::string("\xFF\xFE"
                               "c\0a\0t\0",
                               8),
                   TWordListFileResult::NotText,
                   {}},
        TParseCase{"Nul", std::string("cat\0tea", 7), TWordListFileResult::NotText, {}}),
    [](const auto& info) { return std::string(info.param.Name); });

// A fresh directory per test, removed afterwards.
class WordListFileTest : public test::TTempDirTest {
protected:
  WordListFileTest() : TTempDirTest("lexigrid_words_") {}

  std::string Path(const char* name) const { return (Dir / name).string(); }
  void Write(const std::string& path, const std::string& bytes) const {
    std::ofstream(path, std::ios::binary) << bytes;
  }
};

TEST_F(WordListFileTest, RoundTripsWithAndWithoutClues) {
  const TEntries cases[] = {
      {{"cat", ""}, {"tea", ""}, {"eat", ""}},
      {{"cat", "a pet"}, {"tea", ""}, {"Straße", "a street, in German"}},
      {{"\xEF\xBB\xBF"
        "cat",
        "a word that starts with U+FEFF itself"},
       {"", ""},
       {"", "x"}},
      {},
  };
  for (const TEntries& entries : cases) {
    const std::string path = Path("list.txt");
    ASSERT_EQ(WriteWordListFile(path, entries), TWordListFileResult::Ok);
    TEntries back;
    ASSERT_EQ(ReadWordListFile(path, back), TWordListFileResult::Ok);
    // A line with a clue comes back as a line with a TAB.
    TEntries expected = entries;
    for (TWordListEntry& e : expected)
      e.Tab = !e.Clue.empty();
    EXPECT_EQ(back, expected);
  }
}

TEST_F(WordListFileTest, CrLfAndByteOrderMarkFilesComeBackAsPlainLf) {
  const std::string path = Path("windows.txt");
  Write(path, "\xEF\xBB\xBF"
              "cat\ta pet\r\ntea\r\n");
  TEntries entries;
  ASSERT_EQ(ReadWordListFile(path, entries), TWordListFileResult::Ok);
  EXPECT_EQ(entries, (TEntries{{"cat", "a pet", true}, {"tea", ""}}));
  ASSERT_EQ(WriteWordListFile(path, entries), TWordListFileResult::Ok);
  EXPECT_EQ(ReadWholeFile(path), "cat\ta pet\ntea\n");
}

TEST_F(WordListFileTest, WritingKeepsEveryWordAWordAndEveryClueOnItsLine) {
  // A TAB typed between two words, and a clue over two lines, would otherwise come back as a
  // clue and as a word.
  const std::string path = Path("list.txt");
  ASSERT_EQ(WriteWordListFile(path, {{"cat\tdog", ""}, {"tea", "hot\r\ndrink"}}),
            TWordListFileResult::Ok);
  TEntries back;
  ASSERT_EQ(ReadWordListFile(path, back), TWordListFileResult::Ok);
  EXPECT_EQ(back, (TEntries{{"cat dog", ""}, {"tea", "hot  drink", true}}));
}

// A line with a TAB holds one answer, which may be several words or hold punctuation: the list
// shows its letters, the file keeps it as written, with or without a clue.
TEST_F(WordListFileTest, PhrasesKeepTheirWordsAndTheListTheirLetters) {
  const struct {
    const char* Answer;
    const char* Letters;
    const char* Lengths;
  } answers[] = {
      {"ice cream", "icecream", "3,5"},
      {"x-ray", "xray", "1-3"},
      {"don't", "dont", "4"},
      {"elephant", "elephant", "8"},
      {"  jack-in-the-box ", "jackinthebox", "4-2-3-3"},
      {"Crème brûlée", "Crèmebrûlée", "5,6"},
      {"rock 'n' roll", "rocknroll", "4,1,4"},
      {"a - b", "ab", "1-1"},
      {"O’Hara’s", "OHaras", "6"},
      {"up–to–date", "uptodate", "2-2-4"},
  };
  for (const auto& a : answers) {
    EXPECT_EQ(AnswerLetters(a.Answer), a.Letters) << a.Answer;
    EXPECT_EQ(AnswerLengths(a.Answer), a.Lengths) << a.Answer;
  }

  const std::string path = Path("phrases.txt");
  Write(path, "ice cream\tA cold dessert\nx-ray\t\ncat dog\ntea\tA drink\n");
  TEntries entries;
  ASSERT_EQ(ReadWordListFile(path, entries), TWordListFileResult::Ok);
  EXPECT_TRUE(IsPhraseEntry(entries[0]));
  EXPECT_TRUE(IsPhraseEntry(entries[1]));  // a TAB without a clue still makes it one answer
  EXPECT_FALSE(IsPhraseEntry(entries[2])); // no TAB: two words, as typed
  EXPECT_FALSE(IsPhraseEntry(entries[3]));
  EXPECT_EQ(WordsOf(entries), "icecream\nxray\ncat dog\ntea");
  // Saved again from the list as shown, each phrase comes back as written.
  ASSERT_EQ(WriteWordListFile(path, EntriesWithClues("icecream\nxray\ncat dog\ntea\nowl", entries)),
            TWordListFileResult::Ok);
  EXPECT_EQ(ReadWholeFile(path),
            "ice cream\tA cold dessert\nx-ray\t\ncat dog\ntea\tA drink\nowl\n");
}

TEST_F(WordListFileTest, FilesThatCannotBeUsedLeaveTheListAlone) {
  Write(Path("large.txt"), std::string(MaxWordListFileBytes + 1, 'a'));
  Write(Path("latin1.txt"), "caf\xE9\n");
  const struct {
    std::string Path;
    TWordListFileResult Result;
  } cases[] = {
      {Path("missing.txt"), TWordListFileResult::CannotOpen},
      {Dir.string(), TWordListFileResult::CannotOpen},
      {Path("large.txt"), TWordListFileResult::TooLarge},
      {Path("latin1.txt"), TWordListFileResult::NotUtf8},
  };
  for (const auto& c : cases) {
    TEntries entries{{"kept", ""}};
    EXPECT_EQ(ReadWordListFile(c.Path, entries), c.Result) << c.Path;
    EXPECT_EQ(entries, (TEntries{{"kept", ""}})) << c.Path;
    EXPECT_FALSE(WordListFileReason(c.Result).empty());
  }
  // The system's reason, not only that it failed.
  std::error_code error;
  TEntries entries;
  ReadWordListFile(Path("missing.txt"), entries, &error);
  EXPECT_EQ(WordListFileReason(TWordListFileResult::CannotOpen, Path("missing.txt"), error),
            "it cannot be opened: No such file or directory");
}

// A folder that refuses the new file is named as the cause; the file is blamed only for itself.
TEST_F(WordListFileTest, AFailedSaveSaysWhy) {
  const struct {
    const char* Name;
    std::string Path, Reason;
  } cases[] = {
      {"a folder that does not exist", (Dir / "gone" / "new.txt").string(),
       "the folder \"" + (Dir / "gone").string() +
           "\" cannot be written: No such file or directory"},
      {"a folder as the file", Dir.string(), "it cannot be written: Is a directory"},
  };
  for (const auto& c : cases) {
    std::error_code error;
    EXPECT_EQ(WriteWordListFile(c.Path, {{"cat", ""}}, &error), TWordListFileResult::CannotWrite)
        << c.Name;
    EXPECT_EQ(WordListFileReason(TWordListFileResult::CannotWrite, c.Path, error), c.Reason)
        << c.Name;
  }
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into any folder";
  fs::create_directory(Dir / "locked");
  fs::permissions(Dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
  std::error_code error;
  const std::string locked = (Dir / "locked" / "list.txt").string();
  WriteWordListFile(locked, {{"cat", ""}}, &error);
  EXPECT_EQ(WordListFileReason(TWordListFileResult::CannotWrite, locked, error),
            "the folder \"" + (Dir / "locked").string() +
                "\" cannot be written: Permission denied");
  fs::permissions(Dir / "locked", fs::perms::owner_all);
}

TEST_F(WordListFileTest, AFailedSaveKeepsTheOldFile) {
  const std::string path = Path("list.txt");
  Write(path, "old\n");
  EXPECT_EQ(WriteWordListFile((Dir / "no such folder" / "new.txt").string(), {{"cat", ""}}),
            TWordListFileResult::CannotWrite);
  EXPECT_EQ(WriteWordListFile(Dir.string(), {{"cat", ""}}), TWordListFileResult::CannotWrite);
  EXPECT_EQ(std::distance(fs::directory_iterator(Dir), fs::directory_iterator()), 1)
      << "a new file was left behind";
  EXPECT_EQ(ReadWholeFile(path), "old\n");
}

TEST(EntriesWithCluesTest, AnEditedListKeepsTheCluesOfTheWordsItStillHolds) {
  const TEntries clues{{"cat", "a pet"}, {"tea", "a drink"}, {"gone", "no longer listed"}};
  EXPECT_EQ(EntriesWithClues("tea\nnew\ncat\n", clues),
            (TEntries{{"tea", "a drink"}, {"new", ""}, {"cat", "a pet"}}));
  EXPECT_EQ(WordsOf(EntriesWithClues("tea\nnew", clues)), "tea\nnew");
}

} // namespace
} // namespace lexi
