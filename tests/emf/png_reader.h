// Reads the pixels of a PNG file, as Inkscape and Qt write them, for the pictures' tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lexi::test {

struct TPixel {
  std::uint8_t R = 0, G = 0, B = 0, A = 255;
};

struct TImage {
  int Width = 0, Height = 0;
  std::vector<TPixel> Pixels; // row by row from the top
  const TPixel& At(int x, int y) const { return Pixels[y * Width + x]; }
};

// 8-bit RGB or RGBA, not interlaced; false with error set on anything else or a damaged file.
bool ReadPng(const std::string& path, TImage& image, std::string& error);

} // namespace lexi::test

namespace lexi::test {

// The picture's colours as a renderer gives them back, with room for its smoothing.
inline bool IsGrey(const TPixel& p) {
  auto near = [](int v) { return v >= 180 && v <= 204; };
  return near(p.R) && near(p.G) && near(p.B) && p.A >= 250;
}
inline bool IsWhite(const TPixel& p) {
  return p.R >= 240 && p.G >= 240 && p.B >= 240 && p.A >= 250;
}
inline bool IsBlack(const TPixel& p) {
  return p.R <= 80 && p.G <= 80 && p.B <= 80 && p.A >= 250;
}
// Clearly darker than the grey background: ink of a letter, even of a small smoothed one.
inline bool IsDark(const TPixel& p) {
  return p.R + p.G + p.B < 3 * 170 && p.A >= 128;
}

} // namespace lexi::test
