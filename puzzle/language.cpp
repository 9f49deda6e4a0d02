// Languages are told apart by code and by script only: the program needs no more to choose the
// capitals, and a locale or a list says no more.
#include "puzzle/language.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace lexi {

namespace {

enum class TScript {
  None,
  Latin,
  Greek,
  Cyrillic,
  Armenian,
  Hebrew,
  Arabic,
  Devanagari,
  Thai,
  Georgian,
  Hangul,
  Kana,
  Han,
  Other
};

TScript ScriptOf(char32_t c) {
  struct TRange {
    char32_t From, To;
    TScript Script;
  };
  static constexpr TRange Ranges[] = {
      {0x41, 0x5A, TScript::Latin},        {0x61, 0x7A, TScript::Latin},
      {0xC0, 0x24F, TScript::Latin},       {0x259, 0x259, TScript::Latin},
      {0x370, 0x3FF, TScript::Greek},      {0x400, 0x52F, TScript::Cyrillic},
      {0x531, 0x58F, TScript::Armenian},   {0x591, 0x5FF, TScript::Hebrew},
      {0x600, 0x6FF, TScript::Arabic},     {0x750, 0x77F, TScript::Arabic},
      {0x900, 0x97F, TScript::Devanagari}, {0xE01, 0xE7F, TScript::Thai},
      {0x10A0, 0x10FF, TScript::Georgian}, {0x1100, 0x11FF, TScript::Hangul},
      {0x1E00, 0x1EFF, TScript::Latin},    {0x1F00, 0x1FFF, TScript::Greek},
      {0x3040, 0x30FF, TScript::Kana},     {0x3130, 0x318F, TScript::Hangul},
      {0x3400, 0x4DBF, TScript::Han},      {0x4E00, 0x9FFF, TScript::Han},
      {0xAC00, 0xD7AF, TScript::Hangul},   {0xFB1D, 0xFB4F, TScript::Hebrew},
  };
  for (const TRange& r : Ranges)
    if (c >= r.From && c <= r.To) return r.Script;
  return c < 0x80 ? TScript::None : TScript::Other;
}

// The script each language is written in, for those the program may meet; a language not named
// here is taken to write any script.
TScript ScriptOfLanguage(std::string_view code) {
  static constexpr std::pair<std::string_view, TScript> Languages[] = {
      {"el", TScript::Greek},      {"ru", TScript::Cyrillic},   {"uk", TScript::Cyrillic},
      {"bg", TScript::Cyrillic},   {"be", TScript::Cyrillic},   {"mk", TScript::Cyrillic},
      {"kk", TScript::Cyrillic},   {"mn", TScript::Cyrillic},   {"hy", TScript::Armenian},
      {"he", TScript::Hebrew},     {"yi", TScript::Hebrew},     {"ar", TScript::Arabic},
      {"fa", TScript::Arabic},     {"ur", TScript::Arabic},     {"hi", TScript::Devanagari},
      {"mr", TScript::Devanagari}, {"ne", TScript::Devanagari}, {"th", TScript::Thai},
      {"ka", TScript::Georgian},   {"ko", TScript::Hangul},     {"ja", TScript::Kana},
      {"zh", TScript::Han},        {"en", TScript::Latin},      {"fr", TScript::Latin},
      {"de", TScript::Latin},      {"es", TScript::Latin},      {"it", TScript::Latin},
      {"pt", TScript::Latin},      {"nl", TScript::Latin},      {"tr", TScript::Latin},
      {"az", TScript::Latin},      {"pl", TScript::Latin},      {"cs", TScript::Latin},
      {"sk", TScript::Latin},      {"hu", TScript::Latin},      {"ro", TScript::Latin},
      {"sv", TScript::Latin},      {"da", TScript::Latin},      {"nb", TScript::Latin},
      {"fi", TScript::Latin},      {"lt", TScript::Latin},      {"lv", TScript::Latin},
      {"et", TScript::Latin},      {"hr", TScript::Latin},      {"sl", TScript::Latin},
      {"ca", TScript::Latin},      {"id", TScript::Latin},      {"vi", TScript::Latin},
  };
  for (const auto& [name, script] : Languages)
    if (name == code) return script;
  return TScript::Other;
}

// The first part of a code, in lower case: "pt-BR" as "pt".
std::string PrimaryOf(std::string_view code) {
  std::string primary;
  for (const char c : code) {
    if (c == '-' || c == '_') break;
    primary.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return primary;
}

bool AllAlpha(std::string_view s) {
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
}
bool AllAlnum(std::string_view s) {
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// The script most of the list's letters are in (the first to reach the most on a tie, so the
// answer does not hang on a table's order), and which of its Latin letters tell Turkish or
// Azerbaijani apart.
struct TListScripts {
  TScript Main = TScript::None;
  bool Turkish = false, Azerbaijani = false;
};

TListScripts ScriptsOf(const TWordTable& table) {
  std::array<int, static_cast<std::size_t>(TScript::Other) + 1> count{};
  TListScripts found;
  int most = 0;
  for (int w = 1; w <= table.WordCount; ++w)
    for (const char b : table.Words[static_cast<std::size_t>(w)]) {
      const char32_t c = table.CharMap.CharOf(static_cast<std::uint8_t>(b));
      const TScript script = ScriptOf(c);
      if (script == TScript::None) continue;
      found.Turkish = found.Turkish || c == U'ı' || c == U'İ' || c == U'ğ' || c == U'Ğ';
      found.Azerbaijani = found.Azerbaijani || c == U'ə' || c == U'Ə';
      const int n = ++count[static_cast<std::size_t>(script)];
      if (n > most) most = n, found.Main = script;
    }
  return found;
}

std::string LanguageOfScript(const TListScripts& list) {
  switch (list.Main) {
  case TScript::Latin:
    return list.Azerbaijani ? "az" : list.Turkish ? "tr" : "en";
  case TScript::Greek:
    return "el";
  case TScript::Cyrillic:
    return "ru";
  case TScript::Armenian:
    return "hy";
  case TScript::Hebrew:
    return "he";
  case TScript::Arabic:
    return "ar";
  case TScript::Devanagari:
    return "hi";
  case TScript::Thai:
    return "th";
  case TScript::Georgian:
    return "ka";
  case TScript::Hangul:
    return "ko";
  case TScript::Kana:
    return "ja";
  case TScript::Han:
    return "zh";
  case TScript::None:
  case TScript::Other:
    break;
  }
  return "en";
}

} // namespace

bool IsLanguageCode(std::string_view text) {
  const std::size_t cut = text.find_first_of("-_");
  const std::string_view primary = text.substr(0, cut);
  if (primary.size() < 2 || primary.size() > 3 || !AllAlpha(primary)) return false;
  if (cut == std::string_view::npos) return true;
  const std::string_view rest = text.substr(cut + 1);
  return rest.size() >= 2 && rest.size() <= 8 && AllAlnum(rest);
}

std::string LocaleLanguage(std::string_view locale) {
  const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
  if (!IsLanguageCode(name)) return {};
  return PrimaryOf(name);
}

std::string SystemLanguage() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(name); value && *value) return LocaleLanguage(value);
  return {};
}

