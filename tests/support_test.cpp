// Letter tests, decimal texts and the character search.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "support/text.h"

namespace lexi {
namespace {

TEST(Letters, OnlyThePlainLatinLettersAreLetters) {
  for (int c = 0; c < 256; ++c) {
    const bool expected = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    EXPECT_EQ(IsLetter(static_cast<std::uint8_t>(c)), expected) << c;
  }
  EXPECT_FALSE(IsLetter(193)); // an accented capital in the Western code page
}

TEST(Letters, UpLetterCapitalisesLettersAndLeavesEveryOtherByte) {
  struct Case {
    int in, out;
  } cases[] = {{'q', 'Q'}, {'Q', 'Q'}, {'a', 'A'}, {'z', 'Z'}, {'1', '1'}, {0, 0},
               {'@', '@'}, {'`', '`'}, {'{', '{'}, {224, 224}, {255, 255}};
  for (auto c : cases)
    EXPECT_EQ(UpLetter(static_cast<std::uint8_t>(c.in)), c.out) << c.in;
}

TEST(DecimalText, CardAndIntStr) {
  EXPECT_EQ(CardStr(0), "0");
  EXPECT_EQ(CardStr(10), "10");
  EXPECT_EQ(CardStr(4294967295u), "4294967295");
  EXPECT_EQ(IntStr(0), "0");
  EXPECT_EQ(IntStr(-1), "-1");
  EXPECT_EQ(IntStr(99960004), "99960004");
  EXPECT_EQ(IntStr(std::numeric_limits<std::int32_t>::max()), "2147483647");
  EXPECT_EQ(IntStr(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

TEST(PosFrom, FindsTheFirstMatchAtOrAfterTheStart) {
  EXPECT_EQ(PosFrom(1, '.', "abcd.ini"), 5);
  EXPECT_EQ(PosFrom(1, '.', "a.b.c"), 2);
  EXPECT_EQ(PosFrom(3, '.', "a.b.c"), 4);
  EXPECT_EQ(PosFrom(1, '.', "lexigrid"), 0);
  EXPECT_EQ(PosFrom(9, '.', "lexigrid"), 0);
  EXPECT_EQ(PosFrom(1, '.', ""), 0);
  EXPECT_EQ(PosFrom(0, 'a', "abc"), 1); // a start below 1 reads nothing before the string
  EXPECT_EQ(PosFrom(-5, 'c', "abc"), 3);
}

} // namespace
} // namespace lexi
