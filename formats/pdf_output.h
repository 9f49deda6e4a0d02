// The printable pages as PDF, painted by Qt through the page canvas.
#pragma once

#include <optional>
#include <string>

#include "output/sheet.h"

namespace lexi {

// The PDF file's bytes, painted on Qt's offscreen platform; nothing on failure, with error set to
// a one-line message.
std::optional<std::string> SheetPdfOffscreen(const TSheetSource& source, std::string& error);

} // namespace lexi
