// The PDF writer runs inside the writing of the new file: each puzzle is made, painted and let go
// of before the next, and only the small record of each is kept for the answers at the end.
#include "formats/book_pdf.h"

#include <cerrno>
#include <memory>
#include <system_error>

#include <QFile>
#include <QPainter>
#include <QPdfWriter>

#include "formats/offscreen_qt.h"
#include "output/book_pages.h"
#include "platform/qt_page_canvas.h"
#include "puzzle/language.h"
#include "support/replace_file.h"

namespace lexi {

namespace {

// The pages in the order they are drawn; the painter begins on the first, in its orientation.
class TBookPainter {
public:
  TBookPainter(QIODevice& file, const TBookSettings& settings) : Writer(&file), Settings(settings) {
    Writer.setPageSize(QtPageSize(settings.Paper));
    Writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    Writer.setResolution(1200);
    Writer.setCreator(QStringLiteral("Lexigrid"));
    Writer.setTitle(QStringLiteral("Puzzles"));
  }

  bool AddPuzzle(TBookPuzzle puzzle, std::string& error) {
    const int number = static_cast<int>(Keys.size()) + 1;
    const std::unique_ptr<TBookLayout> layout = LaidOut(puzzle, error);
    if (!layout) return false;
    TSheetSource source = BookSheetSource(puzzle, *layout, Settings.Paper, Settings.Labels,
                                          Settings.NameLine, Settings.Variant);
    source.Language = Settings.TextLanguage;
    const TSheet sheet = BookPuzzleSheet(source, number, puzzle.Title, puzzle.Seed);
    for (const TSheetPage& page : sheet.Pages) {
      if (!Page(page.Size)) return Failed(error);
      DrawSheetGrid(*Canvas, page.Grid, layout->Layout, layout->Table.WordCount,
                    layout->Table.CharMap, sheet.Places);
      DrawSheetTexts(*Canvas, page.Texts);
    }
    const TLayout& l = layout->Layout;
    Keys.push_back({BookKeyTitle(number, puzzle.Title, Settings.TextLanguage), l.MaxX - l.MinX + 1,
                    l.MaxY - l.MinY + 1, puzzle.Crossword,
                    puzzle.Crossword && Settings.Labels == TPageLabels::Indexes,
                    SheetFillIn(source), source.RightToLeft && puzzle.Crossword});
    Puzzles.push_back(std::move(puzzle));
    return true;
  }

  bool Finish(std::string& error) {
    for (const TBookAnswerPage& page :
         BookAnswerPages(Keys, Settings.Paper, Settings.TextLanguage)) {
      if (!Page(page.Size)) return Failed(error);
      for (const TBookKeySlot& slot : page.Keys) {
        const std::unique_ptr<TBookLayout> layout = LaidOut(Puzzles[slot.Key], error);
        if (!layout) return false;
        DrawSheetGrid(*Canvas, slot.Grid, layout->Layout, layout->Table.WordCount,
                      layout->Table.CharMap, layout->Places);
      }
      DrawSheetTexts(*Canvas, page.Texts);
    }
    if (Canvas && !Painter.end()) return Failed(error);
    return true;
  }

private:
  // The puzzle laid out, its letters read in the book's case.
  std::unique_ptr<TBookLayout> LaidOut(const TBookPuzzle& puzzle, std::string& error) const {
    std::unique_ptr<TBookLayout> layout = LayOutBookPuzzle(puzzle, error);
    if (!layout) return layout;
    layout->Table.CharMap =
        ShownMap(layout->Table.CharMap, Settings.Case, Settings.Language, layout->Table);
    return layout;
  }

  bool Page(TPaperSize size) {
    if (Canvas) {
      Canvas->NewPage(size);
      return true;
    }
    Writer.setPageOrientation(IsLandscape(size) ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (!Painter.begin(&Writer)) return false;
    Canvas = std::make_unique<TQtPageCanvas>(Painter, Writer, size);
    return true;
  }

  static bool Failed(std::string& error) {
    error = "Qt could not paint the book's pages";
    return false;
  }

  QPdfWriter Writer;
  TBookSettings Settings;
  QPainter Painter;
  std::unique_ptr<TQtPageCanvas> Canvas;
  std::vector<TBookKey> Keys;
  std::vector<TBookPuzzle> Puzzles; // kept for the answers
};

} // namespace

bool WriteBookPdf(const std::string& path, int count, const TNextBookPuzzle& next,
                  const TBookSettings& settings, const TBookProgress& progress,
                  std::string& error) {
  bool ok = false;
  WithOffscreenQt([&] {
    std::string made; // why a puzzle could not be made or painted; empty when the file failed
    QString written;  // why Qt could not write the file
    const auto paint = [&](int fd, std::string_view) {
      QFile file;
      if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        written = file.errorString();
        errno = EIO;
        return false;
      }
      {
        TBookPainter painter(file, settings);
        for (int number = 1; number <= count; ++number) {
          if (progress) progress(number, count);
          std::optional<TBookPuzzle> puzzle = next(number, made);
          if (!puzzle || !painter.AddPuzzle(std::move(*puzzle), made)) {
            if (made.empty()) made = "puzzle " + std::to_string(number) + " could not be made";
            errno = ECANCELED;
            return false;
          }
        }
        if (!painter.Finish(made)) {
          errno = ECANCELED;
          return false;
        }
      }
      if (!file.flush() || file.error() != QFileDevice::NoError) {
        written = file.errorString();
        errno = EIO;
        return false;
      }
      return true;
    };
    std::error_code ec;
    ok = ReplaceFile(path, {}, paint, &ec);
    if (ok) return;
    if (!made.empty())
      error = made;
    else
      error = "cannot write '" + path +
              "': " + (written.isEmpty() ? ec.message() : written.toStdString());
  });
  return ok;
}

bool WriteBookPdf(const std::string& path, const std::vector<TBookPuzzle>& puzzles,
                  const TBookSettings& settings, const TBookProgress& progress,
                  std::string& error) {
  const auto next = [&](int number, std::string&) -> std::optional<TBookPuzzle> {
    return puzzles[static_cast<std::size_t>(number - 1)];
  };
  return WriteBookPdf(path, static_cast<int>(puzzles.size()), next, settings, progress, error);
}

} // namespace lexi
