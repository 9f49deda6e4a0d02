// The table of texts around a puzzle: every language has every heading the pages print, a
// translation keeps the values its English fills in, the plurals follow the language, and a
// locale's name finds its language.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "output/texts.h"

namespace lexi {
namespace {

// What the pages and the book print: each language must have all of them, since an English
// heading over French clues is the fault the table exists to end.
constexpr std::string_view PageTexts[] = {
    "Across",     "Down",       "Words",     "Find these words",   "Name",
    "Date",       "Puzzle %1",  "Answers",   "Answers, continued", "Seed %1",
    "1 letter",   "%1 letters", ": answers", "Crossword",          "Fill-In",
    "Word Search"};

std::multiset<std::string> Marks(std::string_view text) {
  std::multiset<std::string> marks;
  for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at + 1))
    marks.insert(std::string(text.substr(at, 2)));
  return marks;
}

TEST(OutputTexts, EveryLanguageHasEveryPageText) {
  ASSERT_GE(OutputLanguages().size(), 10u);
  for (const std::string_view language : OutputLanguages())
    for (const std::string_view english : PageTexts) {
      const std::string text = OutputText(language, english);
      EXPECT_FALSE(text.empty()) << language << ": " << english;
      // "Date" and "Name" are the same words in some languages; the rest must be translated.
      const bool sameWord = english == "Date" || english == "Name" || english == "Menu" ||
                            english.find("letter") != std::string_view::npos;
      if (!sameWord) {
        EXPECT_NE(text, english) << language << " has no translation of " << english;
      }
    }
}

// A translation that drops %1 would print "Puzzle" without its number; one that adds %3 would
// print the mark itself.
TEST(OutputTexts, TranslationsKeepTheirValues) {
  for (const std::string_view english : OutputTextKeys()) {
    if (english.find('/') != std::string_view::npos) continue; // plural forms, checked below
    for (const std::string_view language : OutputLanguages()) {
      const std::string text = OutputText(language, english);
      EXPECT_EQ(Marks(text), Marks(english)) << language << ": " << english << " -> " << text;
    }
  }
}

TEST(OutputTexts, WebPageTextsAreCompleteInEveryLanguage) {
  std::size_t keys = 0;
  for (const std::string_view english : OutputTextKeys())
    keys += english.find('/') == std::string_view::npos;
  for (const std::string_view language : OutputLanguages())
    EXPECT_EQ(OutputTexts(language).size(), keys) << language;
  EXPECT_TRUE(OutputTexts("").empty());
  EXPECT_TRUE(OutputTexts("en").empty());
}

TEST(OutputTexts, LanguageOfACodeOrALocale) {
  const struct {
    const char* Given;
    const char* Language;
  } cases[] = {
      {"fr", "fr"},    {"fr_FR.UTF-8", "fr"}, {"FR", "fr"},
      {"pt-BR", "pt"}, {"de_AT@euro", "de"},  {"he_IL", "he"},
      {"en", ""},      {"en_GB", ""},         {"C", ""},
      {"C.UTF-8", ""}, {"POSIX", ""},         {"", ""},
      {"xx", ""},      {"french", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(OutputLanguage(c.Given), c.Language) << c.Given;
}

TEST(OutputTexts, EnglishIsAsItWasPrinted) {
  for (const std::string_view english : OutputTextKeys()) {
    EXPECT_EQ(OutputText("", english), english);
    EXPECT_EQ(OutputText("en_US.UTF-8", english), english);
  }
  EXPECT_EQ(OutputText("", "Puzzle %1", "3"), "Puzzle 3");
  EXPECT_EQ(OutputText("", "Seed %1", "12345"), "Seed 12345");
}

TEST(OutputTexts, FilledInValues) {
  EXPECT_EQ(OutputText("fr", "Puzzle %1", "3"), "Grille 3");
  EXPECT_EQ(OutputText("de", "Seed %1", "12345"), "Startwert 12345");
  EXPECT_EQ(OutputText("fr", "Found %1: %2.", "CHAT", "2 sur 5"), "Trouvé CHAT : 2 sur 5.");
}

TEST(OutputTexts, LettersTakeTheLanguagesPlural) {
  const struct {
    const char* Language;
    int Letters;
    const char* Text;
  } cases[] = {
      {"", 1, "1 letter"},    {"", 3, "3 letters"},      {"fr", 1, "1 lettre"},
      {"fr", 5, "5 lettres"}, {"de", 4, "4 Buchstaben"}, {"tr", 6, "6 harf"},
      {"ru", 1, "1 буква"},   {"ru", 3, "3 буквы"},      {"ru", 5, "5 букв"},
      {"ru", 12, "12 букв"},  {"ru", 21, "21 буква"},    {"ru", 22, "22 буквы"},
      {"ar", 2, "حرفان"},     {"ar", 3, "3 أحرف"},       {"ar", 11, "11 حرفًا"},
      {"he", 1, "אות אחת"},   {"he", 7, "7 אותיות"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LettersText(c.Language, c.Letters), c.Text) << c.Language << " " << c.Letters;
}

TEST(OutputTexts, RightToLeftLanguages) {
  for (const char* code : {"he", "ar", "he_IL.UTF-8"})
    EXPECT_TRUE(RightToLeft(code)) << code;
  for (const char* code : {"", "fr", "ru", "tr"})
    EXPECT_FALSE(RightToLeft(code)) << code;
}

} // namespace
} // namespace lexi
