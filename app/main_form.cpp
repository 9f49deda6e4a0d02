// The main window: the word list, the tool bar with Make and the copy buttons, the view of the
// best layout and the status bar. Its Make handler runs the search's loop.
#include "app/main_form.h"
#include "app/language_menu.h"

#include <algorithm>
#include <cctype>

#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QPalette>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "app/copy_image.h"
#include "app/fit_text.h"
#include "app/glyphs.h"
#include "app/state_file.h"
#include "app/window_state.h"
#include "output/font_coverage.h"
#include "output/pictures.h"
#include "output/status_texts.h"
#include "output/text_export.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "platform/qt_canvas.h"
#include "puzzle/classic/search.h"
#include "puzzle/compact/steps.h"
#include "puzzle/hidden_message.h"
#include "puzzle/language.h"
#include "puzzle/left_out.h"

namespace lexi {

namespace {

constexpr int ToolbarHeight = 49;
constexpr int StatusBarHeight = 19;
constexpr int WordsWidth = 157;
constexpr int SplitterWidth = 3;
constexpr int SplitterMinimum = 30; // each side keeps at least this much of a drag

const TFont FormFont{"MS Sans Serif", 11};

QFrame* MakePanel(QWidget* parent, const char* name, QRect place, QFrame::Shadow shadow) {
  auto* p = new QFrame(parent);
  p->setObjectName(QString::fromLatin1(name));
  p->setFrameStyle(QFrame::Panel | shadow);
  p->setLineWidth(1);
  p->setGeometry(place);
  return p;
}

// A borderless holder of one radio group: Qt groups radio buttons by parent, as wanted here.
QWidget* MakeGroup(QWidget* parent, const char* name, QRect place) {
  auto* g = new QWidget(parent);
  g->setObjectName(QString::fromLatin1(name));
  g->setGeometry(place);
  return g;
}

QRadioButton* MakeRadio(QWidget* parent, const char* name, QRect place, const QString& caption,
                        const QString& hint, bool selected) {
  auto* r = new QRadioButton(caption, parent);
  r->setObjectName(QString::fromLatin1(name));
  r->setGeometry(place);
  r->setToolTip(hint);
  r->setChecked(selected);
  return r;
}

TSpeedButton* MakeButton(QWidget* parent, const char* name, QRect place, const QString& caption,
                         const QString& hint, const QPixmap& glyph) {
  auto* b = new TSpeedButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setGeometry(place);
  b->setText(caption);
  b->setToolTip(hint);
  b->setIcon(glyph);
  b->setIconSize(QSize(16, 16));
  return b;
}

} // namespace

TMainForm::TMainForm(TEngine& engine, TErrorBox& errors)
    : QWidget(nullptr), Engine(engine), Errors(errors) {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(QStringLiteral("Lexigrid"));
  setToolTip(QObject::tr("Enter your list of words here"));
  setFont(QtFont(FormFont));
  setWindowIcon(ProgramIcon());

  CreateToolbar();
  const int clientWidth = FitToolbarText();

  Splitter = new QSplitter(Qt::Horizontal, this);
  Splitter->setObjectName(QStringLiteral("Splitter"));
  Splitter->setHandleWidth(SplitterWidth);
  Splitter->setOpaqueResize(true);
  Splitter->setChildrenCollapsible(false);
  CreateWordList();
  QWidget* viewPane = CreateViewPane();
  Splitter->addWidget(eWords);
  Splitter->addWidget(viewPane);
  Splitter->setStretchFactor(0, 0); // the word list keeps its width when the window is resized
  Splitter->setStretchFactor(1, 1);
  Splitter->handle(1)->setObjectName(QStringLiteral("SplitterHandle"));

  StatusBar = new TStatusBar(this);
  StatusBar->setObjectName(QStringLiteral("StatusBar"));

  CreateMenus();

  resize(clientWidth, ClientTop() + MainFormClientHeight);
  move(5, 3);
  PlaceAligned();
  Splitter->setSizes({WordsWidth, 0, clientWidth - WordsWidth - SplitterWidth});
  ConnectControls();
}

void TMainForm::CreateWordList() {
  eWords = new QPlainTextEdit(Splitter);
  eWords->setObjectName(QStringLiteral("eWords"));
  eWords->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // The text wraps at the list's width, long words anywhere, so a horizontal scroll bar would
  // only ever show that there is nothing to scroll.
  eWords->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  eWords->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  eWords->setMinimumWidth(SplitterMinimum);
  eWords->setAccessibleName(QObject::tr("Word list"));
  // A TAB in the list would start a clue in its file: Tab moves on, as in any form.
  eWords->setTabChangesFocus(true);
  eWords->setPlaceholderText(QObject::tr("Type or paste words, one to a line"));
}

// The view with the banner that says when its puzzle is out of date: above the puzzle, so it
// never hides a row of it.
QWidget* TMainForm::CreateViewPane() {
  auto* viewPane = new QWidget(Splitter);
  viewPane->setObjectName(QStringLiteral("ViewPane"));
  viewPane->setMinimumWidth(SplitterMinimum);
  auto* viewLayout = new QVBoxLayout(viewPane);
  viewLayout->setContentsMargins(0, 0, 0, 0);
  viewLayout->setSpacing(0);
  OutOfDateBanner = new QLabel(viewPane);
  OutOfDateBanner->setObjectName(QStringLiteral("OutOfDateBanner"));
  OutOfDateBanner->setWordWrap(true);
  OutOfDateBanner->setMargin(4);
  OutOfDateBanner->setAutoFillBackground(true);
  OutOfDateBanner->setFrameStyle(QFrame::Box | QFrame::Plain);
  QPalette warning = OutOfDateBanner->palette();
  warning.setColor(QPalette::Window, QColor(255, 244, 200));
  warning.setColor(QPalette::WindowText, QColor(60, 40, 0));
  OutOfDateBanner->setPalette(warning);
  OutOfDateBanner->hide();
  viewLayout->addWidget(OutOfDateBanner);
  ScrollBox = new QScrollArea(viewPane);
  ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
  ScrollBox->setWidgetResizable(false);
  ScrollBox->setMinimumWidth(SplitterMinimum);
  ScrollBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  viewLayout->addWidget(ScrollBox, 1);

  PaintBox = new TPaintBox(nullptr);
  PaintBox->setObjectName(QStringLiteral("PaintBox"));
  PaintBox->resize(109, 93);
  PaintBox->OnPaint = [this](QPainter& painter, const QRect& clip) {
    PaintBoxPaint(painter, clip);
  };
  ScrollBox->setWidget(PaintBox);
  return viewPane;
}

// The buttons, and the questions the window asks, which tests replace.
void TMainForm::ConnectControls() {
  connect(bMake, &QAbstractButton::clicked, this, [this] { bMakeClick(); });
  connect(bMake, &TSpeedButton::ShortcutPressed, this, [this] { bMakeClick(); });
  connect(bCopyText, &QAbstractButton::clicked, this, [this] { bCopyTextClick(); });
  connect(bCopyWMF, &QAbstractButton::clicked, this, [this] { bCopyWMFClick(); });
  // Numbers are drawn in the view too, so the view follows the labels chosen.
  connect(rbNumbers, &QAbstractButton::toggled, this, [this] { Repaint(); });
  AskKeepState = [this](const QString& question, bool conflict) {
    return AskKeepStateInABox(question, conflict);
  };
  AskStale = [this] {
    return AskAnswer(this, QStringLiteral("Lexigrid"), OutOfDateBanner->text(),
                     QObject::tr("Make a puzzle of the list as it stands, or use the one shown?"),
                     {{QObject::tr("&Make Again"), TStaleAnswer::MakeAgain},
                      {QObject::tr("&Use the Old One"), TStaleAnswer::UseOldOne}},
                     TStaleAnswer::Cancel);
  };
  AskSmallCells = [this](const QString& question) {
    return AskAnswer(this, QStringLiteral("Lexigrid"), question,
                     QObject::tr("The compact search makes a smaller grid of the same words, "
                                 "with larger cells on the page."),
                     {{QObject::tr("Make It &Smaller"), TSmallCellsAnswer::MakeSmaller},
                      {QObject::tr("&Use This One"), TSmallCellsAnswer::UseThisOne}},
                     TSmallCellsAnswer::Cancel);
  };
  connect(eWords, &QPlainTextEdit::textChanged, this, [this] { ShowWhetherOutOfDate(); });
  connect(rbCrossword, &QAbstractButton::toggled, this, [this] { ShowWhetherOutOfDate(); });
}

TPuzzleRequest TMainForm::RequestNow() {
  TPuzzleRequest now = RequestFor(ChosenKind());
  // A change of goal applies at once while Make is down, and the search is the window's to pick:
  // neither leaves the puzzle shown behind.
  now.Goal = MadeFrom.Request.Goal;
  now.Search = MadeFrom.Request.Search;
  return now;
}

bool TMainForm::IsOutOfDate() {
  if (!HasPuzzle()) return false;
  if (RequestNow() != MadeFrom.Request) return true;
  TWordTable table;
  if (ReadWordList(WordListText(), table) != TWordListResult::Ok) return true;
  if (static_cast<std::size_t>(table.WordCount) != MadeFrom.Words.size()) return true;
  for (int n = 1; n <= table.WordCount; ++n)
    if (WordText(table, n) != MadeFrom.Words[static_cast<std::size_t>(n) - 1]) return true;
  return false;
}

void TMainForm::ShowWhetherOutOfDate() {
  const bool stale = IsOutOfDate();
  const TPuzzleKind madeKind = MadeFrom.Request.Kind;
  if (stale) {
    const TPuzzleRequest now = RequestNow();
    OutOfDateBanner->setText(
        now.Kind != madeKind
            ? (madeKind == TPuzzleKind::Crossword
                   ? QObject::tr("This crossword is out of date: Super Word is chosen.")
                   : QObject::tr("This word search is out of date: Cross Word is chosen."))
        : now.Directions != MadeFrom.Request.Directions
            ? QObject::tr("This word search is out of date: another level is chosen.")
        : now != MadeFrom.Request
            ? QObject::tr("This puzzle is out of date: it was made to other measures.")
            : QObject::tr("This puzzle is out of date: the word list has changed since it "
                          "was made."));
  }
  OutOfDateBanner->setVisible(stale);
  ExportMenu->ShowPuzzle(HasPuzzle(), madeKind == TPuzzleKind::Crossword);
  BookMenu->AddAction->setEnabled(HasPuzzle());
  PrintPage->PrintAction->setEnabled(HasPuzzle());
}

bool TMainForm::MayPrintPuzzle(bool pages) {
  if (!HasPuzzle()) return false;
  if (!IsOutOfDate()) return !pages || MayPrintCells();
  switch (AskStale()) {
  case TStaleAnswer::UseOldOne:
    return !pages || MayPrintCells();
  case TStaleAnswer::MakeAgain:
    if (!MakeForAWhile()) {
      Say(QObject::tr("Nothing written: no puzzle of the list as it stands was made"));
      return false;
    }
    return !pages || MayPrintCells();
  case TStaleAnswer::Cancel:
    break;
  }
  return false;
}

bool TMainForm::MakeForAWhile() {
  // A search already running is the user's: it goes on, and what it has made is not final.
  if (IsMakeDown()) return false;
  QTimer release;
  release.setSingleShot(true);
  connect(&release, &QTimer::timeout, this, [this] { SetMakeUp(); });
  release.start(CompactPagesMs);
  bMake->setChecked(true);
  bMakeClick();
  return HasPuzzle() && !IsOutOfDate();
}

void TMainForm::Say(const QString& text) {
  StatusBar->SetProgress(text);
}

bool TMainForm::MayPrintCells() {
  if (MadeFrom.Search == TSearchKind::Compact) return true;
  TClues clues;
  TResult result{Engine};
  result.Clues = &clues;
  result.Paper = LocalePaper();
  const int cell = PuzzleCell(SheetSource(result));
  if (cell == 0 || cell >= ReadableCell) return true;
  // Tenths cut off, not rounded: 5.98 mm is not the 6 mm it falls short of.
  const QString question =
      QObject::tr("The puzzle's cells would print %1.%2 mm wide, under the %3 mm that is easy "
                  "to write in.")
          .arg(cell / 100)
          .arg(cell / 10 % 10)
          .arg(ReadableCell / 100);
  switch (AskSmallCells(question)) {
  case TSmallCellsAnswer::UseThisOne:
    return true;
  case TSmallCellsAnswer::Cancel:
    return false;
  case TSmallCellsAnswer::MakeSmaller:
    break;
  }
  SetSearchChoice(TSearchKind::Compact);
  return MakeForAWhile();
}

void TMainForm::ShowProgress(bool running) {
  if (!SearchClock.isValid()) return; // no search yet
  const TLayout& l = Engine.Best.BestLayout;
  const qint64 seconds = SearchClock.elapsed() / 1000;
  if (running && seconds == ProgressShownAt) return;
  ProgressShownAt = running ? seconds : -1;
  const QString time =
      QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
  const QString size =
      l.Inverted()
          ? QObject::tr("no layout yet")
          : QStringLiteral("%1 \u00d7 %2").arg(l.MaxX - l.MinX + 1).arg(l.MaxY - l.MinY + 1);
  // A level or a measure that only the compact search keeps runs it though the classic one is
  // chosen.
  const bool chosen = SearchChosen == TSearchKind::Compact;
  const QString why = (RunningSearch == TSearchKind::Compact) != chosen
                          ? QObject::tr(" (compact search, for the %1)").arg(CompactFor)
                          : QString();
  StatusBar->SetProgress(running ? QObject::tr("Searching %1, best %2%3").arg(time, size, why)
                                 : QObject::tr("%1 in %2%3").arg(size, time, why));
}

void TMainForm::CreateToolbar() {
  Toolbar =
      MakePanel(this, "Toolbar", QRect(0, 0, MainFormOpenWidth, ToolbarHeight), QFrame::Raised);

  pMake = MakePanel(Toolbar, "pMake", QRect(4, 4, 245, 41), QFrame::Sunken);
  bMake = MakeButton(pMake, "bMake", QRect(8, 8, 61, 25), QObject::tr("&Make"),
                     QObject::tr("Start / Stop the Crossword / Superword maker"), MakeGlyph());
  bMake->setCheckable(true);
  Panel2 = MakeGroup(pMake, "Panel2", QRect(72, 4, 81, 33));
  rbCrossword = MakeRadio(Panel2, "rbCrossword", QRect(0, 0, 77, 17), QObject::tr("Cross Word"),
                          QObject::tr("Selects a Crossword"), true);
  rbSuperword = MakeRadio(Panel2, "rbSuperword", QRect(0, 16, 77, 17), QObject::tr("Super Word"),
                          QObject::tr("Selects a Superword"), false);
  Panel1 = MakeGroup(pMake, "Panel1", QRect(156, 4, 85, 33));
  rbSize = MakeRadio(Panel1, "rbSize", QRect(0, 0, 81, 17), QObject::tr("Size"),
                     QObject::tr("Optimize for minimum size"), true);
  rbIntersections =
      MakeRadio(Panel1, "rbIntersections", QRect(0, 16, 81, 17), QObject::tr("Intersections"),
                QObject::tr("Optimize for maximum intersections"), false);

  pCopy = MakePanel(Toolbar, "pCopy", QRect(256, 4, 257, 41), QFrame::Sunken);
  bCopyText = MakeButton(pCopy, "bCopyText", QRect(8, 8, 89, 25), QObject::tr("Copy Text"),
                         QObject::tr("Copy the result as text"), CopyTextGlyph());
  bCopyWMF = MakeButton(pCopy, "bCopyWMF", QRect(100, 8, 89, 25), QObject::tr("Copy Image"),
                        QObject::tr("Copy the result as an image (WMF) for pasting into documents"),
                        CopyImageGlyph());
  rbIndexes = MakeRadio(pCopy, "rbIndexes", QRect(192, 4, 61, 17), QObject::tr("Indexes"),
                        QObject::tr("Include indicies only (1-9 then A-Z)"), true);
  rbContents = MakeRadio(pCopy, "rbContents", QRect(192, 20, 61, 17), QObject::tr("Contents"),
                         QObject::tr("Include the whole solution"), false);
  pCopy->resize(pCopy->width() + NumbersWidth, pCopy->height());
  rbNumbers =
      MakeRadio(pCopy, "rbNumbers", QRect(255, 4, NumbersWidth - 2, 17), QObject::tr("Numbers"),
                QObject::tr("Number the words as crosswords do: 1 Across, 2 Down"), false);
}

// Where the desktop's font makes a caption longer than its control, that control and what holds
// it grow by what the text needs and what stands to the right moves along; the window then grows
// to show the copy panel whole, with the margin the make panel has on the left. Where every
// caption fits, every place and size stays as laid out. Returns the window's client width.
int TMainForm::FitToolbarText() {
  const int makeGrowth = FitTextRow(pMake, {{nullptr, {bMake}},
                                            {Panel2, {rbCrossword, rbSuperword}},
                                            {Panel1, {rbSize, rbIntersections}}});
  pCopy->move(pCopy->x() + makeGrowth, pCopy->y());
  FitTextRow(pCopy, {{nullptr, {bCopyText}},
                     {nullptr, {bCopyWMF}},
                     {nullptr, {rbIndexes, rbContents}},
                     {nullptr, {rbNumbers}}});
  // The copy panel holds the Numbers choice beyond the laid-out width, grown or not.
  return std::max(MainFormClientWidth, pCopy->geometry().right() + 1 + pMake->x());
}

void TMainForm::CreateMenus() {
  MenuBar = new QMenuBar(this);
  MenuBar->setObjectName(QStringLiteral("MenuBar"));
  Files = new TWordListFiles(*this, *eWords, Errors);
  Zoom = new TZoom(*this, *ScrollBox,
                   [this] { SetViewSize(ViewSize16.width(), ViewSize16.height()); });
  MenuBar->addMenu(Files->FileMenu());
  MenuBar->addMenu(Zoom->ViewMenu());
  CreateFileMenuEntries();
  CreateCluePanel();
  CreateSearchMenu();
  CreatePuzzleMenu();
}

// Export, Book and Print, which read the window's choices when they make their files.
void TMainForm::CreateFileMenuEntries() {
  const TPageChoices pageChoices{
      [this] { return LabelsChosen(); },
      [this] { return CluePanel->Clues(); },
      [this] { return Measure.Presentation.Title; },
      [this](const std::string& title) {
        Measure.Presentation.Title = title;
        CluePanel->ShowCredits();
      },
      [this](bool pages) { return MayPrintPuzzle(pages); },
      [this] { return std::pair(Measure.Presentation.Variant, Measure.Presentation.Reveal); },
      [this] { return ExportMenu->PagesProposed().NameLine; },
      [this] { return Measure.Presentation.Case; },
      [this] { return CreditsOf(Measure.Presentation); },
      [this](const QString& text) { Say(text); },
      [this] { return ShownLetters; },
      [this] {
        return TPuzzleChoices{MadeFrom.Request, Measure.Presentation};
      }};
  Files->FileMenu()->addSeparator();
  ExportMenu = new TExportMenu(*this, *Files->FileMenu(), Engine, Errors, pageChoices);
  BookMenu = new TBookMenu(*this, *Files->FileMenu(), Engine, Errors, pageChoices,
                           [this] { return MadeFrom.Seed; });
  PrintPage = new TPrintPage(*this, *Files->FileMenu(), Engine, Errors, pageChoices);
  // Nothing to print until Make has made a puzzle.
  PrintPage->PrintAction->setEnabled(false);
  Files->FileMenu()->addSeparator();
  // Closing asks about unsaved work and keeps the state, as the window's close button does. Ctrl+Q
  // in so many words: some desktops give the standard Quit key none.
  QuitAction = Files->FileMenu()->addAction(tr("&Quit"), this, [this] { close(); });
  QuitAction->setObjectName(QStringLiteral("QuitAction"));
  QuitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  addAction(QuitAction);
}

void TMainForm::CreateCluePanel() {
  // The title belongs to its list: saved with it, and given back when it is opened again.
  connect(Files, &TWordListFiles::ListReplaced, this, [this](const QString& title) {
    Measure.Presentation.Title = title.toStdString();
    CluePanel->ShowCredits();
  });
  connect(Files, &TWordListFiles::Saved, this, [this](const QString& path) {
    Files->KeepTitle(path, QString::fromStdString(Measure.Presentation.Title));
  });
  CluePanel = new TCluePanel(
      nullptr, *eWords, *Files, Engine, Errors, [this] { return LabelsChosen(); },
      Measure.Presentation);
  CluePanel->hide();
  // The labels follow the best layout, which a running search changes between two steps, and the
  // labels chosen.
  const auto refreshClues = [this] {
    if (CluePanel->isVisible()) CluePanel->Refresh();
  };
  connect(this, &TMainForm::BestShown, CluePanel, refreshClues);
  for (QRadioButton* labels : {rbIndexes, rbContents, rbNumbers})
    connect(labels, &QAbstractButton::toggled, CluePanel, refreshClues);
  Splitter->insertWidget(1, CluePanel);
  Splitter->setStretchFactor(1, 0); // a wider window widens the view
  Splitter->setStretchFactor(2, 1);
  CluesAction = Zoom->ViewMenu()->addAction(QObject::tr("&Clues"));
  CluesAction->setObjectName(QStringLiteral("CluesAction"));
  CluesAction->setCheckable(true);
  CluesAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  addAction(CluesAction);
  Languages = new TLanguageMenu(*Zoom->ViewMenu());
  connect(CluesAction, &QAction::toggled, this, [this](bool on) {
    CluePanel->setVisible(on);
    if (on) {
      CluePanel->Refresh();
      ShowCluePanelWhole();
    }
  });
}

// The search Make runs: the classic one by default, or the compact one.
void TMainForm::CreateSearchMenu() {
  QMenu* searchMenu = MenuBar->addMenu(tr("&Search"));
  searchMenu->setObjectName(QStringLiteral("SearchMenu"));
  auto* searches = new QActionGroup(searchMenu);
  aClassicSearch = searchMenu->addAction(tr("&Classic"));
  aClassicSearch->setObjectName(QStringLiteral("aClassicSearch"));
  aClassicSearch->setStatusTip(tr("One random layout after another, as always"));
  aCompactSearch = searchMenu->addAction(tr("C&ompact"));
  aCompactSearch->setObjectName(QStringLiteral("aCompactSearch"));
  aCompactSearch->setStatusTip(
      tr("Small, square puzzles in one piece, searched for on every core"));
  for (QAction* a : {aClassicSearch, aCompactSearch}) {
    a->setCheckable(true);
    searches->addAction(a);
  }
  aClassicSearch->setChecked(true);
  connect(aClassicSearch, &QAction::triggered, this, [this] { SearchChosen.reset(); });
  connect(aCompactSearch, &QAction::triggered, this,
          [this] { SearchChosen = TSearchKind::Compact; });
}

// The word search's level, how many ways its words run, and the puzzle made to measure.
void TMainForm::CreatePuzzleMenu() {
  QMenu* puzzleMenu = MenuBar->addMenu(tr("&Puzzle"));
  puzzleMenu->setObjectName(QStringLiteral("PuzzleMenu"));
  QMenu* levelMenu = puzzleMenu->addMenu(tr("Word Search &Level"));
  auto* levels = new QActionGroup(levelMenu);
  aEasyLevel = levelMenu->addAction(tr("&Easy: across and down"));
  aMediumLevel = levelMenu->addAction(tr("&Medium: also the diagonals to the right"));
  aHardLevel = levelMenu->addAction(tr("&Hard: all eight ways"));
  const std::pair<QAction*, TLevel> levelOf[] = {
      {aEasyLevel, TLevel::Easy}, {aMediumLevel, TLevel::Medium}, {aHardLevel, TLevel::Hard}};
  for (const auto& [a, level] : levelOf) {
    a->setCheckable(true);
    levels->addAction(a);
    if (level != TLevel::Hard) a->setStatusTip(tr("Made by the compact search"));
    connect(a, &QAction::triggered, this, [this, level = level] {
      Directions = LevelDirections(level);
      ShowWhetherOutOfDate();
    });
  }
  aHardLevel->setObjectName(QStringLiteral("aHardLevel"));
  aEasyLevel->setObjectName(QStringLiteral("aEasyLevel"));
  aMediumLevel->setObjectName(QStringLiteral("aMediumLevel"));
  aHardLevel->setChecked(true);

  puzzleMenu->addSeparator();
  aMeasure = puzzleMenu->addAction(tr("Made to &Measure…"));
  aMeasure->setObjectName(QStringLiteral("aMeasure"));
  aMeasure->setStatusTip(
      tr("A size, a shape, a hidden message, words to avoid, the letters' case"));
  AskMeasure = [this](const TMeasure& proposed) {
    return AskMeasureChoice(this, proposed, ChosenKind());
  };
  connect(aMeasure, &QAction::triggered, this, [this] {
    if (const std::optional<TMeasure> chosen = AskMeasure(Measure)) SetMeasureChoice(*chosen);
  });
}

void TMainForm::SetMeasureChoice(const TMeasure& measure) {
  Measure = measure;
  CluePanel->ShowCredits();
  // The case only shows the letters: the puzzle shown takes it at once.
  ShowLettersAsChosen();
  Repaint();
  emit BestShown();
  ShowWhetherOutOfDate();
}

TPuzzleRequest TMainForm::RequestFor(TPuzzleKind kind) const {
  TPuzzleRequest request = Measure.Request;
  request.Kind = kind;
  request.Goal = rbSize->isChecked() ? TGoal::Size : TGoal::Intersections;
  // The classic search unless the compact one is chosen or the request needs it.
  request.Search = SearchChosen;
  if (kind == TPuzzleKind::Superword) {
    request.Directions = Directions;
    // The compact search the window is asked for makes what the pages make: a fair word search,
    // unless the kept choices ask for the smallest box.
    if (SearchChosen == TSearchKind::Compact && !request.Dense) request.Dense = false;
  } else {
    // A crossword's cells all belong to its words: the fill's choices wait for a word search.
    request.Message.clear();
    request.Avoid.clear();
    request.AvoidFile.clear();
  }
  return request;
}

void TMainForm::SayWhatDidNotFit(const TMakeNotes& notes) {
  if (notes.MessageLeft > 0) {
    Errors.ShowError("The message does not fit",
                     "It needs " + std::to_string(notes.MessageNeeded) +
                         " free cells and the puzzle leaves " +
                         std::to_string(notes.MessageNeeded - notes.MessageLeft) +
                         ": choose a larger size, or a shorter message.");
  } else if (notes.MessageSpare > 0) {
    const int free = notes.MessageNeeded + notes.MessageSpare;
    Errors.ShowError("The message would not be read alone",
                     "The puzzle leaves " + std::to_string(free) +
                         " free cells for the message's " + std::to_string(notes.MessageNeeded) +
                         " letters: choose a message of " + std::to_string(free) +
                         " letters, or a size whose cells the words and the message fill.");
  } else if (notes.MessageClashes > 0) {
    Errors.ShowError("The message spells a word",
                     "In every layout found, the message's letters would let a word of the list be "
                     "read again, or a word to avoid be read: try another message, or Make again.");
  } else if (notes.Avoided > 0) {
    Errors.ShowError("A word to avoid can be read",
                     "It stands where the words of the list meet: Make again for another layout.");
  }
}

QString TMainForm::LevelChoice() const {
  return Directions == LevelDirections(TLevel::Easy)     ? QStringLiteral("easy")
         : Directions == LevelDirections(TLevel::Medium) ? QStringLiteral("medium")
                                                         : QString();
}

void TMainForm::SetLevelChoice(const QString& name) {
  // A name this program does not know leaves the default.
  const TLevel level = name == "easy"     ? TLevel::Easy
                       : name == "medium" ? TLevel::Medium
                                          : TLevel::Hard;
  Directions = LevelDirections(level);
  (level == TLevel::Easy     ? aEasyLevel
   : level == TLevel::Medium ? aMediumLevel
                             : aHardLevel)
      ->setChecked(true);
  ShowWhetherOutOfDate();
}

void TMainForm::SetSearchChoice(std::optional<TSearchKind> search) {
  // The classic search is the default: chosen in so many words, it is no different.
  SearchChosen = search == TSearchKind::Compact ? search : std::nullopt;
  (SearchChosen ? aCompactSearch : aClassicSearch)->setChecked(true);
}

int TMainForm::ClientTop() const {
  return MenuBar->sizeHint().height();
}

// The menu bar along the top, then the tool bar, the status bar along the bottom, the word list,
// splitter and view in between: the word list keeps its width, the view takes the rest.
void TMainForm::PlaceAligned() {
  const int w = width(), top = ClientTop(), h = height() - top;
  MenuBar->setGeometry(0, 0, w, top);
  Toolbar->setGeometry(0, top, w, ToolbarHeight);
  StatusBar->setGeometry(0, top + h - StatusBarHeight, w, StatusBarHeight);
  Splitter->setGeometry(0, top + ToolbarHeight, w,
                        std::max(0, h - ToolbarHeight - StatusBarHeight));
}

void TMainForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceAligned();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  event->setAccepted(KeepState() && FormCloseQuery());
}

