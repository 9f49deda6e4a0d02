// The letters a cell holds: Unicode's own segmentation test, the conjunct rule added on top of the
// library's, and the letters of Hindi and Thai words as their readers count them.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "puzzle/char_map.h"
#include "puzzle/graphemes.h"

namespace lexi {
namespace {

std::vector<std::string> Utf8Clusters(std::u32string_view text) {
  std::vector<std::string> out;
  for (const std::u32string_view c : GraphemeClusters(text))
    out.push_back(Utf8Of(c));
  return out;
}

// A line of GraphemeBreakTest.txt: "÷ 0020 × 0308 ÷ 0020 ÷", the code points and the clusters
// they make.
struct TBreakLine {
  std::u32string Text;
  std::vector<std::string> Clusters;
};

TBreakLine ParseBreakLine(const std::string& line) {
  TBreakLine parsed;
  std::istringstream in(line.substr(0, line.find('#')));
  std::u32string cluster;
  for (std::string token; in >> token;) {
    if (token == "\xC3\xB7") { // ÷
      if (!cluster.empty()) parsed.Clusters.push_back(Utf8Of(cluster));
      cluster.clear();
    } else if (token != "\xC3\x97") { // ×
      const auto c = static_cast<char32_t>(std::stoul(token, nullptr, 16));
      parsed.Text.push_back(c);
      cluster.push_back(c);
    }
  }
  return parsed;
}

// Whether Unicode 15.1's conjunct rule would join what the 15.0 test breaks: a consonant, a
// linker, and a consonant after it. The test's lines that have one are the rule's changes.
bool HasConjunct(std::u32string_view text) {
  int state = 0;
  for (const char32_t c : text) {
    const TConjunctClass cls = ConjunctClassOf(c);
    if (state == 2 && cls == TConjunctClass::Consonant) return true;
    state = cls == TConjunctClass::Consonant             ? 1
            : state > 0 && cls == TConjunctClass::Linker ? 2
            : state > 0 && cls == TConjunctClass::Extend ? state
                                                         : 0;
  }
  return false;
}

TEST(Graphemes, PassUnicodesGraphemeBreakTest) {
  std::ifstream file(LEXIGRID_GRAPHEME_BREAK_TEST);
  ASSERT_TRUE(file) << LEXIGRID_GRAPHEME_BREAK_TEST;
  int lines = 0;
  std::vector<std::string> changed;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] == '#') continue;
    const TBreakLine parsed = ParseBreakLine(line);
    // The rule keeps a conjunct whole, which the file's version breaks: such a line is the
    // rule's change, not a fault, and is left out by name.
    if (HasConjunct(parsed.Text)) {
      changed.push_back(line);
      continue;
    }
    ++lines;
    EXPECT_EQ(Utf8Clusters(parsed.Text), parsed.Clusters) << line;
  }
  EXPECT_GT(lines, 500) << "the test file was not read";
  for (const std::string& line : changed)
    std::cout << "left out, a conjunct the file's Unicode version breaks: " << line << "\n";
}

// The conjunct rule as Unicode 15.1 words it, with cases of its own test: a linker between two
// consonants joins them, with a nukta or a joiner between; a linker after anything else, or
// before anything but a consonant, does not.
TEST(Graphemes, ConjunctsStayWhole) {
  const struct {
    std::u32string Text;
    std::vector<std::u32string> Clusters;
  } cases[] = {
      {U"\u0915\u094D\u0924", {U"\u0915\u094D\u0924"}},                         // क्त
      {U"\u0915\u094D\u094D\u0924", {U"\u0915\u094D\u094D\u0924"}},             // two viramas
      {U"\u0915\u094D\u200D\u0924", {U"\u0915\u094D\u200D\u0924"}},             // virama, ZWJ
      {U"\u0915\u093C\u200D\u094D\u0924", {U"\u0915\u093C\u200D\u094D\u0924"}}, // nukta first
      {U"\u0915\u093C\u094D\u200D\u0924", {U"\u0915\u093C\u094D\u200D\u0924"}},
      {U"\u0915\u094D\u0924\u094D\u092F", {U"\u0915\u094D\u0924\u094D\u092F"}}, // three
      {U"\u0915\u094D\u0061", {U"\u0915\u094D", U"a"}}, // a Latin letter after
      {U"\u0061\u094D\u0924", {U"a\u094D", U"\u0924"}}, // a Latin letter before
      {U"\u003F\u094D\u0924", {U"?\u094D", U"\u0924"}},
      {U"\u0915\u0924", {U"\u0915", U"\u0924"}},                         // no linker
      {U"\u0915\u0941\u094D\u0924", {U"\u0915\u0941\u094D", U"\u0924"}}, // a vowel sign between
      {U"\u0995\u09CD\u09B7", {U"\u0995\u09CD\u09B7"}},                  // Bengali ক্ষ
      {U"\u0B95\u0BCD\u0BB7", {U"\u0B95\u0BCD", U"\u0BB7"}}, // Tamil is not among the scripts
      {U"\u0915\u094D\u09B7", {U"\u0915\u094D\u09B7"}},      // as 15.1: any two of them
  };
  for (const auto& c : cases) {
    std::vector<std::u32string> got;
    for (const std::u32string_view cluster : GraphemeClusters(c.Text))
      got.emplace_back(cluster);
    EXPECT_EQ(got, c.Clusters) << Utf8Of(c.Text);
  }
}

