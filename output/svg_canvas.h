// The picture as an SVG document, drawn through the same canvas as the EMF writer.
#pragma once

#include <cstdint>
#include <string>

#include "output/canvas.h"
#include "output/pictures.h"

namespace lexi {

// Keeps every call as SVG elements in drawing order: fills and the strips of frames as
// rectangles, a character as its opaque cell followed by the character on its baseline.
class TSvgCanvas final : public TCanvas {
public:
  // 1 <= width, height: the picture's size in pixels. Rectangles are clipped to it, as the EMF
  // writer clips them, so that both files hold the same shapes.
  TSvgCanvas(int width, int height);

  void FillRect(const TRect& rect, TColor colour) override;
  void FrameRect(const TRect& rect, TColor colour) override;
  void TextOut(int x, int y, char32_t character, const TFont& font, TColor text,
               TColor background) override;

  // The complete document, UTF-8.
  std::string Document() const;

private:
  int Width;
  int Height;
  std::string Body;
};

// The exported picture of a layout as an SVG document.
std::string PictureSvg(const TLayout& layout, std::int32_t wordCount, const TCharMap& map,
                       TPictureKind kind);

} // namespace lexi
