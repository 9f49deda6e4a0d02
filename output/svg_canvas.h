// The picture as an SVG document, drawn through the same canvas as the EMF writer.
#pragma once

#include <cstdint>
#include <string>

#include "output/canvas.h"
#include "output/pictures.h"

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
  TCharCell MeasureChar(char32_t character, const TFont& font) override;
  void PaintChar(int x, int y, char32_t character, const TFont& font, TColor colour,
                 const TRect& clip) override;

private:
  int Width;
  int Height;
  std::string Body;
  int Clips = 0; // clip paths defined so far
};

// The exported picture of a layout as an SVG document.
std::string PictureSvg(const TLayout& layout, std::int32_t wordCount, const TCharMap& map,
                       TPictureKind kind);

} // namespace lexi
