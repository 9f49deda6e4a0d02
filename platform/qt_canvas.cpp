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
    f.setFamily("Sans Serif");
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

TQtCanvas::TQtCanvas(QPainter& painter) : Painter(painter) {}

void TQtCanvas::FillRect(const TRect& r, TColor colour) {
  if (r.Right <= r.Left || r.Bottom <= r.Top) return;
  Painter.fillRect(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top), ToQColor(colour));
}

void TQtCanvas::FrameRect(const TRect& r, TColor colour) {
  if (r.Right <= r.Left || r.Bottom <= r.Top) return;
  // Four fills rather than a pen: a pen's width and antialiasing would move the lines.
  FillRect({r.Left, r.Top, r.Right, r.Top + 1}, colour);
  FillRect({r.Left, r.Bottom - 1, r.Right, r.Bottom}, colour);
  FillRect({r.Left, r.Top, r.Left + 1, r.Bottom}, colour);
  FillRect({r.Right - 1, r.Top, r.Right, r.Bottom}, colour);
}

void TQtCanvas::Resolve(const TFont& font) {
  if (LastMetrics && font == LastFont) return;
  LastFont = font;
  LastQFont = QtFont(font);
  LastMetrics.emplace(LastQFont);
}

void TQtCanvas::TextOut(int x, int y, char32_t character, const TFont& font, TColor text,
                        TColor background) {
  Resolve(font);
  const QString s = QString::fromUcs4(&character, 1);
  const QFontMetrics& metrics = *LastMetrics;
  // The opaque background covers the character cell: its advance across, the font's height down.
  Painter.fillRect(QRect(x, y, metrics.horizontalAdvance(s), metrics.height()),
                   ToQColor(background));
  Painter.setFont(LastQFont);
  Painter.setPen(ToQColor(text));
  Painter.drawText(QPoint(x, y + metrics.ascent()), s);
}

} // namespace lexi