bool TMainForm::KeepState() {
  if (StateFile == nullptr) return true;
  // A list that is in its file as it stands, or an empty one, loses nothing with the state.
  const bool safe =
      (!Files->FilePath().isEmpty() && !Files->IsModified()) ||
      (WordListText().find_first_not_of(" \t\r\n") == std::string::npos && Files->Clues().empty());
  bool overOthers = false;
  for (;;) {
    QString reason;
    TKeepAnswer answer = TKeepAnswer::CloseWithoutKeeping;
    switch (StateFile->Save(CaptureWindowState(*this), reason, overOthers)) {
    case TStateFile::TKept::Kept:
    case TStateFile::TKept::LeftToOther:
      return true;
    case TStateFile::TKept::Conflict:
      // The other window's list may be all its user has: this one's is in its file.
      if (safe) return true;
      answer = AskKeepState(QObject::tr("Another Lexigrid window has kept a different word "
                                        "list for the next start since this one opened."),
                            true);
      break;
    case TStateFile::TKept::Failed:
      if (safe) return true;
      answer = AskKeepState(
          QObject::tr("Your word list cannot be kept for the next start: %1.").arg(reason), false);
      break;
    }
    switch (answer) {
    case TKeepAnswer::SaveAs:
      if (Files->SaveAs()) return true;
      break; // cancelled or failed: ask again
    case TKeepAnswer::KeepThisList:
      overOthers = true;
      break;
    case TKeepAnswer::CloseWithoutKeeping:
      return true;
    case TKeepAnswer::Cancel:
      return false;
    }
  }
}

