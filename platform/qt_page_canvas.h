// The page canvas over a QPainter on a paged device: the PDF writer and the printer.
#pragma once

#include <QPagedPaintDevice>
#include <QPainter>

#include <optional>
#include <string>

#include "output/page_canvas.h"
#include "output/sheet.h"
#include "platform/qt_canvas.h"

namespace lexi {

// Draws in hundredths of a millimetre on a painter begun on device: the painter is scaled from
// the device's resolution, text stays text, and a new page is asked of the device in the
// orientation its size gives.
class TQtPageCanvas final : public TPageCanvas {
public:
  // first: the first page's size; the device already lies in its orientation.
  TQtPageCanvas(QPainter& painter, QPagedPaintDevice& device, TPaperSize first);

  void TextRun(int x, int y, std::u32string_view text, const TFont& font, TColor colour) override;
  int TextRunFromRight(int x, int y, std::u32string_view text, const TFont& font,
                       TColor colour) override;
  void Band(TPoint a, TPoint b, int halfWidth, const TBandPaint& paint) override;

protected:
  void StartPage(TPaperSize size) override;
  void PaintRect(const TRect& rect, TColor colour) override { Calls.PaintRect(rect, colour); }
  TCharCell MeasureChar(std::u32string_view character, const TFont& font) override {
    return Calls.MeasureChar(character, font);
  }
  void PaintChar(int x, int y, std::u32string_view character, const TFont& font, TColor colour,
                 const TRect& clip) override {
    Calls.PaintChar(x, y, character, font, colour, clip);
  }

private:
  void ScaleToPageUnits();

  QPainter& Painter;
  QPagedPaintDevice& Device;
  TQtPainterCalls Calls;
};

// The page size Qt knows for a paper.
QPageSize QtPageSize(TPaper paper);

// Draws the finished puzzle's pages on a device whose page size the caller has set to the
// sheet's paper; each page is turned to the sheet's orientation for it. False when the painter
// cannot begin on it.
bool PaintSheet(QPagedPaintDevice& device, const TSheetSource& source);

// The pages as a PDF file's bytes; empty when Qt could not write them. Needs a QGuiApplication.
std::string SheetPdf(const TSheetSource& source);

} // namespace lexi
