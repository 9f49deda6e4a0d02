// The texts printed around a puzzle, in the solver's language: the pages' and the book's headings,
// and the web page's buttons, help and messages. One table serves every output, so that a page
// and its web page never name the same thing two ways.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lexi {

// The table's language for a code or a locale name: "fr", "fr-CA", "fr_FR.UTF-8" and "FR" give
// "fr"; English, "C", "POSIX", an empty code and a language the table does not have give "",
// which prints the English texts as they have always been.
std::string OutputLanguage(std::string_view codeOrLocale);

// The languages the table has, by their codes ("fr", "de", ...), English not among them.
const std::vector<std::string_view>& OutputLanguages();

// The English texts the table translates, each as the outputs print it in English ("Across",
// "Puzzle %1"); %1, %2 ... stand for what is filled in.
std::vector<std::string_view> OutputTextKeys();

// english in the language (a code as OutputLanguage takes it), UTF-8; english itself when the
// language is English or the table has no translation of it. A key that is not in the table is
// a fault of the caller's.
std::string OutputText(std::string_view language, std::string_view english);

// OutputText with %1 (and %2) replaced by the values given.
std::string OutputText(std::string_view language, std::string_view english, std::string_view first,
                       std::string_view second = {});

// "3 letters" (and "1 letter") in the language, with the plural the number takes in it.
std::string LettersText(std::string_view language, int letters);

// Whether the language is written right to left (Hebrew, Arabic).
bool RightToLeft(std::string_view language);

// Every text of the table that the language translates, English key to translation, for the
// web page, which looks its texts up itself.
std::vector<std::pair<std::string_view, std::string_view>> OutputTexts(std::string_view language);

} // namespace lexi
