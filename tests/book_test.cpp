// A book's puzzles: the book file read back as it was written, damaged files refused with a
// message instead of a crash or a wrong grid, the titles, words and seeds a list gives its
// puzzles, and the answers' plan of four or six to a page.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "book/book_file.h"
#include "book/book_rules.h"
#include "formats/formats.h"
#include "output/book_pages.h"
#include "puzzle/word_places.h"
#include "support/json_value.h"
#include "support/settings.h"
#include "tests/test_util.h"

namespace lexi::test {
namespace {

struct TMade {
  std::unique_ptr<TEngine> Engine = std::make_unique<TEngine>();
  TClues Clues;
  TBookPuzzle Puzzle;
};

TMade Make(const std::string& words, TPuzzleKind kind, std::uint32_t seed, const std::string& title,
           const TClues& clues = {}) {
  TMade made;
  made.Clues = clues;
  made.Engine->Random.FixedReseed = seed;
  EXPECT_EQ(PressMake(*made.Engine, words), TWordListResult::Ok);
  RunClassic(*made.Engine, kind, 40);
  made.Puzzle = BookPuzzleOf(*made.Engine, clues, title, seed);
  return made;
}

// The pages that the search's own result gives, and those of the puzzle laid out again, say the
// same: the same numbers, clues, words and grid letters.
TEST(BookFile, ReadsBackWhatItWrites) {
  TClues clues;
  clues.ByWord = {{"cat", "Purrs \"loudly\"\tat night"}, {"zebra", "Stripes \\ and more"}};
  std::vector<TMade> made;
  made.push_back(Make("cat dog horse zebra lion", TPuzzleKind::Crossword, 1, "Animals", clues));
  made.push_back(Make("café élève naïve über niño", TPuzzleKind::Superword, 2, ""));
  // A word too long for any crossword is left out, and kept as such.
  made.push_back(
      Make("tea eat ate " + std::string(99, 'x'), TPuzzleKind::Crossword, 3, "Line\nbreak"));
  // Letters of several characters, a cell each: जगत् ends in a virama, and its last letter beside
  // any consonant in the grid's row reads as one conjunct, which the row is not.
  made.push_back(Make("बिल्ली कुत्ता पक्षी क्षमा जगत्", TPuzzleKind::Superword, 4, ""));
  made.push_back(Make("ช้าง แมว หมา ปลา น้ำ", TPuzzleKind::Crossword, 5, ""));
  std::vector<TBookPuzzle> puzzles;
  for (const TMade& m : made)
    puzzles.push_back(m.Puzzle);
  EXPECT_EQ(puzzles[2].Places.back(), TBookPlace{});

  std::vector<TBookPuzzle> read;
  std::string error;
  ASSERT_TRUE(ReadBookFile(BookFileText(puzzles), read, error)) << error;
  ASSERT_EQ(read, puzzles);
  std::vector<TBookPuzzle> marked;
  ASSERT_TRUE(ReadBookFile("\xEF\xBB\xBF" + BookFileText(puzzles), marked, error)) << error;
  EXPECT_EQ(marked, puzzles) << "after a byte-order mark";

  for (std::size_t i = 0; i < made.size(); ++i) {
    SCOPED_TRACE(i);
    const std::unique_ptr<TBookLayout> layout = LayOutBookPuzzle(read[i], error);
    ASSERT_TRUE(layout) << error;
    TResult result{*made[i].Engine, TLabels::Indexes,     &made[i].Clues, TPaper::A4,
                   read[i].Title,   TPageLabels::Numbers, false};
    result.Variant = std::nullopt; // as the book has it: a crossword without clues is filled in
    const TSheetSource searched = SheetSource(result);
    const TSheetSource again =
        BookSheetSource(read[i], *layout, TPaper::A4, TPageLabels::Numbers, false);
    const TSheet a = BuildSheet(searched), b = BuildSheet(again);
    ASSERT_EQ(a.Pages.size(), b.Pages.size());
    for (std::size_t p = 0; p < a.Pages.size(); ++p) {
      EXPECT_EQ(a.Pages[p].Texts, b.Pages[p].Texts) << "page " << p;
      EXPECT_EQ(a.Pages[p].Grid.Cell, b.Pages[p].Grid.Cell) << "page " << p;
    }
    // Cell by cell, the letters shown, whole.
    const TLayout& la = made[i].Engine->Best.BestLayout;
    const TLayout& lb = layout->Layout;
    ASSERT_EQ(la.MaxX - la.MinX, lb.MaxX - lb.MinX);
    ASSERT_EQ(la.MaxY - la.MinY, lb.MaxY - lb.MinY);
    for (int y = 0; y <= la.MaxY - la.MinY; ++y)
      for (int x = 0; x <= la.MaxX - la.MinX; ++x)
        EXPECT_EQ(ShownCluster(la.Cell(la.MinX + x, la.MinY + y), made[i].Engine->Best.CharMap),
                  ShownCluster(lb.Cell(lb.MinX + x, lb.MinY + y), layout->Table.CharMap))
            << x << ", " << y;
  }
}

// A crossword of two words: cat across, tea down from its t.
const std::string Good = R"({"lexibook": 1, "puzzles": [{"title": "T", "kind": "crossword",
  "seed": 5, "words": ["cat", "tea"], "clues": {"cat": "A pet"},
  "grid": ["cat", "  e", "  a"], "places": [[1, 1, 0], [3, 1, 1]]}]})";

