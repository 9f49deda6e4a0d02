// The main window: its controls at start, the radio groups, hints, Make with the intake and the
// search running nested in its click, closing, the view's size and paint, Copy Text and Copy Image.
#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>

#include "app/main_form.h"
#include "app/measure_dialog.h"
#include "app/word_list_files.h"
#include "output/emf_canvas.h"
#include "output/text_export.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "platform/picture_clipboard.h"
#include "tests/emf/picture_check.h"
#include "tests/gui/gui_util.h"
#include "tests/layout_rules.h"

namespace lexi {
namespace {

std::string Words(int n) {
  std::string text;
  for (int i = 1; i <= n; ++i)
    text += "w" + std::to_string(i) + "\n";
  return text;
}

QRgb Pixel(const QImage& image, int x, int y) {
  return image.pixel(x, y) & 0xFFFFFF;
}

} // namespace

class TMainFormTest : public QObject {
  Q_OBJECT

private:
  std::unique_ptr<TEngine> Engine;
  std::unique_ptr<test::TNoErrors> Errors;
  std::unique_ptr<TMainForm> Form;

  // Clicks Make down; the search it starts runs until something clicks it up.
  void ClickMake() { QTest::mouseClick(Form->bMake, Qt::LeftButton); }
  void ReleaseMakeAtVisit(int n) { AtVisitClick(n, Form->bMake); }
  void AtVisitClick(int n, QAbstractButton* button) {
    test::AtVisit(n, [button] { QTest::mouseClick(button, Qt::LeftButton); });
  }
  QString Panel(int i) const { return Form->StatusBar->Text(i); }
  // Whether the desktop's font made a caption of the tool bar longer than its laid-out width.
  bool ToolbarGrew() const { return Form->pCopy->geometry().right() + 1 != 256 + 257; }
  // The window's client width: as laid out, or wide enough for the grown tool bar.
  int ClientWidth() const { return ToolbarGrew() ? Form->pCopy->geometry().right() + 1 + 4 : 510; }
  // The view as the window last painted it, read back from the window's backing store; grab()
  // would paint it afresh and so hide a repaint that never came.
  QImage Shown() const {
    const QPoint at = Form->PaintBox->mapTo(Form.get(), QPoint(0, 0));
    const QSize size = Form->PaintBox->size();
    return Form->screen()
        ->grabWindow(Form->winId(), at.x(), at.y(), size.width(), size.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }
  // The view as a paint of the present best layout draws it.
  QImage Painted() const {
    return Form->PaintBox->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

private slots:
  void init() {
    Engine = std::make_unique<TEngine>();
    Engine->Random.FixedReseed = 20240601u;
    Errors = std::make_unique<test::TNoErrors>();
    Form = std::make_unique<TMainForm>(*Engine, *Errors);
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    Form->activateWindow(); // Alt+M, like every shortcut, goes to the active window
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
  }
  void cleanup() {
    Form.reset();
    Errors.reset();
    Engine.reset();
  }

  void everyControlStartsInPlace_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    const auto row = [](const char* name, const char* parent, QRect place, const char* caption,
                        const char* hint) {
      QTest::newRow(name) << QString(name) << QString(parent) << place << QString(caption)
                          << QString(hint);
    };
    row("Toolbar", "MainForm", {0, 0, 510, 49}, "", "");
    row("eWords", "MainForm", {0, 49, 157, 409}, "", "");
    row("ScrollBox", "MainForm", {160, 49, 350, 409}, "", "");
    row("StatusBar", "MainForm", {0, 458, 510, 19}, "", "");
    row("pMake", "Toolbar", {4, 4, 245, 41}, "", "");
    row("bMake", "pMake", {8, 8, 61, 25}, "&Make", "Start / Stop the Crossword / Superword maker");
    row("Panel2", "pMake", {72, 4, 81, 33}, "", "");
    row("rbCrossword", "Panel2", {0, 0, 77, 17}, "Cross Word", "Selects a Crossword");
    row("rbSuperword", "Panel2", {0, 16, 77, 17}, "Super Word", "Selects a Superword");
    row("Panel1", "pMake", {156, 4, 85, 33}, "", "");
    row("rbSize", "Panel1", {0, 0, 81, 17}, "Size", "Optimize for minimum size");
    row("rbIntersections", "Panel1", {0, 16, 81, 17}, "Intersections",
        "Optimize for maximum intersections");
    row("pCopy", "Toolbar", {256, 4, 257, 41}, "", "");
    row("bCopyText", "pCopy", {8, 8, 89, 25}, "Copy Text", "Copy the result as text");
    row("bCopyWMF", "pCopy", {100, 8, 89, 25}, "Copy Image",
        "Copy the result as an image (WMF) for pasting into documents");
    row("rbIndexes", "pCopy", {192, 4, 61, 17}, "Indexes", "Include indicies only (1-9 then A-Z)");
    row("rbContents", "pCopy", {192, 20, 61, 17}, "Contents", "Include the whole solution");
  }

  void everyControlStartsInPlace() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    auto* w = Form->findChild<QWidget*>(name);
    QVERIFY2(w != nullptr, qPrintable(name));
    QWidget* p = parent == "MainForm" ? Form.get() : Form->findChild<QWidget*>(parent);
    QVERIFY(p != nullptr && p->isAncestorOf(w));
    QPoint at = w->mapTo(p, QPoint(0, 0));
    if (p == Form.get()) at.ry() -= Form->MenuBar->height(); // the client area is below the menus
    // Where the desktop's font needs more room for a caption, what holds it is wider and what
    // stands to its right moved along; tops and heights never move.
    if (ToolbarGrew()) {
      QCOMPARE(at.y(), place.y());
      QCOMPARE(w->height(), place.height());
      QVERIFY(at.x() >= place.x() && w->width() >= place.width());
    } else {
      QCOMPARE(QRect(at, w->size()), place);
    }
    QCOMPARE(w->toolTip(), hint);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) QCOMPARE(b->text(), caption);
  }

