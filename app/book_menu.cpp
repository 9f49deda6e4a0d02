#include "app/book_menu.h"

#include <string>
#include <vector>

#include <QFileDialog>
#include <QProgressDialog>

#include "app/print_page.h"
#include "app/translation.h"
#include "book/book_file.h"
#include "formats/book_pdf.h"
#include "support/settings.h"

namespace lexi {
namespace {

QString BookTypes() {
  return QObject::tr("Lexigrid books (*.lexibook)");
}

} // namespace

TBookMenu::TBookMenu(QWidget& window, QMenu& fileMenu, const TEngine& engine, TErrorBox& errors,
                     TPageChoices choices, std::function<std::uint32_t()> seed)
    : QObject(&window), Window(window), Engine(engine), Errors(errors), Choices(std::move(choices)),
      Seed(std::move(seed)) {
  Menu = fileMenu.addMenu(QObject::tr("&Book"));
  Menu->setObjectName(QStringLiteral("BookMenu"));
  AddAction = Menu->addAction(QObject::tr("&Add Puzzle to Book…"), this, [this] { AddToBook(); });
  AddAction->setObjectName(QStringLiteral("AddToBookAction"));
  AddAction->setEnabled(false);
  ExportAction =
      Menu->addAction(QObject::tr("&Export Book as PDF…"), this, [this] { ExportBook(); });
  ExportAction->setObjectName(QStringLiteral("ExportBookAction"));
  // A book's file is picked to add to: it need not be there yet, and is never replaced by
  // choosing it.
  AskBookToAddTo = [this](const QString& start) {
    return QFileDialog::getSaveFileName(&Window, QObject::tr("Add to Book"), start, BookTypes(),
                                        nullptr, QFileDialog::DontConfirmOverwrite);
  };
  AskBookToPrint = [this] {
    return QFileDialog::getOpenFileName(&Window, QObject::tr("Export Book"), LastBook, BookTypes());
  };
  AskPdfName = [this](const QString& start) {
    return QFileDialog::getSaveFileName(&Window, QObject::tr("Export Book as PDF"), start,
                                        QObject::tr("PDF files (*.pdf)"));
  };
}

bool TBookMenu::AddToBook() {
  if (Choices.MayExport && !Choices.MayExport(false)) return false;
  const QString path =
      AskBookToAddTo(LastBook.isEmpty() ? QStringLiteral("Puzzles.lexibook") : LastBook);
  return !path.isEmpty() && AddToBookAt(path);
}

bool TBookMenu::AddToBookAt(const QString& path) {
  QString file = path;
  if (!file.endsWith(QStringLiteral(".lexibook"))) file += QStringLiteral(".lexibook");
  const TClues clues = Choices.Clues();
  TBookPuzzle puzzle = BookPuzzleOf(Engine, clues, Choices.Title(), Seed());
  if (Choices.Credits) puzzle.Credits = Choices.Credits();
  std::string error;
  if (!AddToBookFile(file.toStdString(), puzzle, error)) {
    Errors.ShowError("Cannot add the puzzle to " + file.toStdString() + ": " + error);
    return false;
  }
  LastBook = file;
  SayIfAsked(Choices, "Puzzle added to " + ShortFileName(file));
  return true;
}

bool TBookMenu::ExportBook() {
  const QString book = AskBookToPrint();
  if (book.isEmpty()) return false;
  QString start = book;
  start.replace(QStringLiteral(".lexibook"), QString());
  const QString pdf = AskPdfName(start + ".pdf");
  return !pdf.isEmpty() && ExportBookTo(book, pdf);
}

bool TBookMenu::ExportBookTo(const QString& book, const QString& pdf) {
  std::vector<TBookPuzzle> puzzles;
  std::string error;
  if (ReadBookAt(book.toStdString(), puzzles, error) != TBookAtPath::Unread && puzzles.empty())
    error = "it holds no puzzle";
  if (!error.empty()) {
    Errors.ShowError("Cannot print the book " + book.toStdString() + ": " + error);
    return false;
  }
  LastBook = book;
  QProgressDialog progress(QObject::tr("Printing the book…"), QString(), 0,
                           static_cast<int>(puzzles.size()), &Window);
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(500);
  TBookSettings settings;
  settings.Paper = LocalePaper();
  // Numbered, as the window's own pages are whatever the view's labels: the book is the same
  // puzzles on paper.
  if (Choices.NameLine) settings.NameLine = Choices.NameLine();
  if (Choices.Case) settings.Case = Choices.Case();
  settings.TextLanguage = WindowLanguage().toStdString();
  if (!WriteBookPdf(
          pdf.toStdString(), puzzles, settings,
          [&progress](int number, int) { progress.setValue(number - 1); }, error)) {
    Errors.ShowError("Cannot export the book to " + pdf.toStdString() + ": " + error);
    return false;
  }
  SayIfAsked(Choices, ShortFileName(pdf) + " written, " + QString::number(puzzles.size()) +
                          (puzzles.size() == 1 ? " puzzle" : " puzzles"));
  return true;
}

} // namespace lexi
