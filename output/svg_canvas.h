// The picture as an SVG document, drawn through the same canvas as the EMF writer.
#pragma once

#include <cstdint>
#include <string>

#include "output/canvas.h"
#include "output/page_canvas.h"
#include "output/pictures.h"
#include "output/sheet.h"

namespace lexi {

// Keeps the canvas as SVG elements in drawing order: fills as rectangles, a character on its
// baseline with a clip path of its rectangle, measured with the picture's font metrics.
class TSvgCanvas final : public TCanvas {
public:
  // 1 <= width, height: the picture's size in pixels. Drawing is clipped to it.
  TSvgCanvas(int width, int height);

  // The complete document, UTF-8.
  std::string Document() const;

protected:
  void PaintRect(const TRect& rect, TColor colour) override;
  TCharCell MeasureChar(std::u32string_view character, const TFont& font) override;
  void PaintChar(int x, int y, std::u32string_view character, const TFont& font, TColor colour,
                 const TRect& clip) override;

private:
  int Width;
  int Height;
  std::string Body;
  int Clips = 0; // clip paths defined so far
};

// The exported picture of a layout as an SVG document; mirrored, a right-to-left crossword's.
std::string PictureSvg(const TLayout& layout, std::int32_t wordCount, const TCharMap& map,
                       TPictureKind kind, bool mirrored = false);

// The pages of a finished puzzle as one SVG document, in hundredths of a millimetre: the pages
// one below the other with a gap between them, each a white sheet of its own size in a group of
// its own, as wide as the widest page.
class TSvgPageCanvas final : public TPageCanvas {
public:
  explicit TSvgPageCanvas(TPaperSize first);

  void TextRun(int x, int y, std::u32string_view text, const TFont& font, TColor colour) override;
  int TextRunFromRight(int x, int y, std::u32string_view text, const TFont& font,
                       TColor colour) override;
  void Band(TPoint a, TPoint b, int halfWidth, const TBandPaint& paint) override;

  std::string Document() const;

protected:
  void StartPage(TPaperSize size) override;
  void PaintRect(const TRect& rect, TColor colour) override;
  TCharCell MeasureChar(std::u32string_view character, const TFont& font) override;
  void PaintChar(int x, int y, std::u32string_view character, const TFont& font, TColor colour,
                 const TRect& clip) override;

private:
  int Pages = 0;
  int Top = 0;   // of the page being drawn, in the document
  int Width = 0; // of the widest page so far
  int Clips = 0;
  std::string Body;
};

inline constexpr int SvgPageGap = 1000; // 10 mm between two pages

// The finished puzzle's pages as an SVG document.
std::string SheetSvg(const TSheetSource& source);

} // namespace lexi