TKeepAnswer TMainForm::AskKeepStateInABox(const QString& question, bool conflict) {
  if (conflict)
    return AskAnswer(this, QStringLiteral("Lexigrid"), question,
                     QObject::tr("Keep this window's list instead, save it to a file, or "
                                 "close without keeping it?"),
                     {{QObject::tr("&Keep This List"), TKeepAnswer::KeepThisList},
                      {QObject::tr("&Save As…"), TKeepAnswer::SaveAs},
                      {QObject::tr("Close &Without Keeping"), TKeepAnswer::CloseWithoutKeeping}},
                     TKeepAnswer::Cancel);
  return AskAnswer(this, QStringLiteral("Lexigrid"), question,
                   QObject::tr("Save it to a file, or close without keeping it?"),
                   {{QObject::tr("&Save As…"), TKeepAnswer::SaveAs},
                    {QObject::tr("Close &Without Keeping"), TKeepAnswer::CloseWithoutKeeping}},
                   TKeepAnswer::Cancel);
}

bool TMainForm::FormCloseQuery() {
  SetMakeUp();
  return true;
}

void TMainForm::bMakeClick() {
  // Every activation reseeds, also the one that releases Make or finds no search to run.
  Engine.Random.Reseed();
  if (!IsMakeDown() || Engine.SearchDepth >= MaxSearchDepth) return;
  // The list is read, and refused, by the step that makes the puzzle.
  SeedAtMake = Engine.Random.Seed;
  if (Engine.SearchDepth == 0) SearchClock.start();
  struct TDepth {
    int& Depth;
    ~TDepth() { --Depth; }
  } depth{++Engine.SearchDepth};
  // A change of kind while Make is down starts a search of the new kind at once, as a change of
  // goal applies at once: the view never shows one kind with the other chosen.
  do {
    RunChosenSearch(ChosenKind());
  } while (IsMakeDown());
}

