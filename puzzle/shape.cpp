#include "puzzle/shape.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lexi {
namespace {

constexpr std::array<std::string_view, 7> Names{"circle", "oval",     "diamond", "heart",
                                                "star",   "triangle", "hexagon"};

// Whether the point (x, y) lies inside the closed polygon, by the crossings of a ray to the right.
bool InPolygon(const std::vector<std::array<double, 2>>& corners, double x, double y) {
  bool inside = false;
  for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
    const auto [xi, yi] = corners[i];
    const auto [xj, yj] = corners[j];
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

// Whether the point (u, v), with both in -1..1 across the shape's box and v growing downwards,
// lies in the named shape.
bool InShape(TShapeName name, double u, double v) {
  switch (name) {
  case TShapeName::Circle:
  case TShapeName::Oval:
    return u * u + v * v <= 1.0;
  case TShapeName::Diamond:
    return std::abs(u) + std::abs(v) <= 1.0;
  case TShapeName::Heart: {
    // The curve (x² + y² − 1)³ = x² y³, whose box is about 2.3 wide and 2.2 high, with its point
    // at the bottom.
    const double x = u * 1.16, y = -v * 1.12 + 0.12;
    const double a = x * x + y * y - 1.0;
    return a * a * a - x * x * y * y * y <= 0.0;
  }
  case TShapeName::Star: {
    // Five points, the first straight up; the inner corners at half the outer radius, and the
    // star stretched a little to fill its box
    // with the thin ends of its points.
    static const std::vector<std::array<double, 2>> corners = [] {
      std::vector<std::array<double, 2>> c;
      const double pi = std::acos(-1.0);
      for (int k = 0; k < 10; ++k) {
        const double r = k % 2 == 0 ? 1.0 : 0.5;
        const double a = -pi / 2 + k * pi / 5;
        c.push_back({r * std::cos(a) * 1.05, r * std::sin(a) * 1.2 + 0.12});
      }
      return c;
    }();
    return InPolygon(corners, u, v);
  }
  case TShapeName::Triangle:
    return std::abs(u) <= (v + 1.0) / 2.0;
  case TShapeName::Hexagon:
    return std::abs(v) <= 1.0 && std::abs(u) + std::abs(v) / 2.0 <= 1.0;
  }
  return false;
}

} // namespace

TShape::TShape(int width, int height)
    : W(width), H(height), Cells(static_cast<std::size_t>(width * height), false) {}

int TShape::CellCount() const {
  return static_cast<int>(std::count(Cells.begin(), Cells.end(), true));
}

int TShape::LongestRun() const {
  constexpr int dx[] = {1, 0, 1, 1}, dy[] = {0, 1, 1, -1};
  int longest = 0;
  for (int d = 0; d < 4; ++d)
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        if (!Has(x, y) || Has(x - dx[d], y - dy[d])) continue; // not the start of a run
        int run = 0;
        while (Has(x + run * dx[d], y + run * dy[d]))
          ++run;
        longest = std::max(longest, run);
      }
  return longest;
}

std::optional<TShapeName> ShapeNamed(std::string_view name) {
  for (std::size_t i = 0; i < Names.size(); ++i)
    if (Names[i] == name) return static_cast<TShapeName>(i);
  return std::nullopt;
}

std::string_view ShapeNameText(TShapeName name) {
  return Names[static_cast<std::size_t>(name)];
}

namespace {

// Where the named shape's points lie, found once on a fine grid: the curves above are drawn
// about the box -1..1, but not all of them fill it or stay inside it.
struct TExtent {
  double U0 = -1, V0 = -1, U1 = 1, V1 = 1;
};

TExtent ExtentOf(TShapeName name) {
  static const std::array<TExtent, 7> extents = [] {
    std::array<TExtent, 7> all{};
    constexpr int n = 600;
    constexpr double reach = 1.5;
    for (std::size_t k = 0; k < all.size(); ++k) {
      TExtent e{reach, reach, -reach, -reach};
      for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
          const double u = -reach + 2 * reach * i / n, v = -reach + 2 * reach * j / n;
          if (!InShape(static_cast<TShapeName>(k), u, v)) continue;
          e = {std::min(e.U0, u), std::min(e.V0, v), std::max(e.U1, u), std::max(e.V1, v)};
        }
      all[k] = e;
    }
    return all;
  }();
  return extents[static_cast<std::size_t>(name)];
}

} // namespace

