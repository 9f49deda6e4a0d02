// Print… (Ctrl+P) in the File menu: the finished puzzle's pages, shown first as they will print,
// with the page's title and the clues the window keeps.
#pragma once

#include <functional>

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QPrinter>
#include <QWidget>

#include "app/page_choices.h"
#include "app/pages_dialog.h"
#include "output/sheet.h"
#include "puzzle/clues.h"
#include "puzzle/engine.h"
#include "puzzle/error_box.h"

namespace lexi {

class TPrintPage final : public QObject {
  Q_OBJECT
public:
  // Adds Print… to menu and its shortcut to window. All outlive this.
  TPrintPage(QWidget& window, QMenu& menu, const TEngine& engine, TErrorBox& errors,
             TPageChoices choices);

  QAction* PrintAction;

  // Asks for the pages' choices, as PDF Pages does, then shows the pages as they will print and,
  // when the user goes on, the print dialog; each gives nothing or false when the user cancels.
  // Tests replace them.
  std::function<std::optional<TPagesChoice>(const TPagesChoice& proposed)> AskPages;
  std::function<bool(QPrinter& printer)> AskPrinter;
  // The choices the pages print with, as asked last; at first the locale's paper, the key last.
  TPagesChoice Pages;

  // Each returns whether the pages were printed; a failure has been shown in the error box.
  bool Print();
  bool PrintOn(QPrinter& printer);

private:
  // Paints the pages on the printer, the preview's or the real one; false when it cannot start.
  bool PaintPages(QPrinter& printer);

  QWidget& Window;
  const TEngine& Engine;
  TErrorBox& Errors;
  TPageChoices Choices;
};

// The paper of the desktop's locale: Letter where it is used, else A4.
TPaper LocalePaper();

} // namespace lexi
