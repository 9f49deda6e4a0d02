// Word list files in the window: Open, Save, Save As, recent files, a text file dropped on the
// word list, and the window title that names the file.
#pragma once

#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include <QAction>
#include <QMap>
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

  // "File" with New, Open…, Save, Save As… and Open Recent, owned by the window.
  QMenu* FileMenu() const { return Menu; }
  QAction* NewAction;
  QAction* OpenAction;
  QAction* SaveAction;
  QAction* SaveAsAction;
  QMenu* RecentMenu;

  // Asks the user for a file name; empty when they cancel. Tests replace it.
  std::function<QString(bool save, const QString& start)> AskFileName;
  // Asks whether to save the list's changes before it is replaced. Tests replace it.
  enum class TSaveAnswer { Save, Discard, Cancel };
  std::function<TSaveAnswer(const QString& name)> AskSaveChanges;

  // Each returns whether it did what was asked; a failure has been shown in the error box and
  // changed nothing. Open(path) replaces the list as it stands; the others, which the menu, the
  // recent files and a drop run, first offer to save a list with changes that no file holds.
  bool Open(const QString& path);
  bool OpenAsked(const QString& path);
  bool Open();
  bool New();
  bool Save();
  bool SaveAs();

  // True when the list holds work that no file holds: changes since it was opened or saved, or
  // a list never saved that is not empty.
  bool HasUnsavedWork() const;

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

  // The title each list's pages were given when it was last saved, by its file; the files of the
  // recent list and the list's own are kept.
  QString TitleOf(const QString& path) const { return Titles.value(path); }
  void KeepTitle(const QString& path, const QString& title);
  QMap<QString, QString> ListTitles() const;
  void SetListTitles(const QMap<QString, QString>& titles) { Titles = titles; }

  // Brings back a list from an earlier run: its words, clues and file, and whether it differed
  // from that file.
  void Restore(const QString& path, const std::string& words, std::vector<TWordListEntry> clues,
               bool modified);

signals:
  // The clues changed other than through SetClues: a file was opened, or undo or redo went back
  // across an opening.
  void CluesChanged();
  // Another list replaced the one shown (Open, New, a dropped file): its title, as saved with it,
  // or empty.
  void ListReplaced(const QString& title);
  // The list was saved to path.
  void Saved(const QString& path);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // The list's file and clues belong to a stretch of the undo history: each Open begins one, at
  // the undo step its replacement of the list made. Undo or redo across an Open brings back the
  // file and the clues of the stretch it lands in, so Save never writes one file's words into
  // another file.
  struct TStretch {
    int From; // the undo steps available at its start
    QString Path;
    std::vector<TWordListEntry> Clues;
  };
  void FollowUndo();
  void ForgetRedoneStretches();
  // Offers to save unsaved work before the list is replaced; false when the user chose to keep
  // it as it is (or its save failed).
  bool MayReplace();
  // Replaces the list, its file and its clues as one edit that undo brings back.
  void ReplaceList(const QString& path, std::vector<TWordListEntry> entries);

  bool SaveTo(const QString& path);
  void SetPath(const QString& path);
  void ReplaceWords(const QString& text);
  void AddRecent(const QString& path);
  void FillRecentMenu();
  void UpdateTitle();
  void ShowFailure(const char* doing, const QString& path, TWordListFileResult result,
                   std::error_code why);

  QWidget& Window;
  QPlainTextEdit& Words;
  TErrorBox& Errors;
  QMenu* Menu;
  QString Path;
  std::vector<TWordListEntry> ClueList;
  QStringList RecentPaths;
  QMap<QString, QString> Titles;
  std::vector<TStretch> Stretches{{0, {}, {}}};
  std::size_t Current = 0; // the stretch that Path and ClueList belong to
  bool Opening = false;
};

// The words of the list as the user typed it, UTF-8, with its line breaks as LF.
std::string WordListTextOf(const QPlainTextEdit& words);

} // namespace lexi
