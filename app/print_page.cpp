// The pages go through the same layout and page canvas as the tool's PDF; only the device
// differs: the preview, or the printer the print dialog chose.
#include "app/print_page.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QLocale>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt_page_canvas.h"

namespace lexi {
namespace {

// The paper the printer holds, as the pages know it.
TPaper PrinterPaper(const QPrinter& printer) {
  return printer.pageLayout().pageSize().id() == QPageSize::Letter ? TPaper::Letter : TPaper::A4;
}

// The pages as they will print, over window, with Print… to go on to the print dialog.
bool PreviewThenAsk(QWidget& window, QPrinter& printer,
                    const std::function<void(QPrinter&)>& paint) {
  QDialog preview(&window);
  preview.setObjectName(QStringLiteral("PrintPreview"));
  preview.setWindowTitle(QObject::tr("Print Preview"));
  preview.resize(640, 760);
  auto* layout = new QVBoxLayout(&preview);
  auto* pages = new QPrintPreviewWidget(&printer, &preview);
  QObject::connect(pages, &QPrintPreviewWidget::paintRequested, &preview,
                   [&paint](QPrinter* p) { paint(*p); });
  pages->fitInView();
  layout->addWidget(pages, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, &preview);
  QPushButton* print = buttons->addButton(QObject::tr("&Print…"), QDialogButtonBox::AcceptRole);
  print->setDefault(true);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &preview, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &preview, &QDialog::reject);
  layout->addWidget(buttons);
  print->setFocus();
  while (preview.exec() == QDialog::Accepted) {
    QPrintDialog dialog(&printer, &preview);
    if (dialog.exec() == QDialog::Accepted) return true;
    // Back to the preview, which shows the paper the print dialog left chosen.
    pages->updatePreview();
  }
  return false;
}

} // namespace

TPaper LocalePaper() {
  return PaperForLocale(QLocale::system().name().toStdString());
}

TPrintPage::TPrintPage(QWidget& window, QMenu& menu, const TEngine& engine, TErrorBox& errors,
                       TPageChoices choices)
    : QObject(&window), Window(window), Engine(engine), Errors(errors),
      Choices(std::move(choices)) {
  PrintAction = menu.addAction(QObject::tr("&Print…"), this, [this] { Print(); });
  PrintAction->setObjectName(QStringLiteral("PrintAction"));
  PrintAction->setShortcut(QKeySequence::Print);
  window.addAction(PrintAction);
  Pages.Paper = LocalePaper();
  AskPages = [this](const TPagesChoice& proposed) {
    return AskPagesChoice(&Window, proposed, TPagesUse::Print);
  };
  AskPrinter = [this](QPrinter& printer) {
    return PreviewThenAsk(Window, printer, [this](QPrinter& p) { PaintPages(p); });
  };
}

bool TPrintPage::Print() {
  if (Choices.MayExport && !Choices.MayExport(true)) return false;
  TPagesChoice proposed = Pages;
  proposed.Title = Choices.Title ? Choices.Title() : std::string();
  const std::optional<TPagesChoice> chosen = AskPages(proposed);
  if (!chosen) return false;
  Pages = *chosen;
  KeepTitle(Choices, Pages.Title);
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QtPageSize(Pages.Paper));
  printer.setFullPage(true);
  printer.setPageMargins(QMarginsF(0, 0, 0, 0));
  TWindowResultParts parts;
  printer.setDocName(QString::fromStdString(
      SheetTitle(SheetSource(WindowResult(Engine, Choices, TPaper::A4, parts)))));
  if (!AskPrinter(printer)) return false;
  return PrintOn(printer);
}

bool TPrintPage::PaintPages(QPrinter& printer) {
  // The pages are laid out for the paper the printer holds, A4 or Letter.
  printer.setFullPage(true);
  printer.setPageMargins(QMarginsF(0, 0, 0, 0));
  TWindowResultParts parts;
  TResult result = WindowResult(Engine, Choices, PrinterPaper(printer), parts);
  result.NameLine = Pages.NameLine;
  if (Pages.Key == TKeyPlace::None) result.Part = TSheetPart::Puzzle;
  return PaintSheet(printer, SheetSource(result));
}

bool TPrintPage::PrintOn(QPrinter& printer) {
  if (!PaintPages(printer)) {
    Errors.ShowError("Cannot print: the printer could not be started");
    return false;
  }
  SayIfAsked(Choices, QObject::tr("Sent to the printer"));
  return true;
}

} // namespace lexi
