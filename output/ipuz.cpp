// Written by hand as the project's other JSON is: the format is a handful of fields, and a JSON
// library would be one more dependency for them.
#include "output/ipuz.h"

#include <utility>

#include "support/text.h"

namespace lexi {

namespace {

// The format reads its text fields as HTML, so a credit's &, < and > are written as references:
// "Tom & Jerry" shows as typed, and "<b>" as the three characters, not as markup.
std::string HtmlEscaped(const std::string& text) {
  std::string out;
  for (const char c : text)
    out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
  return out;
}

// The credits that are given, each a field; none at all when none is, so that a file without
// them is as it always was.
std::string Credits(const TCredits& credits) {
  std::string out;
  for (const auto& [name, text] : CreditFields(credits))
    if (!text->empty())
      out += std::string(",\n  \"") + name + "\": " + JsonString(HtmlEscaped(*text));
  return out;
}

std::string Letter(char32_t c) {
  return JsonString(Utf8Of(std::u32string(1, c)));
}

// A JSON array of the rows, each an array of what cell(x, y) gives.
template <typename TCell> std::string Rows(const TSolverPuzzle& p, TCell cell) {
  std::string out = "[";
  for (int y = 0; y < p.Height; ++y) {
    out += y > 0 ? ",\n    [" : "\n    [";
    for (int x = 0; x < p.Width; ++x)
      out += (x > 0 ? ", " : "") + cell(x, y);
    out += ']';
  }
  return out + "\n  ]";
}

std::string ClueList(const TSolverPuzzle& p, bool across) {
  std::string out = "[";
  bool first = true;
  for (const TSolverPuzzle::TClue& c : p.Clues) {
    if (c.Across != across) continue;
    const std::string text = SolverClueText(c);
    out += std::string(first ? "\n      " : ",\n      ") + "[" + IntStr(c.Number) + ", " +
           JsonString(text) + "]";
    first = false;
  }
  return out + (first ? "]" : "\n    ]");
}

std::string Crossword(const TSolverPuzzle& p, bool blocks) {
  const std::string none = blocks ? "\"#\"" : "null";
  const auto cell = [&](int x, int y) {
    const char32_t c = p.Rows[y][x];
    return c == 0 ? none : IntStr(p.Numbers[y][x]);
  };
  const auto solution = [&](int x, int y) {
    const char32_t c = p.Rows[y][x];
    return c == 0 ? none : Letter(c);
  };
  return ",\n  \"puzzle\": " + Rows(p, cell) + ",\n  \"solution\": " + Rows(p, solution) +
         ",\n  \"clues\": {\n    \"Across\": " + ClueList(p, true) +
         ",\n    \"Down\": " + ClueList(p, false) + "\n  }";
}

std::string WordSearch(const TSolverPuzzle& p) {
  const auto letter = [&](int x, int y) { return Letter(p.Rows[y][x]); };
  std::string words = "[";
  for (std::size_t i = 0; i < p.Words.size(); ++i)
    words += (i > 0 ? ", " : "") + JsonString(Utf8Of(p.Words[i]));
  return ",\n  \"puzzle\": " + Rows(p, letter) + ",\n  \"solution\": " + words + "]";
}

} // namespace

std::string IpuzText(const TSolverPuzzle& p, bool blocks) {
  std::string out = "{\n  \"version\": \"http://ipuz.org/v2\",\n  \"kind\": [\"http://ipuz.org/";
  out += p.Crossword ? "crossword#1\"]" : "wordsearch#1\"]";
  out += ",\n  \"title\": " + JsonString(p.Title);
  out += Credits(p.Credits);
  out += ",\n  \"dimensions\": {\"width\": " + IntStr(p.Width) +
         ", \"height\": " + IntStr(p.Height) + "}";
  out += p.Crossword ? Crossword(p, blocks) : WordSearch(p);
  return out + "\n}\n";
}

} // namespace lexi
