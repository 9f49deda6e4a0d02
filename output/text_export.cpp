// The layout as plain text: the blank crossword drawn in characters, or the word search's letters.
#include "output/text_export.h"

#include "output/word_label.h"
#include "support/text.h"

namespace lexi {

namespace {

constexpr int Up = 1, Right = 2, Down = 4, Left = 8;

bool IsLetterCell(const TLayout& l, int x, int y) {
  return l.CellOrEmpty(x, y) >= 32;
}

// numbers: null for the index labels, else the crossword numbers to write inside the boxes.
char PictureChar(const TLayout& l, std::int32_t wordCount, const TCrosswordNumbers* numbers, int r,
                 int c) {
  const int cx = c / 3, cy = r / 2;
  int set = 0;
  std::uint8_t label = 0;
  const bool edgeLine = r % 2 == 0;
  const int column = c % 3;
  if (edgeLine && column == 0) {
    if (IsLetterCell(l, cx, cy)) set |= Right | Down;
    if (IsLetterCell(l, cx - 1, cy)) set |= Left | Down;
    if (IsLetterCell(l, cx, cy - 1)) set |= Up | Right;
    if (IsLetterCell(l, cx - 1, cy - 1)) set |= Up | Left;
  } else if (edgeLine) {
    if (IsLetterCell(l, cx, cy) || IsLetterCell(l, cx, cy - 1)) set = Right | Left;
    if (column == 1 && !numbers) label = WordLabel(l, wordCount, cx, cy, 1);
  } else if (column == 0) {
    if (IsLetterCell(l, cx, cy) || IsLetterCell(l, cx - 1, cy)) set = Up | Down;
    if (!numbers) {
      label = WordLabel(l, wordCount, cx, cy, 0);
    } else if (const int n = numbers->NumberAt(cx - 1, cy); n >= 100) {
      return std::to_string(n)[2]; // the third digit of the box to the left takes its edge
    }
  } else if (numbers) {
    // Inside a box: the digits of its number from the box's first column on.
    if (const int n = numbers->NumberAt(cx, cy); n != 0) {
      const std::string digits = std::to_string(n);
      if (static_cast<std::size_t>(column - 1) < digits.size()) return digits[column - 1];
    }
  }
  return label != 0 ? static_cast<char>(label) : BoxChars[set];
}

} // namespace

void CrosswordText(std::string& text, const TLayout& l, std::int32_t wordCount, TLabels labels) {
  text.clear();
  const TCrosswordNumbers numbers =
      labels == TLabels::Numbers ? NumberCrossword(l, wordCount) : TCrosswordNumbers{};
  const TCrosswordNumbers* numbersOrNull = labels == TLabels::Numbers ? &numbers : nullptr;
  // Bounds are never negative in a layout the program makes; skip anything else rather than
  // divide negative numbers.
  if (l.MinX < 0 || l.MinY < 0) return;
  for (int r = 2 * l.MinY; r <= 2 * l.MaxY + 2; ++r) {
    for (int c = 3 * l.MinX; c <= 3 * l.MaxX + 3; ++c)
      text.push_back(PictureChar(l, wordCount, numbersOrNull, r, c));
    text += "\r\n";
  }
}

std::string LetterGrid(const TLayout& l, const TCharMap& map) {
  std::string text;
  for (int y = l.MinY; y <= l.MaxY; ++y) {
    for (int x = l.MinX; x <= l.MaxX; ++x) {
      const std::uint8_t b = l.CellOrEmpty(x, y);
      text += b == 0 ? std::string(" ") : Utf8Of(ShownCluster(b, map));
      text.push_back(' ');
    }
    text += "\r\n";
  }
  return text;
}

std::string CopyText(const TLayout& layout, std::int32_t wordCount, const TCharMap& map,
                     bool crossword, TLabels labels) {
  if (crossword) {
    std::string text;
    CrosswordText(text, layout, wordCount, labels);
    return Cp1252ToUtf8(text);
  }
  return LetterGrid(layout, map);
}

} // namespace lexi
