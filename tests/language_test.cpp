// The language of a puzzle and the capitals it prints: chosen, from the locale, from the list's
// letters; and what every output shows, per language, while the search compares as typed.
#include <gtest/gtest.h>

#include <string>

#include "puzzle/char_map.h"
#include "puzzle/language.h"
#include "puzzle/word_table.h"

namespace lexi {
namespace {

TWordTable TableOf(const std::string& words) {
  TWordTable table;
  EXPECT_EQ(ReadWordList(words, table), TWordListResult::Ok);
  return table;
}

TEST(CaseRules, CapitalsAndLowerCasePerLanguage) {
  struct TCase {
    const char* Language;
    char32_t Letter, Capital, Lower;
  };
  const TCase cases[] = {
      // Turkish and Azerbaijani keep the dot: i and İ, ı and I are two letters.
      {"tr", U'i', U'İ', U'i'},
      {"tr", U'ı', U'I', U'ı'},
      {"tr", U'I', U'I', U'ı'},
      {"tr", U'İ', U'İ', U'i'},
      {"az", U'i', U'İ', U'i'},
      {"tr-CY", U'i', U'İ', U'i'},
      {"TR", U'I', U'I', U'ı'},
      {"tr", U'ç', U'Ç', U'ç'},
      {"tr", U'ş', U'Ş', U'ş'},
      // Everywhere else, Unicode's own.
      {"en", U'i', U'I', U'i'},
      {"en", U'ı', U'I', U'ı'},
      {"en", U'İ', U'İ', U'i'},
      {"de", U'ß', U'ẞ', U'ß'},
      {"fr", U'é', U'É', U'é'},
      {"en", U'ά', U'Ά', U'ά'},
      {"ru", U'ё', U'Ё', U'ё'},
      // All-capital Greek drops accents and breathings, keeps the diaeresis, and writes the
      // final sigma as any sigma; its lower case keeps them all.
      {"el", U'ά', U'Α', U'ά'},
      {"el", U'Ά', U'Α', U'ά'},
      {"el", U'ώ', U'Ω', U'ώ'},
      {"el", U'ΐ', U'Ϊ', U'ΐ'},
      {"el", U'ΰ', U'Ϋ', U'ΰ'},
      {"el", U'ϊ', U'Ϊ', U'ϊ'},
      {"el", U'ς', U'Σ', U'ς'},
      {"el", U'ἄ', U'Α', U'ἄ'},
      {"el", U'ᾳ', U'Α', U'ᾳ'},
      {"el", U'ῆ', U'Η', U'ῆ'},
      {"el-CY", U'έ', U'Ε', U'έ'},
      // A language's rules touch only its own script's letters.
      {"el", U'é', U'É', U'é'},
      {"el", U'i', U'I', U'i'},
      {"tr", U'ά', U'Ά', U'ά'},
      {"he", U'ש', U'ש', U'ש'},
  };
  for (const TCase& c : cases) {
    const TCaseRules rules = CaseRulesOf(c.Language);
    SCOPED_TRACE(std::string(c.Language) + " " + Utf8Of(std::u32string(1, c.Letter)));
    EXPECT_EQ(CapitalOf(c.Letter, rules), c.Capital);
    EXPECT_EQ(LowerOf(c.Letter, rules), c.Lower);
  }
}

TEST(CaseRules, EveryOutputReadsThemThroughTheMapWhileTheBytesStayAsTyped) {
  TWordTable table = TableOf("kitap ılık KIZ");
  const std::string typed = table.Words[1] + table.Words[2] + table.Words[3];
  table.CharMap.Rules = TCaseRules::Turkic;
  std::u32string shown;
  for (const char b : typed)
    shown += ShownLetter(static_cast<std::uint8_t>(b), table.CharMap);
  EXPECT_EQ(Utf8Of(shown), "KİTAPILIKKIZ");
  table.CharMap.Case = TLetterCase::Lower;
  shown.clear();
  for (const char b : typed)
    shown += ShownLetter(static_cast<std::uint8_t>(b), table.CharMap);
  EXPECT_EQ(Utf8Of(shown), "kitapılıkkız");
  // The i of kitap and the ı of ılık stay two letters, as typed.
  EXPECT_NE(table.Words[1][1], table.Words[2][0]);
  EXPECT_EQ(table.Words[1], "kitap");
}

TEST(Language, CodesAsTheOptionTakesThem) {
  for (const char* good : {"en", "tr", "ast", "pt-BR", "sr_Latn", "zh-Hant", "EL"})
    EXPECT_TRUE(IsLanguageCode(good)) << good;
  for (const char* bad :
       {"", "e", "engl", "t1", "pt-", "pt-B", "en US", "-en", "tr-123456789", "français"})
    EXPECT_FALSE(IsLanguageCode(bad)) << bad;
}

TEST(Language, OfALocaleName) {
  struct TCase {
    const char* Locale;
    const char* Language;
  };
  const TCase cases[] = {
      {"tr_TR.UTF-8", "tr"}, {"el_GR.utf8", "el"}, {"de_DE@euro", "de"},
      {"pt_BR", "pt"},       {"fr", "fr"},         {"C", ""},
      {"POSIX", ""},         {"C.UTF-8", ""},      {"", ""},
      {"/etc/x", ""},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(LocaleLanguage(c.Locale), c.Language) << c.Locale;
}

TEST(Language, ChosenElseTheLocalesWhereItWritesTheListElseTheLists) {
  struct TCase {
    const char* Chosen;
    const char* Locale;
    const char* Words;
    const char* Language;
  };
  const TCase cases[] = {
      {"", "", "cat dog", "en"},
      {"", "", "γάτα σκύλος", "el"},
      {"", "", "кошка собака", "ru"},
      {"", "", "חתול כלב", "he"},
      {"", "", "قطة كلب", "ar"},
      {"", "", "बिल्ली कुत्ता", "hi"},
      {"", "", "ช้าง แมว", "th"},
      {"", "", "고양이 개", "ko"},
      {"", "", "ねこ 犬", "ja"},
      {"", "", "猫 狗", "zh"},
      // Letters only Turkish or Azerbaijani write tell a Latin list apart.
      {"", "", "kitap ılık", "tr"},
      {"", "", "dağ", "tr"},
      {"", "", "kitab əl", "az"},
      {"", "", "çiçek", "en"},
      // The locale's language where it writes the list's script, whatever the letters.
      {"", "tr", "kitap cat", "tr"},
      {"", "fr", "cat dog", "fr"},
      {"", "uk", "кошка", "uk"},
      {"", "ja", "猫 犬", "ja"},
      {"", "el", "", "el"},
      // And not where it does not: an English desktop's Greek list prints as Greek does.
      {"", "en", "γάτα σκύλος", "el"},
      {"", "fr", "кошка", "ru"},
      {"", "de", "ılık", "tr"},
      {"", "az", "ılık", "az"},
      // The script most letters are in: a Greek list with a Latin word stays Greek.
      {"", "", "γάτα σκύλος DNA", "el"},
      // A language the program does not know is taken at its word.
      {"", "eo", "ĉevalo", "eo"},
      // Chosen, whatever else.
      {"tr", "el", "γάτα", "tr"},
      {"en", "tr", "ılık", "en"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(PuzzleLanguage(c.Chosen, c.Locale, TableOf(c.Words)), c.Language)
        << c.Chosen << " / " << c.Locale << " / " << c.Words;
}

// Which way a list reads: by most of its letters, Hebrew's and Arabic's right to left, so that a
// Hebrew list with an English word or two stays right to left and the reverse; a tie, digits and
// punctuation leave it left to right; a choice overrides the letters either way.
TEST(Writing, AListReadsAsMostOfItsLettersAreWritten) {
  const struct {
    const char* Words;
    TWriting Writing;
    bool RightToLeft;
  } cases[] = {
      {"שלום מים ספר", TWriting::Auto, true},
      {"كتاب قلم باب", TWriting::Auto, true},
      {"ܫܠܡܐ", TWriting::Auto, true}, // Syriac
      {"cat dog horse", TWriting::Auto, false},
      {"שלום cat", TWriting::Auto, true},     // four letters to three
      {"שלום horse", TWriting::Auto, false},  // four to five
      {"שלום lamb", TWriting::Auto, false},   // a tie
      {"דב 1234567 -", TWriting::Auto, true}, // digits and marks are neither
      {"12345", TWriting::Auto, false},
      {"", TWriting::Auto, false},
      {"שלום מים", TWriting::LeftToRight, false},
      {"cat dog", TWriting::RightToLeft, true},
  };
  for (const auto& c : cases) {
    TWordTable table;
    ReadWordList(c.Words, table);
    EXPECT_EQ(WritesRightToLeft(c.Writing, table), c.RightToLeft)
        << c.Words << " " << static_cast<int>(c.Writing);
  }
}

} // namespace
} // namespace lexi
