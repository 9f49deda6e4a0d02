// Opening replaces the list as one edit, so Ctrl+Z brings the old list back, with its file and
// clues; saving goes through the engine's word list file module, which replaces the file whole.
#include "app/word_list_files.h"

#include <algorithm>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include "platform/message_box.h"

namespace lexi {

namespace {

QString WordListFilter() {
  return QObject::tr("Word lists (*.txt *.tsv);;All files (*)");
}

// The local file a drag carries, or nothing when it carries none.
QString DroppedFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return {};
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) return url.toLocalFile();
  return {};
}

} // namespace

std::string WordListTextOf(const QPlainTextEdit& words) {
  // The raw text, as typed: the plain-text form would turn a no-break space into a blank and so
  // split a word the user pasted whole. Only line breaks become line feeds.
  QString text = words.document()->toRawText();
  text.replace(QChar::ParagraphSeparator, u'\n');
  text.replace(QChar::LineSeparator, u'\n');
  return text.toStdString();
}

TWordListFiles::TWordListFiles(QWidget& window, QPlainTextEdit& words, TErrorBox& errors)
    : QObject(&window), Window(window), Words(words), Errors(errors) {
  Menu = new QMenu(QObject::tr("&File"), &window);
  Menu->setObjectName(QStringLiteral("FileMenu"));
  NewAction = Menu->addAction(QObject::tr("&New"), this, [this] { New(); });
  NewAction->setShortcut(QKeySequence::New);
  OpenAction = Menu->addAction(QObject::tr("&Open…"), this, [this] { Open(); });
  OpenAction->setShortcut(QKeySequence::Open);
  RecentMenu = Menu->addMenu(QObject::tr("Open &Recent"));
  RecentMenu->setObjectName(QStringLiteral("RecentMenu"));
  SaveAction = Menu->addAction(QObject::tr("&Save"), this, [this] { Save(); });
  SaveAction->setShortcut(QKeySequence::Save);
  SaveAsAction = Menu->addAction(QObject::tr("Save &As…"), this, [this] { SaveAs(); });
  SaveAsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  // The shortcuts work wherever the focus is in the window, menu bar or not.
  for (QAction* a : {NewAction, OpenAction, SaveAction, SaveAsAction}) {
    a->setShortcutContext(Qt::WindowShortcut);
    window.addAction(a);
  }
  FillRecentMenu();

  AskFileName = [this](bool save, const QString& start) {
    return save ? QFileDialog::getSaveFileName(&Window, QObject::tr("Save Word List"), start,
                                               WordListFilter())
                : QFileDialog::getOpenFileName(&Window, QObject::tr("Open Word List"), start,
                                               WordListFilter());
  };

  AskSaveChanges = [this](const QString& name) {
    return AskAnswer(&Window, QObject::tr("Save Changes"),
                     QObject::tr("Save the changes to %1?").arg(name),
                     QObject::tr("The word list is about to be replaced."),
                     {{QObject::tr("&Save"), TSaveAnswer::Save},
                      {QObject::tr("&Discard"), TSaveAnswer::Discard}},
                     TSaveAnswer::Cancel);
  };

  // Drops reach the text box's viewport; a file is opened, anything else is typed as before.
  Words.viewport()->installEventFilter(this);
  connect(Words.document(), &QTextDocument::modificationChanged, this, [this] { UpdateTitle(); });
  connect(Words.document(), &QTextDocument::contentsChanged, this, [this] { FollowUndo(); });
  connect(Words.document(), &QTextDocument::undoCommandAdded, this, [this] {
    ForgetRedoneStretches();
    FollowUndo();
  });
  UpdateTitle();
}

bool TWordListFiles::Open() {
  const QString path = AskFileName(false, Path.isEmpty() ? QString() : QFileInfo(Path).path());
  return !path.isEmpty() && OpenAsked(path);
}

bool TWordListFiles::OpenAsked(const QString& path) {
  return MayReplace() && Open(path);
}