void TMainForm::RunChosenSearch(TPuzzleKind kind) {
  const TPuzzleRequest request = RequestFor(kind);
  TMakeRun run;
  run.RefuseEmpty = false;
  TPuzzleMaking making({request, Measure.Presentation}, run);
  if (!making.Begin(Engine, WordListText())) {
    if (making.Fault() == TMakeFault::ListRefused) {
      Errors.ShowError(WordListMessage(making.ListResult()), WordListDetail(making.ListResult()));
    } else {
      std::string detail;
      for (const std::string& fault : making.Faults())
        detail += (detail.empty() ? "" : "\n") + fault;
      Errors.ShowError("This puzzle cannot be made as asked", detail);
    }
    SetMakeUp();
    return;
  }
  SetStatusText(0, WordCountText(Engine.Table.WordCount));
  SayMissingFonts();
  RunningRequest = request;
  RunningSearch = making.Search();
  // A word search's level below hard, and the measures, are kept by the compact search alone.
  TPuzzleRequest unlevelled = request;
  unlevelled.Directions = AllDirections;
  CompactFor =
      NeedsCompactSearch(unlevelled) ? QStringLiteral("measures") : QStringLiteral("level");
  RunSearch(making, kind);
  if (RunningSearch == TSearchKind::Compact) {
    // Its workers may have ended a trial after the loop's last step: Finish takes that one.
    SetStatusText(1, TrialCountText(making.TrialCount()));
    ShowBest();
    SayWhatDidNotFit(making.Notes());
  }
}