std::string Changed(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(BookFile, RefusesDamagedFiles) {
  std::vector<TBookPuzzle> puzzles;
  std::string error;
  ASSERT_TRUE(ReadBookFile(Good, puzzles, error)) << error;
  ASSERT_EQ(puzzles.size(), 1u);
  EXPECT_EQ(puzzles[0].Clues.ByWord.at("cat"), "A pet");

  std::string words101 = "[";
  for (int i = 0; i < 101; ++i)
    words101 += (i ? ",\"w" : "\"w") + std::to_string(i) + "\"";
  words101 += "]";
  const std::string BadKind = Changed(Good, "\"crossword\"", "\"maze\"");
  const struct {
    const char* Name;
    std::string Text;
    std::string Message;
  } cases[] = {
      {"empty", "", "not a book file"},
      {"cut short", Good.substr(0, Good.size() / 2), "not a book file"},
      {"a word list", "cat\ndog\n", "not a book file"},
      {"text after it", Good + "x", "text after the value"},
      {"nested too deep", std::string(100000, '[') + std::string(100000, ']'), "nested too deep"},
      {"a key twice", Changed(Good, "\"seed\": 5,", "\"seed\": 5, \"seed\": 6,"), "key twice"},
      {"a lone surrogate", Changed(Good, "\"T\"", "\"\\ud800\""), "lone surrogate"},
      {"not UTF-8", Changed(Good, "\"T\"", "\"\xff\""), "not UTF-8"},
      {"a control character", Changed(Good, "\"T\"", "\"\x01\""), "control character"},
      {"no version", Changed(Good, "\"lexibook\": 1,", ""), "no \"lexibook\" version"},
      {"a newer version", Changed(Good, "\"lexibook\": 1", "\"lexibook\": 2"), "newer Lexigrid"},
      {"the version as text", Changed(Good, "\"lexibook\": 1", "\"lexibook\": \"1\""), "version"},
      {"no puzzles", Changed(Good, "\"puzzles\": [", "\"puzzle\": ["), "\"puzzles\" is not a list"},
      {"a puzzle that is a number", R"({"lexibook": 1, "puzzles": [7]})", "puzzle 1: it is not"},
      {"an unknown kind", Changed(Good, "\"crossword\"", "\"maze\""), "kind"},
      {"a negative seed", Changed(Good, "\"seed\": 5", "\"seed\": -5"), "seed"},
      {"a seed past 32 bits", Changed(Good, "\"seed\": 5", "\"seed\": 4294967296"), "seed"},
      {"a fractional seed", Changed(Good, "\"seed\": 5", "\"seed\": 5.5"), "seed"},
      {"a huge seed", Changed(Good, "\"seed\": 5", "\"seed\": 1e999"), "seed"},
      {"the title a number", Changed(Good, "\"title\": \"T\"", "\"title\": 3"), "title"},
      {"the author a number", Changed(Good, "\"title\": \"T\"", "\"title\": \"T\", \"author\": 3"),
       "its author is not text"},
      {"the notes a list", Changed(Good, "\"title\": \"T\"", "\"title\": \"T\", \"notes\": []"),
       "its notes are not text"},
      {"a title too long",
       Changed(Good, "\"title\": \"T\"", "\"title\": \"" + std::string(501, 'x') + "\""),
       "longer than 500"},
      {"no words", Changed(Good, "\"words\"", "\"wards\""), "\"words\" is not a list"},
      {"a word that is a number", Changed(Good, "[\"cat\", \"tea\"]", "[\"cat\", 3]"), "not text"},
      {"a word with a space", Changed(Good, "[\"cat\", \"tea\"]", "[\"cat\", \"t a\"]"),
       "not one word"},
      {"an empty word", Changed(Good, "[\"cat\", \"tea\"]", "[\"cat\", \"\"]"), "not one word"},
      {"101 words", Changed(Good, "[\"cat\", \"tea\"]", words101), "1 to 100 words"},
      {"a place missing", Changed(Good, ", [3, 1, 1]]", "]"), "1 places for 2 words"},
      {"a place of two numbers", Changed(Good, "[3, 1, 1]", "[3, 1]"), "three whole numbers"},
      {"a negative place", Changed(Good, "[3, 1, 1]", "[-3, 1, 1]"), "three whole numbers"},
      {"a place outside the grid", Changed(Good, "[3, 1, 1]", "[3, 2, 1]"), "outside the grid"},
      {"a place far outside", Changed(Good, "[3, 1, 1]", "[999, 999, 1]"), "outside the grid"},
      {"a word search's direction in a crossword", Changed(Good, "[3, 1, 1]", "[3, 1, 3]"),
       "direction 3"},
      {"a place where the word is not", Changed(Good, "[1, 1, 0]", "[1, 2, 0]"),
       "\"cat\") does not stand"},
      {"letters that disagree", Changed(Good, "\"cat\", \"  e\"", "\"cot\", \"  e\""),
       "does not stand in the grid"},
      {"a crossing that disagrees", Changed(Good, "\"  e\", \"  a\"", "\"  e\", \"  o\""),
       "\"tea\") does not stand"},
      {"a letter of no word", Changed(Good, "\"  e\", \"  a\"", "\"x e\", \"  a\""),
       "row 2, column 1 of the grid holds a letter of no word"},
      {"a letter that no word has", Changed(Good, "\"  e\", \"  a\"", "\"\xc3\xa9 e\", \"  a\""),
       "a character that no word has"},
      {"rows of two widths", Changed(Good, "\"  e\"", "\"  e \""), "row 2 of the grid"},
      {"no rows", Changed(Good, "[\"cat\", \"  e\", \"  a\"]", "[]"), "the grid has 0 rows"},
      {"a crossword taller than its limit",
       Changed(
           Good, "\"  a\"]",
           "\"  a\"" +
               [] {
                 std::string more;
                 for (int i = 0; i < 96; ++i)
                   more += ", \"   \"";
                 return more;
               }() +
               "]"),
       "99 rows"},
      {"two words on one another",
       Changed(Changed(Good, "[\"cat\", \"tea\"]", "[\"cat\", \"at\"]"), "[3, 1, 1]", "[2, 1, 0]"),
       "lies on word 1"},
      {"every word left out",
       Changed(Changed(Good, "[1, 1, 0]", "[0, 0, 0]"), "[3, 1, 1]", "[0, 0, 0]"),
       "no word of the puzzle has a place"},
      {"a clue of no word", Changed(Good, "{\"cat\": \"A pet\"}", "{\"cow\": \"Moo\"}"),
       "\"cow\", which is not a word"},
      {"a clue too long",
       Changed(Good, "\"A pet\"", "\"" + std::string(MaxClueCharacters + 1, 'x') + "\""),
       "longer than 250"},
      {"a clue that is a number", Changed(Good, "\"A pet\"", "5"), "clue of \"cat\" is not text"},
      // The puzzles are made while the file is read; what is wrong with the file as a whole is
      // still said before what is wrong with a puzzle in it, and puzzles count from the first.
      {"a bad puzzle, then the text cut short", BadKind.substr(0, BadKind.size() - 3),
       "not a book file"},
      {"a bad puzzle, then its list twice", Changed(BadKind, "]}]}", "]}], \"puzzles\": []}"),
       "key twice"},
      {"a bad puzzle of a newer version", Changed(BadKind, "\"lexibook\": 1", "\"lexibook\": 2"),
       "newer Lexigrid"},
      {"a bad puzzle, the version after the puzzles",
       Changed(Changed(BadKind, "\"lexibook\": 1, ", ""), "]}]}", "]}], \"lexibook\": 2}"),
       "newer Lexigrid"},
      {"a good puzzle, then a bad one", Changed(Good, "]}]}", "]}, 7]}"), "puzzle 2: it is not"},
      {"a bad puzzle, then a good one", Changed(Good, "\"puzzles\": [", "\"puzzles\": [7, "),
       "puzzle 1: it is not"},
  };
  for (const auto& c : cases) {
    std::vector<TBookPuzzle> kept = puzzles;
    std::string why;
    EXPECT_FALSE(ReadBookFile(c.Text, kept, why)) << c.Name;
    EXPECT_NE(why.find(c.Message), std::string::npos) << c.Name << ": " << why;
    EXPECT_EQ(kept, puzzles) << c.Name << ": the puzzles read before stay";
  }
}

// The reader's values of the root's list under its key are handed over one at a time, in order,
// and not kept in the tree; a list of that name deeper in, and a value of that name that is no
// list, are kept as read.
TEST(JsonItems, HandsOverTheTopListsValuesInTurn) {
  using TKind = TJsonValue::TKind;
  std::vector<std::string> handed;
  const TJsonItems items{"p", [&](TJsonValue& v) {
                           const TJsonValue* inner = v.Find("p");
                           handed.push_back(v.Kind != TKind::Object ? v.Text
                                            : inner ? "kept " + std::to_string(inner->Items.size())
                                                    : "object");
                         }};
  std::string error;
  const std::optional<TJsonValue> root = ParseJson(
      R"({"a": [1], "p": [1, "two", {"p": [3, 4]}], "z": {"p": [5]}})", error, nullptr, &items);
  ASSERT_TRUE(root) << error;
  EXPECT_EQ(handed, (std::vector<std::string>{"1", "two", "kept 2"}));
  ASSERT_NE(root->Find("p"), nullptr);
  EXPECT_EQ(root->Find("p")->Kind, TKind::Array);
  EXPECT_TRUE(root->Find("p")->Items.empty());
  EXPECT_EQ(root->Find("a")->Items.size(), 1u);
  EXPECT_EQ(root->Find("z")->Find("p")->Items.size(), 1u);

  handed.clear();
  const std::optional<TJsonValue> number = ParseJson(R"({"p": 5})", error, nullptr, &items);
  ASSERT_TRUE(number) << error;
  EXPECT_TRUE(handed.empty());
  EXPECT_EQ(number->Find("p")->Text, "5");

  // Values before the place where the text stops being JSON were handed over; the result says
  // that it is none.
  EXPECT_FALSE(ParseJson(R"({"p": [1, 2, x]})", error, nullptr, &items));
  EXPECT_EQ(handed, (std::vector<std::string>{"1", "2"}));
  EXPECT_NE(error.find("not JSON"), std::string::npos) << error;
}

// Each puzzle keeps its own credits in the book file, written only when given, so that a book
// without them is the file it always was; a file from before credits reads with none.
TEST(BookFile, KeepsEachPuzzlesCredits) {
  struct TCase {
    const char* Name;
    TCredits Credits;
    std::vector<std::string> Written; // what the file holds of them, after the title
  } cases[] = {
      {"none", {}, {}},
      {"all three",
       {"Jane \"JD\" Doe", "\xC2\xA9 2027 Jane Doe", "Two lines:\nthe second"},
       {R"("author": "Jane \"JD\" Doe")", "\"copyright\": \"\xC2\xA9 2027 Jane Doe\"",
        R"("notes": "Two lines:\u000athe second")"}},
      {"the copyright alone", {"", "Lexigrid", ""}, {R"("copyright": "Lexigrid")"}},
  };
  const TMade plain = Make("cat dog horse", TPuzzleKind::Crossword, 1, "Pets");
  const std::string before = BookFileText({plain.Puzzle});
  std::string error;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TBookPuzzle credited = plain.Puzzle;
    credited.Credits = c.Credits;
    const std::vector<TBookPuzzle> book = {credited, plain.Puzzle};
    const std::string text = BookFileText(book);
    std::string fields = "{\"title\": \"Pets\"";
    for (const std::string& field : c.Written)
      fields += ", " + field;
    EXPECT_NE(text.find(fields + ",\n     \"kind\""), std::string::npos) << fields << " in\n"
                                                                         << text;
    // Once at most: the second puzzle, without credits, has none of them.
    for (const char* name : {"author", "copyright", "notes"}) {
      const std::string key = std::string("\"") + name + "\":";
      const bool given = std::any_of(c.Written.begin(), c.Written.end(),
                                     [&](const std::string& f) { return f.starts_with(key); });
      const std::size_t first = text.find(key);
      EXPECT_EQ(first != std::string::npos, given) << name;
      if (given) {
        EXPECT_EQ(text.find(key, first + 1), std::string::npos) << name;
      }
    }
    if (c.Written.empty()) {
      EXPECT_EQ(BookFileText({credited}), before) << "the file as it was";
    }
    std::vector<TBookPuzzle> read;
    ASSERT_TRUE(ReadBookFile(text, read, error)) << error;
    EXPECT_EQ(read, book);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].Credits, c.Credits);
    EXPECT_EQ(read[1].Credits, TCredits{});
  }
  std::vector<TBookPuzzle> old;
  ASSERT_TRUE(ReadBookFile(Good, old, error)) << error;
  EXPECT_EQ(old.at(0).Credits, TCredits{}) << "a book from before credits";
  TBookPuzzle broken = plain.Puzzle;
  broken.Credits.Notes = "\xFF";
  EXPECT_FALSE(LayOutBookPuzzle(broken, error));
  EXPECT_EQ(error, "the notes are not UTF-8 text");
}

