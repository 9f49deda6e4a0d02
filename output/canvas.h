// The few drawing calls every picture is made of; the screen, the EMF recorder and the tests'
// recording canvas each implement them.
#pragma once

#include <cstdint>
#include <string>

namespace lexi {

struct TColor {
  std::uint8_t R = 0, G = 0, B = 0;
  friend bool operator==(const TColor&, const TColor&) = default;
};

// Left, top, right, bottom in pixels; the right and bottom edges are excluded.
struct TRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  friend bool operator==(const TRect&, const TRect&) = default;
};

struct TFont {
  std::string Family;
  int Height = 0; // pixels of the whole character cell, internal leading included
  friend bool operator==(const TFont&, const TFont&) = default;
};

class TCanvas {
public:
  virtual ~TCanvas() = default;
  virtual void FillRect(const TRect& rect, TColor colour) = 0;
  // A 1-pixel frame along the inside of rect.
  virtual void FrameRect(const TRect& rect, TColor colour) = 0;
  // One character with its character cell's top-left corner at (x, y), on an opaque background.
  virtual void TextOut(int x, int y, char32_t character, const TFont& font, TColor text,
                       TColor background) = 0;
};

} // namespace lexi
