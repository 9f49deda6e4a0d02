// The shared part of every canvas: clipping, frames as fills, and a character's background.
#include "output/canvas.h"

#include <algorithm>

namespace lexi {

TRect Intersect(const TRect& a, const TRect& b) {
  return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
}

std::array<TRect, 4> FrameStrips(const TRect& r) {
  const int bottomTop = std::max(r.Bottom - 1, r.Top + 1);
  return {{{r.Left, r.Top, r.Right, r.Top + 1},
           {r.Left, r.Top + 1, r.Left + 1, r.Bottom - 1},
           {r.Right - 1, r.Top + 1, r.Right, r.Bottom - 1},
           {r.Left, bottomTop, r.Right, r.Bottom}}};
}

void TCanvas::FillRect(const TRect& rect, TColor colour) {
  const TRect r = Intersect(rect, Bounds);
  if (!IsEmpty(r)) PaintRect(r, colour);
}

void TCanvas::FrameRect(const TRect& rect, TColor colour) {
  if (IsEmpty(rect)) return;
  for (const TRect& strip : FrameStrips(rect))
    FillRect(strip, colour);
}

void TCanvas::TextOut(int x, int y, std::u32string_view character, const TFont& font, TColor text,
                      TColor background, const TRect& box) {
  const TRect clip = Intersect(box, Bounds);
  if (IsEmpty(clip)) return;
  const TCharCell cell = MeasureChar(character, font);
  const TRect opaque = Intersect({x, y, x + cell.Width, y + cell.Height}, clip);
  if (IsEmpty(opaque)) return;
  PaintRect(opaque, background);
  PaintChar(x, y, character, font, text, opaque);
}

void TCanvas::CentredText(const TRect& box, std::u32string_view character, const TFont& given,
                          TColor text, TColor background) {
  // A letter of several characters (a conjunct, a base with its marks) can be wider than a
  // letter of one: its font steps down until it fits the box across with a pixel to spare each
  // side, so that none of it is cut and it stays clear of the cell's frame.
  TFont font = given;
  TCharCell cell = MeasureChar(character, font);
  while (character.size() > 1 && font.Height > 1 && cell.Width > box.Right - box.Left - 2) {
    --font.Height;
    cell = MeasureChar(character, font);
  }
  const int x = box.Left + (box.Right - box.Left - cell.Width) / 2;
  const int y = box.Top + (box.Bottom - box.Top - cell.Height) / 2;
  TextOut(x, y, character, font, text, background, box);
}

} // namespace lexi
