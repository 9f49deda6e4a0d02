// A word longer than the kind allows never fits; any other left-out word met no free place.
#include "puzzle/left_out.h"

#include "puzzle/char_map.h"
#include "support/text.h"

namespace lexi {

namespace {

// Words up to this many characters are shown whole; a longer one by its first ones.
constexpr std::size_t ShownLength = 24;
constexpr std::size_t ShownPrefix = 20;

std::string Shown(const std::string& word, const TCharMap& map) {
  if (word.size() <= ShownLength) return "\"" + BytesToUtf8(word, map) + "\"";
  return "\"" + BytesToUtf8(word.substr(0, ShownPrefix), map) + "\u2026\" (" +
         std::to_string(word.size()) + " letters)";
}

std::string Why(const std::string& word, TPuzzleKind kind) {
  const bool crossword = kind == TPuzzleKind::Crossword;
  const std::size_t longest = crossword ? MaxCrosswordLength : MaxSuperwordLength;
  if (word.size() > longest)
    return std::string("too long: a ") + (crossword ? "crossword" : "word search") +
           " word has at most " + std::to_string(longest) + " letters";
  return "no free place beside the other words";
}

} // namespace

std::vector<std::string> LeftOutLines(const TWordSet& leftOut, const TWordTable& table,
                                      TPuzzleKind kind) {
  std::vector<std::string> lines;
  int count = 0;
  for (int w = 1; w <= table.WordCount; ++w)
    count += leftOut.test(static_cast<std::size_t>(w));
  if (count == 0) return lines;
  lines.push_back(IntStr(count) + " of " + IntStr(table.WordCount) + " words left out:");
  for (int w = 1; w <= table.WordCount; ++w) {
    if (!leftOut.test(static_cast<std::size_t>(w))) continue;
    lines.push_back(Shown(table.Words[w], table.CharMap) + ": " + Why(table.Words[w], kind));
  }
  return lines;
}

bool NothingPlaced(const TWordSet& leftOut, const TWordTable& table) {
  if (table.WordCount == 0) return false;
  for (int w = 1; w <= table.WordCount; ++w)
    if (!leftOut.test(static_cast<std::size_t>(w))) return false;
  return true;
}

} // namespace lexi