  void everyCaptionFitsAndTheWindowShowsTheToolbarWhole() {
    for (QAbstractButton* b : Form->Toolbar->findChildren<QAbstractButton*>())
      QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->text()));
    // The copy mode pair ends inside the window, clear of its edge.
    const QRect contents(Form->rbContents->mapTo(Form.get(), QPoint(0, 0)),
                         Form->rbContents->size());
    QVERIFY(contents.right() < Form->width() - 1);
    // A pair is as wide as laid out, or as its wider caption needs where that is more.
    const struct {
      QRadioButton *First, *Second;
      int Width;
    } pairs[] = {{Form->rbCrossword, Form->rbSuperword, 77},
                 {Form->rbSize, Form->rbIntersections, 81},
                 {Form->rbIndexes, Form->rbContents, 61}};
    for (const auto& p : pairs) {
      const int needs = std::max(p.First->sizeHint().width(), p.Second->sizeHint().width());
      QCOMPARE(p.First->width(), std::max(p.Width, needs));
      QCOMPARE(p.Second->width(), p.First->width());
    }
  }

  void theWordListWrapsWithoutAHorizontalScrollBar() {
    Form->eWords->setPlainText(QString(200, QChar('w')) + " " + QString(30, QChar('x')));
    QTest::qWait(50);
    QVERIFY(!Form->eWords->horizontalScrollBar()->isVisible());
    QCOMPARE(Form->eWords->horizontalScrollBar()->maximum(), 0); // nothing beside to scroll to
    QVERIFY(Form->eWords->verticalScrollBar()->isVisible());
  }

  void windowStartsAsLaidOut() {
    QCOMPARE(Form->windowTitle(), QString("Lexigrid"));
    QCOMPARE(Form->pos(), QPoint(5, 3));
    QCOMPARE(Form->size(), QSize(ClientWidth(), 477 + Form->MenuBar->height()));
    QCOMPARE(Form->MenuBar->geometry(), QRect(0, 0, ClientWidth(), Form->MenuBar->height()));
    QCOMPARE(Form->PaintBox->size(), QSize(109, 93));
    QCOMPARE(Form->PaintBox->pos(), QPoint(0, 0));
    QCOMPARE(Form->Splitter->handleWidth(), 3); // between the word list at 157 and the view at 160
    QVERIFY(Form->eWords->toPlainText().isEmpty());
    QVERIFY(Form->eWords->lineWrapMode() == QPlainTextEdit::WidgetWidth);
    // Selected at start: Cross Word, Size and Indexes; Make is an up toggle, the copies push.
    QVERIFY(Form->rbCrossword->isChecked() && !Form->rbSuperword->isChecked());
    QVERIFY(Form->rbSize->isChecked() && !Form->rbIntersections->isChecked());
    QVERIFY(Form->rbIndexes->isChecked() && !Form->rbContents->isChecked());
    QVERIFY(Form->bMake->isCheckable() && !Form->bMake->isChecked());
    QVERIFY(!Form->bCopyText->isCheckable() && !Form->bCopyWMF->isCheckable());
    for (auto* b : {Form->bMake, Form->bCopyText, Form->bCopyWMF}) {
      QCOMPARE(b->focusPolicy(), Qt::NoFocus);
      QVERIFY(!b->icon().isNull());
    }
    // Four empty panels with right edges at 50, 100 and 200, the last reaching the end.
    const int rights[] = {50, 100, 200, Form->StatusBar->width()};
    for (int i = 0; i < TStatusBar::PanelCount; ++i) {
      QVERIFY(Panel(i).isEmpty());
      QCOMPARE(Form->StatusBar->Panel(i)->geometry().right() + 1, rights[i]);
    }
    Form->resize(700, 500);
    QCOMPARE(Form->StatusBar->Panel(3)->geometry().right() + 1, 700);
    QCOMPARE(Form->eWords->width(), 157); // the word list keeps its width; the view takes the rest
    QCOMPARE(Form->ScrollBox->width(), 700 - 160);
  }

  // A count too wide for its panel widens the panel and moves the later ones right; texts that
  // fit keep the edges at 50, 100 and 200.
  void statusPanelsShowTheirWholeText_data() {
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fitsAsStored");
    QTest::newRow("a short trial count") << 1 << "[999]" << true;
    QTest::newRow("ten digits of trials") << 1 << "[2147483647]" << false;
    QTest::newRow("a hundred words") << 0 << "100 words" << false;
    QTest::newRow("many intersections") << 2 << "4950 intersections" << true;
    QTest::newRow("the largest area") << 3 << "Area = 10000" << true;
  }

  void statusPanelsShowTheirWholeText() {
    QFETCH(int, panel);
    QFETCH(QString, text);
    QFETCH(bool, fitsAsStored);
    for (int i = 0; i < TStatusBar::PanelCount; ++i)
      Form->StatusBar->SetText(i, i == panel ? text : QString());
    Form->StatusBar->ShowTexts();
    const QLabel* label = Form->StatusBar->Panel(panel);
    QCOMPARE(label->text(), text);
    const int room = label->contentsRect().width() - label->indent();
    QVERIFY2(room >= label->fontMetrics().horizontalAdvance(text),
             qPrintable(QString("%1 pixels for %2").arg(room).arg(text)));
    for (int i = 1; i < TStatusBar::PanelCount; ++i) {
      const QRect before = Form->StatusBar->Panel(i - 1)->geometry();
      QCOMPARE(Form->StatusBar->Panel(i)->x(), before.right() + 1);
    }
    if (fitsAsStored) {
      for (int i = 0; i < TStatusBar::PanelCount - 1; ++i)
        QCOMPARE(Form->StatusBar->Panel(i)->geometry().right() + 1, TStatusBar::RightEdges[i]);
    }
    // Back to short texts, the stored edges come back.
    for (int i = 0; i < TStatusBar::PanelCount; ++i)
      Form->StatusBar->SetText(i, QString());
    Form->StatusBar->ShowTexts();
    QCOMPARE(Form->StatusBar->Panel(1)->geometry().right() + 1, 100);
  }

  void theSplitterLeavesThirtyPixelsOnEachSide() {
    QWidget* handle = Form->Splitter->handle(1);
    const auto drag = [&](int toX) {
      const QPoint grip(handle->width() / 2, 100);
      QTest::mousePress(handle, Qt::LeftButton, {}, grip);
      QTest::mouseMove(handle, handle->mapFrom(Form.get(), QPoint(toX, 149)));
      QTest::mouseRelease(handle, Qt::LeftButton, {},
                          handle->mapFrom(Form.get(), QPoint(toX, 149)));
    };
    drag(-200);
    QCOMPARE(Form->eWords->width(), 30);
    drag(900);
    QCOMPARE(Form->ScrollBox->width(), 30);
    drag(200);
    QVERIFY(Form->eWords->width() > 30 && Form->ScrollBox->width() > 30);
  }

  void radioGroupsAreIndependent() {
    Form->rbSuperword->click();
    QVERIFY(Form->rbSuperword->isChecked() && !Form->rbCrossword->isChecked());
    QVERIFY(Form->rbSize->isChecked() && Form->rbIndexes->isChecked());
    Form->rbIntersections->click();
    QVERIFY(!Form->rbSize->isChecked() && Form->rbSuperword->isChecked());
    Form->rbContents->click();
    QVERIFY(!Form->rbIndexes->isChecked() && Form->rbIntersections->isChecked());
    QVERIFY(Form->rbSuperword->isChecked());
  }

  void controlsWithoutAHintShowTheWindows() {
    const auto hintOver = [](QWidget* w) {
      QHelpEvent e(QEvent::ToolTip, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
      QApplication::sendEvent(w, &e);
      const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
      QToolTip::hideText();
      return text;
    };
    const QString windowHint = "Enter your list of words here";
    QCOMPARE(hintOver(Form->eWords->viewport()), windowHint);
    QCOMPARE(hintOver(Form->PaintBox), windowHint);
    QCOMPARE(hintOver(Form->StatusBar), windowHint);
    QCOMPARE(hintOver(Form->pMake), windowHint);
    QCOMPARE(hintOver(Form->bMake), QString("Start / Stop the Crossword / Superword maker"));
  }

  void intakeShowsTheWordCount_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("panel0");
    QTest::newRow("separators between words") << "  cat\tDog\r\n\r\nmouse  "
                                              << "3 words";
    QTest::newRow("one word keeps the plural") << "word"
                                               << "1 words";
    QTest::newRow("empty list") << ""
                                << "0 words";
    QTest::newRow("the same word twice") << "cat cat"
                                         << "2 words";
    QTest::newRow("exactly a hundred") << QString::fromStdString(Words(100)) << "100 words";
    QTest::newRow("a no-break space is a letter, not a blank")
        << QString::fromUtf8("ice\u00A0cream\nsorbet") << "2 words";
    QTest::newRow("typed y-diaeresis ends nothing")
        << QString::fromUtf8("\u00FFes no") << "2 words";
  }

  void intakeShowsTheWordCount() {
    QFETCH(QString, text);
    QFETCH(QString, panel0);
    Form->eWords->setPlainText(text);
    ReleaseMakeAtVisit(1);
    ClickMake();
    QCOMPARE(Panel(0), panel0);
    // The panel shows it by the next frame.
    QTRY_COMPARE(Form->StatusBar->Panel(0)->text(), panel0);
    QVERIFY(!Form->bMake->isChecked());
    QVERIFY(Errors->Messages.empty());
  }

  void tooManyWordsReleasesMakeAndKeepsThePanels() {
    Form->eWords->setPlainText("cat tea eat");
    ReleaseMakeAtVisit(2);
    ClickMake();
    const QString before[] = {Panel(0), Panel(1), Panel(2), Panel(3)};
    const TLayout bestBefore = Engine->Best.BestLayout;
    Form->eWords->setPlainText(QString::fromStdString(Words(101)));
    ClickMake(); // returns without a search: nothing is queued to release Make
    QCOMPARE(Errors->Messages, std::vector<std::string>{"Too Many Words"});
    QCOMPARE(Errors->Details, std::vector<std::string>{"A word list holds at most 100 words."});
    QVERIFY(!Form->bMake->isChecked());
    for (int i = 0; i < 4; ++i)
      QCOMPARE(Panel(i), before[i]);
    QVERIFY(Engine->Best.BestLayout.Grid == bestBefore.Grid);
    QCOMPARE(Engine->Table.WordCount, 100);
  }

  void aShortSearchFillsPanelsOneToThree() {
    const std::string text = "cat tea eat ant tan net ten";
    Form->eWords->setPlainText(QString::fromStdString(text));
    ReleaseMakeAtVisit(4);
    ClickMake();
    const TBest& best = Engine->Best;
    QCOMPARE(best.TrialCount, 4);
    QCOMPARE(Panel(0), QString("7 words"));
    QCOMPARE(Panel(1), QString("[3]"));
    QCOMPARE(Panel(2), QString("%1 intersections").arg(best.BestScore));
    QCOMPARE(Panel(3), QString("Area = %1").arg(best.BestArea));
    QCOMPARE(Form->PaintBox->width(), (best.BestLayout.MaxX - best.BestLayout.MinX + 1) * 16 + 1);
    // The same search with no window around it finds the same layout. The click that releases
    // Make at the fourth visit reseeds before the fourth trial.
    TEngine headless;
    headless.Random.FixedReseed = Engine->Random.FixedReseed;
    test::PressMake(headless, text);
    test::RunClassic(headless, TPuzzleKind::Crossword, 4, TGoal::Size, [&](int step) {
      if (step == 4) headless.Random.Reseed();
    });
    QCOMPARE(headless.Best.TrialCount, 4);
    QVERIFY(headless.Best.BestLayout.Grid == best.BestLayout.Grid);
    QCOMPARE(headless.Best.BestScore, best.BestScore);
  }

  // A change of kind during a search applies at once, as a change of goal does: the search goes
  // on as one of the new kind, and the view never shows one kind with the other chosen.
  void aKindChosenDuringASearchIsSearchedAtOnce() {
    Form->eWords->setPlainText("cat tea eat");
    for (QRadioButton* kind : {Form->rbSuperword, Form->rbCrossword}) {
      AtVisitClick(2, kind);
      ReleaseMakeAtVisit(4);
      ClickMake();
      QVERIFY(!Form->bMake->isChecked());
      const bool crossword = kind == Form->rbCrossword;
      QCOMPARE(Engine->Best.Kind == TPuzzleKind::Crossword, crossword);
      QCOMPARE(Form->rbCrossword->isChecked(), crossword);
      // A word search ends filled: every cell of its bounds holds a letter.
      const TLayout& l = Engine->Best.BestLayout;
      QCOMPARE(test::LetterCount(l) == LayoutArea(l), !crossword);
    }
  }

  void altMWhileIdleStartsNoSearch() {
    Form->eWords->setPlainText("cat tea");
    Engine->Random.Seed = 7;
    QTest::keyClick(Form.get(), Qt::Key_M, Qt::AltModifier);
    QCOMPARE(Engine->Random.Seed, *Engine->Random.FixedReseed); // it only reseeds
    QVERIFY(!Form->bMake->isChecked());
    QVERIFY(Panel(0).isEmpty());
    QCOMPARE(Engine->Best.TrialCount, 0);
  }

  void altMDuringASearchRunsANestedOne() {
    Form->eWords->setPlainText("cat tea eat");
    bool nestedRan = false;
    test::AtVisit(2, [this, &nestedRan] {
      // A new list, then Alt+M: a whole intake and search inside this message visit.
      Form->eWords->setPlainText("dog god");
      ReleaseMakeAtVisit(3);
      QTest::keyClick(Form.get(), Qt::Key_M, Qt::AltModifier);
      nestedRan = true;
      // The inner search has returned with Make up and its own three trials counted.
      QVERIFY(!Form->bMake->isChecked());
      QCOMPARE(Engine->Best.TrialCount, 3);
    });
    ClickMake();
    QVERIFY(nestedRan);
    // Then the outer search ran the one trial of its iteration, on the new table, and ended.
    QCOMPARE(Engine->Best.TrialCount, 4);
    QCOMPARE(Engine->Table.WordCount, 2);
    QCOMPARE(Engine->Table.Words[1], std::string("dog"));
    QCOMPARE(Panel(0), QString("2 words"));
  }

  // A held Alt+M presses again at every visit of every search: searches nest only so deep, past
  // that a press only reseeds, and releasing Make still ends them all.
  void aHeldShortcutNestsOnlySoDeep() {
    Form->eWords->setPlainText("cat dog");
    int visits = 0, deepest = 0;
    std::function<void()> visit = [&] {
      deepest = std::max(deepest, Engine->SearchDepth);
      if (++visits == 200) {
        QTest::mouseClick(Form->bMake, Qt::LeftButton);
        return;
      }
      test::AtNextVisit(visit);
      QTest::keyClick(Form.get(), Qt::Key_M, Qt::AltModifier);
    };
    test::AtNextVisit(visit);
    ClickMake();
    QCOMPARE(deepest, MaxSearchDepth);
    QCOMPARE(Engine->SearchDepth, 0);
    QVERIFY(!Form->bMake->isChecked());
  }

  void aWordLeftOutIsSaidOncePerPress_data() {
    QTest::addColumn<bool>("crossword");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("detail");
    const QString k99(99, 'k'), k101(101, 'k');
    QTest::newRow("crossword, a 99-letter word")
        << true << "cat " + k99 + " tea"
        << QString::fromUtf8(
               "1 of 3 words left out:\n\"kkkkkkkkkkkkkkkkkkkk\u2026\" (99 letters): too "
               "long: a crossword word has at most 98 letters");
    QTest::newRow("word search, a 101-letter word")
        << false << "cat " + k101 + " dog"
        << QString::fromUtf8(
               "1 of 3 words left out:\n\"kkkkkkkkkkkkkkkkkkkk\u2026\" (101 letters): "
               "too long: a word search word has at most 100 letters");
    QTest::newRow("nothing left out") << true << "cat tea eat"
                                      << "";
  }

  // The box comes once, with the words and why, however many trials leave the word out; a second
  // press brings it once more.
  void aWordLeftOutIsSaidOncePerPress() {
    QFETCH(bool, crossword);
    QFETCH(QString, text);
    QFETCH(QString, detail);
    (crossword ? Form->rbCrossword : Form->rbSuperword)->click();
    Form->eWords->setPlainText(text);
    for (int press = 1; press <= 2; ++press) {
      ReleaseMakeAtVisit(12);
      ClickMake();
      QCOMPARE(Engine->Best.TrialCount, crossword ? 12 : 12 * press);
      const auto expected = detail.isEmpty() ? std::vector<std::string>{}
                                             : std::vector<std::string>(press, "Best < 0");
      QCOMPARE(Errors->Messages, expected);
      if (!detail.isEmpty()) QCOMPARE(QString::fromStdString(Errors->Details.back()), detail);
    }
  }

  // A letter that no installed font has is told of before the search, once for the same
  // letters, so that the user knows why the view shows a box, and which package would draw it.
  void aLetterWithoutAFontIsSaidOnce() {
    Form->rbSuperword->click();
    Form->eWords->setPlainText(QString::fromUcs4(U"ab\U0010FFFD cab"));
    for (int press = 1; press <= 2; ++press) {
      ReleaseMakeAtVisit(2);
      ClickMake();
      QCOMPARE(Errors->Messages, std::vector<std::string>{"Some letters have no font"});
    }
    QVERIFY2(Errors->Details[0].find("\U0010FFFD") != std::string::npos,
             Errors->Details[0].c_str());
    Form->eWords->setPlainText("cab");
    ReleaseMakeAtVisit(2);
    ClickMake();
    QCOMPARE(Errors->Messages.size(), size_t{1});
  }

  // A Hindi word search in the window: each cell holds a letter whole, its vowel sign and its
  // conjunct with it, as the copied text and the tool have it, and the view draws all of it.
  void aLetterWithItsMarksIsOneCellOfTheView() {
    Form->rbSuperword->click();
    Form->eWords->setPlainText(QString::fromUtf8("बिल्ली कुत्ता पक्षी क्षमा"));
    ReleaseMakeAtVisit(2);
    ClickMake();
    QVERIFY(Errors->Messages.empty());
    const QString text =
        QString::fromStdString(LetterGrid(Engine->Best.BestLayout, Engine->Best.CharMap));
    const QStringList cells = text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    QVERIFY(!cells.isEmpty());
    const QStringList letters =
        QString::fromUtf8("बि ल्ली कु त्ता प क्षी क्ष मा").split(' ', Qt::SkipEmptyParts);
    for (const QString& cell : cells)
      QVERIFY2(letters.contains(cell), qPrintable(cell));
    const QImage whole = Painted();
    if (const char* out = std::getenv("LEXIGRID_VIEW_PICTURE")) whole.save(out);
    // The same view with each letter's base alone is another picture: the marks are drawn.
    for (std::u32string& c : Engine->Best.CharMap.Clusters)
      c.resize(std::min<std::size_t>(c.size(), 1));
    Form->SetMeasureChoice(Form->MeasureChoice()); // shows the letters through the map again
    QVERIFY(Painted() != whole);
  }

  // The compact search's first layouts lack words that it places a moment later: its box waits
  // for Make to be released, then names what the last best layout still lacks, once. The
  // classic search's comes at once (above).
  void theCompactSearchSaysWhatIsLeftOutWhenItEnds() {
    Form->eWords->setPlainText("cat " + QString(99, 'k') + " tea");
    Form->aCompactSearch->trigger();
    std::size_t during = 99;
    test::AtVisit(20, [this, &during] {
      during = Errors->Messages.size();
      QTest::mouseClick(Form->bMake, Qt::LeftButton);
    });
    ClickMake();
    QVERIFY(Engine->Best.LeftOut.any());
    QCOMPARE(during, std::size_t{0});
    QCOMPARE(Errors->Messages, std::vector<std::string>{"Best < 0"});
    QCOMPARE(
        QString::fromStdString(Errors->Details.back()),
        QString::fromUtf8("1 of 3 words left out:\n\"kkkkkkkkkkkkkkkkkkkk\u2026\" (99 letters): "
                          "too long: a crossword word has at most 98 letters"));
  }

  // With the real box: the user dismisses it once, then releases Make and closes the window.
  void aWordThatNeverFitsLeavesMakeAndClosingInReach() {
    TMessageBoxErrors boxErrors;
    TMainForm form(*Engine, boxErrors);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.eWords->setPlainText("cat " + QString(99, 'k') + " tea");
    int boxes = 0;
    QTimer user;
    connect(&user, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        ++boxes;
        QTest::keyClick(box, Qt::Key_Escape);
      } else if (form.bMake->isChecked() && Engine->Best.TrialCount >= 30) {
        QTest::mouseClick(form.bMake, Qt::LeftButton);
      }
    });
    user.start(5);
    QTest::mouseClick(form.bMake, Qt::LeftButton);
    user.stop();
    QCOMPARE(boxes, 1);
    QVERIFY(!form.bMake->isChecked());
    QVERIFY(Engine->Best.TrialCount >= 30);
    QVERIFY(form.close());
    QVERIFY(!form.isVisible());
    QCOMPARE(form.eWords->toPlainText().size(), 8 + 99); // the list is still there
  }

  void closingDuringASearchStopsIt() {
    Form->eWords->setPlainText("cat tea eat");
    test::AtVisit(3, [this] { QVERIFY(Form->close()); });
    ClickMake();
    QVERIFY(!Form->isVisible());
    QVERIFY(!Form->bMake->isChecked());
    QCOMPARE(Engine->Best.TrialCount, 3); // the trial after the visit that saw the close
  }

  void compactSearchRunsFromTheMenuAndStopsOnRelease() {
    const std::string text = "apple river garden stone window bread candle forest ladder summer";
    Form->eWords->setPlainText(QString::fromStdString(text));
    Form->aCompactSearch->trigger();
    QVERIFY(Form->SearchChoice() == TSearchKind::Compact);
    int changes = 0;
    // Each visit waits a few milliseconds for the workers: some forty visits give them time to
    // hand over layouts, which the view takes between two visits.
    test::AtVisit(40, [this, &changes] {
      changes = Engine->Best.BestArea < NoArea;
      QTest::mouseClick(Form->bMake, Qt::LeftButton);
    });
    ClickMake();
    QVERIFY(!Form->bMake->isChecked());
    QCOMPARE(changes, 1);
    const TBest& best = Engine->Best;
    QCOMPARE(Panel(0), QString("10 words"));
    QCOMPARE(Panel(2), QString("%1 intersections").arg(best.BestScore));
    QCOMPARE(Panel(3), QString("Area = %1").arg(best.BestArea));
    QCOMPARE(Panel(1), QString("[%1]").arg(best.TrialCount));
    QCOMPARE(Form->PaintBox->width(), (best.BestLayout.MaxX - best.BestLayout.MinX + 1) * 16 + 1);
    QCOMPARE(rules::CheckCrossword(best.BestLayout, Engine->Table), std::string());
    QVERIFY(best.LeftOut.none());
    // The classic search is one click away again.
    Form->aClassicSearch->trigger();
    QVERIFY(!Form->SearchChoice());
  }

  void closingDuringACompactSearchKeepsItsFilledLayout() {
    Form->eWords->setPlainText("cat dog horse zebra giraffe elephant tiger lion monkey rabbit");
    Form->rbSuperword->setChecked(true);
    Form->SetSearchChoice(TSearchKind::Compact);
    QVERIFY(Form->aCompactSearch->isChecked());
    test::AtVisit(30, [this] { QVERIFY(Form->close()); });
    ClickMake();
    QVERIFY(!Form->isVisible());
    QVERIFY(!Form->bMake->isChecked());
    // The search ended with the window: its workers are joined and its best is filled.
    const TBest& best = Engine->Best;
    QVERIFY(best.Kind == TPuzzleKind::Superword);
    QCOMPARE(rules::CheckWordSearch(best.BestLayout, Engine->Table, true), std::string());
    QVERIFY(best.LeftOut.none());
  }

  void closingWhileIdleNeverAsks() {
    QVERIFY(Form->close());
    QVERIFY(!Form->isVisible());
    QVERIFY(Errors->Messages.empty());
  }

  void showBestSizesTheView_data() {
    QTest::addColumn<int>("minX");
    QTest::addColumn<int>("minY");
    QTest::addColumn<int>("maxX");
    QTest::addColumn<int>("maxY");
    QTest::addColumn<QSize>("size");
    QTest::newRow("3 columns, 2 rows") << 10 << 20 << 12 << 21 << QSize(49, 33);
    QTest::newRow("one cell") << 5 << 5 << 5 << 5 << QSize(17, 17);
    QTest::newRow("empty crossword") << 0 << 0 << 0 << 0 << QSize(17, 17);
    QTest::newRow("the whole grid") << 1 << 1 << 100 << 100 << QSize(1601, 1601);
    QTest::newRow("empty word search") << 9999 << 9999 << 0 << 0 << QSize(0, 0);
  }

  void showBestSizesTheView() {
    QFETCH(int, minX);
    QFETCH(int, minY);
    QFETCH(int, maxX);
    QFETCH(int, maxY);
    QFETCH(QSize, size);
    TBest best;
    best.BestLayout.MinX = minX;
    best.BestLayout.MinY = minY;
    best.BestLayout.MaxX = maxX;
    best.BestLayout.MaxY = maxY;
    best.BestScore = 2;
    best.BestArea = 6;
    Engine->Best = best;
    Form->ShowBest();
    QCOMPARE(Form->PaintBox->size(), size);
    QCOMPARE(Panel(2), QString("2 intersections"));
    QCOMPARE(Panel(3), QString("Area = 6"));
  }

  void theViewDrawsLetterCellsOnTheHighlight() {
    const QRgb highlight = Form->palette().color(QPalette::Highlight).rgb() & 0xFFFFFF;
    const QRgb face = Form->palette().color(QPalette::Base).rgb() & 0xFFFFFF;
    QImage before = Form->PaintBox->grab().toImage();
    QCOMPARE(before.size(), QSize(109, 93));
    for (const QPoint p : {QPoint(0, 0), QPoint(50, 40), QPoint(108, 92)}) {
      QCOMPARE(Pixel(before, p.x(), p.y()), highlight);
    }
    TLayout& l = Engine->Best.BestLayout;
    l.MinX = l.MaxX = 7;
    l.MinY = l.MaxY = 9;
    l.Cell(7, 9) = 'q';
    Form->SetViewSize(17, 17);
    const QImage one = Form->PaintBox->grab().toImage();
    QCOMPARE(one.size(), QSize(17, 17));
    for (int i = 0; i < 17; ++i) {
      QCOMPARE(Pixel(one, i, 0), highlight);
      QCOMPARE(Pixel(one, 0, i), highlight);
      QCOMPARE(Pixel(one, i, 16), highlight);
      QCOMPARE(Pixel(one, 16, i), highlight);
    }
    QCOMPARE(Pixel(one, 1, 1), face);
    QCOMPARE(Pixel(one, 15, 15), face);
    int ink = 0; // the letter's strokes inside the face
    for (int y = 2; y < 15; ++y)
      for (int x = 2; x < 15; ++x)
        ink += Pixel(one, x, y) != face;
    QVERIFY(ink > 5);
  }

  void theViewShowsAStoppedWordSearchFilled() {
    Form->rbSuperword->click();
    Form->eWords->setPlainText("cat tea eat ant");
    ReleaseMakeAtVisit(5);
    ClickMake();
    const TLayout& l = Engine->Best.BestLayout;
    QCOMPARE(Form->PaintBox->size(),
             QSize((l.MaxX - l.MinX + 1) * 16 + 1, (l.MaxY - l.MinY + 1) * 16 + 1));
    QTRY_COMPARE(Shown(), Painted());
    // The fill has reached the screen: no cell keeps the empty-cell colour.
    const QRgb highlight = Form->palette().color(QPalette::Highlight).rgb() & 0xFFFFFF;
    const QImage shown = Shown();
    for (int x = l.MinX; x <= l.MaxX; ++x)
      for (int y = l.MinY; y <= l.MaxY; ++y) {
        QVERIFY(l.Cell(x, y) != 0);
        QVERIFY2(Pixel(shown, (x - l.MinX) * 16 + 1, (y - l.MinY) * 16 + 1) != highlight,
                 qPrintable(QString("cell %1, %2").arg(x).arg(y)));
      }
  }

  // Opening the clue panel makes room for its clue column: the window grows as far as the screen
  // lets it, and the view gives only the rest.
  void theCluePanelOpensWideEnoughToTypeClues() {
    const QRect screen = Form->screen()->availableGeometry();
    for (const int spare : {400, 100}) { // room to the screen's width, and too little room
      Form->CluesAction->setChecked(false);
      Form->Splitter->setSizes({150, 0, 300});
      Form->move(screen.topLeft());
      Form->resize(screen.width() - spare - (Form->frameGeometry().width() - Form->width()),
                   Form->height());
      QTRY_COMPARE(Form->frameGeometry().width(), screen.width() - spare);
      const int view = Form->ScrollBox->width();
      Form->eWords->setPlainText("garden\nwindow\ncandle");
      Form->CluesAction->setChecked(true);
      QVERIFY(Form->CluePanel->isVisible());
      QTRY_COMPARE(Form->CluePanel->width(), 300);
      QVERIFY2(screen.contains(Form->frameGeometry()), "the window stays on the screen");
      QTRY_COMPARE(Form->ScrollBox->width(), view - std::max(0, 300 - spare));
      const QHeaderView* header = Form->CluePanel->Table->horizontalHeader();
      QVERIFY(header->sectionSize(TCluePanel::ClueColumn) >
              header->sectionSize(TCluePanel::LabelColumn) +
                  header->sectionSize(TCluePanel::WordColumn));
    }
  }

  // Choosing Numbers after Make redraws the view with the numbers, and choosing Indexes again
  // takes them away.
  void theViewFollowsTheNumbersChoice() {
    Form->eWords->setPlainText("cat\ntea\neat");
    ReleaseMakeAtVisit(20);
    ClickMake();
    QTRY_COMPARE(Shown(), Painted());
    const QImage letters = Shown();
    Form->rbNumbers->click();
    QTRY_VERIFY(Shown() != letters);
    QCOMPARE(Shown(), Painted());
    Form->rbIndexes->click();
    QTRY_COMPARE(Shown(), letters);
  }

  // The panel's labels follow the best layout as the window shows it, and the labels chosen.
  void theCluePanelFollowsTheBestLayoutAndTheLabels() {
    Form->eWords->setPlainText("cat\ntea\neat");
    Form->CluesAction->trigger();
    const auto label = [this](int row) {
      return Form->CluePanel->Table->item(row, TCluePanel::LabelColumn)->text();
    };
    QCOMPARE(label(0), QString("1"));
    Form->rbNumbers->click();
    QCOMPARE(label(0), QString()); // no layout of this list yet
    ReleaseMakeAtVisit(3);
    ClickMake();
    QVERIFY(label(0).endsWith("Across") || label(0).endsWith("Down"));
    // Under Numbers the rows come in the order of their numbers.
    for (int row = 1; row < 3; ++row)
      QVERIFY(label(row - 1).split(' ')[0].toInt() <= label(row).split(' ')[0].toInt());
    QVERIFY(label(0).startsWith("1 "));
    Form->rbIndexes->click();
    QCOMPARE(label(0), QString("1"));
  }

  // An easy word search lays its words across and down only, made by the compact search though
  // the classic one is chosen, as the status bar says; another level leaves it out of date.
  void anEasyWordSearchRunsAcrossAndDown() {
    Form->eWords->setPlainText("cat\ndog\nhorse\nzebra\ntiger\nlion");
    Form->rbSuperword->click();
    Form->aEasyLevel->trigger();
    QCOMPARE(Form->LevelChoice(), QString("easy"));
    QString during;
    test::AtVisit(3, [&] { during = Form->StatusBar->Progress(); });
    ReleaseMakeAtVisit(40);
    ClickMake();
    QVERIFY2(during.endsWith("(compact search, for the level)"), qPrintable(during));
    const TLayout& l = Engine->Best.BestLayout;
    for (int w = 1; w <= Engine->Table.WordCount; ++w)
      if (l.WordX[w] != 0) QVERIFY(l.WordDir[w] == 2 || l.WordDir[w] == 4);
    QVERIFY(!Form->IsOutOfDate());
    Form->aHardLevel->trigger();
    QVERIFY(Form->IsOutOfDate());
    QVERIFY(Form->OutOfDateBanner->text().contains("another level"));
    Form->aEasyLevel->trigger();
    QVERIFY(!Form->IsOutOfDate());
    QVERIFY(!Form->SearchChoice());
  }

  // What a teacher asks for: an easy 12 x 12 word search in a heart with a hidden message, made by
  // the compact search though the classic one is chosen. Only the heart's cells hold letters;
  // the letters' case shows at once, and other measures leave the puzzle out of date.
  void aHeartMadeToMeasure() {
    Form->eWords->setPlainText(
        "apple\nriver\nbread\ntiger\nzebra\nmouse\ncloud\ngreen\nhappy\njump\nsmile\ntrain");
    Form->rbSuperword->click();
    Form->aEasyLevel->trigger();
    TMeasure measure;
    // A heart whose cells the words and the message fill, so that the message is read alone.
    measure.Request.Width = 10;
    measure.Request.Height = 8;
    measure.Request.ShapeName = TShapeName::Heart;
    measure.Request.Message = "Well done";
    Form->AskMeasure = [&](const TMeasure& proposed) {
      [&] { QCOMPARE(proposed, Form->MeasureChoice()); }();
      return std::optional<TMeasure>(measure);
    };
    Form->aMeasure->trigger();
    QString during;
    test::AtVisit(3, [&] { during = Form->StatusBar->Progress(); });
    ReleaseMakeAtVisit(60);
    ClickMake();
    QVERIFY2(during.endsWith("(compact search, for the measures)"), qPrintable(during));
    QVERIFY2(Errors->Messages.empty(),
             Errors->Messages.empty() ? "" : Errors->Messages.front().c_str());
    const TLayout& l = Engine->Best.BestLayout;
    QCOMPARE(l.MaxX - l.MinX + 1, 10);
    QCOMPARE(l.MaxY - l.MinY + 1, 8);
    const TShape heart = DrawShape(TShapeName::Heart, 10, 8);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 10; ++x)
        QCOMPARE(l.Cell(l.MinX + x, l.MinY + y) != 0, heart.Has(x, y));
    for (int w = 1; w <= Engine->Table.WordCount; ++w)
      if (l.WordX[w] != 0) QVERIFY(l.WordDir[w] == 2 || l.WordDir[w] == 4);
    QVERIFY(!Form->IsOutOfDate());
    QVERIFY(QString::fromStdString(LetterGrid(Engine->Best.BestLayout, Engine->Best.CharMap))
                .contains(QRegularExpression("[A-Z]")));

    // The case only shows the letters: what is copied takes it, and the search's own map, which
    // the searches alone write, keeps the capitals it was made with.
    measure.Presentation.Case = TLetterCase::Lower;
    Form->aMeasure->trigger();
    QVERIFY(!Form->IsOutOfDate());
    QTest::mouseClick(Form->bCopyText, Qt::LeftButton);
    const QString lower = QString::fromStdString(ClipboardText());
    QVERIFY2(lower.contains(QRegularExpression("[a-z]")), qPrintable(lower));
    QVERIFY2(!lower.contains(QRegularExpression("[A-Z]")), qPrintable(lower));
    QVERIFY(Engine->Best.CharMap.Case == TLetterCase::Upper);
    measure.Request.Message = "Bravo";
    Form->aMeasure->trigger();
    QVERIFY(Form->IsOutOfDate());
    QVERIFY(Form->OutOfDateBanner->text().contains("other measures"));
  }

  // File > Quit closes the window as its close button does, from Ctrl+Q too.
  void quitClosesTheWindow() {
    QTest::keyClick(Form.get(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!Form->isVisible());
  }

  // Each kind's own rows of Made to Measure are greyed out for the other kind; what they hold is
  // kept for when the kind comes back.
  void theOtherKindsMeasuresAreGreyedOut() {
    TMeasure proposed;
    proposed.Request.Message = "Hi";
    for (const TPuzzleKind kind : {TPuzzleKind::Crossword, TPuzzleKind::Superword}) {
      const bool superword = kind == TPuzzleKind::Superword;
      QMap<QString, bool> enabled;
      QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        for (const char* name :
             {"Message", "AvoidFile", "BuiltInAvoid", "Variant", "Reveal", "Case"})
          enabled[name] = dialog->findChild<QWidget*>(name)->isEnabled();
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
      });
      const std::optional<TMeasure> chosen = AskMeasureChoice(Form.get(), proposed, kind);
      QVERIFY(chosen);
      QCOMPARE(chosen->Request.Message, std::string("Hi"));
      for (const char* name : {"Message", "AvoidFile", "BuiltInAvoid"})
        QVERIFY2(enabled.value(name) == superword, name);
      for (const char* name : {"Variant", "Reveal"})
        QVERIFY2(enabled.value(name) == !superword, name);
      QVERIFY(enabled.value("Case"));
    }
  }

  // Measures that this list cannot be made to are said before any search, and Make comes back up.
  void measuresThatCannotBeMadeAreSaid() {
    Form->eWords->setPlainText("elephant\ncat");
    Form->rbSuperword->click();
    TMeasure measure;
    measure.Request.Width = measure.Request.Height = 5;
    measure.Request.ShapeName = TShapeName::Star;
    Form->AskMeasure = [&](const TMeasure&) { return std::optional<TMeasure>(measure); };
    Form->aMeasure->trigger();
    ClickMake();
    QCOMPARE(Errors->Messages.size(), size_t{1});
    QCOMPARE(Errors->Messages[0], std::string("This puzzle cannot be made as asked"));
    QVERIFY2(Errors->Details[0].find("too small for \"elephant\"") != std::string::npos,
             Errors->Details[0].c_str());
    QVERIFY(!Form->bMake->isChecked());
    QVERIFY(!Form->HasPuzzle());
  }

  // The dialog reads a shape file when it is accepted: one that is not a shape is said in the
  // dialog, which stays open; a good one is taken with its cells.
  void theMeasureDialogReadsItsShapeFile() {
    QTemporaryDir dir;
    const QString bad = dir.filePath("bad.txt"), good = dir.filePath("plus.txt");
    {
      QFile f(bad);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("#x#\n");
    }
    {
      QFile f(good);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(".#.\n###\n.#.\n");
    }
    QString fault;
    QTimer::singleShot(0, this, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog || dialog->objectName() != "MeasureDialog") return;
      auto* shape = dialog->findChild<QComboBox*>("Shape");
      shape->setCurrentIndex(shape->count() - 1); // From a file
      dialog->findChild<QLineEdit*>("ShapeFile")->setText(bad);
      dialog->findChild<QLineEdit*>("Message")->setText("Hi there");
      auto* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
      ok->click();
      fault = dialog->findChild<QLabel*>("Fault")->text();
      dialog->findChild<QLineEdit*>("ShapeFile")->setText(good);
      dialog->findChild<QLineEdit*>("Message")->setText("2024 !");
      ok->click();
      fault += "|" + dialog->findChild<QLabel*>("Fault")->text();
      dialog->findChild<QLineEdit*>("Message")->setText("Hi there");
      ok->click();
    });
    const std::optional<TMeasure> chosen = AskMeasureChoice(Form.get(), TMeasure{});
    QVERIFY2(fault.contains("bad.txt") && fault.contains("line 1"), qPrintable(fault));
    QVERIFY2(fault.endsWith("|the message has no letters"), qPrintable(fault));
    QVERIFY(chosen);
    QVERIFY(chosen->Request.ShapeCells);
    QCOMPARE(ShapeText(*chosen->Request.ShapeCells), std::string(".#.\n###\n.#.\n"));
    QCOMPARE(QString::fromStdString(chosen->Request.ShapeFile), good);
    QCOMPARE(chosen->Request.Message, std::string("Hi there"));
    QVERIFY(!chosen->Request.FixedSize());
  }

  // The fault's red line takes room of its own below the note, which once lost its last line
  // under it: each shows all its lines, a fault long enough to wrap included.
  void theMeasureDialogsFaultCoversNothing() {
    QString geometry;
    QTimer::singleShot(0, this, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog || dialog->objectName() != "MeasureDialog") return;
      auto* shape = dialog->findChild<QComboBox*>("Shape");
      shape->setCurrentIndex(shape->count() - 1); // From a file
      dialog->findChild<QLineEdit*>("ShapeFile")->setText("/no such folder/" + QString(80, 'x'));
      dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
      QApplication::processEvents();
      const auto* note = dialog->findChild<QLabel*>("Note");
      const auto* fault = dialog->findChild<QLabel*>("Fault");
      const auto room = [](const QLabel* l) {
        return QString("%1 of %2 px").arg(l->height()).arg(l->heightForWidth(l->width()));
      };
      geometry = QString("note %1, fault %2, fault's top %3, note's bottom %4")
                     .arg(room(note), room(fault))
                     .arg(fault->geometry().top())
                     .arg(note->geometry().bottom());
      if (fault->isVisible() && note->height() >= note->heightForWidth(note->width()) &&
          fault->height() >= fault->heightForWidth(fault->width()) &&
          fault->geometry().top() > note->geometry().bottom())
        geometry = "roomy";
      dialog->reject();
    });
    QVERIFY(!AskMeasureChoice(Form.get(), TMeasure{}));
    QCOMPARE(geometry, QString("roomy"));
  }

  // Files that are no files, named in the window: /dev/zero, which never ends, and a FIFO that
  // no program writes to, as the dialog's shape file and words to avoid (and the names the
  // measures keep for the next Make), the clue file and the book to print. Each is refused at
  // once with what it is: none freezes the window or runs it out of memory.
  void namedFilesThatAreNoFilesAreRefused_data() {
    QTest::addColumn<QString>("use");
    QTest::addColumn<QString>("path"); // "FIFO": one made for the row
    for (const char* use : {"shape", "avoid", "clues", "book"})
      for (const char* path : {"/dev/zero", "FIFO"})
        QTest::newRow((std::string(use) + " " + path).c_str()) << use << path;
  }
  void namedFilesThatAreNoFilesAreRefused() {
    QFETCH(QString, use);
    QFETCH(QString, path);
    QTemporaryDir dir;
    if (path == "FIFO") {
      path = dir.filePath("fifo");
      QCOMPARE(::mkfifo(path.toLocal8Bit().constData(), 0600), 0);
    }
    const QString what = path.endsWith("fifo") ? "it is a FIFO; give a file" : "it is a device";
    ::alarm(60); // a read that waits ends the test here rather than hanging it
    Form->eWords->setPlainText("apple\nriver\nbread\ntiger");
    if (use == "shape" || use == "avoid") {
      QString fault;
      QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != "MeasureDialog") return;
        if (use == "shape") {
          auto* shape = dialog->findChild<QComboBox*>("Shape");
          shape->setCurrentIndex(shape->count() - 1); // From a file
        }
        dialog->findChild<QLineEdit*>(use == "shape" ? "ShapeFile" : "AvoidFile")->setText(path);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        fault = dialog->findChild<QLabel*>("Fault")->text();
        dialog->reject();
      });
      QVERIFY(!AskMeasureChoice(Form.get(), TMeasure{}));
      QVERIFY2(fault.contains(what) && !fault.contains("standard input"), qPrintable(fault));
      // The name kept in the measures, as the state file brings it back, is read at Make.
      TMeasure measure;
      (use == "shape" ? measure.Request.ShapeFile : measure.Request.AvoidFile) = path.toStdString();
      Form->rbSuperword->click();
      Form->SetMeasureChoice(measure);
      ClickMake();
      QCOMPARE(Errors->Messages, std::vector<std::string>{"This puzzle cannot be made as asked"});
      QVERIFY2(QString::fromStdString(Errors->Details[0]).contains(what),
               Errors->Details[0].c_str());
      QVERIFY(!Form->bMake->isChecked());
    } else if (use == "clues") {
      QVERIFY(!Form->CluePanel->ReadClueFileAt(path));
      QCOMPARE(Errors->Messages.size(), size_t{1});
      QVERIFY2(QString::fromStdString(Errors->Messages[0]).contains(what),
               Errors->Messages[0].c_str());
    } else {
      QVERIFY(!Form->BookMenu->ExportBookTo(path, dir.filePath("book.pdf")));
      QCOMPARE(Errors->Messages.size(), size_t{1});
      QVERIFY2(QString::fromStdString(Errors->Messages[0]).contains(what),
               Errors->Messages[0].c_str());
      QVERIFY(!QFile::exists(dir.filePath("book.pdf")));
    }
    ::alarm(0);
  }

  // Typed over its word in the clue panel, an answer of several words keeps the word's letters:
  // it is saved as written, comes back from the file, and one of other letters is refused.
  void aPhraseIsTypedOverItsWord() {
    Form->eWords->setPlainText("tea\nicecream");
    Form->CluesAction->trigger();
    QTableWidget* table = Form->CluePanel->Table;
    QCOMPARE(table->item(1, TCluePanel::WordColumn)->text(), QString("icecream"));
    table->item(1, TCluePanel::WordColumn)->setText("ice cream");
    table->item(1, TCluePanel::ClueColumn)->setText("A cold dessert");
    QCOMPARE(Form->CluePanel->Clues().Answers.at("icecream"), std::string("ice cream"));
    QVERIFY(Errors->Messages.empty());
    table->item(1, TCluePanel::WordColumn)->setText("ice creams");
    QCOMPARE(Errors->Messages.size(), size_t{1});
    QVERIFY2(Errors->Messages[0].find("\"ice creams\" is not written with the letters of "
                                      "\"icecream\"") == 0,
             Errors->Messages[0].c_str());
    QCOMPARE(table->item(1, TCluePanel::WordColumn)->text(), QString("ice cream"));
    QCOMPARE(table->item(1, TCluePanel::ClueColumn)->text(), QString("A cold dessert"));

    QTemporaryDir dir;
    const QString path = dir.filePath("desserts.txt");
    Form->Files->AskFileName = [&](bool, const QString&) { return path; };
    QVERIFY(Form->Files->SaveAs());
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("tea\nice cream\tA cold dessert\n"));
    Form->Files->NewAction->trigger();
    QVERIFY(Form->Files->Open(path));
    QCOMPARE(Form->eWords->toPlainText(), QString("tea\nicecream"));
    QCOMPARE(table->item(1, TCluePanel::WordColumn)->text(), QString("ice cream"));
    // Typed back as the word alone, it is a word again.
    table->item(1, TCluePanel::WordColumn)->setText("icecream");
    QVERIFY(Form->Files->Save());
    QFile again(path); // a new file was renamed over the one read above
    QVERIFY(again.open(QIODevice::ReadOnly));
    QCOMPARE(again.readAll(), QByteArray("tea\nicecream\tA cold dessert\n"));
  }

  // The window never passes off a puzzle of another list or kind as the current one: the view
  // says it is out of date, and Export asks first.
  void anOutOfDatePuzzleIsSaidAndExportAsks() {
    QAction* exportPdf = Form->ExportMenu->Action("pdf");
    const TOutputFormat& pdfFormat = *FindOutputFormat("pdf");
    QVERIFY(!exportPdf->isEnabled()); // no puzzle to export yet
    QVERIFY(!Form->PrintPage->PrintAction->isEnabled());
    Form->eWords->setPlainText("cat\ntea\neat");
    ReleaseMakeAtVisit(3);
    ClickMake();
    QVERIFY(exportPdf->isEnabled());
    QVERIFY(!Form->IsOutOfDate());
    QVERIFY(Form->OutOfDateBanner->isHidden());
    Form->eWords->appendPlainText(" "); // the same words
    QVERIFY(!Form->IsOutOfDate());
    Form->eWords->appendPlainText("ate");
    QVERIFY(Form->IsOutOfDate());
    QVERIFY(Form->OutOfDateBanner->isVisible());
    QVERIFY(Form->OutOfDateBanner->text().contains("word list has changed"));

    QTemporaryDir dir;
    const QString pdf = dir.filePath("puzzle.pdf");
    Form->ExportMenu->AskFileName = [&](const TOutputFormat&, const QString&) { return pdf; };
    Form->ExportMenu->AskPages = [](const TPagesChoice& proposed) { return proposed; };
    QList<TStaleAnswer> answers{TStaleAnswer::Cancel, TStaleAnswer::UseOldOne};
    Form->AskStale = [&] { return answers.takeFirst(); };
    QVERIFY(!Form->ExportMenu->Export(pdfFormat));
    QVERIFY(!QFile::exists(pdf));
    QVERIFY(Form->ExportMenu->Export(pdfFormat));
    QVERIFY(QFile::exists(pdf));
    QCOMPARE(Form->StatusBar->Progress(), QString("puzzle.pdf written"));
    // Make Again presses Make for a while, as the pages' search runs, and the export goes on with
    // the new puzzle, which is of the list on screen.
    QFile::remove(pdf);
    Form->CompactPagesMs = 200;
    Form->AskStale = [] { return TStaleAnswer::MakeAgain; };
    QVERIFY(Form->ExportMenu->Export(pdfFormat));
    QVERIFY(QFile::exists(pdf));
    QVERIFY(!Form->IsOutOfDate());
    QVERIFY(!Form->bMake->isChecked());
    QCOMPARE(Engine->Table.WordCount, 4);
    // Released by the user before its time, Make leaves its best puzzle to go on with.
    QFile::remove(pdf);
    Form->eWords->appendPlainText("tan");
    Form->CompactPagesMs = 60000;
    Form->AskSmallCells = [](const QString&) { return TSmallCellsAnswer::UseThisOne; };
    ReleaseMakeAtVisit(3);
    QVERIFY(Form->ExportMenu->Export(pdfFormat));
    QVERIFY(QFile::exists(pdf));
    QCOMPARE(Engine->Table.WordCount, 5);
    // A list that makes no puzzle writes nothing, and says so.
    QFile::remove(pdf);
    Form->eWords->setPlainText("   ");
    Form->CompactPagesMs = 200;
    Errors->Messages.clear();
    QVERIFY(!Form->ExportMenu->Export(pdfFormat));
    QVERIFY(!QFile::exists(pdf));
    QVERIFY2(Form->StatusBar->Progress().startsWith("Nothing written"),
             qPrintable(Form->StatusBar->Progress()));
    Errors->Messages.clear();
    Form->eWords->setPlainText("cat\ntea\neat\nact");
    ReleaseMakeAtVisit(3);
    ClickMake();

    // The kind chosen since is out of date too, and a search of it is current again.
    Form->rbSuperword->click();
    QVERIFY(Form->IsOutOfDate());
    QVERIFY(Form->OutOfDateBanner->text().contains("Super Word is chosen"));
    Form->rbCrossword->click();
    QVERIFY(!Form->IsOutOfDate());
  }

  // New and Open offer to save a list with changes before they replace it; Tab leaves the list.
  void replacingAListWithChangesAsksFirst() {
    using TAnswer = TWordListFiles::TSaveAnswer;
    QTemporaryDir dir;
    QStringList names{dir.filePath("kept.txt")};
    Form->Files->AskFileName = [&](bool, const QString&) { return names.takeFirst(); };
    QList<TAnswer> answers{TAnswer::Cancel, TAnswer::Save};
    int asked = 0;
    Form->Files->AskSaveChanges = [&](const QString&) {
      ++asked;
      return answers.takeFirst();
    };
    Form->Files->NewAction->trigger(); // nothing typed: nothing to ask
    QCOMPARE(asked, 0);
    QTest::keyClicks(Form->eWords, "cat");
    Form->Files->NewAction->trigger();
    QCOMPARE(Form->eWords->toPlainText(), QString("cat")); // cancelled
    Form->Files->NewAction->trigger();
    QCOMPARE(asked, 2);
    QCOMPARE(Form->eWords->toPlainText(), QString());
    QFile kept(dir.filePath("kept.txt"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("cat\n"));
    QCOMPARE(Form->windowTitle(), QString("Lexigrid"));

    Form->eWords->setFocus();
    QTest::keyClicks(Form->eWords, "dog");
    answers = {TAnswer::Discard};
    names = {dir.filePath("kept.txt")};
    QVERIFY(Form->Files->Open());
    QCOMPARE(Form->eWords->toPlainText(), QString("cat"));

    QTest::keyClick(Form->eWords, Qt::Key_Tab);
    QVERIFY(!Form->eWords->hasFocus());
    QVERIFY(!Form->eWords->toPlainText().contains('\t'));
  }

  // While a search runs the status bar also says how long it has run and how large the best is.
  void theSearchShowsItsTimeAndSize() {
    QVERIFY(Form->StatusBar->ProgressPanel()->isHidden());
    Form->eWords->setPlainText("cat tea eat");
    QString during;
    test::AtVisit(3, [&] { during = Form->StatusBar->Progress(); });
    ReleaseMakeAtVisit(4);
    ClickMake();
    QVERIFY2(during.startsWith("Searching 0:0") && during.contains(" \u00d7 "), qPrintable(during));
    const TLayout& l = Engine->Best.BestLayout;
    QCOMPARE(Form->StatusBar->Progress(),
             QString("%1 \u00d7 %2 in 0:00").arg(l.MaxX - l.MinX + 1).arg(l.MaxY - l.MinY + 1));
    Form->StatusBar->ShowTexts();
    QVERIFY(Form->StatusBar->ProgressPanel()->isVisible());
    QCOMPARE(Form->StatusBar->Panel(3)->geometry().right() + 1,
             Form->StatusBar->ProgressPanel()->geometry().left());
  }

  // Numbers, a title and a typed clue reach the pages, exported as PDF and printed to a PDF file;
  // poppler's pdftotext reads them back.
  void exportAndPrintThePages() {
    Form->rbNumbers->click();
    Form->eWords->setPlainText("cat\ntea\neat");
    Form->CluesAction->trigger();
    QVERIFY(Form->CluePanel->isVisible());
    QCOMPARE(Form->CluePanel->Table->rowCount(), 3);
    Form->CluePanel->eTitle->setText("Tea Time");
    Form->CluePanel->Table->item(1, TCluePanel::ClueColumn)->setText("A hot drink");
    ReleaseMakeAtVisit(20);
    ClickMake();
    QTemporaryDir dir;
    const QString exported = dir.filePath("exported.pdf"), printed = dir.filePath("printed.pdf");
    QVERIFY(Form->ExportMenu->ExportTo(*FindOutputFormat("pdf"), exported, {}));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    QVERIFY(Form->PrintPage->PrintOn(printer));
    for (const QString& file : {exported, printed}) {
      QProcess text;
      text.start("pdftotext", {"-layout", file, "-"});
      QVERIFY(text.waitForFinished(20000));
      const QString out = QString::fromUtf8(text.readAllStandardOutput());
      QVERIFY2(out.contains("Tea Time") && out.contains("Tea Time: answers"), qPrintable(out));
      QVERIFY2(out.contains(QRegularExpression("\\d+\\s+A hot drink \\(3\\)")), qPrintable(out));
    }
    QVERIFY(Errors->Messages.empty());
  }

  void aBetterLayoutOfTheSameSizeIsShown() {
    TBest& best = Engine->Best;
    TLayout& l = best.BestLayout;
    l.MinX = 10, l.MaxX = 12, l.MinY = l.MaxY = 20;
    l.Cell(10, 20) = 'O', l.Cell(11, 20) = 'W', l.Cell(12, 20) = 'L';
    Form->ShowBest();
    QTRY_COMPARE(Shown(), Painted());
    const QImage first = Shown();
    // The next best has the same bounds, so the view keeps its size: only a repaint shows it.
    l.Cell(10, 20) = 0, l.Cell(11, 20) = 'M', l.Cell(12, 20) = 'I';
    Form->ShowBest();
    QCOMPARE(Form->PaintBox->size(), QSize(49, 17));
    QTRY_COMPARE(Shown(), Painted());
    QVERIFY(Shown() != first);
  }

  // Makes a short search of the kind given, then selects the other kind, as a user does who
  // stops a crossword and picks Super Word for the next one: the layout on screen keeps its kind.
  void MakeThenSwitchKind(bool crossword) {
    (crossword ? Form->rbCrossword : Form->rbSuperword)->click();
    Form->eWords->setPlainText(QString::fromUtf8("cat tea eat ant"));
    ReleaseMakeAtVisit(3);
    ClickMake();
    (crossword ? Form->rbSuperword : Form->rbCrossword)->click();
  }

  void copyFollowsTheLayoutOnScreen_data() {
    QTest::addColumn<bool>("crossword");
    QTest::newRow("a crossword, then Super Word chosen") << true;
    QTest::newRow("a word search, then Cross Word chosen") << false;
  }

  void copyFollowsTheLayoutOnScreen() {
    QFETCH(bool, crossword);
    MakeThenSwitchKind(crossword);
    const TBest& best = Engine->Best;
    QCOMPARE(best.Kind == TPuzzleKind::Crossword, crossword);

    SetClipboardText("stale");
    QTest::mouseClick(Form->bCopyText, Qt::LeftButton);
    QCOMPARE(ClipboardText(),
             CopyText(best.BestLayout, Engine->Table.WordCount, best.CharMap, crossword));

    const TPictureSize size = PictureSize(best.BestLayout);
    for (QRadioButton* mode : {Form->rbIndexes, Form->rbContents}) {
      mode->click();
      const TPictureKind kind =
          PictureKindFor(crossword, mode == Form->rbIndexes ? TLabels::Indexes : TLabels::Contents);
      SetClipboardText("stale");
      QTest::mouseClick(Form->bCopyWMF, Qt::LeftButton);
      const QMimeData* data = QGuiApplication::clipboard()->mimeData();
      const std::string expected =
          PictureEmf(best.BestLayout, Engine->Table.WordCount, best.CharMap, kind);
      for (const char* type : {EmfMimeTypeOffice, EmfMimeType})
        QCOMPARE(data->data(type).toStdString(), expected);
      // The PNG has four times the pixels each way at four times 96 an inch, so it pastes as
      // large as the picture; read at the middle of each 4 x 4 block it is the picture.
      QImage png;
      QVERIFY(png.loadFromData(data->data(PngMimeType), "PNG"));
      QCOMPARE(png.size(), QSize(size.Width * 4, size.Height * 4));
      QCOMPARE(png.dotsPerMeterX(), 15118);
      QCOMPARE(png.dotsPerMeterY(), 15118);
      test::TImage sampled{size.Width, size.Height, {}};
      for (int y = 0; y < size.Height; ++y)
        for (int x = 0; x < size.Width; ++x) {
          const QColor c = png.pixelColor(4 * x + 2, 4 * y + 2);
          sampled.Pixels.push_back({static_cast<std::uint8_t>(c.red()),
                                    static_cast<std::uint8_t>(c.green()),
                                    static_cast<std::uint8_t>(c.blue()), 255});
        }
      const auto faults = test::PictureFaults(sampled, best.BestLayout, kind);
      QVERIFY2(faults.empty(), faults.empty() ? "" : faults.front().c_str());
      QVERIFY2(!data->hasText(), "the picture replaces what was there");
    }
  }
};

} // namespace lexi

QTEST_MAIN(lexi::TMainFormTest)
#include "main_form_test.moc"
