// File > Book: the puzzle shown added to a book file, and a book file printed as one PDF with its
// answers at the back, as lexigrid-cli --book prints it.
#pragma once

#include <cstdint>
#include <functional>

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QString>
#include <QWidget>

#include "app/page_choices.h"
#include "puzzle/engine.h"
#include "puzzle/error_box.h"

namespace lexi {

class TBookMenu final : public QObject {
  Q_OBJECT
public:
  // Adds the Book submenu to fileMenu; seed gives the seed of the search that made the puzzle
  // shown. All outlive this.
  TBookMenu(QWidget& window, QMenu& fileMenu, const TEngine& engine, TErrorBox& errors,
            TPageChoices choices, std::function<std::uint32_t()> seed);

  QMenu* Menu;
  QAction* AddAction;
  QAction* ExportAction;

  // Ask the user; tests replace them. Each returns an empty name when they cancel.
  std::function<QString(const QString& start)> AskBookToAddTo;
  std::function<QString()> AskBookToPrint;
  std::function<QString(const QString& start)> AskPdfName;

  // Each returns whether it was done; a failure has been shown in the error box.
  bool AddToBook();
  bool AddToBookAt(const QString& path);
  bool ExportBook();
  bool ExportBookTo(const QString& book, const QString& pdf);

private:
  QWidget& Window;
  const TEngine& Engine;
  TErrorBox& Errors;
  TPageChoices Choices;
  std::function<std::uint32_t()> Seed;
  QString LastBook; // offered again, since a book grows one puzzle at a time
};

} // namespace lexi
