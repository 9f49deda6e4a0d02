// The finished puzzle from the window: Print… (Ctrl+P) and Export PDF… in the File menu, with the
// page's title and the clues the window keeps.
#pragma once

#include <functional>
#include <string>

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QPrinter>
#include <QString>
#include <QWidget>

#include "output/sheet.h"
#include "puzzle/clues.h"
#include "puzzle/engine.h"
#include "puzzle/error_box.h"

namespace lexi {

class TPrintPage final : public QObject {
  Q_OBJECT
public:
  // What the pages show, read when they are made: the labels chosen, the clues and the title;
  // and whether the puzzle shown may go to paper now (the window asks when it is out of date).
  struct TChoices {
    std::function<TLabels()> Labels;
    std::function<TClues()> Clues;
    std::function<std::string()> Title; // empty: the kind's default
    std::function<bool()> MayPrint;
  };

  // Adds Export PDF… and Print… to menu and the shortcut to window. All outlive this.
  TPrintPage(QWidget& window, QMenu& menu, const TEngine& engine, TErrorBox& errors,
             TChoices choices);

  QAction* ExportAction;
  QAction* PrintAction;

  // Ask the user; tests replace them. AskFileName returns an empty name when they cancel,
  // AskPrinter false.
  std::function<QString(const QString& start)> AskFileName;
  std::function<bool(QPrinter& printer)> AskPrinter;

  // Each returns whether the pages were made; a failure has been shown in the error box.
  bool ExportPdf();
  bool Print();
  bool ExportPdfTo(const QString& path);
  bool PrintOn(QPrinter& printer);

  // The pages' source as the window stands now, on the given paper.
  TSheetSource Source(TPaper paper, TClues& clues) const;

private:
  QWidget& Window;
  const TEngine& Engine;
  TErrorBox& Errors;
  TChoices Choices;
};

// The paper of the desktop's locale: Letter where it is used, else A4.
TPaper LocalePaper();

} // namespace lexi
