// File > Export: one entry for each format of the table the command-line tool writes, from the
// printed pages to the pictures that Copy Image copies.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QString>
#include <QWidget>

#include "app/page_choices.h"
#include "app/pages_dialog.h"
#include "formats/formats.h"
#include "puzzle/engine.h"
#include "puzzle/error_box.h"

namespace lexi {

class TExportMenu final : public QObject {
  Q_OBJECT
public:
  // Adds the Export submenu to fileMenu. All outlive this.
  TExportMenu(QWidget& window, QMenu& fileMenu, const TEngine& engine, TErrorBox& errors,
              TPageChoices choices);

  QMenu* Menu;
  // The entry of the format of that name ("pdf", "html"…); nullptr when it is not offered.
  QAction* Action(std::string_view format) const;

  // Offers the entries that can be written of what the window shows: none without a puzzle, and
  // no crossword-only format for a word search.
  void ShowPuzzle(bool hasPuzzle, bool crossword);

  // Ask the user; tests replace them. AskFileName returns an empty name when they cancel.
  std::function<std::optional<TPagesChoice>(const TPagesChoice& proposed)> AskPages;
  std::function<QString(const TOutputFormat& format, const QString& start)> AskFileName;

  // What the PDF Pages dialog offers next: what was chosen last, or the locale's paper alone.
  TPagesChoice PagesProposed() const;

  // Asks what the format needs and writes it; whether it was written. A failure has been shown
  // in the error box.
  bool Export(const TOutputFormat& format);
  // Writes the format to path, and for the pages with their key in a file of its own, the key
  // beside it: both whole, or neither.
  bool ExportTo(const TOutputFormat& format, const QString& path, const TPagesChoice& pages);

private:
  QWidget& Window;
  const TEngine& Engine;
  TErrorBox& Errors;
  TPageChoices Choices;
  std::vector<std::pair<const TOutputFormat*, QAction*>> Entries;
  std::optional<TPagesChoice> LastPages; // what was chosen last, proposed next time
};

} // namespace lexi
