// Kept deliberately plain: whole-grid scans and sets, no shared code with the search.
#include "tests/layout_rules.h"

#include <array>
#include <set>
#include <vector>

namespace lexi::rules {

namespace {

// Steps for directions 0 to 7, with y growing downward: 0 is (0, -1), up; 2 is (1, 0), right; 4 is
// (0, 1), down. Crosswords number directions differently, 0 across and 1 down, and don't use
// these.
constexpr int StepX[8] = {0, 1, 1, 1, 0, -1, -1, -1};
constexpr int StepY[8] = {-1, -1, 0, 1, 1, 1, 0, -1};

// Columns and rows count from 1. Callers test this before they read a cell, so a word running off
// the edge is reported rather than read past the grid.
bool Inside(int x, int y) {
  return x >= 1 && x <= 100 && y >= 1 && y <= 100;
}

std::string At(int w, int x, int y) {
  return "word " + std::to_string(w) + " at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

std::string CheckBounds(const TLayout& l) {
  // The limits start crossed over, so the first letter sets all four. x1 is still 0 after the scan
  // when the grid has no letters, and then any bounds are accepted.
  int x0 = 101, y0 = 101, x1 = 0, y1 = 0;
  for (int y = 1; y <= 100; ++y)
    for (int x = 1; x <= 100; ++x)
      if (l.Cell(x, y) != 0) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  if (x1 == 0) return "";
  if (l.MinX != x0 || l.MinY != y0 || l.MaxX != x1 || l.MaxY != y1)
    return "bounds are not the letters'";
  return "";
}

} // namespace

std::string CheckCrossword(const TLayout& l, const TWordTable& table) {
  // owner[d][cell]: the word of direction d through the cell.
  std::vector<std::array<int, 2>> owner(100 * 100, {0, 0});
  for (int w = 1; w <= table.WordCount; ++w) {
    const int x = l.WordX[w], y = l.WordY[w], d = l.WordDir[w];
    if (x == 0 && y == 0) continue;
    // This must come before d is used to index owner, which has two entries per cell.
    if (d > 1) return At(w, x, y) + " has direction " + std::to_string(d);
    const std::string& s = table.Words[w];
    for (std::size_t k = 0; k < s.size(); ++k) {
      // The comparisons act as steps of 0 or 1: a word down from (50, 50) has its letter k = 2 at
      // (50, 52).
      const int cx = x + static_cast<int>(k) * (d == 0), cy = y + static_cast<int>(k) * (d == 1);
      if (!Inside(cx, cy)) return At(w, x, y) + " leaves the grid";
      // Cells hold unsigned bytes; without the cast, mapped characters from 128 up would not match
      // where char is signed.
      if (l.Cell(cx, cy) != static_cast<std::uint8_t>(s[k])) return At(w, x, y) + " is not there";
      int& o = owner[(cy - 1) * 100 + (cx - 1)][d];
      // Words count from 1, so 0 means free. A crossing passes because the other direction has its
      // own entry.
      if (o != 0) return At(w, x, y) + " runs along word " + std::to_string(o);
      o = w;
    }
  }
  for (int y = 1; y <= 100; ++y)
    for (int x = 1; x <= 100; ++x) {
      if (l.Cell(x, y) == 0) continue;
      const auto& o = owner[(y - 1) * 100 + (x - 1)];
      const std::string cell = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
      if (o[0] == 0 && o[1] == 0) return "the letter at " + cell + " is no word's";
      // The index (y - 1) * 100 + x is the cell to the right, counted from 0. Testing o[0] for 0
      // matters: two letters with no word across would otherwise compare equal and pass. Looking
      // right and down covers each pair of neighbours once.
      if (x < 100 && l.Cell(x + 1, y) != 0 && (o[0] == 0 || owner[(y - 1) * 100 + x][0] != o[0]))
        return "the letters at " + cell + " and to its right touch";
      if (y < 100 && l.Cell(x, y + 1) != 0 && (o[1] == 0 || owner[y * 100 + (x - 1)][1] != o[1]))
        return "the letters at " + cell + " and below it touch";
    }
  return CheckBounds(l);
}

int Readings(const TLayout& l, const std::string& word) {
  // Sets of cells, not starts, are counted: a palindrome such as ABA read from either end covers
  // the same cells and counts once, as does a single letter in all 8 directions.
  std::set<std::set<int>> found;
  const int len = static_cast<int>(word.size());
  for (int y = 1; y <= 100; ++y)
    for (int x = 1; x <= 100; ++x)
      for (int d = 0; d < 8; ++d) {
        std::set<int> cells;
        bool reads = true;
        for (int k = 0; k < len && reads; ++k) {
          const int cx = x + k * StepX[d], cy = y + k * StepY[d];
          reads = Inside(cx, cy) && l.Cell(cx, cy) == static_cast<std::uint8_t>(word[k]);
          // Columns inside the grid go up to 100, so a factor of 101 gives each cell its own
          // number. Cells outside may collide, but their set is dropped because reads is false.
          cells.insert(cy * 101 + cx);
        }
        if (reads) found.insert(cells);
      }
  return static_cast<int>(found.size());
}

std::string CheckWordSearch(const TLayout& l, const TWordTable& table, bool filled) {
  for (int w = 1; w <= table.WordCount; ++w) {
    const int x = l.WordX[w], y = l.WordY[w], d = l.WordDir[w];
    if (x == 0 && y == 0) continue;
    if (d > 7) return At(w, x, y) + " has direction " + std::to_string(d);
    const std::string& s = table.Words[w];
    for (std::size_t k = 0; k < s.size(); ++k) {
      const int cx = x + static_cast<int>(k) * StepX[d], cy = y + static_cast<int>(k) * StepY[d];
      if (!Inside(cx, cy) || l.Cell(cx, cy) != static_cast<std::uint8_t>(s[k]))
        return At(w, x, y) + " does not read there";
    }
  }
  // The bounds are checked first, since the scan for empty cells relies on them.
  if (const std::string fault = CheckBounds(l); !fault.empty()) return fault;
  if (filled && !l.Inverted())
    for (int y = l.MinY; y <= l.MaxY; ++y)
      for (int x = l.MinX; x <= l.MaxX; ++x)
        if (l.Cell(x, y) == 0) return "an empty cell inside the bounds";
  // Words left out are checked as well: one of them may read once by chance, but not twice.
  for (int w = 1; w <= table.WordCount; ++w)
    if (Readings(l, table.Words[w]) > 1) return "word " + std::to_string(w) + " reads twice";
  return "";
}

int CrosswordPieces(const TLayout& l) {
  std::vector<bool> seen(100 * 100, false);
  int pieces = 0;
  for (int start = 0; start < 100 * 100; ++start) {
    if (l.Grid[start] == 0 || seen[start]) continue;
    ++pieces;
    std::vector<int> todo{start};
    // Cells are marked when they are put on the list, not when taken off, so none is listed twice.
    seen[start] = true;
    while (!todo.empty()) {
      const int i = todo.back();
      todo.pop_back();
      const int x = i % 100, y = i / 100;
      for (const auto& [nx, ny] : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}) {
        // Without this test, a step left from column 0 would land at the end of the row above.
        if (nx < 0 || nx >= 100 || ny < 0 || ny >= 100) continue;
        const int n = ny * 100 + nx;
        if (l.Grid[n] != 0 && !seen[n]) {
          seen[n] = true;
          todo.push_back(n);
        }
      }
    }
  }
  return pieces;
}

} // namespace lexi::rules
