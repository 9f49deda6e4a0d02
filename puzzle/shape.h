// The outline a puzzle is laid inside: a grid of cells that may hold letters and cells that may
// not, either one of the shapes the program draws or one read from a file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexi {

class TShape {
public:
  TShape() = default;
  // A shape of width × height cells, none of them in it.
  TShape(int width, int height);

  int Width() const { return W; }
  int Height() const { return H; }
  // Columns and rows from 0; anything outside the rectangle is outside the shape.
  bool Has(int x, int y) const {
    return x >= 0 && y >= 0 && x < W && y < H && Cells[static_cast<std::size_t>(y * W + x)];
  }
  void Set(int x, int y, bool in) { Cells[static_cast<std::size_t>(y * W + x)] = in; }
  int CellCount() const;
  // The longest straight run of cells in any of the eight directions: no longer word fits.
  int LongestRun() const;

  friend bool operator==(const TShape&, const TShape&) = default;

private:
  int W = 0, H = 0;
  std::vector<bool> Cells;
};

// A shape where a puzzle stands in the grid: its cell (0, 0) at column X and row Y.
struct TPlacedShape {
  TShape Cells;
  int X = 1, Y = 1;
  bool Has(int x, int y) const { return Cells.Has(x - X, y - Y); }
  friend bool operator==(const TPlacedShape&, const TPlacedShape&) = default;
};

// The shapes the program draws, by their names.
enum class TShapeName { Circle, Oval, Diamond, Heart, Star, Triangle, Hexagon };

// "circle", "oval" … "hexagon"; nothing for any other name.
std::optional<TShapeName> ShapeNamed(std::string_view name);
std::string_view ShapeNameText(TShapeName name);

// The named shape drawn in width × height cells (each at least 1): a cell is in the shape when
// at least half of it is. A circle keeps its cells square: it is as wide as it is high, centred.
TShape DrawShape(TShapeName name, int width, int height);

// A shape written as text: one row a line, '#' a cell of the shape and '.' (or a space) none.
// Shorter lines are filled out with no cells; blank lines at either end, and a byte-order mark
// at the start, are dropped. Nothing when the text has another character, more than limit rows
// or columns, or no cell, with error saying why.
std::optional<TShape> ParseShapeText(std::string_view text, int limit, std::string& error);

// The shape stretched or shrunk to width × height by taking, for each new cell, the old cell
// under its centre.
TShape ScaleShape(const TShape& shape, int width, int height);

// The shape as ParseShapeText reads it.
std::string ShapeText(const TShape& shape);

} // namespace lexi
