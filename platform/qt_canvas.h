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

// Draws on a painter that the caller has begun on a device, within bounds; the painter's own
// clip and transform apply as well. Measures with the fonts Qt finds, and keeps the last one it
// resolved, since a picture draws all its letters in one or two.
class TQtCanvas final : public TCanvas {
public:
  TQtCanvas(QPainter& painter, const TRect& bounds);

protected:
  void PaintRect(const TRect& rect, TColor colour) override;
  TCharCell MeasureChar(char32_t character, const TFont& font) override;
  void PaintChar(int x, int y, char32_t character, const TFont& font, TColor colour,
                 const TRect& clip) override;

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
