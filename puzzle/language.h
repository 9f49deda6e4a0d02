// The language a puzzle is for: chosen, or the locale's, or else the one its list's letters are
// written in; it decides the capitals shown, and the texts around the puzzle.
#pragma once

#include <string>
#include <string_view>

#include "puzzle/char_map.h"
#include "puzzle/presentation.h"
#include "puzzle/word_table.h"

namespace lexi {

// Whether text is a language code as the option takes it: two or three letters, then perhaps a
// region or script ("tr", "pt-BR", "sr_Latn").
bool IsLanguageCode(std::string_view text);

// The language of a locale's name ("tr_TR.UTF-8" as "tr"); empty for the C and POSIX locales and
// for a name that is not a locale's.
std::string LocaleLanguage(std::string_view locale);

// The language of the locale the program runs in, by the variables that choose it, strongest
// first (LC_ALL, LC_MESSAGES, LANG); empty when they name none.
std::string SystemLanguage();

// The language whose letters a list is written in, by the script most of its letters are in,
// and for a Latin list by the letters only Turkish (ı, İ, ğ) or Azerbaijani (ə) use: "en" for
// plain Latin letters and for a list with none.
std::string ListLanguage(const TWordTable& table);

// The language of a puzzle: the one chosen; else the locale's if it writes the script of the
// list; else the list's own.
std::string PuzzleLanguage(std::string_view chosen, std::string_view locale,
                           const TWordTable& table);

// The language of a puzzle of this table as the program runs: the one chosen, or else the
// default one (the locale's, the list's). What the texts around the puzzle are written in.
std::string ShownLanguage(std::string_view chosen, const TWordTable& table);

// The capitals shown for a puzzle of this table: of the language chosen, or else of the default
// one (the locale's, the list's).
TCaseRules ShownCaseRules(std::string_view chosen, const TWordTable& table);

// The map a layout's letters are shown through: the search's own, with the case chosen and the
// capitals of the language chosen (or the default one). The search's map is left as it made it.
TCharMap ShownMap(const TCharMap& searched, TLetterCase letterCase, std::string_view chosen,
                  const TWordTable& table);
// Whether c is of a script written right to left, or one of its marks or presentation forms.
bool IsRightToLeftChar(char32_t c);

// Whether most of the list's letters are of a script written right to left (Hebrew, Arabic,
// Syriac, Thaana ...); false for a list with none, and on a tie.
bool RightToLeftList(const TWordTable& table);

// Whether the puzzle reads right to left: as chosen, or else as its list is written.
bool WritesRightToLeft(TWriting writing, const TWordTable& table);

// The capitals a language prints, by its code's first part ("tr-CY" as "tr").
TCaseRules CaseRulesOf(std::string_view language);

} // namespace lexi
