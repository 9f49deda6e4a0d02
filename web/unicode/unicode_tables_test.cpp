// The small Unicode layer against utf8proc, on every code point, and against Unicode's own
// normalisation test.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

} // namespace
} // namespace lexi::unicode
