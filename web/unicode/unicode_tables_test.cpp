// The small Unicode layer against utf8proc, on every code point, and against Unicode's own
// normalisation and grapheme break tests.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <utf8proc.h>

#include "puzzle/char_map.h"
#include "web/unicode/unicode_tables.h"

namespace lexi::unicode {
namespace {

std::string Utf8procComposed(const std::string& utf8) {
  utf8proc_uint8_t* out = nullptr;
  const utf8proc_ssize_t n =
      utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(utf8.data()),
                   static_cast<utf8proc_ssize_t>(utf8.size()), &out,
                   static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
  if (n < 0) return "<error>";
  std::string s(reinterpret_cast<const char*>(out), static_cast<std::size_t>(n));
  std::free(out);
  return s;
}

std::string OurComposed(const std::string& utf8) {
  std::u32string chars;
  if (!DecodeUtf8Text(utf8, chars)) return "<error>";
  return Utf8Of(ComposedForm(chars));
}

bool IsSurrogate(char32_t c) {
  return c >= 0xD800 && c <= 0xDFFF;
}

TEST(UnicodeTables, EveryCodePointHasUtf8procsCategoryAndCases) {
  int differences = 0;
  for (char32_t c = 0; c <= 0x10FFFF && differences < 10; ++c) {
    const auto i = static_cast<utf8proc_int32_t>(c);
    const bool same = CategoryOf(c) == utf8proc_category(i) &&
                      static_cast<utf8proc_int32_t>(SimpleUpperOf(c)) == utf8proc_toupper(i) &&
                      static_cast<utf8proc_int32_t>(SimpleLowerOf(c)) == utf8proc_tolower(i);
    if (!same) {
      ++differences;
      ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(c) << ": category "
                    << CategoryOf(c) << " vs " << utf8proc_category(i) << ", upper "
                    << static_cast<unsigned>(SimpleUpperOf(c)) << " vs " << utf8proc_toupper(i)
                    << ", lower " << static_cast<unsigned>(SimpleLowerOf(c)) << " vs "
                    << utf8proc_tolower(i);
    }
  }
}

TEST(UnicodeTables, EveryCodePointComposesAsUtf8procComposesIt) {
  int differences = 0;
  for (char32_t c = 0; c <= 0x10FFFF && differences < 10; ++c) {
    if (IsSurrogate(c)) continue;
    // Alone, and after a letter and before a mark, so that composition across them is seen.
    for (const std::u32string& text :
         {std::u32string{c}, std::u32string{U'e', c, 0x0301}, std::u32string{c, 0x0308}}) {
      const std::string utf8 = Utf8Of(text);
      if (OurComposed(utf8) != Utf8procComposed(utf8)) {
        ++differences;
        ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(c);
      }
    }
  }
}

TEST(UnicodeTables, EveryCodePointDecomposesAsUtf8procDecomposesIt) {
  int differences = 0;
  for (char32_t c = 0; c <= 0x10FFFF && differences < 10; ++c) {
    if (IsSurrogate(c)) continue;
    utf8proc_int32_t parts[32];
    int last = 0;
    const utf8proc_ssize_t n = utf8proc_decompose_char(static_cast<utf8proc_int32_t>(c), parts, 32,
                                                       UTF8PROC_DECOMPOSE, &last);
    const std::u32string ours = DecomposedForm(c);
    if (n < 0 || static_cast<std::size_t>(n) != ours.size() ||
        !std::equal(ours.begin(), ours.end(), parts,
                    [](char32_t a, utf8proc_int32_t b) { return a == static_cast<char32_t>(b); })) {
      ++differences;
      ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(c);
    }
  }
}

// NormalizationTest.txt: columns c1;c2;c3;c4;c5, where NFC(c1..c3) = c2 and NFC(c4, c5) = c4.
std::u32string Column(const std::string& field) {
  std::istringstream in(field);
  std::u32string out;
  std::string hex;
  while (in >> hex)
    out.push_back(static_cast<char32_t>(std::stoul(hex, nullptr, 16)));
  return out;
}

TEST(UnicodeTables, PassesUnicodesNormalizationTest) {
  const std::string command = "bzcat " LEXIGRID_NORMALIZATION_TEST;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  ASSERT_NE(pipe, nullptr);
  char buffer[4096];
  int lines = 0;
  while (std::fgets(buffer, sizeof buffer, pipe.get()) != nullptr) {
    const std::string line(buffer);
    if (line.empty() || line[0] == '#' || line[0] == '@') continue;
    std::u32string c[5];
    std::istringstream fields(line);
    for (auto& column : c) {
      std::string field;
      std::getline(fields, field, ';');
      column = Column(field);
    }
    ++lines;
    for (int k : {0, 1, 2})
      EXPECT_EQ(Utf8Of(ComposedForm(c[k])), Utf8Of(c[1])) << line;
    for (int k : {3, 4})
      EXPECT_EQ(Utf8Of(ComposedForm(c[k])), Utf8Of(c[3])) << line;
  }
  EXPECT_GT(lines, 10000) << "the test file was not read";
}

// The grapheme break classes and combining classes utf8proc gives, on every code point. Where a
// code point is unassigned, utf8proc knows no property of it and says Other; Unicode's files make
// those kept for format characters Control and those kept for pictographs Extended_Pictographic,
// and so do we.
TEST(UnicodeTables, EveryCodePointHasUtf8procsGraphemeClass) {
  int differences = 0, unassigned = 0;
  for (char32_t c = 0; c <= 0x10FFFF && differences < 10; ++c) {
    const utf8proc_property_t* p = utf8proc_get_property(static_cast<utf8proc_int32_t>(c));
    if (CategoryOf(c) == UTF8PROC_CATEGORY_CN && p->boundclass == UTF8PROC_BOUNDCLASS_OTHER &&
        (GraphemeClassOf(c) == UTF8PROC_BOUNDCLASS_CONTROL ||
         GraphemeClassOf(c) == UTF8PROC_BOUNDCLASS_EXTENDED_PICTOGRAPHIC)) {
      ++unassigned;
      continue;
    }
    if (GraphemeClassOf(c) != static_cast<int>(p->boundclass) ||
        CombiningClassOf(c) != static_cast<int>(p->combining_class)) {
      ++differences;
      ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(c) << std::dec << ": class "
                    << GraphemeClassOf(c) << " vs " << p->boundclass << ", combining "
                    << CombiningClassOf(c) << " vs " << p->combining_class;
    }
  }
  EXPECT_GT(unassigned, 0) << "utf8proc now knows the unassigned code points: drop the exception";
}

// Where a text breaks, by our rules or utf8proc's, each carrying its state along the text.
std::vector<bool> OurBreaks(const std::u32string& text) {
  std::vector<bool> breaks;
  std::int32_t state = 0;
  for (std::size_t i = 1; i < text.size(); ++i)
    breaks.push_back(GraphemeBreak(GraphemeClassOf(text[i - 1]), GraphemeClassOf(text[i]), state));
  return breaks;
}

std::vector<bool> Utf8procBreaks(const std::u32string& text) {
  std::vector<bool> breaks;
  utf8proc_int32_t state = 0;
  for (std::size_t i = 1; i < text.size(); ++i)
    breaks.push_back(utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(text[i - 1]),
                                                      static_cast<utf8proc_int32_t>(text[i]),
                                                      &state));
  return breaks;
}

// Every text of four code points drawn from one of each class (and a second regional indicator
// and pictograph, for the rules that count them) breaks where utf8proc breaks it.
TEST(UnicodeTables, EveryShortTextBreaksAsUtf8procBreaksIt) {
  const std::u32string samples = {U'a',   U'\r',   U'\n',  0x0001,  0x0300,  0x1100, 0x1161,
                                  0x11A8, 0xAC00,  0xAC01, 0x1F1E6, 0x1F1E7, 0x0903, 0x0600,
                                  0x200D, 0x1F476, 0x2764, 0x0915,  0x094D};
  const std::size_t n = samples.size();
  int differences = 0;
  std::u32string text(4, U' ');
  for (std::size_t k = 0; k < n * n * n * n && differences < 10; ++k) {
    for (std::size_t i = 0, rest = k; i < text.size(); ++i, rest /= n)
      text[i] = samples[rest % n];
    if (OurBreaks(text) != Utf8procBreaks(text)) {
      ++differences;
      std::ostringstream name;
      for (const char32_t c : text)
        name << std::hex << static_cast<unsigned>(c) << ' ';
      ADD_FAILURE() << name.str();
    }
  }
}

// GraphemeBreakTest.txt: "÷ 0020 × 0308 ÷ 0020 ÷", a break at each ÷ between code points.
TEST(UnicodeTables, PassesUnicodesGraphemeBreakTest) {
  std::ifstream file(LEXIGRID_GRAPHEME_BREAK_TEST);
  ASSERT_TRUE(file) << LEXIGRID_GRAPHEME_BREAK_TEST;
  int lines = 0;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream in(line.substr(0, line.find('#')));
    std::u32string text;
    std::vector<bool> breaks;
    for (std::string token; in >> token;) {
      if (token == "\xC3\xB7" || token == "\xC3\x97") { // ÷ or ×
        if (!text.empty()) breaks.push_back(token == "\xC3\xB7");
      } else {
        text.push_back(static_cast<char32_t>(std::stoul(token, nullptr, 16)));
      }
    }
    breaks.pop_back(); // the end of the text
    ++lines;
    EXPECT_EQ(OurBreaks(text), breaks) << line;
  }
  EXPECT_GT(lines, 500) << "the test file was not read";
}

} // namespace
} // namespace lexi::unicode