// The window's way in: a puzzle added to the end of a book file, which is started when missing
// and left as it is when it is not a book.
TEST(BookFile, AddsToABook) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("lexigrid-book-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "week.lexibook").string();
  const TMade one = Make("cat dog horse", TPuzzleKind::Crossword, 1, "One");
  const TMade two = Make("tea eat ate", TPuzzleKind::Superword, 2, "Two");
  std::string error;
  ASSERT_TRUE(AddToBookFile(path, one.Puzzle, error)) << error;
  ASSERT_TRUE(AddToBookFile(path, two.Puzzle, error)) << error;
  std::vector<TBookPuzzle> read;
  ASSERT_TRUE(ReadBookFile(*ReadWholeFile(path), read, error)) << error;
  EXPECT_EQ(read, (std::vector<TBookPuzzle>{one.Puzzle, two.Puzzle}));

  const std::string list = (dir / "list.txt").string();
  std::ofstream(list) << "cat\ndog\n";
  EXPECT_FALSE(AddToBookFile(list, one.Puzzle, error));
  EXPECT_NE(error.find("not a book file"), std::string::npos) << error;
  EXPECT_EQ(*ReadWholeFile(list), "cat\ndog\n");
  TBookPuzzle broken = one.Puzzle;
  broken.Places[0].X += 1;
  EXPECT_FALSE(AddToBookFile(path, broken, error));
  EXPECT_NE(error.find("cannot go in a book"), std::string::npos) << error;
  ASSERT_TRUE(ReadBookFile(*ReadWholeFile(path), read, error)) << error;
  EXPECT_EQ(read.size(), 2u);

  // A full book takes no more, as the reader would refuse it after: the window's Add Puzzle to
  // Book once wrote a file that could not be read again.
  const std::string full = (dir / "full.lexibook").string();
  const std::vector<TBookPuzzle> most(MaxBookPuzzles, one.Puzzle);
  std::ofstream(full) << BookFileText(most);
  const auto bytes = [&] {
    std::ifstream in(full, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string before = bytes();
  EXPECT_FALSE(AddToBookFile(full, two.Puzzle, error));
  EXPECT_NE(error.find("holds 10000 puzzles already"), std::string::npos) << error;
  EXPECT_EQ(bytes(), before);
  std::vector<TBookPuzzle> more = most;
  more.push_back(two.Puzzle);
  EXPECT_FALSE(ReadBookFile(BookFileText(more), read, error));
  EXPECT_NE(error.find("it holds more than 10000 puzzles"), std::string::npos) << error;
  std::filesystem::remove_all(dir);
}

// A word search may run its words in any of eight directions, read back as written.
TEST(BookFile, WordSearchDirections) {
  const std::string text = R"({"lexibook": 1, "puzzles": [{"kind": "wordsearch", "seed": 0,
    "words": ["ab", "ba", "ac"], "grid": ["ab", "cX"], "places": [[1, 1, 2], [2, 1, 6], [1, 1, 4]]}]})";
  std::vector<TBookPuzzle> puzzles;
  std::string error;
  ASSERT_TRUE(ReadBookFile(text, puzzles, error)) << error;
  const std::unique_ptr<TBookLayout> layout = LayOutBookPuzzle(puzzles[0], error);
  ASSERT_TRUE(layout) << error;
  EXPECT_EQ(layout->Places[2], (TWordPlace{2, 1, -1, 0, 2}));
  EXPECT_EQ(layout->Places[3], (TWordPlace{1, 1, 0, 1, 2}));
  EXPECT_FALSE(ReadBookFile(Changed(text, "[1, 1, 4]", "[1, 1, 8]"), puzzles, error));
  EXPECT_NE(error.find("direction 8"), std::string::npos) << error;
}

