// The drawing canvas over a QPainter: the window's view and the PNG picture draw through it.
#pragma once

#include <optional>
#include <string_view>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "output/canvas.h"

namespace lexi {

// The Qt font for a canvas font. Height is the whole character cell in pixels, internal leading
// included, so the pixel size is chosen so that ascent + descent come to at most that height.
// "MS Sans Serif" maps to the desktop's sans-serif family, "Arial" to an Arial-metric sans
// (Liberation Sans), "Times New Roman" to its metric twin (Liberation Serif).
// With text, a family that has all its characters goes first where the family asked for lacks
// one, so that Qt shapes a Devanagari or Thai letter with a font of its script instead of
// leaving it to a fallback that cannot join it.
QFont QtFont(const TFont& font, std::u32string_view text = {});

// A canvas's three drawing calls on a painter that the caller has begun on a device; the
// painter's own clip and transform apply as well. Measures with the fonts Qt finds, and keeps the
// last one it resolved, since a picture draws all its letters in one or two. The picture's and
// the page's Qt canvases both paint through it.
class TQtPainterCalls {
public:
  explicit TQtPainterCalls(QPainter& painter) : Painter(painter) {}

  void PaintRect(const TRect& rect, TColor colour);
  TCharCell MeasureChar(std::u32string_view character, const TFont& font);
  void PaintChar(int x, int y, std::u32string_view character, const TFont& font, TColor colour,
                 const TRect& clip);

private:
  void Resolve(const TFont& font, std::u32string_view character);

  QPainter& Painter;
  TFont LastFont;
  QString LastFamily; // the family put first for the last character, or none
  QFont LastQFont;
  std::optional<QFontMetrics> LastMetrics;
};

// Draws on a painter within bounds.
class TQtCanvas final : public TCanvas {
public:
  TQtCanvas(QPainter& painter, const TRect& bounds);

protected:
  void PaintRect(const TRect& rect, TColor colour) override { Calls.PaintRect(rect, colour); }
  TCharCell MeasureChar(std::u32string_view character, const TFont& font) override {
    return Calls.MeasureChar(character, font);
  }
  void PaintChar(int x, int y, std::u32string_view character, const TFont& font, TColor colour,
                 const TRect& clip) override {
    Calls.PaintChar(x, y, character, font, colour, clip);
  }

private:
  TQtPainterCalls Calls;
};

inline QColor ToQColor(TColor c) {
  return QColor(c.R, c.G, c.B);
}

} // namespace lexi
