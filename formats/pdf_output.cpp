// The printable pages as PDF, painted by Qt through the page canvas.
#include "formats/pdf_output.h"

#include "formats/offscreen_qt.h"
#include "platform/qt_page_canvas.h"

namespace lexi {

std::optional<std::string> SheetPdfOffscreen(const TSheetSource& source, std::string& error) {
  std::string pdf;
  WithOffscreenQt([&] { pdf = SheetPdf(source); });
  if (pdf.empty()) {
    error = "Qt could not write the pages as PDF";
    return std::nullopt;
  }
  return pdf;
}

} // namespace lexi
