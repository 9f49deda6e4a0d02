// The word list intake: byte classes, the word limit, and the text-to-bytes mapping.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "puzzle/clues.h"
#include "puzzle/word_table.h"

namespace lexi {
namespace {

// Words are stored from entry 1 up, so entry 0 is skipped and entries past WordCount are left out;
// a count of 0 gives an empty vector.
std::vector<std::string> WordsOf(const TWordTable& t) {
  return {t.Words.begin() + 1, t.Words.begin() + 1 + t.WordCount};
}

TEST(SplitWords, ByteClasses) {
  using namespace std::string_literals;
  // Some texts are written as two adjacent literals because a hex escape takes every hex digit
  // after it: in "\xFFdef" the d, e and f would join the escape. The s suffix keeps the bytes
  // after a NUL, where a plain literal would be cut short on becoming a std::string.
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> words;
  } cases[] = {
      {"separators of every kind", "  cat\tDog\r\n\r\nmouse  ", {"cat", "Dog", "mouse"}},
      {"punctuation stays in the word", "don't,\r\n", {"don't,"}},
      {"byte 255 ends the list",
       "abc\xFF"
       "def ghi",
       {"abc"}},
      {"byte 255 after separators", "abc \xFF def", {"abc"}},
      {"bytes 128..254 are word bytes", "\x80\xE9t\xE9 \xFE", {"\x80\xE9t\xE9", "\xFE"}},
      {"control bytes separate",
       "a\x01"
       "b\x1F"
       "c d",
       {"a", "b", "c", "d"}},
      {"NUL separates", "a\0b"s, {"a", "b"}},
      {"byte 127 is a word byte",
       "\x7F"
       "x",
       {"\x7F"
        "x"}},
      {"byte 33 is a word byte", "!", {"!"}},
      {"duplicates count twice", "cat cat", {"cat", "cat"}},
      {"empty text", "", {}},
      {"separators only", " \r\n\t ", {}},
  };
  for (const auto& c : cases) {
    TWordTable t;
    EXPECT_EQ(SplitWords(c.text, t), TIntakeResult::Ok) << c.name;
    EXPECT_EQ(WordsOf(t), c.words) << c.name;
  }
}

// Word i is "w" and its number, so an entry tells which word landed in it. The text itself ends in
// CR LF.
std::string ManyWords(int n) {
  std::string text;
  for (int i = 1; i <= n; ++i)
    text += "w" + std::to_string(i) + "\r\n";
  return text;
}

TEST(SplitWords, AHundredWordsAndNoMore) {
  TWordTable t;
  EXPECT_EQ(SplitWords(ManyWords(100), t), TIntakeResult::Ok);
  EXPECT_EQ(t.WordCount, 100);
  EXPECT_EQ(t.Words[100], "w100");

  // The word that is one too many takes no entry: the count stays at 100 and the last entry is
  // w100, not w101.
  EXPECT_EQ(SplitWords(ManyWords(101), t), TIntakeResult::TooManyWords);
  EXPECT_EQ(t.WordCount, 100);
  EXPECT_EQ(t.Words[100], "w100");

  // Trailing separators after the hundredth word are not a hundred and first.
  EXPECT_EQ(SplitWords(ManyWords(100) + "  \r\n", t), TIntakeResult::Ok);
}

// The second split overwrites entry 1 alone; entries 2 to 4 held b, c and d and must be emptied
// too, not just hidden behind a lower count.
TEST(SplitWords, EachSplitStartsFromAnEmptyTable) {
  TWordTable t;
  SplitWords("a b c d", t);
  SplitWords("x", t);
  EXPECT_EQ(t.WordCount, 1);
  for (int i = 2; i <= MaxWords; ++i)
    EXPECT_TRUE(t.Words[i].empty()) << i;
}

// Bytes from 0x80 up are given out at a character's first appearance. The second é gets 0x80
// again, so four non-ASCII characters here take three bytes, and the map leads back to the same
// text.
TEST(MapText, AsciiStandsForItselfAndOtherCharactersGetBytesInOrder) {
  std::string bytes;
  TCharMap map;
  ASSERT_EQ(MapText("caf\xC3\xA9 \xCE\xB1\xCE\xB2 \xC3\xA9", bytes, map),
            TTextResult::Ok); // café αβ é
  EXPECT_EQ(bytes, "caf\x80 \x81\x82 \x80");
  EXPECT_EQ(map.Count, 3);
  EXPECT_EQ(map.CharOf(0x80), U'\u00E9');
  EXPECT_EQ(map.CharOf(0x82), U'\u03B2');
  EXPECT_EQ(BytesToUtf8(bytes, map), "caf\xC3\xA9 \xCE\xB1\xCE\xB2 \xC3\xA9");
}

// A letter is what its reader sees as one: a byte for each cluster, the same cluster the same
// byte, a cluster that shares another's base a byte of its own; ASCII, a line's CR LF with it,
// byte for byte as it was.
TEST(MapText, EachLetterAsAReaderSeesItIsOneByte) {
  const struct {
    const char* Name;
    std::string Text;
    std::string Bytes;
    std::vector<std::u32string> Clusters;
  } cases[] = {
      {"Hindi", "बिल्ली बिल", "\x80\x81 \x80\x82", {U"बि", U"ल्ली", U"ल"}},
      {"Thai", "ช้าง\r\nช", "\x80\x81\x82\r\n\x83", {U"ช้", U"า", U"ง", U"ช"}},
      {"a Latin letter with a mark of its own", "n\u0331o no", "\x80o no", {U"n\u0331"}},
      {"ASCII", "cat\r\ndog\t", "cat\r\ndog\t", {}},
      {"a space with a stray mark after it stays a space",
       "a \u0308b",
       "a \x80"
       "b",
       {U"\u0308"}},
      {"and with a sign prepended", "\u0600 1", "\x80 1", {U"\u0600"}},
  };
  for (const auto& c : cases) {
    std::string bytes;
    TCharMap map;
    ASSERT_EQ(MapText(c.Text, bytes, map), TTextResult::Ok) << c.Name;
    EXPECT_EQ(bytes, c.Bytes) << c.Name;
    ASSERT_EQ(map.Count, static_cast<int>(c.Clusters.size())) << c.Name;
    for (std::size_t i = 0; i < c.Clusters.size(); ++i) {
      const auto b = static_cast<std::uint8_t>(128 + i);
      EXPECT_EQ(map.ClusterOf(b), c.Clusters[i]) << c.Name;
      EXPECT_EQ(map.CharOf(b), c.Clusters[i][0]) << c.Name;
    }
    EXPECT_EQ(BytesToUtf8(bytes, map), c.Text) << c.Name;
  }
}

// A cluster shows its base in the case asked for, and its marks as typed.
TEST(MapText, AClusterShowsItsBasesCapitalAndKeepsItsMarks) {
  std::string bytes;
  TCharMap map;
  ASSERT_EQ(MapText("n\u0331 i\u0307\u0301 बि", bytes, map), TTextResult::Ok);
  EXPECT_EQ(ShownCluster(0x80, map), U"N\u0331");
  EXPECT_EQ(CapitalCluster(0x81, map, TCaseRules::Plain), U"I\u0307\u0301");
  EXPECT_EQ(CapitalCluster(0x81, map, TCaseRules::Turkic), U"\u0130\u0307\u0301");
  EXPECT_EQ(ShownCluster(0x82, map), U"बि");
  map.Case = TLetterCase::Lower;
  EXPECT_EQ(ShownCluster(0x80, map), U"n\u0331");
  EXPECT_EQ(CapitalCluster(0x80, map, TCaseRules::Plain), U"N\u0331") << "whatever the case shown";
  EXPECT_EQ(ShownCluster('a', map), U"a");
}

// The limit counts letters: 127 clusters of one base and a vowel sign each fill the map.
TEST(MapText, TheLimitCountsClusters) {
  std::string text;
  for (char32_t c = 0x4E00; c < 0x4E00 + 127; ++c) {
    AppendUtf8(text, c);
    AppendUtf8(text, 0x0301);
    if (c % 2) text += ' ';
  }
  TWordTable t;
  ASSERT_EQ(ReadWordList(text, t), TWordListResult::Ok);
  EXPECT_EQ(t.CharMap.Count, 127);
  EXPECT_EQ(t.Words[1].size(), 2u);
  EXPECT_EQ(ReadWordList(text + "\u4E00", t, TMapRoom::HighBytes), TWordListResult::TooManyCharacters)
      << "the base alone is another letter";
}

// The lengths a clue prints count the letters as the grid holds them, a cell each: Hindi
// बिल्ली is 2, as its crosswords print it, and so is each word of a phrase.
TEST(ClueLengths, CountTheCellsOfTheLetters) {
  TWordTable t;
  ASSERT_EQ(ReadWordList("बिल्ली कालीबिल्ली cat", t), TWordListResult::Ok);
  TClues clues;
  clues.Answers[WordText(t, 2)] = "काली बिल्ली";
  EXPECT_EQ(clues.LengthsOf(t, 1), "2");
  EXPECT_EQ(clues.LengthsOf(t, 2), "2,2");
  EXPECT_EQ(clues.LengthsOf(t, 3), "3");
  EXPECT_EQ(AnswerLengths("काली बिल्ली"), "4,6") << "without the engine's count, a character each";
}

// As the first non-ASCII character it is mapped to 0x80, so it cannot be taken for byte 255, which
// ends a list in SplitWords.
TEST(MapText, TypedYDiaeresisIsALetterNotTheEnd) {
  TWordTable t;
  ASSERT_EQ(ReadWordList("\xC3\xBF"
                         "es no",
                         t),
            TWordListResult::Ok); // ÿes no
  EXPECT_EQ(t.WordCount, 2);
  EXPECT_EQ(BytesToUtf8(t.Words[1], t.CharMap), "\xC3\xBF"
                                                "es");
}

TEST(MapText, AtMost127DistinctNonAsciiCharacters) {
  std::string text;
  for (char32_t c = 0x4E00; c < 0x4E00 + 127; ++c) {
    AppendUtf8(text, c);
    if (c % 2) text += ' ';
  }
  TWordTable t;
  ASSERT_EQ(ReadWordList(text, t, TMapRoom::HighBytes), TWordListResult::Ok);
  EXPECT_EQ(t.WordCount, 64);
  EXPECT_EQ(t.CharMap.Count, 127);
  EXPECT_EQ(t.CharMap.BorrowedCount, 0);
  EXPECT_EQ(static_cast<unsigned char>(t.Words[64].back()), 254);

  AppendUtf8(text, U'\U0001F600'); // one more, outside the basic plane
  EXPECT_EQ(ReadWordList(text, t, TMapRoom::HighBytes), TWordListResult::TooManyCharacters);
  EXPECT_EQ(t.WordCount, 64) << "a refused list leaves the table as it was";
  EXPECT_FALSE(WordListMessage(TWordListResult::TooManyCharacters).empty());
}

// A list of more characters than the high bytes hold, for the compact search: the printable
// ASCII bytes that no word uses stand for the rest, signs and digits before letters, and every
// word reads back as typed.
TEST(MapText, BorrowsTheAsciiBytesTheListLeavesUnused) {
  struct TCase {
    const char* Name;
    int Han;            // different Han characters, three to a word
    std::string Ascii;  // words of plain ASCII beside them
    TWordListResult Read;
    int Borrowed;       // bytes lent, when the list is read
  };
  const TCase cases[] = {
      {"within the high bytes: nothing lent", 126, "", TWordListResult::Ok, 0},
      {"one past them", 130, "", TWordListResult::Ok, 3},
      {"every printable byte lent", 127 + 94, "", TWordListResult::Ok, 94},
      {"one more than every byte", 127 + 95, "", TWordListResult::TooManyCharacters, 0},
      {"ASCII words keep their own bytes", 180, "cat DOG 42", TWordListResult::Ok, 53},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::string text;
    std::vector<std::string> typed;
    for (int i = 0; i < c.Han; i += 3) {
      std::string word;
      for (int k = i; k < std::min(i + 3, c.Han); ++k)
        AppendUtf8(word, static_cast<char32_t>(0x4E00 + k));
      typed.push_back(word);
    }
    if (!c.Ascii.empty()) typed.insert(typed.begin() + 3, c.Ascii);
    for (const std::string& w : typed)
      text += w + "\n";
    TWordTable t;
    ASSERT_EQ(ReadWordList(text, t), c.Read);
    if (c.Read != TWordListResult::Ok) continue;
    EXPECT_EQ(t.CharMap.BorrowedCount, c.Borrowed);
    std::vector<std::string> read;
    for (int n = 1; n <= t.WordCount; ++n)
      read.push_back(BytesToUtf8(t.Words[static_cast<std::size_t>(n)], t.CharMap));
    std::vector<std::string> words;
    for (const std::string& w : typed) {
      std::istringstream split(w);
      for (std::string part; split >> part;)
        words.push_back(part);
    }
    EXPECT_EQ(read, words);
    // No byte stands for two characters, and the signs and digits go before the letters.
    std::set<char32_t> shown;
    for (int b = 1; b < 255; ++b)
      if (b > 32) shown.insert(t.CharMap.CharOf(static_cast<std::uint8_t>(b)));
    EXPECT_EQ(shown.size(), 254u - 32u);
    if (c.Borrowed > 0 && c.Borrowed <= 42) {
      EXPECT_TRUE(t.CharMap.Borrowed['A'].empty());
    }
  }
}

TEST(ReadWordList, StopsAtTheHundredAndFirstWord) {
  // Nothing after the hundredth word is read: not its characters, not malformed bytes.
  std::string text;
  for (char32_t c = 0x4E00; c < 0x4E00 + 100; ++c) {
    AppendUtf8(text, c);
    text += '\n';
  }
  // One unbroken word of 100 new characters. With the first 100 it would also pass the limit of
  // 127, yet the word limit must be the answer.
  std::string rest;
  for (char32_t c = 0x4E00 + 100; c < 0x4E00 + 200; ++c)
    AppendUtf8(rest, c);
  TWordTable t;
  EXPECT_EQ(ReadWordList(text + rest, t), TWordListResult::TooManyWords);
  EXPECT_EQ(t.WordCount, 100);
  // Word 100 is 0x4E00 + 99 = 0x4E63.
  EXPECT_EQ(BytesToUtf8(t.Words[100], t.CharMap), "\xE4\xB9\xA3"); // U+4E63
  EXPECT_EQ(ReadWordList(text + "\xFF", t), TWordListResult::TooManyWords);
  EXPECT_EQ(ReadWordList(text + "  \r\n", t), TWordListResult::Ok);
}

// A letter typed with a combining accent is the precomposed letter: one byte, one cell, equal to
// the same word typed precomposed, and the combining marks spend none of the 127 characters.
TEST(ReadWordList, ComposesAccentsTypedApart) {
  TWordTable apart, together;
  ASSERT_EQ(ReadWordList("cafe\xCC\x81 nai\xCC\x88ve", apart), TWordListResult::Ok);
  ASSERT_EQ(ReadWordList("caf\xC3\xA9 na\xC3\xAFve", together), TWordListResult::Ok);
  EXPECT_EQ(apart.Words[1], together.Words[1]);
  EXPECT_EQ(apart.Words[1].size(), 4u);
  EXPECT_EQ(apart.Words[2], together.Words[2]);
  EXPECT_EQ(apart.CharMap.Count, 2);
  EXPECT_EQ(apart.CharMap.CharOf(static_cast<std::uint8_t>(apart.Words[1][3])), U'\u00E9');
  // A mark with nothing to compose with stays a character of its own; bad UTF-8 is still refused.
  ASSERT_EQ(ReadWordList("\xCC\x81x", apart), TWordListResult::Ok);
  EXPECT_EQ(apart.Words[1].size(), 2u);
  EXPECT_EQ(ReadWordList("caf\xE9", apart), TWordListResult::NotUtf8);
}

TEST(MapText, RefusesMalformedUtf8) {
  // In order: a continuation byte alone, a sequence cut short, an overlong form, a surrogate, a
  // value above U+10FFFF, and a byte that UTF-8 does not use.
  const char* bad[] = {"\x80", "a\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"};
  for (const char* text : bad) {
    // The old content must survive, so a refused text may not leave half of its mapping in the
    // output.
    std::string bytes = "kept";
    TCharMap map;
    EXPECT_EQ(MapText(text, bytes, map), TTextResult::NotUtf8) << text;
    EXPECT_EQ(bytes, "kept");
  }
}

TEST(MapText, Cp1252ReadsTheWesternCodePage) {
  EXPECT_EQ(Cp1252Char('{'), U'{');
  EXPECT_EQ(Cp1252Char(0x80), U'\u20AC');
  EXPECT_EQ(Cp1252Char(0x81), U'\u0081'); // undefined: the C1 control of the same number
  EXPECT_EQ(Cp1252Char(0x9F), U'\u0178');
  EXPECT_EQ(Cp1252Char(0xA1), U'\u00A1');
  EXPECT_EQ(Cp1252ToUtf8("{\x80"), "{\xE2\x82\xAC");
}

TEST(WordListMessage, TooManyWordsReadsAsTheUserKnowsIt) {
  EXPECT_EQ(WordListMessage(TWordListResult::TooManyWords), "Too Many Words");
  EXPECT_EQ(WordListMessage(TWordListResult::Ok), "");
}

} // namespace
} // namespace lexi
