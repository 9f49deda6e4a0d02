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

std::size_t Longest(TPuzzleKind kind) {
  return kind == TPuzzleKind::Crossword ? MaxCrosswordLength : MaxSuperwordLength;
}

std::string Why(const TWordTable& table, int w, TPuzzleKind kind) {
  const std::string& word = table.Words[static_cast<std::size_t>(w)];
  if (word.size() > Longest(kind))
    return std::string("too long: a ") +
           (kind == TPuzzleKind::Crossword ? "crossword" : "word search") + " word has at most " +
           std::to_string(Longest(kind)) + " letters";
  for (int v = 1; v < w; ++v)
    if (table.Words[static_cast<std::size_t>(v)] == word) return "the same as word " + IntStr(v);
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
    lines.push_back(Shown(table.Words[w], table.CharMap) + ": " + Why(table, w, kind));
  }
  return lines;
}

bool NoneCanFit(const TWordTable& table, TPuzzleKind kind) {
  if (table.WordCount == 0) return false;
  for (int w = 1; w <= table.WordCount; ++w)
    if (table.Words[static_cast<std::size_t>(w)].size() <= Longest(kind)) return false;
  return true;
}

bool NothingPlaced(const TWordSet& leftOut, const TWordTable& table) {
  if (table.WordCount == 0) return false;
  for (int w = 1; w <= table.WordCount; ++w)
    if (!leftOut.test(static_cast<std::size_t>(w))) return false;
  return true;
}

} // namespace lexi
