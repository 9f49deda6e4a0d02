// The cells go through the picture's Qt canvas; only text runs, bands and pages are new here.
#include "platform/qt_page_canvas.h"

#include <cmath>
#include <numbers>

#include <QBuffer>
#include <QByteArray>
#include <QPainterPath>
#include <QPdfWriter>

namespace lexi {

namespace {

QPageLayout::Orientation OrientationOf(TPaperSize size) {
  return IsLandscape(size) ? QPageLayout::Landscape : QPageLayout::Portrait;
}

QColor TintColour(const TTint& tint) {
  QColor colour = ToQColor(tint.Colour);
  colour.setAlpha(tint.Opacity);
  return colour;
}

} // namespace

TQtPageCanvas::TQtPageCanvas(QPainter& painter, QPagedPaintDevice& device, TPaperSize first)
    : TPageCanvas(first), Painter(painter), Device(device), Calls(painter) {
  ScaleToPageUnits();
}

void TQtPageCanvas::ScaleToPageUnits() {
  // One unit is a hundredth of a millimetre: 2540 to the inch.
  const double scale = Device.logicalDpiX() / 2540.0;
  Painter.resetTransform();
  Painter.scale(scale, scale);
}

void TQtPageCanvas::TextRun(int x, int y, std::u32string_view text, const TFont& font,
                            TColor colour) {
  const QFont qfont = QtFont(font, text);
  const QFontMetrics metrics(qfont);
  Painter.setFont(qfont);
  Painter.setPen(ToQColor(colour));
  Painter.drawText(QPoint(x, y + metrics.ascent()),
                   QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size())));
}

// Measured in the font Qt draws with, whose letters are not the picture font's widths, so that
// the lines of a right-to-left page end together at the right; and laid out right to left, so
// that what is neither (a clue's "(5)") falls at the line's left end.
int TQtPageCanvas::TextRunFromRight(int x, int y, std::u32string_view text, const TFont& font,
                                    TColor colour) {
  const QFont qfont = QtFont(font, text);
  const QFontMetrics metrics(qfont);
  const QString line = QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
  Painter.save();
  Painter.setFont(qfont);
  Painter.setPen(ToQColor(colour));
  Painter.setLayoutDirection(Qt::RightToLeft);
  const int width = metrics.horizontalAdvance(line);
  Painter.drawText(QRect(x - width, y, width, metrics.height()),
                   Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignTop | Qt::TextDontClip |
                       Qt::TextSingleLine,
                   line);
  Painter.restore();
  return width;
}

void TQtPageCanvas::Band(TPoint a, TPoint b, int halfWidth, const TBandPaint& paint) {
  const double dx = b.X - a.X, dy = b.Y - a.Y;
  const double length = std::hypot(dx, dy);
  Painter.save();
  Painter.setRenderHint(QPainter::Antialiasing, true);
  Painter.translate(a.X, a.Y);
  Painter.rotate(std::atan2(dy, dx) * 180.0 / std::numbers::pi);
  if (paint.EdgeWidth > 0)
    Painter.setPen(QPen(TintColour(paint.Edge), paint.EdgeWidth));
  else
    Painter.setPen(Qt::NoPen);
  Painter.setBrush(TintColour(paint.Fill));
  Painter.drawRoundedRect(QRectF(-halfWidth, -halfWidth, length + 2.0 * halfWidth, 2.0 * halfWidth),
                          halfWidth, halfWidth);
  Painter.restore();
}

void TQtPageCanvas::StartPage(TPaperSize size) {
  // Qt takes a new layout for the page that the next newPage() starts.
  Device.setPageOrientation(OrientationOf(size));
  Device.newPage();
  ScaleToPageUnits();
}

QPageSize QtPageSize(TPaper paper) {
  return QPageSize(paper == TPaper::Letter ? QPageSize::Letter : QPageSize::A4);
}

bool PaintSheet(QPagedPaintDevice& device, const TSheetSource& source) {
  const TSheet sheet = BuildSheet(source);
  const TPaperSize first = sheet.Pages.front().Size;
  device.setPageOrientation(OrientationOf(first));
  QPainter painter;
  if (!painter.begin(&device)) return false;
  TQtPageCanvas canvas(painter, device, first);
  DrawSheet(canvas, sheet, source);
  return painter.end();
}

std::string SheetPdf(const TSheetSource& source) {
  QByteArray bytes;
  {
    // The writer is declared after the buffer so that it is destroyed first, while its device
    // still exists.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QtPageSize(source.Paper));
    // Without margins the painter's origin is the corner of the paper, as the sheet's coordinates
    // expect.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(1200);
    writer.setCreator(QStringLiteral("Lexigrid"));
    writer.setTitle(QString::fromStdString(SheetTitle(source)));
    if (!PaintSheet(writer, source)) return {};
  }
  return bytes.toStdString();
}

} // namespace lexi