// A row's cells are the words' letters: जगत्'s last letter, त्, beside the ष of षट reads as the
// conjunct त्ष to Unicode's rules, and is two cells of the grid as the words have them.
TEST(BookFile, ARowReadsAsTheWordsLetters) {
  const std::string text = R"({"lexibook": 1, "puzzles": [{"kind": "wordsearch", "seed": 0,
    "words": ["जगत्", "षट"], "grid": ["जगत्षट"], "places": [[1, 1, 2], [4, 1, 2]]}]})";
  std::vector<TBookPuzzle> puzzles;
  std::string error;
  ASSERT_TRUE(ReadBookFile(text, puzzles, error)) << error;
  const std::unique_ptr<TBookLayout> layout = LayOutBookPuzzle(puzzles[0], error);
  ASSERT_TRUE(layout) << error;
  EXPECT_EQ(layout->Layout.MaxX - layout->Layout.MinX + 1, 5);
  EXPECT_EQ(layout->Places[2], (TWordPlace{4, 1, 1, 0, 2}));
}

TEST(BookFile, LayoutsThatAreTheSame) {
  TBookPuzzle a;
  a.Words = {"cat", "tea"};
  a.Places = {{1, 1, 0}, {3, 1, 1}};
  TBookPuzzle turned = a;
  turned.Places = {{1, 1, 1}, {1, 3, 0}};
  TBookPuzzle moved = a;
  moved.Places = {{1, 3, 0}, {3, 1, 1}};
  EXPECT_TRUE(SameBookLayout(a, a));
  EXPECT_TRUE(SameBookLayout(a, turned)) << "rows and columns swapped";
  EXPECT_FALSE(SameBookLayout(a, moved));
  TBookPuzzle search = a;
  search.Crossword = false;
  EXPECT_FALSE(SameBookLayout(a, search));
}

