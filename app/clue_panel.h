// The clue panel beside the word list: the page's title and credits, and a row for each word of the
// list with its label, the word and its clue, which the user types or reads from a clue file.
#pragma once

#include <functional>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>

#include "app/word_list_files.h"
#include "output/crossword_numbers.h"
#include "puzzle/clues.h"
#include "puzzle/engine.h"
#include "puzzle/error_box.h"
#include "puzzle/presentation.h"

namespace lexi {

class TCluePanel final : public QWidget {
  Q_OBJECT
public:
  // Follows the word list and keeps its clues in files, so that they are saved with it. All the
  // references outlive the panel; labels tells which labels the window has chosen. The title and
  // the credits typed are written to presentation as they are typed.
  TCluePanel(QWidget* parent, QPlainTextEdit& words, TWordListFiles& files, const TEngine& engine,
             TErrorBox& errors, std::function<TLabels()> labels, TPresentation& presentation);

  QLineEdit* eTitle; // the page's title; empty: "Crossword" or "Word Search"
  QLineEdit* eAuthor;
  QLineEdit* eCopyright;
  QLineEdit* eNotes;
  QTableWidget* Table; // Label, Word, Clue
  QPushButton* bClueFile;

  enum { LabelColumn, WordColumn, ClueColumn };

  // Asks for a clue file to read; empty when the user cancels. Tests replace it.
  std::function<QString()> AskClueFile;

  // The clues the window keeps, by word.
  TClues Clues() const;
  // Reads a clue file against the words of the list; a fault goes to the error box and changes
  // nothing.
  bool ReadClueFileAt(const QString& path);
  // Rows for the words of the list as it stands, with the labels of the best layout. The window
  // calls it whenever it shows a new best layout or other labels are chosen.
  void Refresh();
  // The title and the credits as the presentation holds them, after it was set whole.
  void ShowCredits();

private:
  void AddCreditFields(QVBoxLayout& layout);
  void ClueEdited(int row, int column);
  QString LabelOf(const TWordTable& table, const TCrosswordNumbers& numbers, int n) const;

  QPlainTextEdit& Words;
  TWordListFiles& Files;
  const TEngine& Engine;
  TErrorBox& Errors;
  std::function<TLabels()> Labels;
  TPresentation& Presentation;
  bool Filling = false;
};

} // namespace lexi