std::string ListLanguage(const TWordTable& table) {
  return LanguageOfScript(ScriptsOf(table));
}

std::string PuzzleLanguage(std::string_view chosen, std::string_view locale,
                           const TWordTable& table) {
  if (!chosen.empty()) return std::string(chosen);
  const TListScripts list = ScriptsOf(table);
  // ı, İ and ğ are written only in Turkish and Azerbaijani, whatever the locale.
  const bool turkic = list.Turkish || list.Azerbaijani;
  const bool locallyTurkic = CaseRulesOf(locale) == TCaseRules::Turkic;
  if (!locale.empty() && (!turkic || locallyTurkic)) {
    const TScript writes = ScriptOfLanguage(PrimaryOf(locale));
    if (writes == TScript::Other || list.Main == TScript::None || writes == list.Main ||
        (writes == TScript::Han && list.Main == TScript::Kana) ||
        (writes == TScript::Kana && list.Main == TScript::Han))
      return std::string(locale);
  }
  return LanguageOfScript(list);
}

// The blocks of the scripts written right to left, their marks and presentation forms with them.
bool IsRightToLeftChar(char32_t c) {
  return (c >= 0x590 && c <= 0x8FF) || (c >= 0xFB1D && c <= 0xFDFF) ||
         (c >= 0xFE70 && c <= 0xFEFF) || (c >= 0x10800 && c <= 0x10FFF) ||
         (c >= 0x1E800 && c <= 0x1EFFF);
}

bool RightToLeftList(const TWordTable& table) {
  int rightToLeft = 0, leftToRight = 0;
  for (int w = 1; w <= table.WordCount; ++w)
    for (const char b : table.Words[static_cast<std::size_t>(w)]) {
      const char32_t c = table.CharMap.CharOf(static_cast<std::uint8_t>(b));
      if (IsRightToLeftChar(c))
        ++rightToLeft;
      else if (ScriptOf(c) != TScript::None)
        ++leftToRight;
    }
  return rightToLeft > leftToRight;
}

bool WritesRightToLeft(TWriting writing, const TWordTable& table) {
  if (writing != TWriting::Auto) return writing == TWriting::RightToLeft;
  return RightToLeftList(table);
}

TCaseRules CaseRulesOf(std::string_view language) {
  const std::string primary = PrimaryOf(language);
  if (primary == "tr" || primary == "az") return TCaseRules::Turkic;
  if (primary == "el") return TCaseRules::Greek;
  return TCaseRules::Plain;
}

std::string ShownLanguage(std::string_view chosen, const TWordTable& table) {
  return PuzzleLanguage(chosen, SystemLanguage(), table);
}

TCaseRules ShownCaseRules(std::string_view chosen, const TWordTable& table) {
  return CaseRulesOf(ShownLanguage(chosen, table));
}

TCharMap ShownMap(const TCharMap& searched, TLetterCase letterCase, std::string_view chosen,
                  const TWordTable& table) {
  TCharMap shown = searched;
  shown.Case = letterCase;
  shown.Rules = ShownCaseRules(chosen, table);
  return shown;
}

} // namespace lexi