TEST(Book, TitlesSeedsAndPicks) {
  const std::pair<std::string, std::string> titles[] = {
      {"animals.txt", "Animals"},
      {"/lists/world_capitals.txt", "World capitals"},
      {"dir.v2/écoles", "\u00c9coles"},
      {".hidden", ".hidden"},
      {"-", ""},
      {"", ""},
  };
  for (const auto& [path, title] : titles)
    EXPECT_EQ(ListTitle(path), title) << path;
  // Every seed has a next one of its own, and neighbours go far apart.
  std::set<std::uint32_t> seen;
  std::uint32_t seed = 1;
  for (int i = 0; i < 1000; ++i)
    EXPECT_TRUE(seen.insert(seed = NextBookSeed(seed)).second) << i;
  EXPECT_GT(NextBookSeed(2) > NextBookSeed(1) ? NextBookSeed(2) - NextBookSeed(1)
                                              : NextBookSeed(1) - NextBookSeed(2),
            1000u);
  const std::string words = "ant\nbee cat\ndog\neel\nfox\nant\ngnu\n";
  std::set<std::string> picks;
  for (std::uint32_t s = 0; s < 50; ++s) {
    const std::string picked = PickedWords(words, 3, s);
    EXPECT_EQ(picked, PickedWords(words, 3, s)) << "the seed decides";
    std::istringstream in(picked);
    std::vector<std::string> got{std::istream_iterator<std::string>(in), {}};
    ASSERT_EQ(got.size(), 3u) << picked;
    EXPECT_TRUE(std::is_sorted(got.begin(), got.end())) << "in the list's order: " << picked;
    EXPECT_EQ(std::set<std::string>(got.begin(), got.end()).size(), 3u) << "each once: " << picked;
    for (const std::string& w : got)
      EXPECT_NE(words.find(w), std::string::npos) << w;
    picks.insert(picked);
  }
  EXPECT_GT(picks.size(), 10u) << "seeds pick different words";
  EXPECT_EQ(PickedWords(words, 9, 1), "ant\nbee\ncat\ndog\neel\nfox\ngnu\n");
}

