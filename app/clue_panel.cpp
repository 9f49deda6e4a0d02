// The panel reads the list through the same intake as Make, so its rows are the words a search
// would use; it refreshes its labels when the window shows a new best layout, never under the
// user's typing.
#include "app/clue_panel.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include <QFileDialog>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "output/word_label.h"
#include "support/read_input.h"
#include "support/text.h"

namespace lexi {

namespace {

bool SameWords(const TWordTable& a, const TWordTable& b) {
  if (a.WordCount != b.WordCount) return false;
  for (int n = 1; n <= a.WordCount; ++n)
    if (WordText(a, n) != WordText(b, n)) return false;
  return true;
}

// The words in the order the rows show them: by their numbers when given (1 Across, 1 Down,
// 2 Down, ...), the words that have no number after them; otherwise as the list has them.
std::vector<int> RowOrder(int count, const TCrosswordNumbers* numbers) {
  std::vector<TNumberedWord> numbered = numbers ? numbers->Words : std::vector<TNumberedWord>{};
  std::stable_sort(numbered.begin(), numbered.end(), [](const auto& a, const auto& b) {
    return a.Number != b.Number ? a.Number < b.Number : a.Dir < b.Dir;
  });
  std::vector<int> order;
  std::vector<bool> taken(static_cast<std::size_t>(count) + 1);
  for (const TNumberedWord& w : numbered)
    if (w.Word >= 1 && w.Word <= count && !taken[static_cast<std::size_t>(w.Word)]) {
      order.push_back(w.Word);
      taken[static_cast<std::size_t>(w.Word)] = true;
    }
  for (int n = 1; n <= count; ++n)
    if (!taken[static_cast<std::size_t>(n)]) order.push_back(n);
  return order;
}

// The lines of the title area under the title, each a text of the presentation.
struct TCreditLine {
  const char* Name;
  const char* Label;
  const char* Hint;
  std::string TPresentation::*Member;
  QLineEdit* TCluePanel::*Edit;
};

constexpr TCreditLine CreditLines[] = {
    {"eAuthor", QT_TRANSLATE_NOOP("QObject", "Author:"),
     QT_TRANSLATE_NOOP("QObject", "Printed under the title"), &TPresentation::Author,
     &TCluePanel::eAuthor},
    {"eCopyright", QT_TRANSLATE_NOOP("QObject", "Copyright:"),
     QT_TRANSLATE_NOOP("QObject", "Printed at the foot of each page"), &TPresentation::Copyright,
     &TCluePanel::eCopyright},
    {"eNotes", QT_TRANSLATE_NOOP("QObject", "Notes:"),
     QT_TRANSLATE_NOOP("QObject", "Shown to the solver on screen"), &TPresentation::Notes,
     &TCluePanel::eNotes},
};

} // namespace

TCluePanel::TCluePanel(QWidget* parent, QPlainTextEdit& words, TWordListFiles& files,
                       const TEngine& engine, TErrorBox& errors, std::function<TLabels()> labels,
                       TPresentation& presentation)
    : QWidget(parent), Words(words), Files(files), Engine(engine), Errors(errors),
      Labels(std::move(labels)), Presentation(presentation) {
  setObjectName(QStringLiteral("CluePanel"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  AddCreditFields(*layout);
  Table = new QTableWidget(0, 3, this);
  Table->setObjectName(QStringLiteral("ClueTable"));
  Table->setHorizontalHeaderLabels(
      {QObject::tr("Label"), QObject::tr("Word"), QObject::tr("Clue")});
  // The label and the word take what they need; the clue, which the user types, the rest.
  Table->horizontalHeader()->setSectionResizeMode(LabelColumn, QHeaderView::ResizeToContents);
  Table->horizontalHeader()->setSectionResizeMode(WordColumn, QHeaderView::ResizeToContents);
  Table->horizontalHeader()->setStretchLastSection(true);
  Table->horizontalHeaderItem(WordColumn)
      ->setToolTip(QObject::tr("Type over a word to write its answer as several words or with "
                               "punctuation, with the same letters: ice cream, x-ray"));
  Table->verticalHeader()->hide();
  Table->verticalHeader()->setDefaultSectionSize(Table->fontMetrics().height() + 8);
  layout->addWidget(Table, 1);
  bClueFile = new QPushButton(QObject::tr("Clues from File…"), this);
  bClueFile->setObjectName(QStringLiteral("bClueFile"));
  layout->addWidget(bClueFile);
  AskClueFile = [this] {
    return QFileDialog::getOpenFileName(this, QObject::tr("Clues from File"), QString(),
                                        QObject::tr("Text files (*.txt);;All files (*)"));
  };
  connect(bClueFile, &QPushButton::clicked, this, [this] {
    if (const QString path = AskClueFile(); !path.isEmpty()) ReadClueFileAt(path);
  });
  connect(Table, &QTableWidget::cellChanged, this, &TCluePanel::ClueEdited);
  connect(&Words, &QPlainTextEdit::textChanged, this, [this] { Refresh(); });
  // Undo after Open brings back the clues of the list it brings back.
  connect(&Files, &TWordListFiles::CluesChanged, this, [this] { Refresh(); });
  Refresh();
}

void TCluePanel::AddCreditFields(QVBoxLayout& layout) {
  layout.addWidget(new QLabel(QObject::tr("Title of the printed page:"), this));
  eTitle = new QLineEdit(this);
  eTitle->setObjectName(QStringLiteral("eTitle"));
  eTitle->setPlaceholderText(QObject::tr("Crossword or Word Search"));
  layout.addWidget(eTitle);
  connect(eTitle, &QLineEdit::textChanged, this,
          [this](const QString& text) { Presentation.Title = text.trimmed().toStdString(); });
  auto* credits = new QFormLayout;
  credits->setContentsMargins(0, 0, 0, 0);
  for (const TCreditLine& line : CreditLines) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(line.Name));
    edit->setPlaceholderText(QObject::tr(line.Hint));
    this->*line.Edit = edit;
    credits->addRow(QObject::tr(line.Label), edit);
    connect(edit, &QLineEdit::textChanged, this, [this, member = line.Member](const QString& t) {
      Presentation.*member = t.trimmed().toStdString();
    });
  }
  layout.addLayout(credits);
  ShowCredits();
}

void TCluePanel::ShowCredits() {
  const auto show = [](QLineEdit* edit, const std::string& text) {
    if (edit->text().trimmed().toStdString() != text) edit->setText(QString::fromStdString(text));
  };
  show(eTitle, Presentation.Title);
  for (const TCreditLine& line : CreditLines)
    show(this->*line.Edit, Presentation.*line.Member);
}

TClues TCluePanel::Clues() const {
  return CluesOf(Files.Clues());
}

QString TCluePanel::LabelOf(const TWordTable& table, const TCrosswordNumbers& numbers,
                            int n) const {
  if (Labels() == TLabels::Numbers) {
    for (const TNumberedWord& w : numbers.Words)
      if (w.Word == n)
        return QString::number(w.Number) +
               (w.Dir == 0 ? QObject::tr(" Across") : QObject::tr(" Down"));
    return {};
  }
  (void)table;
  const char32_t label = Cp1252Char(lexi::LabelOf(n));
  return QString::fromUcs4(&label, 1);
}

void TCluePanel::Refresh() {
  TWordTable table;
  if (ReadWordList(WordListTextOf(Words), table) != TWordListResult::Ok) return;
  // Numbers belong to the best layout only while it is made of these very words.
  const bool ofThisList =
      SameWords(table, Engine.Table) && Engine.Best.Kind == TPuzzleKind::Crossword;
  const TCrosswordNumbers numbers =
      ofThisList ? NumberCrossword(Engine.Best.BestLayout, Engine.Table.WordCount)
                 : TCrosswordNumbers{};
  const TClues clues = Clues();
  const std::vector<int> order =
      RowOrder(table.WordCount, Labels() == TLabels::Numbers ? &numbers : nullptr);
  Filling = true;
  const bool sameRows = Table->rowCount() == table.WordCount;
  Table->setRowCount(table.WordCount);
  for (int row = 0; row < table.WordCount; ++row) {
    const int n = order[static_cast<std::size_t>(row)];
    const QString word = QString::fromStdString(WordText(table, n));
    const auto set = [&](int column, const QString& text, bool editable) {
      QTableWidgetItem* item = Table->item(row, column);
      if (!item) {
        item = new QTableWidgetItem;
        Table->setItem(row, column, item);
      }
      if (item->text() != text) item->setText(text);
      item->setFlags(editable ? item->flags() | Qt::ItemIsEditable
                              : item->flags() & ~Qt::ItemIsEditable);
    };
    set(LabelColumn, LabelOf(table, numbers, n), false);
    // The word cell shows the answer as written, which may be typed over with a phrase of the
    // word's letters; the word itself rides along for the edit to be checked against.
    const bool wordChanged = !sameRows || !Table->item(row, WordColumn) ||
                             Table->item(row, WordColumn)->data(Qt::UserRole).toString() != word;
    set(WordColumn, QString::fromStdString(clues.AnswerOf(table, n)), true);
    Table->item(row, WordColumn)->setData(Qt::UserRole, word);
    // A clue cell being typed in keeps what the user types until it is committed.
    if (wordChanged || !Table->isPersistentEditorOpen(Table->item(row, ClueColumn)))
      set(ClueColumn, QString::fromStdString(clues.ClueOf(table, n)), true);
  }
  Filling = false;
}

void TCluePanel::ClueEdited(int row, int column) {
  if (Filling || (column != ClueColumn && column != WordColumn)) return;
  QTableWidgetItem* word = Table->item(row, WordColumn);
  const QTableWidgetItem* clue = Table->item(row, ClueColumn);
  if (!word || !clue) return;
  std::vector<TWordListEntry> entries = Files.Clues();
  const std::string key = word->data(Qt::UserRole).toString().toStdString();
  const std::string answer = ComposedText(word->text().simplified().toStdString());
  const auto isThisWord = [&](const TWordListEntry& e) {
    return ComposedText(e.Word) == key ||
           (IsPhraseEntry(e) && ComposedText(AnswerLetters(TrimmedWord(e))) == key);
  };
  if (answer != key && AnswerLetters(answer) != key) {
    Errors.ShowError("\"" + answer + "\" is not written with the letters of \"" + key + "\"",
                     "An answer of several words keeps its word's letters in their order, with "
                     "blanks, hyphens or apostrophes between them: \"ice cream\" for icecream.");
    Refresh();
    return;
  }
  std::erase_if(entries, isThisWord);
  // One line, as the file keeps it, and never longer than a clue may be.
  QString text = clue->text().simplified();
  if (text.size() > MaxClueCharacters) text.truncate(MaxClueCharacters);
  const bool phrase = answer != key;
  if (phrase || !text.isEmpty())
    entries.push_back({phrase ? answer : key, text.toStdString(), phrase});
  Files.SetClues(std::move(entries));
}

bool TCluePanel::ReadClueFileAt(const QString& path) {
  // Through the reader every named file takes: a FIFO or a device is refused, not waited on.
  std::string error;
  const std::optional<std::string> bytes = ReadInput(path.toStdString(), ClueFileInput(), error);
  if (!bytes) {
    if (!error.empty())
      error[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(error[0])));
    Errors.ShowError(error);
    return false;
  }
  TWordTable table;
  if (ReadWordList(WordListTextOf(Words), table) != TWordListResult::Ok) {
    Errors.ShowError("The clue file cannot be matched: the word list itself is not usable");
    return false;
  }
  TClues clues = Clues();
  if (const TClueFileError e = ReadClueFile(*bytes, table, clues)) {
    Errors.ShowError(path.toStdString() + ": " + ClueFileMessage(e));
    return false;
  }
  std::vector<TWordListEntry> entries;
  for (const auto& [word, clue] : clues.ByWord)
    if (clues.Answers.count(word) == 0) entries.push_back({word, clue});
  for (const auto& [word, answer] : clues.Answers) {
    const auto clue = clues.ByWord.find(word);
    entries.push_back({answer, clue == clues.ByWord.end() ? std::string() : clue->second, true});
  }
  Files.SetClues(std::move(entries));
  Refresh();
  return true;
}

} // namespace lexi