void TMainForm::RunSearch(TSearchSteps& search, TPuzzleKind kind) {
  search.Start(Engine, kind);
  // The compact search's first layouts lack words that it places a moment later: its box waits
  // for the end, and names what is still left out then.
  const bool sayAtEnd = RunningSearch == TSearchKind::Compact;
  bool leftOutShown = false;
  const auto sayLeftOut = [&] {
    if (leftOutShown || Engine.Best.LeftOut.none()) return;
    leftOutShown = true;
    std::string detail;
    for (const std::string& line :
         LeftOutLines(Engine.Best.LeftOut, Engine.Table, kind, Engine.Best.ReadOnceIn))
      detail += (detail.empty() ? "" : "\n") + line;
    Errors.ShowError(BestBelowZeroMessage, detail);
  };
  do {
    ProcessMessages();
    SetStatusText(1, TrialCountText(search.TrialCount()));
    ShowProgress(true);
    if (search.Step(IsSizeChosen() ? TGoal::Size : TGoal::Intersections)) {
      ShowBest();
      if (!sayAtEnd) sayLeftOut();
    }
  } while (IsMakeDown() && ChosenKind() == kind);
  search.Stop();
  if (search.Finish()) {
    ShowLettersAsChosen();
    Repaint();
    emit BestShown();
  }
  ShowProgress(false);
  if (sayAtEnd) sayLeftOut();
}

