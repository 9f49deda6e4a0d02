// The pages go through the same layout and page canvas as the tool's PDF; only the device
// differs: Qt's PDF writer, or the printer the print dialog chose.
#include "app/print_page.h"

#include <QFileDialog>
#include <QKeySequence>
#include <QLocale>
#include <QPrintDialog>
#include <QSaveFile>

#include "platform/qt_page_canvas.h"
#include "puzzle/word_places.h"

namespace lexi {

TPaper LocalePaper() {
  return PaperForLocale(QLocale::system().name().toStdString());
}

TPrintPage::TPrintPage(QWidget& window, QMenu& menu, const TEngine& engine, TErrorBox& errors,
                       TChoices choices)
    : QObject(&window), Window(window), Engine(engine), Errors(errors),
      Choices(std::move(choices)) {
  menu.addSeparator();
  ExportAction = menu.addAction(QStringLiteral("&Export PDF…"), this, [this] { ExportPdf(); });
  ExportAction->setObjectName(QStringLiteral("ExportPdfAction"));
  PrintAction = menu.addAction(QStringLiteral("&Print…"), this, [this] { Print(); });
  PrintAction->setObjectName(QStringLiteral("PrintAction"));
  PrintAction->setShortcut(QKeySequence::Print);
  window.addAction(PrintAction);
  AskFileName = [this](const QString& start) {
    return QFileDialog::getSaveFileName(&Window, QStringLiteral("Export PDF"), start,
                                        QStringLiteral("PDF files (*.pdf)"));
  };
  AskPrinter = [this](QPrinter& printer) {
    QPrintDialog dialog(&printer, &Window);
    return dialog.exec() == QDialog::Accepted;
  };
}

TSheetSource TPrintPage::Source(TPaper paper, TClues& clues) const {
  clues = Choices.Clues();
  const TBest& best = Engine.Best;
  return {&best.BestLayout,
          &UnfilledBest(best),
          &Engine.Table,
          &best.CharMap,
          &clues,
          best.Kind == TPuzzleKind::Crossword,
          TPageLabels::Numbers,
          paper,
          Choices.Title()};
}

bool TPrintPage::ExportPdf() {
  if (Choices.MayPrint && !Choices.MayPrint()) return false;
  TClues clues;
  const QString start = QString::fromStdString(SheetTitle(Source(TPaper::A4, clues))) + ".pdf";
  const QString path = AskFileName(start);
  return !path.isEmpty() && ExportPdfTo(path);
}

bool TPrintPage::ExportPdfTo(const QString& path) {
  TClues clues;
  const std::string pdf = SheetPdf(Source(LocalePaper(), clues));
  // Written beside the file and renamed over it: a failed export leaves an old file whole.
  QSaveFile file(path);
  if (pdf.empty() || !file.open(QIODevice::WriteOnly) ||
      file.write(pdf.data(), static_cast<qint64>(pdf.size())) != static_cast<qint64>(pdf.size()) ||
      !file.commit()) {
    Errors.ShowError("Cannot export the PDF to " + path.toStdString() + ": " +
                     (pdf.empty() ? std::string("the pages could not be drawn")
                                  : file.errorString().toStdString()));
    return false;
  }
  return true;
}

bool TPrintPage::Print() {
  if (Choices.MayPrint && !Choices.MayPrint()) return false;
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QtPageSize(LocalePaper()));
  TClues clues;
  printer.setDocName(QString::fromStdString(SheetTitle(Source(TPaper::A4, clues))));
  if (!AskPrinter(printer)) return false;
  return PrintOn(printer);
}

bool TPrintPage::PrintOn(QPrinter& printer) {
  // The pages are laid out for the paper the printer holds, A4 or Letter.
  const bool letter = printer.pageLayout().pageSize().id() == QPageSize::Letter;
  const TPaper paper = letter ? TPaper::Letter : TPaper::A4;
  printer.setFullPage(true);
  printer.setPageMargins(QMarginsF(0, 0, 0, 0));
  TClues clues;
  if (!PaintSheet(printer, Source(paper, clues))) {
    Errors.ShowError("Cannot print: the printer could not be started");
    return false;
  }
  return true;
}

} // namespace lexi
