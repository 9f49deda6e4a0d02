#include "puzzle/puzzle_request.h"

#include <algorithm>

#include <utf8proc.h>

namespace lexi {
namespace {

std::string SizeText(int width, int height) {
  return std::to_string(width) + " × " + std::to_string(height);
}

// The longest word of the table in letters (characters, not bytes: the table holds one byte a
// character), with its number.
std::pair<int, int> LongestWord(const TWordTable& table) {
  int longest = 0, number = 0;
  for (int n = 1; n <= table.WordCount; ++n) {
    const int length = static_cast<int>(table.Words[static_cast<std::size_t>(n)].size());
    if (length > longest) longest = length, number = n;
  }
  return {longest, number};
}

// The longest word that fits a width × height box along one of the directions.
int LongestFit(TDirections directions, int width, int height) {
  int longest = 0;
  for (int d = 0; d < 8; ++d) {
    if (!Allows(directions, d)) continue;
    const int dx = SuperDelta.DX[static_cast<std::size_t>(d)];
    const int dy = SuperDelta.DY[static_cast<std::size_t>(d)];
    longest = std::max(longest, dx == 0 ? height : dy == 0 ? width : std::min(width, height));
  }
  return longest;
}

bool HasLetter(const std::string& utf8) {
  std::u32string chars;
  if (!DecodeUtf8Text(utf8, chars)) return false;
  return std::any_of(chars.begin(), chars.end(), [](char32_t c) {
    switch (utf8proc_category(static_cast<utf8proc_int32_t>(c))) {
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LL:
    case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_LO:
      return true;
    default:
      return false;
    }
  });
}

} // namespace

bool NeedsCompactSearch(const TPuzzleRequest& request) {
  return request.Directions != AllDirections || request.FixedSize() || request.Shaped() ||
         !request.Message.empty() || !request.Avoid.empty();
}

std::optional<TShape> RequestShape(const TPuzzleRequest& request, int width, int height) {
  if (request.FixedSize()) width = request.Width, height = request.Height;
  if (request.ShapeCells) {
    if (!request.FixedSize()) return request.ShapeCells;
    return ScaleShape(*request.ShapeCells, width, height);
  }
  if (request.ShapeName) return DrawShape(*request.ShapeName, width, height);
  return std::nullopt;
}

std::vector<std::string> RequestFaults(const TPuzzleRequest& request, const TWordTable& table) {
  std::vector<std::string> faults;
  const bool crossword = request.Kind == TPuzzleKind::Crossword;
  const auto [longest, number] = LongestWord(table);
  const std::string longestName =
      number > 0
          ? "\"" + BytesToUtf8(table.Words[static_cast<std::size_t>(number)], table.CharMap) + "\""
          : std::string();
  if (request.Directions == 0) faults.push_back("no direction is allowed for the words");
  if (request.Width != 0 || request.Height != 0) {
    const int largest = FixedSideMost;
    if (request.Width < 1 || request.Height < 1 || request.Width > largest ||
        request.Height > largest) {
      faults.push_back("the size " + SizeText(request.Width, request.Height) +
                       " is outside 1 × 1 to " + SizeText(largest, largest));
    } else {
      const int fit = crossword ? std::max(request.Width, request.Height)
                                : LongestFit(request.Directions, request.Width, request.Height);
      if (longest > fit)
        faults.push_back("the size " + SizeText(request.Width, request.Height) +
                         " is too small for " + longestName + ", which has " +
                         std::to_string(longest) + " letters; the longest word that fits has " +
                         std::to_string(fit));
    }
  }
  if (request.ShapeCells && request.ShapeCells->CellCount() == 0)
    faults.push_back("the shape has no cell");
  if (!request.Message.empty() && !HasLetter(request.Message))
    faults.push_back("the message has no letters");
  if (!request.Message.empty() && crossword)
    faults.push_back("a hidden message is for a word search: a crossword has no free cells");
  for (const std::string& word : request.Avoid) {
    std::u32string chars;
    if (!DecodeUtf8Text(word, chars)) {
      faults.push_back("a word to avoid is not UTF-8 text");
      break;
    }
  }
  if (request.Variant == TVariant::FillIn && !crossword)
    faults.push_back("the fill-in variant is a crossword's; a word search lists its words anyway");
  if (request.Reveal < 0) faults.push_back("the letters to give cannot be fewer than none");
  if (request.Reveal > 0 && !crossword)
    faults.push_back("given letters are for a crossword's blank grid");
  return faults;
}

} // namespace lexi