void TMainForm::SayMissingFonts() {
  const TCharMap shown = ShownMap(Engine.Table.CharMap, Measure.Presentation.Case,
                                  Measure.Presentation.Language, Engine.Table);
  const std::u32string missing = CharsWithoutFont(ShownChars(TLayout{}, Engine.Table, shown));
  if (missing.empty() || missing == MissingFontsSaid) return;
  MissingFontsSaid = missing;
  std::string detail = MissingFontMessage(missing) + ".";
  detail[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(detail[0])));
  Errors.ShowError("Some letters have no font", detail);
}

void TMainForm::ShowLettersAsChosen() {
  ShownLetters = ShownMap(Engine.Best.CharMap, Measure.Presentation.Case,
                          Measure.Presentation.Language, Engine.Table);
  ShownRightToLeft = RightToLeftList(Engine.Table);
}

void TMainForm::ShowBest() {
  // The search's map is the word table's; the case chosen is the window's.
  ShowLettersAsChosen();
  const TBest& best = Engine.Best;
  SetStatusText(2, ScoreText(best.BestScore));
  SetStatusText(3, AreaText(best.BestArea));
  const TPictureSize size = ViewSize(best.BestLayout);
  SetViewSize(size.Width, size.Height);
  Repaint();
  MadeFrom = {RunningRequest, {}, SeedAtMake, RunningSearch};
  if (!best.BestLayout.Inverted() && !NothingPlaced(best.LeftOut, Engine.Table))
    for (int n = 1; n <= Engine.Table.WordCount; ++n)
      MadeFrom.Words.push_back(WordText(Engine.Table, n));
  ShowWhetherOutOfDate();
  ShowProgress(IsMakeDown());
  emit BestShown();
}