TShape DrawShape(TShapeName name, int width, int height) {
  TShape shape(width, height);
  int w = width, h = height, left = 0, top = 0;
  if (name == TShapeName::Circle) {
    w = h = std::min(width, height);
    left = (width - w) / 2;
    top = (height - h) / 2;
  }
  // The shape's points stretched over the w x h cells; a cell is in the shape when at least
  // half of it is, which 4 x 4 points across each cell decide.
  const TExtent e = ExtentOf(name);
  constexpr int samples = 4;
  std::vector<int> cover(static_cast<std::size_t>(w * h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int inside = 0;
      for (int sy = 0; sy < samples; ++sy)
        for (int sx = 0; sx < samples; ++sx) {
          const double u = e.U0 + (e.U1 - e.U0) * (x + (sx + 0.5) / samples) / w;
          const double v = e.V0 + (e.V1 - e.V0) * (y + (sy + 0.5) / samples) / h;
          inside += InShape(name, u, v);
        }
      cover[static_cast<std::size_t>(y * w + x)] = inside;
      if (2 * inside >= samples * samples) shape.Set(left + x, top + y, true);
    }
  // A point's thin end covers less than half a cell: an edge line left empty takes its most
  // covered cells, so that the shape spans the size asked for.
  const auto rescue = [&](bool row, int at) {
    const int n = row ? w : h;
    int most = 0;
    for (int k = 0; k < n; ++k) {
      const int x = row ? k : at, y = row ? at : k;
      if (shape.Has(left + x, top + y)) return;
      most = std::max(most, cover[static_cast<std::size_t>(y * w + x)]);
    }
    for (int k = 0; k < n && most > 0; ++k) {
      const int x = row ? k : at, y = row ? at : k;
      if (cover[static_cast<std::size_t>(y * w + x)] == most) shape.Set(left + x, top + y, true);
    }
  };
  rescue(true, 0);
  rescue(true, h - 1);
  rescue(false, 0);
  rescue(false, w - 1);
  return shape;
}

std::optional<TShape> ParseShapeText(std::string_view text, int limit, std::string& error) {
  // A byte-order mark, as editors on Windows write it, is no character of the shape, as it is no
  // part of a word list.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<std::string_view> rows;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view row = text.substr(0, end);
    if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
    rows.push_back(row);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  const auto blank = [](std::string_view row) {
    return row.find_first_not_of(" .") == std::string_view::npos;
  };
  while (!rows.empty() && blank(rows.back()))
    rows.pop_back();
  std::size_t first = 0;
  while (first < rows.size() && blank(rows[first]))
    ++first;
  rows.erase(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(first));
  std::size_t width = 0;
  for (std::size_t y = 0; y < rows.size(); ++y) {
    const std::size_t bad = rows[y].find_first_not_of("#. ");
    if (bad != std::string_view::npos) {
      error = "line " + std::to_string(first + y + 1) + " has a character other than '#' (a " +
              "cell), '.' or a space (no cell)";
      return std::nullopt;
    }
    const std::size_t last = rows[y].find_last_of('#');
    if (last != std::string_view::npos) width = std::max(width, last + 1);
  }
  if (width == 0) {
    error = "the shape has no cell ('#')";
    return std::nullopt;
  }
  if (rows.size() > static_cast<std::size_t>(limit) || width > static_cast<std::size_t>(limit)) {
    error = "the shape is " + std::to_string(width) + " × " + std::to_string(rows.size()) +
            " cells; a puzzle has at most " + std::to_string(limit) + " × " + std::to_string(limit);
    return std::nullopt;
  }
  TShape shape(static_cast<int>(width), static_cast<int>(rows.size()));
  for (std::size_t y = 0; y < rows.size(); ++y)
    for (std::size_t x = 0; x < rows[y].size() && x < width; ++x)
      if (rows[y][x] == '#') shape.Set(static_cast<int>(x), static_cast<int>(y), true);
  return shape;
}

TShape ScaleShape(const TShape& shape, int width, int height) {
  TShape scaled(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      scaled.Set(x, y,
                 shape.Has((2 * x + 1) * shape.Width() / (2 * width),
                           (2 * y + 1) * shape.Height() / (2 * height)));
  return scaled;
}

std::string ShapeText(const TShape& shape) {
  std::string text;
  for (int y = 0; y < shape.Height(); ++y) {
    for (int x = 0; x < shape.Width(); ++x)
      text += shape.Has(x, y) ? '#' : '.';
    text += '\n';
  }
  return text;
}

} // namespace lexi
