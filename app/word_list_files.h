// Word list files in the window: Open, Save, Save As, recent files, a text file dropped on the
// word list, and the window title that names the file.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "puzzle/error_box.h"
#include "support/word_list_file.h"

namespace lexi {

class TWordListFiles final : public QObject {
  Q_OBJECT
public:
  // Acts on the window's word list; file errors go to the error box. All three outlive this.
  TWordListFiles(QWidget& window, QPlainTextEdit& words, TErrorBox& errors);

  // "File" with Open…, Save, Save As… and Open Recent, owned by the window.
  QMenu* FileMenu() const { return Menu; }
  QAction* OpenAction;
  QAction* SaveAction;
  QAction* SaveAsAction;
  QMenu* RecentMenu;

  // Asks the user for a file name; empty when they cancel. Tests replace it.
  std::function<QString(bool save, const QString& start)> AskFileName;

  // Each returns whether it did what was asked; a failure has been shown in the error box and
  // changed nothing.
  bool Open(const QString& path);
  bool Open();
  bool Save();
  bool SaveAs();

  // The file the list came from or was last saved to; empty for a list never saved.
  QString FilePath() const { return Path; }
  // The clues, by word, as read from the file or given by the window; a word keeps its clue for
  // as long as the list holds it.
  const std::vector<TWordListEntry>& Clues() const { return ClueList; }
  void SetClues(std::vector<TWordListEntry> clues) { ClueList = std::move(clues); }
  // The list as a file would hold it: the words as typed, with their clues.
  std::vector<TWordListEntry> Entries() const;
  // True when the list has changed since it was opened or saved.
  bool IsModified() const;

  static constexpr int MaxRecent = 6;
  QStringList Recent() const { return RecentPaths; }
  void SetRecent(const QStringList& paths);

  // Brings back a list from an earlier run: its words, clues and file, and whether it differed
  // from that file.
  void Restore(const QString& path, const std::string& words, std::vector<TWordListEntry> clues,
               bool modified);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  bool SaveTo(const QString& path);
  void SetPath(const QString& path);
  void ReplaceWords(const QString& text);
  void AddRecent(const QString& path);
  void FillRecentMenu();
  void UpdateTitle();
  void ShowFailure(const char* doing, const QString& path, TWordListFileResult result);

  QWidget& Window;
  QPlainTextEdit& Words;
  TErrorBox& Errors;
  QMenu* Menu;
  QString Path;
  std::vector<TWordListEntry> ClueList;
  QStringList RecentPaths;
};

// The words of the list as the user typed it, UTF-8, with its line breaks as LF.
std::string WordListTextOf(const QPlainTextEdit& words);

} // namespace lexi
