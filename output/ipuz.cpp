// Written by hand as the project's other JSON is: the format is a handful of fields, and a JSON
// library would be one more dependency for them.
#include "output/ipuz.h"

#include <utility>

#include "support/text.h"

namespace lexi {

namespace {

// The format reads its text fields as HTML, so the &, < and > of a title, a clue or a credit are
// written as references: "Tom & Jerry" shows as typed, and "<b>" as the three characters, not as
// markup. Markup is never passed through: a clue file is text, and what a solver program would
// make of a tag from it (a script, an image from elsewhere) is not for the file to decide.
std::string HtmlEscaped(const std::string& text) {
  std::string out;
  for (const char c : text)
    out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
  return out;
}

std::string Text(const std::string& text) {
  return JsonString(HtmlEscaped(text));
}

// The credits that are given, each a field; none at all when none is, so that a file without
// them is as it always was.
std::string Credits(const TCredits& credits) {
  std::string out;
  for (const auto& [name, text] : CreditFields(credits))
    if (!text->empty()) out += std::string(",\n  \"") + name + "\": " + Text(*text);
  return out;
}

// A letter of the grid; null where a shaped word search has no cell, as the format says.
std::string Letter(const std::u32string& c) {
  return c.empty() ? "null" : JsonString(Utf8Of(c));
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

// A clue as a pair of its number and text, which every solver program reads; or with
// enumerations, as the format's clue object, its text as typed and its lengths apart, for the
// programs that show them after the clue.
std::string Clue(const TSolverPuzzle::TClue& c, bool enumerations) {
  if (!enumerations) return "[" + IntStr(c.Number) + ", " + Text(SolverClueText(c)) + "]";
  return "{\"number\": " + IntStr(c.Number) + ", \"clue\": " + Text(c.Text) +
         ", \"enumeration\": " + JsonString(c.Lengths) + "}";
}

std::string ClueList(const TSolverPuzzle& p, bool across, bool enumerations) {
  std::string out = "[";
  bool first = true;
  for (const TSolverPuzzle::TClue& c : p.Clues) {
    if (c.Across != across) continue;
    out += std::string(first ? "\n      " : ",\n      ") + Clue(c, enumerations);
    first = false;
  }
  return out + (first ? "]" : "\n    ]");
}

std::string Crossword(const TSolverPuzzle& p, TIpuzOptions options) {
  const std::string none = options.Blocks ? "\"#\"" : "null";
  const auto cell = [&](int x, int y) {
    const std::u32string& c = p.Rows[y][x];
    return c.empty() ? none : IntStr(p.Numbers[y][x]);
  };
  const auto solution = [&](int x, int y) {
    const std::u32string& c = p.Rows[y][x];
    return c.empty() ? none : Letter(c);
  };
  return ",\n  \"puzzle\": " + Rows(p, cell) + ",\n  \"solution\": " + Rows(p, solution) +
         ",\n  \"clues\": {\n    \"Across\": " + ClueList(p, true, options.Enumerations) +
         ",\n    \"Down\": " + ClueList(p, false, options.Enumerations) + "\n  }";
}

std::string WordSearch(const TSolverPuzzle& p) {
  const auto letter = [&](int x, int y) { return Letter(p.Rows[y][x]); };
  std::string words = "[";
  for (std::size_t i = 0; i < p.Words.size(); ++i)
    words += (i > 0 ? ", " : "") + JsonString(Utf8Of(p.Words[i]));
  return ",\n  \"puzzle\": " + Rows(p, letter) + ",\n  \"solution\": " + words + "]";
}

} // namespace

std::string IpuzText(const TSolverPuzzle& p, TIpuzOptions options) {
  std::string out = "{\n  \"version\": \"http://ipuz.org/v2\",\n  \"kind\": [\"http://ipuz.org/";
  out += p.Crossword ? "crossword#1\"]" : "wordsearch#1\"]";
  out += ",\n  \"title\": " + Text(p.Title);
  out += Credits(p.Credits);
  out += ",\n  \"dimensions\": {\"width\": " + IntStr(p.Width) +
         ", \"height\": " + IntStr(p.Height) + "}";
  out += p.Crossword ? Crossword(p, options) : WordSearch(p);
  return out + "\n}\n";
}

} // namespace lexi
