// A word longer than the kind allows never fits; in a word search that reads each word once, a
// word may be left out for how it reads; any other left-out word met no free place.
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

// Whether some direction of the set has its opposite in the set too: only then can a word be read
// backwards inside another.
bool ReadsBothWays(TDirections directions) {
  for (int d = 0; d < 8; ++d)
    if (Allows(directions, d) && Allows(directions, (d + 4) % 8)) return true;
  return false;
}

// Why word w of a word search that reads every word once, along the directions only, cannot
// stand for how it reads, as the search judges it; empty when it reads as no other word would
// forbid.
std::string ReadingWhy(const TWordSet& leftOut, const TWordTable& table, int w,
                       TDirections directions) {
  const std::string& s = table.Words[static_cast<std::size_t>(w)];
  std::string held;
  for (int u = 1; u <= table.WordCount; ++u) {
    const std::string& t = table.Words[static_cast<std::size_t>(u)];
    if (u == w || t == s || t.size() > s.size() || t.empty()) continue;
    const std::string r(t.rbegin(), t.rend());
    int forward = 0, backward = 0;
    for (std::size_t at = 0; at + t.size() <= s.size(); ++at) {
      forward += s.compare(at, t.size(), t) == 0;
      // Read backwards on the same cells, a palindrome is still one reading.
      backward += s.compare(at, t.size(), r) == 0 && r != t;
    }
    const std::string name = Shown(t, table.CharMap);
    if (forward + backward > 1)
      return "it holds " + name + " twice, so that word would be read twice";
    if (backward > 0 && !ReadsBothWays(directions))
      return (t.size() == s.size() ? "it reads as " : "it holds ") + name +
             " backwards, and the directions let no word be read backwards";
    if (forward + backward > 0 && held.empty() && !leftOut.test(static_cast<std::size_t>(u)))
      held = "it holds " + name + ", which the puzzle shows already: it would be read twice";
  }
  return held;
}

std::string Why(const TWordSet& leftOut, const TWordTable& table, int w, TPuzzleKind kind,
                std::optional<TDirections> readOnceIn) {
  const std::string& word = table.Words[static_cast<std::size_t>(w)];
  if (word.size() > Longest(kind))
    return std::string("too long: a ") +
           (kind == TPuzzleKind::Crossword ? "crossword" : "word search") + " word has at most " +
           std::to_string(Longest(kind)) + " letters";
  for (int v = 1; v < w; ++v)
    if (table.Words[static_cast<std::size_t>(v)] == word) return "the same as word " + IntStr(v);
  if (readOnceIn && kind == TPuzzleKind::Superword)
    if (std::string why = ReadingWhy(leftOut, table, w, *readOnceIn); !why.empty()) return why;
  return "no free place beside the other words";
}

} // namespace

std::vector<std::string> LeftOutLines(const TWordSet& leftOut, const TWordTable& table,
                                      TPuzzleKind kind, std::optional<TDirections> readOnceIn) {
  std::vector<std::string> lines;
  int count = 0;
  for (int w = 1; w <= table.WordCount; ++w)
    count += leftOut.test(static_cast<std::size_t>(w));
  if (count == 0) return lines;
  lines.push_back(IntStr(count) + " of " + IntStr(table.WordCount) + " words left out:");
  for (int w = 1; w <= table.WordCount; ++w) {
    if (!leftOut.test(static_cast<std::size_t>(w))) continue;
    lines.push_back(Shown(table.Words[w], table.CharMap) + ": " +
                    Why(leftOut, table, w, kind, readOnceIn));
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