// A book file is named by its extension in any case; anything else names the PDF.
TEST(Book, BookFileNames) {
  EXPECT_TRUE(IsBookFileName("week.lexibook"));
  EXPECT_TRUE(IsBookFileName("/books/Week.LexiBook"));
  EXPECT_FALSE(IsBookFileName("week.pdf"));
  EXPECT_FALSE(IsBookFileName(".lexibook")) << "an extension alone names no file";
  EXPECT_FALSE(IsBookFileName("week.lexibook.pdf"));
  EXPECT_FALSE(IsBookFileName("lexibook"));
}

// Words are whatever white space (the space and every byte below it) separates; the different
// ones keep the order of their first time.
TEST(Book, WordsOfAList) {
  const std::string text = " cat\tdog\r\ncat\n\n\x01owl  dog café";
  EXPECT_EQ(SplitAtWhiteSpace(text),
            (std::vector<std::string>{"cat", "dog", "cat", "owl", "dog", "café"}));
  EXPECT_EQ(DifferentWords(text), (std::vector<std::string>{"cat", "dog", "owl", "café"}));
  EXPECT_TRUE(SplitAtWhiteSpace(" \n\t").empty());
}

// A search for TDifferentPuzzles that runs the classic search and notes what it was asked.
struct TSearches {
  TPuzzleKind Kind = TPuzzleKind::Crossword;
  std::vector<std::string> Words;
  std::vector<std::uint32_t> Seeds;
  std::vector<bool> Refusing; // whether it was given the layouts made already
  TBookSearchEnd End = TBookSearchEnd::Done;

  TBookSearch Search() {
    return [this](const std::string& words, std::uint32_t seed, TEngine& engine,
                  const std::function<bool(const TLayout&)>& refused) {
      Words.push_back(words);
      Seeds.push_back(seed);
      Refusing.push_back(static_cast<bool>(refused));
      EXPECT_EQ(engine.Random.FixedReseed, seed) << "the search's draws start from the seed";
      if (End != TBookSearchEnd::Done) return End;
      EXPECT_EQ(PressMake(engine, words), TWordListResult::Ok);
      RunClassic(engine, Kind, 40);
      return TBookSearchEnd::Done;
    };
  }
};

// Each puzzle takes the book's next seed, and each puzzle of a list is unlike those made of it
// before; the search is given those to pass over once there are any.
TEST(Book, EachPuzzleOfAListIsDifferent) {
  TSearches searches;
  TDifferentPuzzles different({true, 4, 0}, 7, searches.Search());
  TBookList list;
  list.Name = "'animals.txt'";
  list.Title = "Animals";
  list.Words = "cat\ndog\nhorse\nzebra\nlion\ntiger\n";
  std::vector<TBookPuzzle> puzzles;
  std::string error;
  for (std::size_t i = 0; i < 4; ++i) {
    std::optional<TBookPuzzle> puzzle = different.Make(list, i, static_cast<int>(i) + 1, error);
    ASSERT_TRUE(puzzle) << error;
    EXPECT_EQ(puzzle->Title, "Animals");
    EXPECT_EQ(puzzle->Seed, searches.Seeds.back());
    for (const TBookPuzzle& before : puzzles)
      EXPECT_FALSE(SameBookLayout(before, *puzzle)) << "puzzle " << i + 1;
    puzzles.push_back(std::move(*puzzle));
  }
  ASSERT_GE(searches.Seeds.size(), 4u);
  EXPECT_EQ(searches.Seeds[0], 7u);
  for (std::size_t i = 1; i < searches.Seeds.size(); ++i)
    EXPECT_EQ(searches.Seeds[i], NextBookSeed(searches.Seeds[i - 1])) << i;
  EXPECT_FALSE(searches.Refusing[0]);
  EXPECT_TRUE(searches.Refusing.back());
  // The last puzzle of the list is not kept: nothing of the list is made after it.
  EXPECT_EQ(list.Made.size(), 3u);
  EXPECT_TRUE(list.Made[0].Grid.empty() && list.Made[0].Title.empty());
}

