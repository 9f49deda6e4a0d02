// The cells go through the picture's Qt canvas; only text runs, bands and pages are new here.
#include "platform/qt_page_canvas.h"

#include <cmath>
#include <numbers>

#include <QBuffer>
#include <QByteArray>
#include <QPainterPath>
#include <QPdfWriter>

namespace lexi {

// Takes a finished puzzle from its source to painted pages, on paper or as PDF bytes in memory.
// SheetPdf prepares a PDF writer and hands it to PaintSheet, which builds the sheet, begins a
// painter on the device and lets DrawSheet draw through the canvas. The canvas only borrows
// painter and device, so both must outlive it, and the painter must already be active because
// construction sets its transform.
TQtPageCanvas::TQtPageCanvas(QPainter& painter, QPagedPaintDevice& device, int width, int height)
    : TPageCanvas(width, height), Painter(painter), Device(device), Calls(painter) {
  // One unit is a hundredth of a millimetre: 2540 to the inch.
  const double scale = Device.logicalDpiX() / 2540.0;
  // Clears any earlier transform so that the scale below is the whole mapping. At 1200 dots an
  // inch it is 1200 / 2540, so a width of 21000 units becomes about 9921 dots.
  Painter.resetTransform();
  Painter.scale(scale, scale);
}

void TQtPageCanvas::TextRun(int x, int y, std::u32string_view text, const TFont& font,
                            TColor colour) {
  const QFont qfont = QtFont(font);
  const QFontMetrics metrics(qfont);
  Painter.setFont(qfont);
  Painter.setPen(ToQColor(colour));
  // y is the top of the text, while drawText wants the baseline, hence the ascent.
  Painter.drawText(QPoint(x, y + metrics.ascent()),
                   QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size())));
}

void TQtPageCanvas::Band(TPoint a, TPoint b, int halfWidth, int lineWidth, TColor colour) {
  const double dx = b.X - a.X, dy = b.Y - a.Y;
  const double length = std::hypot(dx, dy);
  Painter.save();
  Painter.setRenderHint(QPainter::Antialiasing, true);
  Painter.translate(a.X, a.Y);
  // From here the band lies along the x axis, starting at a. With a (0, 0), b (300, 400) and
  // halfWidth 50, length is 500 and the rectangle runs from -50 to 550, 100 high; corner radii of
  // halfWidth round its ends about a and b.
  Painter.rotate(std::atan2(dy, dx) * 180.0 / std::numbers::pi);
  Painter.setPen(QPen(ToQColor(colour), lineWidth));
  Painter.setBrush(Qt::NoBrush);
  Painter.drawRoundedRect(QRectF(-halfWidth, -halfWidth, length + 2.0 * halfWidth, 2.0 * halfWidth),
                          halfWidth, halfWidth);
  Painter.restore();
}

void TQtPageCanvas::NewPage() {
  Device.newPage();
}

QPageSize QtPageSize(TPaper paper) {
  return QPageSize(paper == TPaper::Letter ? QPageSize::Letter : QPageSize::A4);
}

bool PaintSheet(QPagedPaintDevice& device, const TSheetSource& source) {
  const TSheet sheet = BuildSheet(source);
  QPainter painter;
  if (!painter.begin(&device)) return false;
  TQtPageCanvas canvas(painter, device, sheet.Paper.Width, sheet.Paper.Height);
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