// The letters a reader counts, one a cell: a consonant with its vowel sign, a conjunct, a Thai
// consonant with its tone mark, a Hangul syllable however it was typed, a flag, a family of
// emoji.
TEST(Graphemes, WordsOfManyScriptsInTheirReadersLetters) {
  const struct {
    const char* Name;
    std::string Word;
    std::vector<std::string> Letters;
  } cases[] = {
      {"Hindi cat", "बिल्ली", {"बि", "ल्ली"}},
      {"Hindi dog", "कुत्ता", {"कु", "त्ता"}},
      {"Hindi bird", "पक्षी", {"प", "क्षी"}},
      {"Hindi forgiveness", "क्षमा", {"क्ष", "मा"}},
      {"Hindi fish", "मछली", {"म", "छ", "ली"}},
      {"Thai elephant", "ช้าง", {"ช้", "า", "ง"}},
      {"Thai fish", "ปลา", {"ป", "ล", "า"}},
      {"Korean, jamo apart", "\u1112\u1161\u11AB", {"\u1112\u1161\u11AB"}},
      {"a flag and a half",
       "\U0001F1EB\U0001F1F7\U0001F1EB",
       {"\U0001F1EB\U0001F1F7", "\U0001F1EB"}},
      {"a family",
       "\U0001F468\u200D\U0001F469\u200D\U0001F467",
       {"\U0001F468\u200D\U0001F469\u200D\U0001F467"}},
      {"Latin with a mark of no precomposed letter", "n\u0331a", {"n\u0331", "a"}},
  };
  for (const auto& c : cases) {
    std::u32string text;
    ASSERT_TRUE(DecodeUtf8Text(c.Word, text)) << c.Name;
    EXPECT_EQ(Utf8Clusters(text), c.Letters) << c.Name;
  }
}

// The hand-written classes against Unicode's files: a consonant or a virama of the six scripts
// by IndicSyllabicCategory.txt and Scripts.txt.
std::map<char32_t, std::string> Ranges(const std::string& path) {
  std::map<char32_t, std::string> values;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    line = line.substr(0, line.find('#'));
    const std::size_t semi = line.find(';');
    if (semi == std::string::npos) continue;
    const std::string span = line.substr(0, semi);
    std::string value = line.substr(semi + 1);
    value.erase(0, value.find_first_not_of(' '));
    value.erase(value.find_last_not_of(' ') + 1);
    const std::size_t dots = span.find("..");
    const auto first = static_cast<char32_t>(std::stoul(span, nullptr, 16));
    const auto last = dots == std::string::npos
                          ? first
                          : static_cast<char32_t>(std::stoul(span.substr(dots + 2), nullptr, 16));
    for (char32_t c = first; c <= last; ++c)
      values[c] = value;
  }
  return values;
}

TEST(Graphemes, TheConjunctClassesAreUnicodes) {
  const auto category = Ranges(LEXIGRID_UNICODE_DATA_DIR "/IndicSyllabicCategory.txt");
  const auto script = Ranges(LEXIGRID_UNICODE_DATA_DIR "/Scripts.txt");
  ASSERT_FALSE(category.empty());
  ASSERT_FALSE(script.empty());
  const std::set<std::string> scripts = {"Bengali",   "Devanagari", "Gujarati",
                                         "Malayalam", "Oriya",      "Telugu"};
  int consonants = 0, differences = 0;
  for (char32_t c = 0; c < 0x20000 && differences < 10; ++c) {
    const auto cat = category.find(c);
    const auto sc = script.find(c);
    const bool ours = cat != category.end() && sc != script.end() && scripts.count(sc->second) > 0;
    const TConjunctClass expected = ours && cat->second == "Consonant" ? TConjunctClass::Consonant
                                    : ours && cat->second == "Virama"  ? TConjunctClass::Linker
                                                                       : TConjunctClass::None;
    consonants += expected == TConjunctClass::Consonant;
    const TConjunctClass got = ConjunctClassOf(c);
    if (expected != TConjunctClass::None || got == TConjunctClass::Consonant ||
        got == TConjunctClass::Linker)
      if (got != expected) {
        ++differences;
        ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(c);
      }
  }
  EXPECT_EQ(consonants, 240);
  // The marks between: a nukta and the joiner extend a conjunct, a vowel sign ends it.
  EXPECT_EQ(ConjunctClassOf(0x093C), TConjunctClass::Extend);
  EXPECT_EQ(ConjunctClassOf(0x200D), TConjunctClass::Extend);
  EXPECT_EQ(ConjunctClassOf(0x0941), TConjunctClass::None);
  EXPECT_EQ(ConjunctClassOf(U'a'), TConjunctClass::None);
}

} // namespace
} // namespace lexi
