// The main window: the word list, the tool bar with Make and the copy buttons, the view of the
// best layout and the status bar. Its Make handler runs the search's loop.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QAction>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>
#include <QWidget>

#include "app/book_menu.h"
#include "app/clue_panel.h"
#include "app/export_menu.h"
#include "app/kept_puzzle.h"
#include "app/measure_dialog.h"
#include "app/paint_box.h"
#include "app/print_page.h"
#include "app/speed_button.h"
#include "app/status_bar.h"
#include "app/word_list_files.h"
#include "app/zoom.h"
#include "formats/make_puzzle.h"
#include "puzzle/directions.h"
#include "puzzle/engine.h"
#include "puzzle/error_box.h"
#include "puzzle/search_steps.h"

namespace lexi {

class TLanguageMenu;

inline constexpr int MainFormClientWidth = 510;
// The Numbers choice stands beside Indexes and Contents, so the copy panel, and with it the window,
// is this much wider than the rest of the layout.
inline constexpr int NumbersWidth = 68;
inline constexpr int MainFormOpenWidth = MainFormClientWidth + NumbersWidth;
inline constexpr int MainFormClientHeight = 477;

class TStateFile;

// What the user chose when the window's state could not be kept as it closed.
enum class TKeepAnswer { SaveAs, KeepThisList, CloseWithoutKeeping, Cancel };
// What the user chose when about to print or export a puzzle that is out of date.
enum class TStaleAnswer { MakeAgain, UseOldOne, Cancel };
// What the user chose when a puzzle's cells would print too small to write in.
enum class TSmallCellsAnswer { MakeSmaller, UseThisOne, Cancel };

class TMainForm final : public QWidget {
  Q_OBJECT
public:
  // The engine and the error box belong to the caller and outlive the window.
  TMainForm(TEngine& engine, TErrorBox& errors);

  // The controls, under the names the rest of the program knows them by.
  QFrame* Toolbar;
  QPlainTextEdit* eWords;
  QSplitter* Splitter;
  QScrollArea* ScrollBox;
  TPaintBox* PaintBox;
  TStatusBar* StatusBar;
  QFrame* pMake;
  QFrame* pCopy;
  TSpeedButton* bMake;
  TSpeedButton* bCopyText;
  TSpeedButton* bCopyWMF;
  QRadioButton* rbIndexes;
  QRadioButton* rbContents;
  QRadioButton* rbNumbers;
  QWidget* Panel1;
  QRadioButton* rbSize;
  QRadioButton* rbIntersections;
  QWidget* Panel2;
  QRadioButton* rbCrossword;
  QRadioButton* rbSuperword;

  // Above the tool bar, outside the client area that the controls above are placed in: the
  // window grows by its height.
  QMenuBar* MenuBar;
  TWordListFiles* Files;
  TZoom* Zoom;
  TLanguageMenu* Languages; // the View menu's choice of the window's language
  // Beside the word list, shown from the View menu: the page's title and the words' clues.
  TCluePanel* CluePanel;
  QAction* CluesAction;
  // Print… and Export in the File menu.
  TPrintPage* PrintPage;
  TExportMenu* ExportMenu;
  TBookMenu* BookMenu;
  // Over the view while its puzzle is no longer the puzzle of the list and kind on screen.
  QLabel* OutOfDateBanner;

  // The labels chosen beside the copy buttons.
  TLabels LabelsChosen() const;

  // The puzzle shown, to keep for the next start; none when there is none.
  std::optional<TKeptPuzzle> KeptPuzzle() const;
  // Shows a puzzle kept from an earlier run as if it had just been made, and says so; one that
  // does not lay out is dropped. Whether it is shown.
  bool ShowKeptPuzzle(const TKeptPuzzle& kept);

  // The search chosen in the window: none for the default, the classic search unless the request
  // needs the compact one.
  std::optional<TSearchKind> SearchChoice() const { return SearchChosen; }
  void SetSearchChoice(std::optional<TSearchKind> search);
  QAction* aClassicSearch;
  QAction* aCompactSearch;

  // The word search's level from the Puzzle menu, by name for the next run's state: empty for
  // hard (all eight ways, the default), "easy" or "medium". Below hard Make runs the compact
  // search, which alone keeps the words to fewer ways.
  QString LevelChoice() const;
  void SetLevelChoice(const QString& name);
  QAction* aEasyLevel;
  QAction* aMediumLevel;
  QAction* aHardLevel;
  // The puzzle made to measure, from Puzzle > Made to Measure…: a size, a shape, a word search's
  // message and words to avoid, which the compact search makes, and the letters' case, which
  // every output shows at once. AskMeasure opens the dialog; tests replace it.
  const TMeasure& MeasureChoice() const { return Measure; }
  void SetMeasureChoice(const TMeasure& measure);
  QAction* aMeasure;
  QAction* QuitAction; // File > Quit
  std::function<std::optional<TMeasure>(const TMeasure& proposed)> AskMeasure;

  // The handlers. bMakeClick runs the whole search, nested, when Make is down: a step at a time,
  // with the window's messages run between two steps.
  void bMakeClick();
  void PaintBoxPaint(QPainter& painter, const QRect& clip);
  void bCopyTextClick();
  void bCopyWMFClick();
  // Releases Make (a running search ends after its next trial) and lets the window close.
  bool FormCloseQuery();

  // Publishes the engine's best layout: panels 2 and 3, the view's size, a repaint.
  void ShowBest();
  // The best layout's letters in the case and the language's capitals chosen (ShownLetters): they
  // only show the letters, so the puzzle shown takes them at once.
  void ShowLettersAsChosen();
  // Says, once for each set of them, which letters of the list no installed font has: the view,
  // the pages and the pictures would show boxes.
  void SayMissingFonts();