bool TWordListFiles::New() {
  if (!MayReplace()) return false;
  ReplaceList(QString(), {});
  return true;
}

bool TWordListFiles::HasUnsavedWork() const {
  if (!IsModified()) return false;
  return !Path.isEmpty() || WordListTextOf(Words).find_first_not_of(" \t\r\n") != std::string::npos;
}

bool TWordListFiles::MayReplace() {
  if (!HasUnsavedWork()) return true;
  const QString name = Path.isEmpty() ? QObject::tr("the word list") : QFileInfo(Path).fileName();
  switch (AskSaveChanges(name)) {
  case TSaveAnswer::Save:
    return Save();
  case TSaveAnswer::Discard:
    return true;
  case TSaveAnswer::Cancel:
    break;
  }
  return false;
}

bool TWordListFiles::Open(const QString& path) {
  std::vector<TWordListEntry> entries;
  std::error_code why;
  const TWordListFileResult result = ReadWordListFile(path.toStdString(), entries, &why);
  if (result != TWordListFileResult::Ok) {
    ShowFailure("open", path, result, why);
    if (result == TWordListFileResult::CannotOpen && !QFileInfo::exists(path)) {
      RecentPaths.removeAll(path);
      FillRecentMenu();
    }
    return false;
  }
  ReplaceList(path, std::move(entries));
  return true;
}

void TWordListFiles::ReplaceList(const QString& path, std::vector<TWordListEntry> entries) {
  Opening = true;
  ReplaceWords(QString::fromStdString(WordsOf(entries)));
  Opening = false;
  Stretches[Current] = {Stretches[Current].From, Path, ClueList};
  Stretches.resize(Current + 1);
  Stretches.push_back({Words.document()->availableUndoSteps(), path, entries});
  Current = Stretches.size() - 1;
  ClueList = std::move(entries);
  if (path.isEmpty()) {
    Path.clear();
    Words.document()->setModified(false);
    UpdateTitle();
  } else {
    SetPath(path);
  }
  emit CluesChanged();
  emit ListReplaced(TitleOf(path));
}

void TWordListFiles::FollowUndo() {
  if (Opening) return;
  const int steps = Words.document()->availableUndoSteps();
  std::size_t at = 0;
  for (std::size_t i = 0; i < Stretches.size(); ++i)
    if (Stretches[i].From <= steps) at = i;
  if (at == Current) return;
  Stretches[Current].Path = Path;
  Stretches[Current].Clues = ClueList;
  Current = at;
  Path = Stretches[at].Path;
  ClueList = Stretches[at].Clues;
  UpdateTitle();
  emit CluesChanged();
}

// A new edit after an undo ends the redo history, and with it the openings that lay there.
void TWordListFiles::ForgetRedoneStretches() {
  if (Opening) return;
  const int steps = Words.document()->availableUndoSteps();
  while (Stretches.size() > 1 && Stretches.back().From >= steps)
    Stretches.pop_back();
  Current = std::min(Current, Stretches.size() - 1);
}

bool TWordListFiles::Save() {
  return Path.isEmpty() ? SaveAs() : SaveTo(Path);
}

bool TWordListFiles::SaveAs() {
  const QString path = AskFileName(true, Path);
  return !path.isEmpty() && SaveTo(path);
}

bool TWordListFiles::SaveTo(const QString& path) {
  const std::vector<TWordListEntry> entries = Entries();
  std::error_code why;
  const TWordListFileResult result = WriteWordListFile(path.toStdString(), entries, &why);
  if (result != TWordListFileResult::Ok) {
    ShowFailure("save", path, result, why);
    return false;
  }
  ClueList = entries;
  SetPath(path);
  emit Saved(path);
  return true;
}

void TWordListFiles::KeepTitle(const QString& path, const QString& title) {
  if (title.isEmpty())
    Titles.remove(path);
  else
    Titles[path] = title;
}