std::optional<TKeptPuzzle> TMainForm::KeptPuzzle() const {
  if (!HasPuzzle()) return std::nullopt;
  // Its clues and title are kept with the list and the choices, as they are without a puzzle.
  return TKeptPuzzle{BookPuzzleOf(Engine, TClues{}, std::string(), MadeFrom.Seed), MadeFrom.Request,
                     MadeFrom.Search, Engine.Best.BestScore};
}

bool TMainForm::ShowKeptPuzzle(const TKeptPuzzle& kept) {
  std::string error;
  if (IsMakeDown() || !RestoreBest(kept.Puzzle, kept.Score, Engine, error)) return false;
  RunningRequest = kept.Request;
  RunningSearch = kept.Search;
  SeedAtMake = kept.Puzzle.Seed;
  SetStatusText(0, WordCountText(Engine.Table.WordCount));
  ShowBest();
  Say(QStringLiteral("The puzzle kept from last time"));
  return true;
}

void TMainForm::ShowCluePanelWhole() {
  constexpr int PanelWidth = 300;
  const QList<int> sizes = Splitter->sizes();
  if (sizes.size() != 3 || sizes[1] >= PanelWidth) return;
  const int need = PanelWidth - sizes[1];
  int grow = need;
  if (isMaximized() || isFullScreen()) {
    grow = 0;
  } else if (const QScreen* desk = screen(); desk != nullptr) {
    const QRect room = desk->availableGeometry();
    grow = std::clamp(room.width() - frameGeometry().width(), 0, need);
    if (grow > 0) {
      resize(width() + grow, height());
      // Kept on the screen: a window near its right edge moves left by what would spill over.
      const int spill = frameGeometry().right() + grow - room.right();
      if (spill > 0) move(std::max(room.left(), x() - spill), y());
    }
  }
  // The view gives what the window could not, down to its smallest; the splitter then sets the
  // view to whatever the window's new width leaves it.
  const int fromView = std::clamp(need - grow, 0, std::max(0, sizes[2] - SplitterMinimum));
  Splitter->setSizes({sizes[0], sizes[1] + grow + fromView, sizes[2] - fromView});
}