  // Whether the view shows a puzzle, and whether the word list or the kind has changed since it
  // was made (clues are read when the pages are made, so they never leave it behind).
  bool HasPuzzle() const { return !MadeFrom.Words.empty(); }
  bool IsOutOfDate();
  // Asked before a puzzle leaves the window as a page: true to go on with the puzzle shown. When
  // it is out of date the user may have it made again instead: Make is pressed for them for
  // CompactPagesMs, or until they release it, and the export goes on with the puzzle made.
  std::function<TStaleAnswer()> AskStale;
  // Asked before pages whose cells print under the size that is easy to write in (the question
  // says how large they are), unless the compact search made the puzzle: Make Smaller runs the
  // compact search for CompactPagesMs and goes on with its puzzle.
  std::function<TSmallCellsAnswer(const QString& question)> AskSmallCells;
  int CompactPagesMs = 3000;

  // The view's size at 16-pixel cells, before the zoom; negative sizes count as 0.
  void SetViewSize(int width, int height);

  // Keeps the window's state in file when the window closes; without one nothing is kept.
  void KeepStateIn(TStateFile* file) { StateFile = file; }
  // Asks what to do when the state cannot be kept: conflict is true when another window kept a
  // different list, false when the file cannot be written (question says why). Tests replace it.
  std::function<TKeepAnswer(const QString& question, bool conflict)> AskKeepState;

signals:
  // A new best layout is shown, or the one shown has changed (a word search's fill).
  void BestShown();

protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  void CreateToolbar();
  int FitToolbarText();
  void CreateWordList();
  QWidget* CreateViewPane();
  void ConnectControls();
  void CreateMenus();
  void CreateFileMenuEntries();
  void CreateCluePanel();
  void CreateSearchMenu();
  void CreatePuzzleMenu();
  void PlaceAligned();
  int ClientTop() const;
  // Opening the clue panel makes room for it: the window grows, as far as the screen allows,
  // rather than squeezing the view.
  void ShowCluePanelWhole();
  // The search chosen in the Search menu, of this kind, until Make is up or another kind is
  // chosen.
  void RunChosenSearch(TPuzzleKind kind);
  // What Make asks of a search of this kind: the measures chosen, and a word search's level.
  TPuzzleRequest RequestFor(TPuzzleKind kind) const;
  // What Make would ask now, beside the puzzle shown: its goal and search aside.
  TPuzzleRequest RequestNow();
  // Says what the compact search could not make as asked: a message that found no room, or whose
  // letters would spell a word; a word to avoid where the words meet.
  void SayWhatDidNotFit(const TMakeNotes& notes);
  // The loop of one search, until Make is up or the kind changes. The first best layout that
  // lacks a word brings the "Best < 0" box, with the words and why: once, so that Make and
  // closing stay in reach. The compact search's box waits for the search to end, and names the
  // words its last best layout lacks.
  void RunSearch(TSearchSteps& search, TPuzzleKind kind);
  // Keeps the state as the window closes; false when the user chose to stay.
  bool KeepState();
  // Shows or hides the banner over the view, and lets Print and Export act only on a puzzle.
  void ShowWhetherOutOfDate();
  bool MayPrintPuzzle(bool pages);
  // Whether pages of the puzzle shown have cells large enough, or the user chose to go on.
  bool MayPrintCells();
  // Presses Make for the user and releases it after CompactPagesMs unless they release it first;
  // whether the view then shows a puzzle of the list and the kind as they stand.
  bool MakeForAWhile();
  // A word on what was done, in the status bar.
  void Say(const QString& text);
  // The search's time and the best layout's size, beside the status panels.
  void ShowProgress(bool running);
  TKeepAnswer AskKeepStateInABox(const QString& question, bool conflict);

  // What the Make handler reads and sets of the window.
  void ProcessMessages();
  void SetStatusText(int panel, const std::string& text);
  bool IsMakeDown();
  void SetMakeUp();
  bool IsSizeChosen();
  TPuzzleKind ChosenKind();
  std::string WordListText();
  void Repaint();

  TEngine& Engine;
  TErrorBox& Errors;
  QSize ViewSize16{109, 93}; // the view's size at 16-pixel cells, before the zoom
  std::optional<TSearchKind> SearchChosen;
  TStateFile* StateFile = nullptr;
  // What the puzzle shown was made from: the request, the words (empty: no puzzle shown), the
  // generator's seed when its search started, and the search that made it.
  struct TMadeFrom {
    TPuzzleRequest Request;
    std::vector<std::string> Words;
    std::uint32_t Seed = 0;
    TSearchKind Search = TSearchKind::Classic;
  };
  TMadeFrom MadeFrom;
  TDirections Directions = AllDirections; // of a word search, as the level chosen allows
  TMeasure Measure;                       // as chosen
  TPuzzleRequest RunningRequest;          // what the search Make runs now was asked
  TSearchKind RunningSearch = TSearchKind::Classic;
  QString CompactFor; // what makes it the compact search when the classic one is chosen
  std::u32string MissingFontsSaid; // the letters without a font last told of
  // The map the view, the copies and the files show the best layout's letters through: the
  // search's, with the case chosen. The engine's own map stays as the search made it.
  TCharMap ShownLetters;
  bool ShownRightToLeft = false; // the list reads right to left: a crossword shows mirrored
  std::uint32_t SeedAtMake = 0;  // the generator's seed when the running search started
  QElapsedTimer SearchClock;     // since Make was pressed
  qint64 ProgressShownAt = -1;   // the clock's second last shown
};

} // namespace lexi
