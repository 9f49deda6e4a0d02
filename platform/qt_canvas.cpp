// The drawing canvas over a QPainter: the window's view and the PNG picture draw through it.
#include "platform/qt_canvas.h"

#include <algorithm>
#include <map>
#include <utility>

#include <QFontMetrics>
#include <QString>
#include <QStringList>

#include "output/font_coverage.h"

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

// The family to put first for text, or none, asked once for each family and text.
QString ScriptFamily(const QFont& asked, std::u32string_view text) {
  static std::map<std::pair<QString, std::u32string>, QString> chosen;
  const QString preferred = asked.families().isEmpty() ? asked.family() : asked.families().front();
  const auto key = std::make_pair(preferred, std::u32string(text));
  const auto it = chosen.find(key);
  if (it != chosen.end()) return it->second;
  const QString family = QString::fromStdString(FontFamilyFor(text, preferred.toStdString()));
  chosen.emplace(key, family);
  return family;
}

} // namespace

QFont QtFont(const TFont& font, std::u32string_view text) {
  QFont f = FamilyFont(font.Family);
  if (!text.empty()) {
    if (const QString first = ScriptFamily(f, text); !first.isEmpty()) {
      QStringList families = f.families().isEmpty() ? QStringList{f.family()} : f.families();
      families.prepend(first);
      f.setFamilies(families);
    }
  }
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

void TQtPainterCalls::Resolve(const TFont& font, std::u32string_view text) {
  const QString family = ScriptFamily(FamilyFont(font.Family), text);
  if (LastMetrics && font == LastFont && family == LastFamily) return;
  LastFont = font;
  LastFamily = family;
  LastQFont = QtFont(font, text);
  LastMetrics.emplace(LastQFont);
}

TCharCell TQtPainterCalls::MeasureChar(std::u32string_view character, const TFont& font) {
  Resolve(font, character);
  return {LastMetrics->horizontalAdvance(
              QString::fromUcs4(character.data(), static_cast<qsizetype>(character.size()))),
          LastMetrics->height()};
}

void TQtPainterCalls::PaintChar(int x, int y, std::u32string_view character, const TFont& font,
                                TColor colour, const TRect& clip) {
  Resolve(font, character);
  Painter.save();
  Painter.setClipRect(QRect(clip.Left, clip.Top, clip.Right - clip.Left, clip.Bottom - clip.Top),
                      Qt::IntersectClip);
  Painter.setFont(LastQFont);
  Painter.setPen(ToQColor(colour));
  Painter.drawText(QPoint(x, y + LastMetrics->ascent()),
                   QString::fromUcs4(character.data(), static_cast<qsizetype>(character.size())));
  Painter.restore();
}

} // namespace lexi
