// The drawing canvas over a QPainter: the window's view and the PNG picture draw through it.
#include "platform/qt_canvas.h"

#include <algorithm>

#include <QFontMetrics>
#include <QString>

namespace lexi {

namespace {

QFont FamilyFont(const std::string& family) {
  QFont f;
  if (family == "Arial") {
    f.setFamilies({"Liberation Sans", "Arimo", "Arial"});
    f.setStyleHint(QFont::SansSerif);
  } else if (family == "Times New Roman") {
    f.setFamilies({"Liberation Serif", "Tinos", "Times New Roman"});
    f.setStyleHint(QFont::Serif);
  } else if (family == "MS Sans Serif" || family.empty()) {
    // DejaVu Sans by name: the desktop's sans-serif follows the fonts installed (Noto, once a
    // script's fonts are), and with it every caption's width and the window's layout.
    f.setFamilies({"DejaVu Sans", "Sans Serif"});
    f.setStyleHint(QFont::SansSerif);
  } else {
    f.setFamily(QString::fromStdString(family));
  }
  return f;
}

} // namespace

QFont QtFont(const TFont& font) {
  QFont f = FamilyFont(font.Family);
  if (font.Height <= 0) return f;
  // The em is smaller than the cell by the internal leading, which differs between families:
  // scale once by the measured ratio, then step down until the cell fits.
  f.setPixelSize(font.Height);
  const int measured = QFontMetrics(f).height();
  int px = measured > 0 ? (font.Height * font.Height + measured / 2) / measured : font.Height;
  px = std::max(px, 1);
  f.setPixelSize(px);
  while (px > 1 && QFontMetrics(f).height() > font.Height)
    f.setPixelSize(--px);
  return f;
}

TQtCanvas::TQtCanvas(QPainter& painter, const TRect& bounds) : TCanvas(bounds), Calls(painter) {}

void TQtPainterCalls::PaintRect(const TRect& r, TColor colour) {
  Painter.fillRect(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top), ToQColor(colour));
}

void TQtPainterCalls::Resolve(const TFont& font) {
  if (LastMetrics && font == LastFont) return;
  LastFont = font;
  LastQFont = QtFont(font);
  LastMetrics.emplace(LastQFont);
}

TCharCell TQtPainterCalls::MeasureChar(char32_t character, const TFont& font) {
  Resolve(font);
  return {LastMetrics->horizontalAdvance(QString::fromUcs4(&character, 1)), LastMetrics->height()};
}

void TQtPainterCalls::PaintChar(int x, int y, char32_t character, const TFont& font, TColor colour,
                                const TRect& clip) {
  Resolve(font);
  Painter.save();
  Painter.setClipRect(QRect(clip.Left, clip.Top, clip.Right - clip.Left, clip.Bottom - clip.Top),
                      Qt::IntersectClip);
  Painter.setFont(LastQFont);
  Painter.setPen(ToQColor(colour));
  Painter.drawText(QPoint(x, y + LastMetrics->ascent()), QString::fromUcs4(&character, 1));
  Painter.restore();
}

} // namespace lexi