void TMainForm::PaintBoxPaint(QPainter& painter, const QRect& clip) {
  const QPalette& p = palette();
  const auto colour = [&](QPalette::ColorRole role) {
    const QColor c = p.color(QPalette::Active, role);
    return TColor{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                  static_cast<std::uint8_t>(c.blue())};
  };
  const TViewStyle style{colour(QPalette::Highlight), colour(QPalette::Base),
                         colour(QPalette::Text), FormFont, Zoom->Cell()};
  const TRect area{clip.left(), clip.top(), clip.right() + 1, clip.bottom() + 1};
  TQtCanvas canvas(painter, area);
  const TBest& best = Engine.Best;
  const TViewOutline outline{best.Outline ? &*best.Outline : nullptr,
                             best.Kind == TPuzzleKind::Crossword};
  // A right-to-left crossword shows as its pages print it, its layout's mirror.
  const bool mirrored = best.Kind == TPuzzleKind::Crossword && ShownRightToLeft;
  if (best.Kind == TPuzzleKind::Crossword && LabelsChosen() == TLabels::Numbers) {
    const TCrosswordNumbers numbers = NumberCrossword(best.BestLayout, Engine.Table.WordCount);
    PaintView(canvas, best.BestLayout, ShownLetters, area, style, &numbers, outline, mirrored);
    return;
  }
  PaintView(canvas, best.BestLayout, ShownLetters, area, style, nullptr, outline, mirrored);
}

void TMainForm::bCopyTextClick() {
  SetClipboardText(CopyText(Engine.Best.BestLayout, Engine.Table.WordCount, ShownLetters,
                            Engine.Best.Kind == TPuzzleKind::Crossword, LabelsChosen(),
                            ShownRightToLeft));
}

void TMainForm::bCopyWMFClick() {
  CopyImage(Engine.Best, ShownLetters, Engine.Table.WordCount,
            Engine.Best.Kind == TPuzzleKind::Crossword, LabelsChosen(), ShownRightToLeft);
}

TLabels TMainForm::LabelsChosen() const {
  if (rbNumbers->isChecked()) return TLabels::Numbers;
  return rbContents->isChecked() ? TLabels::Contents : TLabels::Indexes;
}

void TMainForm::ProcessMessages() {
  QCoreApplication::processEvents();
}

void TMainForm::SetStatusText(int panel, const std::string& text) {
  StatusBar->SetText(panel, QString::fromStdString(text));
}

bool TMainForm::IsMakeDown() {
  return bMake->isChecked();
}

void TMainForm::SetMakeUp() {
  bMake->setChecked(false);
}

bool TMainForm::IsSizeChosen() {
  return rbSize->isChecked();
}

TPuzzleKind TMainForm::ChosenKind() {
  return rbCrossword->isChecked() ? TPuzzleKind::Crossword : TPuzzleKind::Superword;
}

std::string TMainForm::WordListText() {
  return WordListTextOf(*eWords);
}

void TMainForm::SetViewSize(int width, int height) {
  ViewSize16 = QSize(std::max(width, 0), std::max(height, 0));
  PaintBox->resize(Zoom->Scaled(ViewSize16.width()), Zoom->Scaled(ViewSize16.height()));
}

// The paint box itself: an update of the scroll box's viewport does not repaint the paint box
// inside it, so a better layout of the same size, or the final fill, would never be drawn.
void TMainForm::Repaint() {
  PaintBox->update();
}

} // namespace lexi
