// The drawing canvas over a QPainter: the window's view and the PNG picture draw through it.
#pragma once

#include <optional>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "output/canvas.h"

namespace lexi {

// The Qt font for a canvas font. Height is the whole character cell in pixels, internal leading
// included, so the pixel size is chosen so that ascent + descent come to at most that height.
// "MS Sans Serif" maps to the desktop's sans-serif family, "Arial" to an Arial-metric sans
// (Liberation Sans), "Times New Roman" to its metric twin (Liberation Serif).
QFont QtFont(const TFont& font);

// Draws on a painter that the caller has begun on a device; the painter's clip and transform
// apply. Keeps the last font it resolved, since a picture draws all its letters in one or two.
class TQtCanvas final : public TCanvas {
public:
  explicit TQtCanvas(QPainter& painter);

  void FillRect(const TRect& rect, TColor colour) override;
  void FrameRect(const TRect& rect, TColor colour) override;
  void TextOut(int x, int y, char32_t character, const TFont& font, TColor text,
               TColor background) override;

private:
  void Resolve(const TFont& font);

  QPainter& Painter;
  TFont LastFont;
  QFont LastQFont;
  std::optional<QFontMetrics> LastMetrics;
};

inline QColor ToQColor(TColor c) {
  return QColor(c.R, c.G, c.B);
}

} // namespace lexi
