// The canvas of a printed page: the picture's calls, plus runs of real text, the answer key's
// translucent bands and page breaks. Page units are hundredths of a millimetre from the page's
// top-left corner.
#pragma once

#include <cstdint>
#include <string_view>

#include "output/canvas.h"

namespace lexi {

struct TPoint {
  int X = 0, Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

// A page's size in page units, as it is drawn: wider than high when it lies in landscape.
struct TPaperSize {
  int Width = 0, Height = 0;
  friend bool operator==(const TPaperSize&, const TPaperSize&) = default;
};

inline bool IsLandscape(TPaperSize size) {
  return size.Width > size.Height;
}

// A colour laid over what is already drawn: Opacity 255 covers it, 0 leaves it as it was.
struct TTint {
  TColor Colour;
  std::uint8_t Opacity = 255;
  friend bool operator==(const TTint&, const TTint&) = default;
};

// How a band is painted: its inside, and the line along its edge (none when EdgeWidth is 0).
struct TBandPaint {
  TTint Fill;
  TTint Edge;
  int EdgeWidth = 0;
  friend bool operator==(const TBandPaint&, const TBandPaint&) = default;
};

class TPageCanvas : public TCanvas {
public:
  // first: the size of the first page.
  explicit TPageCanvas(TPaperSize first) : TCanvas({0, 0, first.Width, first.Height}) {}

  // A run of text with the top-left corner of its first character cell at (x, y), on no
  // background, kept as text so that it can be selected and searched.
  virtual void TextRun(int x, int y, std::u32string_view text, const TFont& font,
                       TColor colour) = 0;
  // A run read right to left whose line ends on the right at x: a line of a right-to-left page.
  // By default set where its width in the picture font's measures puts its left end; a back end
  // that knows the font drawn with sets it from the right itself. Returns the width it took, as
  // far as the back end knows it, for a rule through it.
  virtual int TextRunFromRight(int x, int y, std::u32string_view text, const TFont& font,
                               TColor colour);
  // A band around the segment from a to b: straight sides halfWidth away from it and round
  // ends, laid over what is drawn before it.
  virtual void Band(TPoint a, TPoint b, int halfWidth, const TBandPaint& paint) = 0;
  // Ends the page drawn so far; what follows goes on a new page of the given size.
  void NewPage(TPaperSize size) {
    SetBounds({0, 0, size.Width, size.Height});
    StartPage(size);
  }

protected:
  // What a back end does for NewPage.
  virtual void StartPage(TPaperSize size) = 0;
};

// Lays a picture's calls onto a page: picture pixel (x, y) lands on origin + (x, y) * scale,
// each edge rounded to the nearest page unit, so that neighbouring cells still share their lines.
// Characters are measured and painted by the page's own back end, at the scaled size.
class TPlacedCanvas final : public TCanvas {
public:
  // scale > 0: page units per picture pixel; bounds: the picture's, in its pixels.
  TPlacedCanvas(TCanvas& page, TPoint origin, double scale, const TRect& bounds);

  // A picture coordinate on the page.
  int PageX(double x) const;
  int PageY(double y) const;

protected:
  void PaintRect(const TRect& rect, TColor colour) override;
  TCharCell MeasureChar(std::u32string_view character, const TFont& font) override;
  void PaintChar(int x, int y, std::u32string_view character, const TFont& font, TColor colour,
                 const TRect& clip) override;

private:
  TRect Place(const TRect& rect) const;
  TFont Scaled(const TFont& font) const;

  TCanvas& Page;
  TPoint Origin;
  double Scale;
};

} // namespace lexi
