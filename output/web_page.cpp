// The page is its template filled in one pass. The puzzle travels as JSON in a data block that
// the script reads, so the user's words, clues and title reach the page's text only through the
// script's textContent, never as markup.
#include "output/web_page.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "output/crossword_numbers.h"
#include "output/texts.h"
#include "output/web_page_parts.h"
#include "puzzle/char_map.h"
#include "puzzle/word_places.h"
#include "support/text.h"

namespace lexi {

namespace {

std::u32string Chars(std::string_view utf8) {
  std::u32string s;
  if (!DecodeUtf8Text(utf8, s)) {
    s.clear();
    for (const char c : utf8)
      s.push_back(Cp1252Char(static_cast<std::uint8_t>(c)));
  }
  return s;
}

std::string HexDigits(std::uint32_t value, int digits) {
  static const char* const Hex = "0123456789abcdef";
  std::string out(static_cast<std::size_t>(digits), '0');
  for (int k = digits - 1; k >= 0; --k, value >>= 4)
    out[static_cast<std::size_t>(k)] = Hex[value & 15];
  return out;
}

std::string JsonChars(std::u32string_view chars) {
  std::string out = "\"";
  for (const char32_t c : chars) {
    if (c == U'"' || c == U'\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7F || c == U'<' || c == U'>' || c == U'&' || c == U'\'' ||
               c == 0x2028 || c == 0x2029) {
      out += "\\u" + HexDigits(c, 4);
    } else {
      AppendUtf8(out, c);
    }
  }
  return out + "\"";
}

// The capitals of the page's cells. In lower case the style sheet lowers them, so Greek keeps
// its accented capitals there, which lower to the accented letters typed.
TCaseRules PageRules(const TCharMap& map) {
  return map.Case == TLetterCase::Lower && map.Rules == TCaseRules::Greek ? TCaseRules::Plain
                                                                          : map.Rules;
}

// The page compares the player's letters in capitals whatever case the grid shows: its style
// sheet shows them in lower case when the map asks for it.
std::string Capital(std::uint8_t b, const TCharMap& map) {
  std::string out;
  if (b != 0) out = Utf8Of(CapitalCluster(b, map, PageRules(map)));
  return out;
}

// The layout's bounds: the page's grid runs from (X0, Y0) and counts cells from 0.
struct TBox {
  int X0 = 0, Y0 = 0, Width = 0, Height = 0;
};

TBox BoxOf(const TLayout& l) {
  if (l.Inverted()) return {};
  return {l.MinX, l.MinY, l.MaxX - l.MinX + 1, l.MaxY - l.MinY + 1};
}

int WordCountOf(const TSheetSource& s) {
  return std::clamp(s.Table->WordCount, 0, MaxWords);
}

std::string SizeJson(const TBox& box) {
  return "\"width\":" + IntStr(box.Width) + ",\"height\":" + IntStr(box.Height);
}

// Every cell's capital in reading order, "" where the grid has no letter.
std::string LettersJson(const TSheetSource& s, const TBox& box) {
  std::string j = "[";
  for (int y = 0; y < box.Height; ++y)
    for (int x = 0; x < box.Width; ++x) {
      if (x + y > 0) j += ',';
      j += JsonChars(Chars(Capital(s.Layout->CellOrEmpty(box.X0 + x, box.Y0 + y), *s.Map)));
    }
  return j + "]";
}

// A crossword's shape without its letters, in reading order: '.' a square to fill, '#' none.
std::string SquaresJson(const TSheetSource& s, const TBox& box) {
  std::string j = "\"squares\":\"";
  for (int y = 0; y < box.Height; ++y)
    for (int x = 0; x < box.Width; ++x)
      j += s.Layout->CellOrEmpty(box.X0 + x, box.Y0 + y) != 0 ? '.' : '#';
  return j + "\"";
}

// The capital of every character the list was typed with, for the script to read the player's
// typing as the grid shows it: JavaScript's upper case of ß is SS, and the grid shows ẞ. The
// language's own capitals of ASCII letters too (Turkish i as İ), which JavaScript's upper case
// does not know.
std::string CapitalsJson(const TCharMap& map) {
  std::string j = "\"capitals\":{";
  const TCaseRules rules = PageRules(map);
  bool first = true;
  const auto add = [&](char32_t c) {
    j += (first ? "" : ",") + JsonChars(std::u32string(1, c)) + ":" +
         JsonChars(std::u32string(1, CapitalOf(c, rules)));
    first = false;
  };
  // A letter of several characters is typed a character at a time: its base is what has a
  // capital, once however many letters share it.
  std::u32string bases;
  const auto addBase = [&](std::uint8_t b) {
    if (const char32_t base = map.CharOf(b); bases.find(base) == std::u32string::npos) {
      bases.push_back(base);
      add(base);
    }
  };
  for (int k = 0; k < std::clamp(map.Count, 0, TCharMap::Capacity); ++k)
    addBase(static_cast<std::uint8_t>(128 + k));
  // The bytes a list of many letters borrowed stand for letters of its own too.
  for (int b = 33; b < 127 && map.BorrowedCount > 0; ++b)
    if (!map.Borrowed[static_cast<std::size_t>(b)].empty()) addBase(static_cast<std::uint8_t>(b));
  for (char32_t c = U'a'; c <= U'z'; ++c)
    if (CapitalOf(c, rules) != CapitalOf(c)) add(c);
  return j + "}";
}

// A clue and the length of its answer in brackets, as the pages print it; the length alone
// where the word has no clue, so that the puzzle stays solvable.
std::u32string ClueLine(const TSheetSource& s, int n) {
  std::u32string text = Chars(s.Clues ? s.Clues->ClueOf(*s.Table, n) : std::string());
  if (!text.empty()) text += U' ';
  const std::string lengths = LengthsOf(s.Clues, *s.Table, n);
  return text + Chars("(" + lengths + ")");
}

std::string CrosswordJson(const TSheetSource& s, const TBox& box) {
  const TLayout& l = *s.Layout;
  const TCrosswordNumbers numbers = NumberCrossword(l, WordCountOf(s));
  std::string j = "\"numbers\":[";
  for (int y = 0; y < box.Height; ++y)
    for (int x = 0; x < box.Width; ++x)
      j += (x + y > 0 ? "," : "") + IntStr(numbers.NumberAt(box.X0 + x, box.Y0 + y));
  j += "],\"clues\":[";
  for (std::size_t k = 0; k < numbers.Words.size(); ++k) {
    const TNumberedWord& w = numbers.Words[k];
    const int n = w.Word;
    j += std::string(k > 0 ? "," : "") + "{\"number\":" + IntStr(w.Number) +
         ",\"direction\":" + (w.Dir == 0 ? "\"across\"" : "\"down\"") +
         ",\"x\":" + IntStr(l.WordX[n] - box.X0) + ",\"y\":" + IntStr(l.WordY[n] - box.Y0) +
         ",\"length\":" + IntStr(static_cast<std::int32_t>(s.Table->Words[n].size())) +
         ",\"text\":" + JsonChars(ClueLine(s, n)) + "}";
  }
  return j + "]";
}

bool Alphabetical(const std::u32string& a, const std::u32string& b) {
  const auto up = [](char32_t c) { return c >= U'a' && c <= U'z' ? c - 32 : c; };
  const auto less = [&](const std::u32string& x, const std::u32string& y) {
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(),
                                        [&](char32_t p, char32_t q) { return up(p) < up(q); });
  };
  return less(a, b) || (!less(b, a) && a < b);
}

struct TFindWord {
  std::u32string Text;
  TWordPlace Place;
};

// The words that stand in the grid, each once, in the pages' order, with the places the answer
// key marks.
std::vector<TFindWord> WordsToFind(const TSheetSource& s) {
  const std::vector<TWordPlace> places =
      WordPlaces(*s.Layout, s.Unfilled ? *s.Unfilled : *s.Layout, *s.Table, false);
  std::vector<TFindWord> words;
  for (int n = 1; n <= WordCountOf(s); ++n) {
    const TWordPlace& place = places[static_cast<std::size_t>(n)];
    std::u32string text = Chars(WordText(*s.Table, n));
    const bool listed =
        std::any_of(words.begin(), words.end(), [&](const TFindWord& w) { return w.Text == text; });
    if (place.Length > 0 && !listed) words.push_back({std::move(text), place});
  }
  std::stable_sort(words.begin(), words.end(), [](const TFindWord& a, const TFindWord& b) {
    return Alphabetical(a.Text, b.Text);
  });
  return words;
}

// The words to find, shown in the list, and apart from them their places, which the page keeps
// hidden: each as [x, y, dx, dy], in the list's order.
struct TWordSearchParts {
  std::string Shown, Places;
};

TWordSearchParts WordSearchJson(const TSheetSource& s, const TBox& box) {
  TWordSearchParts parts{"\"words\":[", "\"places\":["};
  bool first = true;
  for (const TFindWord& w : WordsToFind(s)) {
    const std::string comma = first ? "" : ",";
    parts.Shown +=
        comma + "{\"text\":" + JsonChars(w.Text) + ",\"length\":" + IntStr(w.Place.Length) + "}";
    parts.Places += comma + "[" + IntStr(w.Place.X - box.X0) + "," + IntStr(w.Place.Y - box.Y0) +
                    "," + IntStr(w.Place.DX) + "," + IntStr(w.Place.DY) + "]";
    first = false;
  }
  parts.Shown += "]";
  parts.Places += "]";
  return parts;
}

// FNV-1a: the puzzle's own text names its progress in the browser, so two puzzles never share
// it and the same puzzle written again finds it.
std::uint64_t Fnv1a(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    hash ^= static_cast<std::uint8_t>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string Base64(const std::vector<std::uint8_t>& bytes) {
  static const char* const Alphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (std::size_t k = 0; k < bytes.size(); k += 3) {
    const std::size_t left = bytes.size() - k;
    const std::uint32_t group =
        (bytes[k] << 16) | (left > 1 ? bytes[k + 1] << 8 : 0) | (left > 2 ? bytes[k + 2] : 0);
    for (int c = 0; c < 4; ++c)
      out += c <= static_cast<int>(std::min<std::size_t>(left, 3))
                 ? Alphabet[(group >> (18 - 6 * c)) & 63]
                 : '=';
  }
  return out;
}

std::string Base64OfHex(std::string_view hex) {
  const auto nibble = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
  std::vector<std::uint8_t> bytes;
  for (std::size_t k = 0; k + 1 < hex.size(); k += 2)
    bytes.push_back(static_cast<std::uint8_t>(nibble(hex[k]) * 16 + nibble(hex[k + 1])));
  return Base64(bytes);
}

// The page's key, drawn from the puzzle's id by SplitMix64: every puzzle has its own, and the
// same puzzle written again has the same one, so that its page is the same file.
std::vector<std::uint8_t> PageKey(std::uint64_t id) {
  std::vector<std::uint8_t> key;
  for (int half = 0; half < 2; ++half) {
    id += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = id;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    for (int k = 0; k < 8; ++k)
      key.push_back(static_cast<std::uint8_t>(z >> (8 * k)));
  }
  return key;
}

// The answers, XORed with the page's key and written in base64, so that a child who opens the
// page's source does not read them there. The key stands in the page beside them, as the script
// must find it offline: this keeps the answers from a glance, not from anyone who sets out to
// decode them, and is no kind of encryption.
std::string HiddenJson(std::string_view text, const std::vector<std::uint8_t>& key) {
  std::vector<std::uint8_t> bytes(text.begin(), text.end());
  for (std::size_t k = 0; k < bytes.size(); ++k)
    bytes[k] ^= key[k % key.size()];
  return "\"key\":\"" + Base64(key) + "\",\"answers\":\"" + Base64(bytes) + "\"";
}

// No address at all: the page runs its own script and style sheet and nothing else, and can
// neither load nor send anything.
std::string Policy() {
  return "default-src 'none'; script-src 'sha256-" + Base64OfHex(web::ScriptSha256) +
         "'; style-src 'sha256-" + Base64OfHex(web::StyleSheetSha256) +
         "'; img-src data:; base-uri 'none'; form-action 'none'";
}

// Replaces each {{name}} of the template by its part; the parts are not read again, so a part
// that holds braces stays as it is.
std::string FillTemplate(std::string_view page,
                         const std::vector<std::pair<std::string_view, std::string>>& parts) {
  std::string out;
  std::size_t at = 0;
  while (at < page.size()) {
    const std::size_t open = page.find("{{", at);
    const std::size_t close = open == std::string_view::npos ? open : page.find("}}", open);
    if (close == std::string_view::npos) break;
    out += page.substr(at, open - at);
    const std::string_view name = page.substr(open + 2, close - open - 2);
    const auto part =
        std::find_if(parts.begin(), parts.end(), [&](const auto& p) { return p.first == name; });
    out += part != parts.end() ? part->second : std::string(page.substr(open, close + 2 - open));
    at = close + 2;
  }
  return out + std::string(page.substr(std::min(at, page.size())));
}

// The credits given, each a paragraph under the title, as text: nothing of the user's becomes
// markup. Nothing at all when none is given, so that the page is as it always was.
std::string CreditsHtml(const TCredits& credits) {
  std::string out;
  for (const auto& [name, text] : CreditFields(credits))
    if (!text->empty())
      out += std::string("\n<p class=\"") + name + "\">" + HtmlText(*text) + "</p>";
  return out;
}

} // namespace

std::string ScriptJsonString(std::string_view text) {
  return JsonChars(Chars(text));
}

std::string HtmlText(std::string_view text) {
  std::string out;
  for (const char32_t c : Chars(text)) {
    const char* reference = c == U'&'    ? "&amp;"
                            : c == U'<'  ? "&lt;"
                            : c == U'>'  ? "&gt;"
                            : c == U'"'  ? "&quot;"
                            : c == U'\'' ? "&#39;"
                                         : nullptr;
    if (reference != nullptr)
      out += reference;
    else
      AppendUtf8(out, c < 0x20 || c == 0x7F ? U' ' : c);
  }
  return out;
}

// The page's texts in the puzzle's language, which the script looks up by their English; nothing
// in English, whose page keeps its bytes.
std::string TextsJson(const std::string& language) {
  const auto texts = OutputTexts(language);
  if (texts.empty()) return {};
  std::string out = ",\"texts\":{";
  for (const auto& [english, translated] : texts)
    out += (out.back() == '{' ? "" : ",") + ScriptJsonString(english) + ":" +
           ScriptJsonString(translated);
  return out + "}";
}

std::string WebPuzzleJson(const TSheetSource& s) {
  const TBox box = BoxOf(*s.Layout);
  std::string shown = std::string("\"kind\":") +
                      (s.Crossword ? "\"crossword\"" : "\"wordsearch\"") +
                      (s.Map->Case == TLetterCase::Lower ? ",\"lowercase\":true" : "") +
                      (s.Map->Case == TLetterCase::Lower && s.Map->Rules == TCaseRules::Turkic
                           ? ",\"lettersLanguage\":\"tr\""
                           : "") +
                      (s.Crossword && s.RightToLeft ? ",\"rightToLeft\":true" : "") +
                      ",\"title\":" + ScriptJsonString(SheetTitle(s)) + "," + SizeJson(box) + ",";
  std::string answers;
  if (s.Crossword) {
    shown += SquaresJson(s, box) + "," + CrosswordJson(s, box);
    answers = "{\"cells\":" + LettersJson(s, box) + "}";
  } else {
    const TWordSearchParts words = WordSearchJson(s, box);
    shown += "\"cells\":" + LettersJson(s, box) + "," + words.Shown;
    answers = "{" + words.Places + "}";
  }
  shown += "," + CapitalsJson(*s.Map) + TextsJson(s.Language);
  const std::uint64_t id = Fnv1a(shown + answers);
  return "{\"id\":\"" + HexDigits(static_cast<std::uint32_t>(id >> 32), 8) +
         HexDigits(static_cast<std::uint32_t>(id), 8) + "\"," + shown + "," +
         HiddenJson(answers, PageKey(id)) + "}";
}

std::string WebPage(const TSheetSource& s) {
  const std::string language = OutputLanguage(s.Language);
  return FillTemplate(
      web::PageTemplate,
      {{"title", HtmlText(SheetTitle(s))},
       {"lang", language.empty() ? "en" : language},
       {"dir", RightToLeft(language) ? " dir=\"rtl\"" : ""},
       {"noscript", HtmlText(OutputText(language, "This puzzle is solved in the browser: it needs "
                                                  "JavaScript."))},
       {"credits", CreditsHtml(s.Credits)},
       {"policy", Policy()},
       {"style", std::string(web::StyleSheet)},
       {"data", WebPuzzleJson(s)},
       {"script", std::string(web::Script)}});
}

} // namespace lexi
