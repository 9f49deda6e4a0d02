// The surface every picture is drawn on. Clipping, frames and the placing of characters are done
// here once, so that a back end (the screen, the EMF and SVG writers, the tests' recorder) only
// fills rectangles and draws characters.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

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

inline bool IsEmpty(const TRect& r) {
  return r.Right <= r.Left || r.Bottom <= r.Top;
}

// The part two rectangles share; empty when they do not meet.
TRect Intersect(const TRect& a, const TRect& b);

// The strips a 1-pixel frame along the inside of rect is made of: top, left, right, bottom. The
// side strips are empty when rect is 2 pixels high or less, the bottom one when it is 1 high.
std::array<TRect, 4> FrameStrips(const TRect& rect);

struct TFont {
  std::string Family;
  int Height = 0; // pixels of the whole character cell, internal leading included
  friend bool operator==(const TFont&, const TFont&) = default;
};

// A character cell: the character's advance across and the font's cell height down, in pixels.
struct TCharCell {
  int Width = 0, Height = 0;
};

class TCanvas {
public:
  // Nothing is drawn outside bounds: the whole picture, or the part of the view being painted.
  explicit TCanvas(const TRect& bounds) : Bounds(bounds) {}
  virtual ~TCanvas() = default;

  void FillRect(const TRect& rect, TColor colour);
  // A 1-pixel frame along the inside of rect, as the four fills of FrameStrips.
  void FrameRect(const TRect& rect, TColor colour);
  // One character with its character cell's top-left corner at (x, y), on an opaque background
  // that covers the cell. Neither the character nor its background reaches outside box. A
  // "character" here is one letter as a reader sees it: a code point, or a base with its marks
  // (बि, ช้), drawn as one.
  void TextOut(int x, int y, std::u32string_view character, const TFont& font, TColor text,
               TColor background, const TRect& box);
  void TextOut(int x, int y, char32_t character, const TFont& font, TColor text, TColor background,
               const TRect& box) {
    TextOut(x, y, std::u32string_view(&character, 1), font, text, background, box);
  }
  // TextOut with the character cell centred in box. Half the spare room goes to the left and the
  // top, rounded towards zero, so a cell one pixel taller than box keeps its top row. A letter of
  // several characters too wide for box is set smaller.
  void CentredText(const TRect& box, std::u32string_view character, const TFont& font, TColor text,
                   TColor background);
  void CentredText(const TRect& box, char32_t character, const TFont& font, TColor text,
                   TColor background) {
    CentredText(box, std::u32string_view(&character, 1), font, text, background);
  }
  // The character's cell in this canvas's font for font, to set characters side by side.
  TCharCell Measure(std::u32string_view character, const TFont& font) {
    return MeasureChar(character, font);
  }
  TCharCell Measure(char32_t character, const TFont& font) {
    return MeasureChar(std::u32string_view(&character, 1), font);
  }

protected:
  // What a back end does. Every rectangle it is given is non-empty and inside the bounds.
  virtual void PaintRect(const TRect& rect, TColor colour) = 0;
  // The character's cell in the back end's own font for font.
  virtual TCharCell MeasureChar(std::u32string_view character, const TFont& font) = 0;
  // The character alone, on no background, its character cell's top-left corner at (x, y);
  // nothing of it may show outside clip.
  virtual void PaintChar(int x, int y, std::u32string_view character, const TFont& font,
                         TColor colour, const TRect& clip) = 0;
  // For a canvas whose surface changes size, as a page canvas does from one page to the next.
  void SetBounds(const TRect& bounds) { Bounds = bounds; }

private:
  // Lays a picture onto another canvas, so it measures and paints characters with that canvas's.
  friend class TPlacedCanvas;

  TRect Bounds;
};

} // namespace lexi