QMap<QString, QString> TWordListFiles::ListTitles() const {
  QMap<QString, QString> kept;
  for (auto t = Titles.begin(); t != Titles.end(); ++t)
    if (t.key() == Path || RecentPaths.contains(t.key())) kept.insert(t.key(), t.value());
  return kept;
}

std::vector<TWordListEntry> TWordListFiles::Entries() const {
  return EntriesWithClues(WordListTextOf(Words), ClueList);
}

bool TWordListFiles::IsModified() const {
  return Words.document()->isModified();
}

void TWordListFiles::SetRecent(const QStringList& paths) {
  RecentPaths.clear();
  for (const QString& p : paths)
    if (!p.isEmpty() && !RecentPaths.contains(p) && RecentPaths.size() < MaxRecent)
      RecentPaths.append(p);
  FillRecentMenu();
}

void TWordListFiles::Restore(const QString& path, const std::string& words,
                             std::vector<TWordListEntry> clues, bool modified) {
  Opening = true; // a new history: no stretch to follow out of
  Words.setPlainText(QString::fromStdString(words));
  Opening = false;
  ClueList = std::move(clues);
  Path = path;
  Stretches = {{0, Path, ClueList}};
  Current = 0;
  Words.document()->setModified(modified);
  UpdateTitle();
}

bool TWordListFiles::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
  case QEvent::DragEnter:
  case QEvent::DragMove: {
    auto* drag = static_cast<QDropEvent*>(event);
    if (DroppedFile(drag->mimeData()).isEmpty()) break;
    drag->acceptProposedAction();
    return true;
  }
  case QEvent::Drop: {
    auto* drop = static_cast<QDropEvent*>(event);
    const QString file = DroppedFile(drop->mimeData());
    if (file.isEmpty()) break;
    drop->acceptProposedAction();
    OpenAsked(file);
    return true;
  }
  default:
    break;
  }
  return QObject::eventFilter(watched, event);
}

void TWordListFiles::SetPath(const QString& path) {
  Path = path;
  Words.document()->setModified(false);
  AddRecent(path);
  UpdateTitle();
}

// One edit that the user can undo, unlike setPlainText, which forgets the old list.
void TWordListFiles::ReplaceWords(const QString& text) {
  QTextCursor cursor(Words.document());
  cursor.beginEditBlock();
  cursor.select(QTextCursor::Document);
  cursor.insertText(text);
  cursor.endEditBlock();
  Words.moveCursor(QTextCursor::Start);
}

void TWordListFiles::AddRecent(const QString& path) {
  const QString full = QFileInfo(path).absoluteFilePath();
  RecentPaths.removeAll(full);
  RecentPaths.prepend(full);
  while (RecentPaths.size() > MaxRecent)
    RecentPaths.removeLast();
  FillRecentMenu();
}

void TWordListFiles::FillRecentMenu() {
  RecentMenu->clear();
  for (int i = 0; i < RecentPaths.size(); ++i) {
    const QString path = RecentPaths[i];
    QAction* a =
        RecentMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()),
                              this, [this, path] { OpenAsked(path); });
    a->setToolTip(path);
  }
  RecentMenu->setEnabled(!RecentPaths.isEmpty());
}

// "Lexigrid" alone for a list that has no file, as the window has always been called; with a
// file, its name first, and a star while the list differs from it.
void TWordListFiles::UpdateTitle() {
  Window.setWindowTitle(Path.isEmpty()
                            ? QStringLiteral("Lexigrid")
                            : QObject::tr("%1[*] - Lexigrid").arg(QFileInfo(Path).fileName()));
  Window.setWindowModified(!Path.isEmpty() && IsModified());
}

void TWordListFiles::ShowFailure(const char* doing, const QString& path, TWordListFileResult result,
                                 std::error_code why) {
  Errors.ShowError("Cannot " + std::string(doing) + " \"" + path.toStdString() +
                   "\": " + WordListFileReason(result, path.toStdString(), why) + ".");
}

} // namespace lexi
