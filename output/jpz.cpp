// Written by hand as the ipuz is: a few elements of the crossword-compiler and rectangular-puzzle
// namespaces, for which an XML library would be one more dependency.
#include "output/jpz.h"

#include <algorithm>

#include "support/text.h"

namespace lexi {

namespace {

// A character that XML 1.0 cannot hold at all, not even as a reference.
bool OutsideXml(char32_t c) {
  return (c < 0x20 && c != U'\t' && c != U'\n' && c != U'\r') || c == 0xFFFE || c == 0xFFFF;
}

// Text for an element or a quoted attribute: markup characters as references, so a clue's "<b>"
// is read as the three characters; a control character, which XML refuses, as U+FFFD.
std::string Xml(const std::string& utf8) {
  std::u32string chars;
  if (!DecodeUtf8Text(utf8, chars)) chars = U"\uFFFD"; // the request refuses such text before
  std::string out;
  for (const char32_t c : chars) {
    if (c == U'&')
      out += "&amp;";
    else if (c == U'<')
      out += "&lt;";
    else if (c == U'>')
      out += "&gt;";
    else if (c == U'"')
      out += "&quot;";
    else
      AppendUtf8(out, OutsideXml(c) ? U'\uFFFD' : c);
  }
  return out;
}

std::string Xml(const std::u32string& chars) {
  return Xml(Utf8Of(chars));
}

std::string Element(const char* name, const std::string& text) {
  return std::string("<") + name + ">" + Xml(text) + "</" + name + ">";
}

std::string Metadata(const TSolverPuzzle& p) {
  std::string out = "<metadata>" + Element("title", p.Title);
  const auto add = [&](const char* name, const std::string& text) {
    if (!text.empty()) out += Element(name, text);
  };
  add("creator", p.Credits.Author);
  add("copyright", p.Credits.Copyright);
  add("description", p.Credits.Notes);
  return out + "</metadata>\n";
}

// The letters a solver may type: A to Z, and any other capital of the grid.
std::u32string Alphabet(const TSolverPuzzle& p) {
  std::u32string letters = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  for (const std::vector<std::u32string>& row : p.Rows)
    for (const std::u32string& letter : row)
      for (const char32_t c : letter)
        if (letters.find(c) == std::u32string::npos) letters.push_back(c);
  std::sort(letters.begin() + 26, letters.end());
  return letters;
}

std::string At(int x, int y) {
  return "x=\"" + IntStr(x + 1) + "\" y=\"" + IntStr(y + 1) + "\"";
}

std::string Grid(const TSolverPuzzle& p) {
  std::string out = "<grid width=\"" + IntStr(p.Width) + "\" height=\"" + IntStr(p.Height) +
                    "\">\n<grid-look numbering-scheme=\"normal\"/>\n";
  for (int y = 0; y < p.Height; ++y)
    for (int x = 0; x < p.Width; ++x) {
      const std::u32string& c = p.Rows[y][x];
      out += "<cell " + At(x, y);
      if (c.empty()) {
        out += " type=\"void\"/>\n";
        continue;
      }
      out += " solution=\"" + Xml(c) + "\"";
      if (p.Numbers[y][x] > 0) out += " number=\"" + IntStr(p.Numbers[y][x]) + "\"";
      out += "/>\n";
    }
  return out + "</grid>\n";
}

// Where the word of a clue starts: the cell that carries its number.
std::pair<int, int> StartOf(const TSolverPuzzle& p, int number) {
  for (int y = 0; y < p.Height; ++y)
    for (int x = 0; x < p.Width; ++x)
      if (p.Numbers[y][x] == number) return {x, y};
  return {0, 0};
}

// A word's cells as a range: x="3-7" y="2" across, x="3" y="2-6" down. Ids count from 1 in the
// order of the clues, which is the order of their lists.
std::string Word(const TSolverPuzzle& p, const TSolverPuzzle::TClue& c, int id) {
  const auto [x, y] = StartOf(p, c.Number);
  const int last = c.Cells - 1;
  const std::string xs = IntStr(x + 1) + (c.Across ? "-" + IntStr(x + 1 + last) : "");
  const std::string ys = IntStr(y + 1) + (c.Across ? "" : "-" + IntStr(y + 1 + last));
  return "<word id=\"" + IntStr(id) + "\" x=\"" + xs + "\" y=\"" + ys + "\"/>\n";
}

// The clues of one direction, each naming its word.
std::string Clues(const TSolverPuzzle& p, bool across, const std::vector<int>& ids) {
  std::string out = std::string("<clues ordering=\"normal\"><title><b>") +
                    (across ? "Across" : "Down") + "</b></title>\n";
  for (std::size_t i = 0; i < p.Clues.size(); ++i) {
    const TSolverPuzzle::TClue& c = p.Clues[i];
    if (c.Across != across) continue;
    out += "<clue word=\"" + IntStr(ids[i]) + "\" number=\"" + IntStr(c.Number) + "\">" +
           Xml(SolverClueText(c)) + "</clue>\n";
  }
  return out + "</clues>\n";
}

std::string Crossword(const TSolverPuzzle& p) {
  std::string out = "<crossword>\n" + Grid(p);
  // The across words first, then the down ones, so that each list's ids run on.
  std::vector<int> ids(p.Clues.size());
  int id = 0;
  for (const bool across : {true, false})
    for (std::size_t i = 0; i < p.Clues.size(); ++i)
      if (p.Clues[i].Across == across) {
        ids[i] = ++id;
        out += Word(p, p.Clues[i], id);
      }
  return out + Clues(p, true, ids) + Clues(p, false, ids) + "</crossword>\n";
}

} // namespace

std::string JpzText(const TSolverPuzzle& p) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<crossword-compiler xmlns=\"http://crossword.info/xml/crossword-compiler\">\n"
         "<rectangular-puzzle xmlns=\"http://crossword.info/xml/rectangular-puzzle\" "
         "alphabet=\"" +
         Xml(Alphabet(p)) + "\">\n" + Metadata(p) + Crossword(p) +
         "</rectangular-puzzle>\n</crossword-compiler>\n";
}

} // namespace lexi
