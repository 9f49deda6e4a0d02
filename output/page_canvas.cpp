// A picture placed on a page keeps its shape: edges are placed, not sizes, so rounding never
// opens a gap between two cells or changes a shared line's width by more than one unit.
#include "output/page_canvas.h"

#include <algorithm>
#include <cmath>

#include "output/sheet_text.h"

namespace lexi {

int TPageCanvas::TextRunFromRight(int x, int y, std::u32string_view text, const TFont& font,
                                  TColor colour) {
  const int width = TextWidth(text, font);
  TextRun(x - width, y, text, font, colour);
  return width;
}

TPlacedCanvas::TPlacedCanvas(TCanvas& page, TPoint origin, double scale, const TRect& bounds)
    : TCanvas(bounds), Page(page), Origin(origin), Scale(scale) {}

int TPlacedCanvas::PageX(double x) const {
  return Origin.X + static_cast<int>(std::lround(x * Scale));
}

int TPlacedCanvas::PageY(double y) const {
  return Origin.Y + static_cast<int>(std::lround(y * Scale));
}

TRect TPlacedCanvas::Place(const TRect& r) const {
  return {PageX(r.Left), PageY(r.Top), PageX(r.Right), PageY(r.Bottom)};
}

TFont TPlacedCanvas::Scaled(const TFont& font) const {
  TFont scaled = font;
  scaled.Height = std::max(1, static_cast<int>(std::lround(font.Height * Scale)));
  return scaled;
}

void TPlacedCanvas::PaintRect(const TRect& rect, TColor colour) {
  Page.FillRect(Place(rect), colour);
}

TCharCell TPlacedCanvas::MeasureChar(std::u32string_view character, const TFont& font) {
  const TCharCell cell = Page.MeasureChar(character, Scaled(font));
  return {static_cast<int>(std::ceil(cell.Width / Scale)),
          static_cast<int>(std::ceil(cell.Height / Scale))};
}

void TPlacedCanvas::PaintChar(int x, int y, std::u32string_view character, const TFont& font,
                              TColor colour, const TRect& clip) {
  const TRect placed = Intersect(Place(clip), Page.Bounds);
  if (IsEmpty(placed)) return;
  Page.PaintChar(PageX(x), PageY(y), character, Scaled(font), colour, placed);
}

} // namespace lexi
