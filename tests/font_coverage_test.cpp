// Which letters the installed fonts lack, the family that has a script's letters, and what the
// user is told: a private-use letter stands for one that no font has.
#include <gtest/gtest.h>

#include <string>

#include "output/font_coverage.h"
#include "puzzle/char_map.h"
#include "puzzle/word_table.h"

namespace lexi {
namespace {

constexpr char32_t NoFontHas = 0x10FFFD; // the last private-use character

TEST(FontCoverage, OnlyTheLettersNoFontHasEachOnce) {
  const std::u32string asked = std::u32string(U"A ") + NoFontHas + U"B\t" + NoFontHas;
  EXPECT_EQ(CharsWithoutFont(asked), std::u32string(1, NoFontHas));
  EXPECT_EQ(CharsWithoutFont(U"CAT \n"), U"");
  EXPECT_EQ(FontFamilyFor(U"CAT", "Liberation Sans"), "") << "its own font has them";
  EXPECT_EQ(FontFamilyFor(std::u32string(1, NoFontHas), "Liberation Sans"), "");
}

// Where a font of the script is installed, as the test set-up installs them, the family chosen
// for its letters has them all.
TEST(FontCoverage, AFamilyOfTheScriptForLettersTheFamilyAskedForLacks) {
  for (const std::u32string word : {U"बिल्ली", U"ช้าง", U"고양이"}) {
    if (!CharsWithoutFont(word).empty()) continue;
    const std::string family = FontFamilyFor(word, "Liberation Sans");
    EXPECT_NE(family, "") << Utf8Of(word);
    EXPECT_EQ(FontFamilyFor(word, family), "") << family << " has them itself";
  }
}

TEST(FontCoverage, TheMessageNamesTheLettersAndThePackages) {
  struct TCase {
    std::u32string Missing;
    const char* Message;
  };
  const TCase cases[] = {
      {U"", ""},
      {U"क", "no installed font has the letter क, which the pages and pictures would show as "
             "boxes; install fonts-noto-core, which has it"},
      {U"कि", "no installed font has the letters क ि, which the pages and pictures would show as "
              "boxes; install fonts-noto-core, which has them"},
      {U"ก猫", "no installed font has the letters ก 猫, which the pages and pictures would show "
               "as boxes; install fonts-noto-core and fonts-noto-cjk, which have them"},
      {U"고ね", "no installed font has the letters 고 ね, which the pages and pictures would show "
                "as boxes; install fonts-noto-cjk, which has them"},
      {std::u32string(1, NoFontHas),
       "no installed font has the letter \U0010FFFD, which the pages and pictures would show as "
       "boxes"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(MissingFontMessage(c.Missing), c.Message) << Utf8Of(c.Missing);
}

TEST(FontCoverage, TheLettersShownAreTheGridsAndTheWordsInBothCases) {
  TWordTable table;
  ASSERT_EQ(ReadWordList("ab é", table), TWordListResult::Ok);
  TLayout layout{};
  layout.Cell(1, 1) = 'z';
  const std::u32string shown = ShownChars(layout, table, table.CharMap);
  for (const char32_t c : {U'a', U'A', U'b', U'B', U'é', U'É', U'z', U'Z'})
    EXPECT_NE(shown.find(c), std::u32string::npos) << Utf8Of(std::u32string(1, c));
  EXPECT_EQ(shown.size(), 8u);
}

} // namespace
} // namespace lexi