// One word lies across or down, which is the same puzzle turned: a second puzzle of it is
// searched for with the next seed, and given up after so many, with the list named.
TEST(Book, AListTooShortForItsPuzzles) {
  TSearches searches;
  TDifferentPuzzles different({true, 2, 0}, 1, searches.Search());
  TBookList list;
  list.Name = "'cat.txt'";
  list.Words = "cat\n";
  std::string error;
  ASSERT_TRUE(different.Make(list, 0, 1, error)) << error;
  EXPECT_FALSE(different.Make(list, 1, 2, error));
  EXPECT_EQ(error, "'cat.txt': " + std::to_string(MostSeedsForADifferentPuzzle) +
                       " seeds in a row gave puzzles made already; the list is too short for 2 "
                       "different puzzles");
  EXPECT_EQ(searches.Seeds.size(), 1u + MostSeedsForADifferentPuzzle);
}

// A pick's words are drawn by each puzzle's seed; a search that fails or is stopped ends the
// book with the reason.
TEST(Book, PicksAndSearchesThatEnd) {
  TSearches searches;
  TDifferentPuzzles different({false, 3, 2}, 5, searches.Search());
  searches.Kind = TPuzzleKind::Superword;
  TBookList list;
  list.Name = "standard input";
  list.Words = "ant\nbee\ncat\ndog\neel\nfox\n";
  std::string error;
  std::optional<TBookPuzzle> puzzle = different.Make(list, 0, 1, error);
  ASSERT_TRUE(puzzle) << error;
  EXPECT_FALSE(puzzle->Crossword);
  ASSERT_EQ(searches.Words.size(), 1u);
  EXPECT_EQ(searches.Words[0], PickedWords(list.Words, 2, 5));
  EXPECT_EQ(puzzle->Words.size(), 2u);
  searches.End = TBookSearchEnd::Failed;
  EXPECT_FALSE(different.Make(list, 1, 7, error));
  EXPECT_EQ(error, "puzzle 7 of standard input could not be made");
  searches.End = TBookSearchEnd::Stopped;
  EXPECT_FALSE(different.Make(list, 2, 8, error));
  EXPECT_EQ(error, "interrupted: the book is not written");
  EXPECT_EQ(searches.Seeds.size(), 3u) << "neither is searched again";
}

std::vector<TBookKey> Keys(int count, int columns, int rows) {
  std::vector<TBookKey> keys;
  for (int i = 1; i <= count; ++i)
    keys.push_back({BookKeyTitle(i, "Keys"), columns, rows, i % 2 == 0, false});
  return keys;
}

// Each key shows what its puzzle needs: a crossword's numbers (or indexes) to find its clues by, a
// fill-in's letters alone since its puzzle has no numbers, a word search's bands over its words.
TEST(BookPages, EachKeyShowsWhatItsPuzzleNeeds) {
  const struct {
    TBookKey Key;
    TPictureKind Kind;
    bool Marks;
  } cases[] = {
      {{"1: Numbered", 5, 5, true, false, false}, TPictureKind::CrosswordKeyNumbers, false},
      {{"2: Indexed", 5, 5, true, true, false}, TPictureKind::CrosswordKeyIndexes, false},
      {{"3: To fill in", 5, 5, true, false, true}, TPictureKind::CrosswordContents, false},
      {{"4: Word search", 5, 5, false, false, false}, TPictureKind::CrosswordContents, true},
  };
  std::vector<TBookKey> keys;
  for (const auto& c : cases)
    keys.push_back(c.Key);
  const std::vector<TBookAnswerPage> pages = BookAnswerPages(keys, TPaper::A4);
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_EQ(pages[0].Keys.size(), keys.size());
  for (std::size_t k = 0; k < keys.size(); ++k) {
    EXPECT_EQ(pages[0].Keys[k].Grid.Kind, cases[k].Kind) << keys[k].Heading;
    EXPECT_EQ(pages[0].Keys[k].Grid.Marks, cases[k].Marks) << keys[k].Heading;
  }
}

