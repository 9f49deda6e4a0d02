// A build without the platform layer has no PDF writer: the book says so instead.
#include "formats/book_pdf.h"

namespace lexi {

bool WriteBookPdf(const std::string&, int, const TNextBookPuzzle&, const TBookSettings&,
                  const TBookProgress&, std::string& error) {
  error = "this build has no Qt to write PDF with, and a book is a PDF";
  return false;
}

bool WriteBookPdf(const std::string& path, const std::vector<TBookPuzzle>& puzzles,
                  const TBookSettings& settings, const TBookProgress& progress,
                  std::string& error) {
  return WriteBookPdf(path, static_cast<int>(puzzles.size()), {}, settings, progress, error);
}

} // namespace lexi
