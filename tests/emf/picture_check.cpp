// The pixel rules a rendered picture must keep, whoever rendered it.
#include "tests/emf/picture_check.h"

#include <algorithm>
#include <cmath>

namespace lexi::test {

namespace {

bool Holds(const TLayout& l, int column, int row) {
  return l.CellOrEmpty(l.MinX + column, l.MinY + row) != 0;
}

// Whether a frame line passes through pixel (x, y): one of the cells whose frame covers it holds
// a letter. A frame covers the lines on all four sides of its cell.
bool OnFrame(const TLayout& l, int x, int y) {
  const int column = x / CellPixels, row = y / CellPixels;
  const bool vertical = x % CellPixels == 0, horizontal = y % CellPixels == 0;
  for (int c = column - (vertical ? 1 : 0); c <= column; ++c)
    for (int r = row - (horizontal ? 1 : 0); r <= row; ++r)
      if (Holds(l, c, r)) return true;
  return false;
}

// The pixel as it shows on white.
TPixel OnWhite(const TPixel& p) {
  const auto mix = [&](int v) {
    return static_cast<std::uint8_t>((v * p.A + 255 * (255 - p.A)) / 255);
  };
  return {mix(p.R), mix(p.G), mix(p.B), 255};
}

bool IsLight(const TPixel& p) {
  return std::min({p.R, p.G, p.B}) >= 216;
}

std::string At(int x, int y, const TPixel& p) {
  return "(" + std::to_string(x) + ", " + std::to_string(y) + ") is rgba(" + std::to_string(p.R) +
         "," + std::to_string(p.G) + "," + std::to_string(p.B) + "," + std::to_string(p.A) + ")";
}

void CheckCentring(const TImage& image, const TLayout& l, int column, int row,
                   std::vector<std::string>& faults) {
  const int px = column * CellPixels, py = row * CellPixels;
  int left = px + CellPixels, right = px, top = py + CellPixels, bottom = py;
  for (int y = py + 1; y < py + CellPixels; ++y)
    for (int x = px + 1; x < px + CellPixels; ++x)
      if (IsDark(image.At(x, y))) {
        left = std::min(left, x), right = std::max(right, x + 1);
        top = std::min(top, y), bottom = std::max(bottom, y + 1);
      }
  const std::string cell = "letter of cell (" + std::to_string(l.MinX + column) + ", " +
                           std::to_string(l.MinY + row) + ")";
  if (right <= left) {
    faults.push_back(cell + ": no ink");
    return;
  }
  const double faceMiddle = 1 + (CellPixels - 1) / 2.0; // from the cell's origin
  const double dx = (left + right) / 2.0 - (px + faceMiddle);
  const double dy = (top + bottom) / 2.0 - (py + faceMiddle);
  if (std::abs(dx) > CentringSlack || std::abs(dy) > CentringSlack)
    faults.push_back(cell + ": ink " + std::to_string(left - px) + ".." +
                     std::to_string(right - px) + " across, " + std::to_string(top - py) + ".." +
                     std::to_string(bottom - py) + " down, off the middle by " +
                     std::to_string(dx) + ", " + std::to_string(dy));
}

} // namespace

std::vector<std::string> PictureFaults(const TImage& image, const TLayout& l, TPictureKind kind) {
  std::vector<std::string> faults;
  const TPictureSize size = PictureSize(l);
  if (image.Width != size.Width || image.Height != size.Height)
    return {"the image is " + std::to_string(image.Width) + " x " + std::to_string(image.Height) +
            ", the picture " + std::to_string(size.Width) + " x " + std::to_string(size.Height)};
  const bool frames = kind != TPictureKind::Superword;
  for (int y = 0; y < image.Height; ++y)
    for (int x = 0; x < image.Width; ++x) {
      const bool line = x % CellPixels == 0 || y % CellPixels == 0;
      if (!line && Holds(l, x / CellPixels, y / CellPixels)) continue; // a letter cell's face
      const TPixel p = OnWhite(image.At(x, y));
      const bool black = line && frames && OnFrame(l, x, y);
      if (black ? !IsBlack(p) : IsLight(p) || IsBlack(p))
        faults.push_back(At(x, y, p) + ", should be " + (black ? "black" : "grey"));
      if (faults.size() >= 20) return faults; // enough to see what is wrong
    }
  if (kind == TPictureKind::CrosswordIndexes) return faults;
  for (int row = 0; row * CellPixels + 1 < image.Height; ++row)
    for (int column = 0; column * CellPixels + 1 < image.Width; ++column)
      if (Holds(l, column, row)) CheckCentring(image, l, column, row, faults);
  return faults;
}

TRect InkBounds(const TImage& image) {
  int left = image.Width, right = 0, top = image.Height, bottom = 0;
  for (int y = 0; y < image.Height; ++y)
    for (int x = 0; x < image.Width; ++x)
      if (!IsWhite(image.At(x, y))) {
        left = std::min(left, x), right = std::max(right, x + 1);
        top = std::min(top, y), bottom = std::max(bottom, y + 1);
      }
  return {left, top, right, bottom};
}

TImage SamplePicture(const TImage& page, int width, int height) {
  const auto [left, top, right, bottom] = InkBounds(page);
  TImage out;
  if (right <= left) return out;
  out.Width = width, out.Height = height;
  const double sx = static_cast<double>(right - left) / width;
  const double sy = static_cast<double>(bottom - top) / height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      out.Pixels.push_back(
          page.At(left + static_cast<int>((x + 0.5) * sx), top + static_cast<int>((y + 0.5) * sy)));
  return out;
}

} // namespace lexi::test