// Small keys reach the largest cell six to a page as well as four; tall ones would shrink at six
// and go four to a page. Each key stays on its page and clear of the others, under its heading.
TEST(BookPages, AnswersFourOrSixToAPage) {
  const struct {
    const char* Name;
    std::vector<TBookKey> Keys;
    std::size_t PerPage;
  } cases[] = {
      {"small", Keys(14, 6, 6), 6},
      {"tall", Keys(9, 12, 40), 4},
      {"one", Keys(1, 8, 8), 6},
  };
  for (const auto& c : cases) {
    const std::vector<TBookAnswerPage> pages = BookAnswerPages(c.Keys, TPaper::A4);
    std::size_t next = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      const TBookAnswerPage& page = pages[p];
      if (p + 1 < pages.size()) {
        EXPECT_EQ(page.Keys.size(), c.PerPage) << c.Name << " page " << p;
      }
      EXPECT_EQ(page.Texts.front().Text, p == 0 ? U"Answers" : U"Answers, continued");
      std::vector<std::array<int, 4>> boxes;
      for (const TBookKeySlot& slot : page.Keys) {
        EXPECT_EQ(slot.Key, next++) << c.Name << ": in order";
        const TBookKey& key = c.Keys[slot.Key];
        const TSheetGrid& g = slot.Grid;
        ASSERT_GT(g.Cell, 0);
        const std::array<int, 4> box{g.X, g.Y, g.X + key.Columns * g.Cell + g.Cell / 16,
                                     g.Y + key.Rows * g.Cell + g.Cell / 16};
        EXPECT_GE(box[0], PageMargin);
        EXPECT_LE(box[2], page.Size.Width - PageMargin) << c.Name;
        EXPECT_LE(box[3], page.Size.Height - PageMargin) << c.Name;
        for (const auto& other : boxes)
          EXPECT_TRUE(box[2] <= other[0] || other[2] <= box[0] || box[3] <= other[1] ||
                      other[3] <= box[1])
              << c.Name << ": two keys overlap";
        boxes.push_back(box);
        EXPECT_EQ(g.Marks, !key.Crossword);
      }
      EXPECT_EQ(page.Texts.size(), page.Keys.size() + 1) << "a heading for each key";
    }
    EXPECT_EQ(next, c.Keys.size()) << c.Name << ": every key";
  }
  // Four to a page gives the tall keys larger cells than six would.
  const std::vector<TBookKey> tall = Keys(6, 12, 40);
  const int four = BookAnswerPages(tall, TPaper::A4).front().Keys.front().Grid.Cell;
  EXPECT_GT(four, 0);
  EXPECT_EQ(BookKeyTitle(3, "Animals"), "3: Animals");
  EXPECT_EQ(BookKeyTitle(3, " "), "Puzzle 3");
  EXPECT_EQ(BookPuzzleTitle(3, "Animals"), "Puzzle 3: Animals");
  EXPECT_EQ(BookSeedText(4294967295u), "Seed 4294967295");
}

TEST(BookPages, TheSeedAtThePuzzlesFoot) {
  const TMade made = Make("cat dog horse", TPuzzleKind::Crossword, 9, "Pets");
  std::string error;
  const std::unique_ptr<TBookLayout> layout = LayOutBookPuzzle(made.Puzzle, error);
  ASSERT_TRUE(layout) << error;
  const TSheet sheet = BookPuzzleSheet(
      BookSheetSource(made.Puzzle, *layout, TPaper::Letter, TPageLabels::Numbers, false), 12,
      "Pets", 9);
  const TSheetPage& first = sheet.Pages.front();
  EXPECT_EQ(first.Texts.front().Text, U"Puzzle 12: Pets");
  EXPECT_EQ(first.Texts.back().Text, U"Seed 9");
  EXPECT_GT(first.Texts.back().Y, first.Size.Height - PageMargin) << "in the bottom margin";
  EXPECT_LT(first.Texts.back().Y + LinePitch(FootFont), first.Size.Height);
  for (const TSheetPage& page : sheet.Pages)
    for (const TSheetText& t : page.Texts)
      EXPECT_EQ(t.Text.find(U"answers"), std::u32string::npos) << "no key among the puzzle's pages";
}

// A puzzle's page prints its author under the numbered heading and its copyright at the foot,
// to the right of the seed and clear of it; the notes are not printed.
TEST(BookPages, TheCreditsOnThePuzzlesPage) {
  TMade made = Make("cat dog horse", TPuzzleKind::Crossword, 9, "Pets");
  made.Puzzle.Credits = {"Jane Doe", std::string(300, 'C'), "A note"};
  std::string error;
  const std::unique_ptr<TBookLayout> layout = LayOutBookPuzzle(made.Puzzle, error);
  ASSERT_TRUE(layout) << error;
  for (const TPaper paper : {TPaper::A4, TPaper::Letter}) {
    const TSheet sheet =
        BookPuzzleSheet(BookSheetSource(made.Puzzle, *layout, paper, TPageLabels::Numbers, false),
                        4294967, "Pets", 4294967295u);
    const TSheetPage& first = sheet.Pages.front();
    ASSERT_GE(first.Texts.size(), 4u);
    EXPECT_EQ(first.Texts[0].Text, U"Puzzle 4294967: Pets");
    EXPECT_EQ(first.Texts[1].Text, U"Jane Doe") << "under the heading";
    const TSheetText& seed = first.Texts.back();
    const TSheetText& copyright = first.Texts[first.Texts.size() - 2];
    EXPECT_EQ(seed.Text, U"Seed 4294967295");
    EXPECT_EQ(copyright.Text.back(), U'\u2026') << "cut to its room";
    EXPECT_EQ(copyright.Y, seed.Y) << "on the seed's line";
    EXPECT_GT(copyright.X, seed.X + TextWidth(seed.Text, seed.Font)) << "clear of the seed";
    EXPECT_LE(copyright.X + TextWidth(copyright.Text, copyright.Font),
              first.Size.Width - PageMargin);
    for (const TSheetText& t : first.Texts)
      EXPECT_EQ(t.Text.find(U"A note"), std::u32string::npos);
  }
}

} // namespace
} // namespace lexi::test
