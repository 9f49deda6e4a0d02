// The layout as plain text: the blank crossword drawn in characters, or the word search's letters.
#include "output/text_export.h"

#include <algorithm>
#include <cctype>

#include "output/word_label.h"
#include "puzzle/language.h"
#include "support/text.h"

namespace lexi {

namespace {

constexpr int Up = 1, Right = 2, Down = 4, Left = 8;

bool IsLetterCell(const TLayout& l, int x, int y) {
  return l.CellOrEmpty(x, y) >= 32;
}

// numbers: null for the index labels, else the crossword numbers to write inside the boxes.
// mirrored: the lines of each box drawn as the mirror shows them, left for right.
char PictureChar(const TLayout& l, std::int32_t wordCount, const TCrosswordNumbers* numbers, int r,
                 int c, bool mirrored) {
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
  if (mirrored) set = (set & (Up | Down)) | (set & Right ? Left : 0) | (set & Left ? Right : 0);
  return label != 0 ? static_cast<char>(label) : BoxChars[set];
}

// What an editor that follows Unicode's bidirectional rules reads as part of a left-to-right run:
// digits and letters of every other script. Spaces and the box lines take the line's direction.
bool JoinsLeftToRight(char32_t c) {
  if (c < 0x80) return std::isalnum(static_cast<int>(c)) != 0;
  return c != U'\u00A0' && c != RightToLeftMark && !IsRightToLeftChar(c);
}

// A line of a right-to-left puzzle, its characters in reading order, as such an editor shows it
// cell for cell as the page does: a right-to-left mark first, so that the line reads from the
// right whatever it begins with, and one after each run of digits or other letters, which would
// otherwise join the next such run, with the box lines between, into one read left to right.
void AppendRightToLeftLine(std::string& out, std::u32string_view line) {
  AppendUtf8(out, RightToLeftMark);
  for (std::size_t k = 0; k < line.size(); ++k) {
    AppendUtf8(out, line[k]);
    if (JoinsLeftToRight(line[k]) && (k + 1 == line.size() || !JoinsLeftToRight(line[k + 1])))
      AppendUtf8(out, RightToLeftMark);
  }
  out += "\r\n";
}

// Each CR LF line of UTF-8 text so.
std::string RightToLeftLines(const std::string& text) {
  std::u32string chars;
  DecodeUtf8Text(text, chars);
  std::string out;
  for (std::size_t start = 0; start < chars.size();) {
    const std::size_t end = std::min(chars.find(U"\r\n", start), chars.size());
    AppendRightToLeftLine(out, std::u32string_view(chars).substr(start, end - start));
    start = end + 2;
  }
  return out;
}

} // namespace

void CrosswordText(std::string& text, const TLayout& l, std::int32_t wordCount, TLabels labels,
                   bool mirrored) {
  text.clear();
  const TCrosswordNumbers numbers =
      labels == TLabels::Numbers ? NumberCrossword(l, wordCount) : TCrosswordNumbers{};
  const TCrosswordNumbers* numbersOrNull = labels == TLabels::Numbers ? &numbers : nullptr;
  // Bounds are never negative in a layout the program makes; skip anything else rather than
  // divide negative numbers.
  if (l.MinX < 0 || l.MinY < 0) return;
  for (int r = 2 * l.MinY; r <= 2 * l.MaxY + 2; ++r) {
    for (int c = 3 * l.MinX; c <= 3 * l.MaxX + 3; ++c)
      text.push_back(PictureChar(l, wordCount, numbersOrNull, r, c, mirrored));
    text += "\r\n";
  }
}

std::string LetterGrid(const TLayout& l, const TCharMap& map, bool rightToLeft) {
  std::string text;
  for (int y = l.MinY; y <= l.MaxY; ++y) {
    // A row in reading order: from its last column for a grid read right to left.
    std::u32string line;
    for (int i = 0; i <= l.MaxX - l.MinX; ++i) {
      const std::uint8_t b = l.CellOrEmpty(rightToLeft ? l.MaxX - i : l.MinX + i, y);
      line += b == 0 ? std::u32string(U" ") : ShownCluster(b, map);
      line += U' ';
    }
    if (rightToLeft) {
      AppendRightToLeftLine(text, line);
    } else {
      text += Utf8Of(line) + "\r\n";
    }
  }
  return text;
}

std::string CopyText(const TLayout& layout, std::int32_t wordCount, const TCharMap& map,
                     bool crossword, TLabels labels, bool rightToLeft) {
  if (crossword) {
    std::string text;
    CrosswordText(text, layout, wordCount, labels, rightToLeft);
    return rightToLeft ? RightToLeftLines(Cp1252ToUtf8(text)) : Cp1252ToUtf8(text);
  }
  return LetterGrid(layout, map, rightToLeft);
}

} // namespace lexi
