// The window's word list files, its state across two starts, and its zoom: offscreen, with the
// file dialog answered by the test.
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWheelEvent>

#include <filesystem>
#include <memory>

#include "app/main_form.h"
#include "app/state_file.h"
#include "app/window_state.h"
#include "output/text_export.h"
#include "support/replace_file.h"
#include "support/settings.h"
#include "tests/gui/gui_util.h"

namespace lexi {

class TWindowStateTest : public QObject {
  Q_OBJECT

private:
  std::unique_ptr<QTemporaryDir> Dir;
  std::unique_ptr<TEngine> Engine;
  std::unique_ptr<test::TNoErrors> Errors;
  std::unique_ptr<TMainForm> Form;
  std::unique_ptr<TStateFile> State;
  QStringList Answers;            // what the file dialog answers, in turn
  QList<TKeepAnswer> KeepAnswers; // what the question about the state answers, in turn
  QStringList Asked;              // the questions asked

  QString Path(const QString& name) const { return Dir->filePath(name); }
  void WriteFile(const QString& name, const QByteArray& bytes) const {
    QFile f(Path(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QByteArray ReadFile(const QString& path) const {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }

  // A start of the program as main() makes it: the settings file beside the executable, the
  // window, and the state of the last run.
  void Start() {
    Engine = std::make_unique<TEngine>();
    Errors = std::make_unique<test::TNoErrors>();
    Form = std::make_unique<TMainForm>(*Engine, *Errors);
    Form->Files->AskFileName = [this](bool, const QString&) {
      return Answers.isEmpty() ? QString() : Answers.takeFirst();
    };
    // A list with changes is let go unless a test says otherwise.
    Form->Files->AskSaveChanges = [](const QString&) {
      return TWordListFiles::TSaveAnswer::Discard;
    };
    State = std::make_unique<TStateFile>(WindowStatePath());
    ApplyWindowState(*Form, State->Load());
    Form->KeepStateIn(State.get());
    Form->AskKeepState = [this](const QString& question, bool) {
      Asked << question;
      return KeepAnswers.isEmpty() ? TKeepAnswer::Cancel : KeepAnswers.takeFirst();
    };
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    Form->activateWindow(); // the shortcuts go to the active window
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
  }
  // Closing the window keeps the state, as at the end of a run.
  void Exit() {
    QVERIFY(Form->close());
    Form.reset();
  }
  QString Words() const { return Form->eWords->toPlainText(); }
  // Types into the word list at its cursor, Enter for every line break. Qt Test has keys only
  // for ASCII; other text comes in as an input method would give it.
  void Type(const QString& text) {
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
      if (i > 0) QTest::keyClick(Form->eWords, Qt::Key_Return);
      bool ascii = true;
      for (const QChar c : lines[i])
        ascii = ascii && c.unicode() < 128;
      if (ascii) {
        QTest::keyClicks(Form->eWords, lines[i]);
      } else {
        Form->eWords->insertPlainText(lines[i]);
      }
    }
  }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QTest::keyClick(Form.get(), static_cast<Qt::Key>(key), modifiers);
  }

private slots:
  void init() {
    Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(Dir->isValid());
    // The user's configuration folder, as the desktop gives it.
    qputenv("XDG_CONFIG_HOME", Path("config").toUtf8());
    Answers.clear();
    KeepAnswers.clear();
    Asked.clear();
    Start();
  }
  void cleanup() {
    Form.reset();
    Dir.reset();
  }

  void theStateFileIsInTheUsersConfigurationFolder() {
    QCOMPARE(WindowStatePath(), Path("config/lexigrid/state.json"));
  }

  void choicesListZoomAndPlaceComeBackAtTheNextStart() {
    // The settings file beside the executable goes through both runs with its lines unchanged.
    const std::string exe = Path("lexigrid").toStdString();
    WriteFile("lexigrid.ini", "first\nsecond");
    TSettings settings;
    InitSettings(settings, exe, DefaultTitle(exe));

    Type("zebra\nhorse camel\n\u00fcn\u00efcode");
    QTest::mouseClick(Form->rbSuperword, Qt::LeftButton);
    QTest::mouseClick(Form->rbIntersections, Qt::LeftButton);
    QTest::mouseClick(Form->rbContents, Qt::LeftButton);
    Form->SetSearchChoice(TSearchKind::Compact);
    Form->aEasyLevel->trigger();
    TMeasure measure;
    measure.Request.Width = 14;
    measure.Request.Height = 12;
    std::string error;
    measure.Request.ShapeCells = ParseShapeText(".#.\n###\n", 98, error);
    measure.Request.ShapeFile = "/nowhere/plus.txt"; // gone by the next start: its cells are kept
    measure.Request.Message = "Well done, Zoë";
    measure.Request.Avoid = {"BOO", "ÉTÉ"};
    measure.Request.BuiltInAvoid = false;
    measure.Presentation.Case = TLetterCase::Lower;
    measure.Presentation.Variant = TVariant::FillIn;
    measure.Presentation.Reveal = 4;
    Form->SetMeasureChoice(measure);
    // The clue panel's title and credits are the measure's, typed.
    Form->CluePanel->eTitle->setText("Zoo day ");
    Form->CluePanel->eAuthor->setText("Ms Ada");
    Form->CluePanel->eNotes->setText("Words from the zoo");
    measure.Presentation.Title = "Zoo day";
    measure.Presentation.Author = "Ms Ada";
    measure.Presentation.Notes = "Words from the zoo";
    Form->resize(640, 560);
    Form->move(40, 50);
    Form->Splitter->setSizes({211, 400});
    Key('+');
    Key('+');
    QCOMPARE(Form->Zoom->Cell(), 24);
    const QRect geometry = Form->geometry();
    Exit();
    DoneSettings(settings);

    InitSettings(settings, exe, DefaultTitle(exe));
    Start();
    QCOMPARE(Words(), QString("zebra\nhorse camel\n\u00fcn\u00efcode"));
    QVERIFY(Form->rbSuperword->isChecked() && !Form->rbCrossword->isChecked());
    QVERIFY(Form->rbIntersections->isChecked() && !Form->rbSize->isChecked());
    QVERIFY(Form->rbContents->isChecked() && !Form->rbIndexes->isChecked());
    QVERIFY(Form->SearchChoice() == TSearchKind::Compact);
    QCOMPARE(Form->LevelChoice(), QString("easy"));
    QVERIFY(Form->aEasyLevel->isChecked());
    QCOMPARE(Form->MeasureChoice(), measure);
    QCOMPARE(Form->CluePanel->eTitle->text(), QString("Zoo day"));
    QCOMPARE(Form->CluePanel->eAuthor->text(), QString("Ms Ada"));
    QCOMPARE(Form->CluePanel->eCopyright->text(), QString());
    QCOMPARE(Form->CluePanel->eNotes->text(), QString("Words from the zoo"));
    QCOMPARE(Form->geometry(), geometry);
    QCOMPARE(Form->eWords->width(), 211);
    QCOMPARE(Form->Zoom->Cell(), 24);
    QCOMPARE(Form->windowTitle(), QString("Lexigrid"));
    DoneSettings(settings);
    QCOMPARE(ReadFile(Path("lexigrid.ini")), QByteArray("first\r\nsecond\r\n"));
    QVERIFY(!QFile::exists(Path("state.json"))); // nothing but the settings file beside the exe
  }

  void aDamagedOrForeignStateFileFallsBackToTheDefaults() {
    const QByteArray damaged[] = {
        "{\"words\": \"cat\", \"kind\": \"superw", // cut short
        "\xff\xfe\x00garbage",                     // not text at all
        "[1, 2, 3]",                               // not an object
        "{\"words\": 7, \"kind\": \"square\", \"goal\": true, \"zoom\": 1000, "
        "\"wordsWidth\": -5, \"geometry\": \"@@@\", \"recent\": \"x\", \"clues\": [[1]], "
        "\"measure\": {\"width\": 500, \"height\": 3, \"shape\": \"blob\", \"shapeCells\": \"#x\", "
        "\"message\": 4, \"avoid\": [1, \"\"], \"builtInAvoid\": \"no\", \"case\": 5, "
        "\"variant\": \"fill\", \"reveal\": -3}}",
    };
    for (const QByteArray& bytes : damaged) {
      Form.reset();
      QDir().mkpath(Path("config/lexigrid"));
      WriteFile("config/lexigrid/state.json", bytes);
      Start();
      QVERIFY2(Words().isEmpty(), bytes.constData());
      QVERIFY(Form->rbCrossword->isChecked() && Form->rbSize->isChecked() &&
              Form->rbIndexes->isChecked());
      QCOMPARE(Form->Zoom->Cell(), 16);
      QCOMPARE(Form->eWords->width(), 157);
      QVERIFY(Form->Files->Recent().isEmpty());
      QVERIFY(Form->MeasureChoice() == TMeasure{});
      QVERIFY(Errors->Messages.empty());
    }
    // A file of a later version: what this one knows is read, the rest ignored.
    Form.reset();
    WriteFile("config/lexigrid/state.json",
              R"({"version": 9, "words": "cat", "goal": "intersections", "shape": "round"})");
    Start();
    QCOMPARE(Words(), QString("cat"));
    QVERIFY(Form->rbIntersections->isChecked() && Form->rbCrossword->isChecked());
  }

  QString StatePath() const { return Path("config/lexigrid/state.json"); }

  // A list of no file keeps its phrases in the state, with or without a clue.
  void aPhraseComesBackAtTheNextStart() {
    Type("tea\nicecream\nxray");
    Form->Files->SetClues({{"ice cream", "", true}, {"x-ray", "A picture of bones", true}});
    Exit();
    Start();
    const TClues clues = Form->CluePanel->Clues();
    QCOMPARE(clues.Answers.at("icecream"), std::string("ice cream"));
    QCOMPARE(clues.Answers.at("xray"), std::string("x-ray"));
    QCOMPARE(clues.ByWord.at("xray"), std::string("A picture of bones"));
  }

  void aStrayByteAfterTheStateCostsNothing() {
    Type("zebra");
    QTest::mouseClick(Form->rbSuperword, Qt::LeftButton);
    Exit();
    QFile state(StatePath());
    QVERIFY(state.open(QIODevice::Append));
    state.write("x");
    state.close();
    Start();
    QCOMPARE(Words(), QString("zebra"));
    QVERIFY(Form->rbSuperword->isChecked());
    QVERIFY(State->SetAside().isEmpty());
  }

  // A file that cannot be understood is never written over: it is kept under a name of its own,
  // and so is each one after it.
  void aStateFileThatCannotBeUnderstoodIsSetAside() {
    QDir().mkpath(Path("config/lexigrid"));
    for (const QByteArray& bytes : {QByteArray("not a state"), QByteArray("{\"words\": \"cut")}) {
      Form.reset();
      WriteFile("config/lexigrid/state.json", bytes);
      Start();
      QVERIFY(Words().isEmpty());
      Type("kept");
      Exit();
      QVERIFY(ReadFile(StatePath()).contains("kept"));
    }
    QCOMPARE(ReadFile(StatePath() + ".bad"), QByteArray("not a state"));
    QCOMPARE(ReadFile(StatePath() + ".bad-2"), QByteArray("{\"words\": \"cut"));
  }

  void aLinkToAFileThatIsNoStateFileIsNeverWrittenThrough() {
    Form.reset();
    WriteFile("passwd", "root:x:0:0:root:/root:/bin/bash\n");
    QDir().mkpath(Path("config/lexigrid"));
    QVERIFY(QFile::link(Path("passwd"), StatePath()));
    Start();
    Type("cat");
    Exit();
    QCOMPARE(ReadFile(Path("passwd")), QByteArray("root:x:0:0:root:/root:/bin/bash\n"));
    QVERIFY(!QFileInfo(StatePath()).isSymLink());
    QVERIFY(ReadFile(StatePath()).contains("cat"));
    QCOMPARE(QFileInfo(StatePath() + ".bad").symLinkTarget(), Path("passwd"));
    // A link to a state file is the user's way of keeping it elsewhere: it is written through.
    QVERIFY(QFile::rename(StatePath(), Path("kept.json")));
    QVERIFY(QFile::link(Path("kept.json"), StatePath()));
    Start();
    QCOMPARE(Words(), QString("cat"));
    Type("s");
    Exit();
    QVERIFY(QFileInfo(StatePath()).isSymLink());
    QVERIFY(ReadFile(Path("kept.json")).contains("scat"));
  }

  void whatACutShortSaveLeftIsRemovedAndAHugeFileIsNotRead() {
    Form.reset();
    QDir().mkpath(Path("config/lexigrid"));
    const QString leftover = QString::fromStdString(NewFileName(StatePath().toStdString(), 4242));
    WriteFile(QDir(Path("")).relativeFilePath(leftover), "{\"words\": \"half");
    WriteFile("config/lexigrid/state.json",
              "{\"words\": \"" + QByteArray(MaxStateFileBytes, 'w') + "\"}");
    Start();
    QVERIFY(!QFile::exists(leftover));
    QVERIFY(Words().isEmpty());
    QCOMPARE(QFileInfo(StatePath() + ".bad").size(), MaxStateFileBytes + 13);
  }

  // Where the state cannot be written, the user hears why and may save the list to a file.
  void aStateThatCannotBeKeptIsSaidAndSaveAsOffered() {
    Form.reset();
    QDir().mkpath(StatePath()); // a folder where the file should be
    Start();
    Type("cat");
    KeepAnswers << TKeepAnswer::Cancel;
    QVERIFY(!Form->close());
    QVERIFY(Form->isVisible());
    QCOMPARE(Asked.size(), 1);
    QVERIFY2(Asked[0].contains("is a folder"), qPrintable(Asked[0]));
    KeepAnswers << TKeepAnswer::SaveAs;
    Answers << Path("kept.txt");
    Exit();
    QCOMPARE(ReadFile(Path("kept.txt")), QByteArray("cat\n"));

    // A configuration folder that is a file: the folder is named as the cause.
    QDir(Path("config")).removeRecursively();
    WriteFile("config", "not a folder");
    Start();
    Type("dog");
    KeepAnswers << TKeepAnswer::CloseWithoutKeeping;
    Asked.clear();
    Exit();
    QCOMPARE(Asked.size(), 1);
    QVERIFY2(Asked[0].contains("the folder \"" + Path("config/lexigrid") + "\" cannot be written"),
             qPrintable(Asked[0]));
    // A list in its file as it stands loses nothing: no question.
    Start();
    QVERIFY(Form->Files->Open(Path("kept.txt")));
    Asked.clear();
    Exit();
    QVERIFY(Asked.isEmpty());
  }

  // Two windows, one state: the one that closes last does not silently drop the other's list.
  void twoWindowsKeepEachOthersWork() {
    auto otherEngine = std::make_unique<TEngine>();
    test::TNoErrors otherErrors;
    auto other = std::make_unique<TMainForm>(*otherEngine, otherErrors);
    TStateFile otherState(WindowStatePath());
    ApplyWindowState(*other, otherState.Load());
    other->KeepStateIn(&otherState);
    QStringList otherAsked;
    other->AskKeepState = [&](const QString& question, bool conflict) {
      otherAsked << question;
      return conflict ? TKeepAnswer::KeepThisList : TKeepAnswer::Cancel;
    };
    other->eWords->setPlainText("beta");
    Type("alpha");
    Exit();
    QVERIFY(ReadFile(StatePath()).contains("alpha"));
    QVERIFY(other->close());
    QCOMPARE(otherAsked.size(), 1);
    QVERIFY2(ReadFile(StatePath()).contains("beta"), "kept when the user says so");

    // A window whose list is as it started leaves the other's list in place, without a word.
    Start();
    TStateFile thirdState(WindowStatePath());
    thirdState.Load();
    Type("gamma");
    Exit();
    QString reason;
    QCOMPARE(thirdState.Save(TWindowState{}, reason), TStateFile::TKept::Conflict);
    TWindowState beta;
    beta.Words = "beta";
    QCOMPARE(thirdState.Save(beta, reason), TStateFile::TKept::LeftToOther);
    QVERIFY(ReadFile(StatePath()).contains("gammabeta"));
  }

  // Undo after Open brings back the file and the clues with the words, so Save writes each
  // file's own words and clues.
  void undoAcrossAnOpeningBringsBackItsFileAndClues() {
    WriteFile("a.txt", "cat\ta pet\n");
    WriteFile("b.txt", "bee\tit buzzes\n");
    QVERIFY(Form->Files->Open(Path("a.txt")));
    Form->eWords->moveCursor(QTextCursor::End);
    Type("\ndog");
    QVERIFY(Form->Files->Open(Path("b.txt")));
    QCOMPARE(Form->windowTitle(), QString("b.txt[*] - Lexigrid"));
    QTest::keyClick(Form->eWords, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Words(), QString("cat\ndog"));
    QCOMPARE(Form->windowTitle(), QString("a.txt[*] - Lexigrid"));
    Key(Qt::Key_S);
    QCOMPARE(ReadFile(Path("a.txt")), QByteArray("cat\ta pet\ndog\n"));
    QCOMPARE(ReadFile(Path("b.txt")), QByteArray("bee\tit buzzes\n"));
    // Redo goes forward to the other file again.
    QTest::keyClick(Form->eWords, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Words(), QString("bee"));
    QCOMPARE(Form->windowTitle(), QString("b.txt[*] - Lexigrid"));
    QCOMPARE(Form->Files->Entries(), (std::vector<TWordListEntry>{{"bee", "it buzzes"}}));
    // Typed after an undo, the list stays with the file it came back to.
    QTest::keyClick(Form->eWords, Qt::Key_Z, Qt::ControlModifier);
    Type("x");
    Key(Qt::Key_S);
    QCOMPARE(Form->windowTitle(), QString("a.txt[*] - Lexigrid"));
    QVERIFY(ReadFile(Path("a.txt")).contains("a pet"));
    QCOMPARE(ReadFile(Path("b.txt")), QByteArray("bee\tit buzzes\n"));
  }

  void openShowsTheWordsAndNamesTheFileAndSaveKeepsTheClues() {
    WriteFile("list.txt", "\xEF\xBB\xBF"
                          "cat\ta pet\r\ntea\r\neat\tto dine\r\n");
    Answers << Path("list.txt");
    Key(Qt::Key_O);
    QCOMPARE(Words(), QString("cat\ntea\neat"));
    QCOMPARE(Form->windowTitle(), QString("list.txt[*] - Lexigrid"));
    QVERIFY(!Form->isWindowModified());
    QCOMPARE(Form->Files->Recent(), QStringList{Path("list.txt")});

    // An edit marks the title; Ctrl+S writes the file with the clues of the words still there.
    Form->eWords->moveCursor(QTextCursor::End);
    Type("\nate");
    QVERIFY(Form->isWindowModified());
    Key(Qt::Key_S);
    QVERIFY(!Form->isWindowModified());
    QCOMPARE(ReadFile(Path("list.txt")), QByteArray("cat\ta pet\ntea\neat\tto dine\nate\n"));

    // Save As writes another file and the title follows it; the old one stays as it was.
    Answers << Path("copy.txt");
    Key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(ReadFile(Path("copy.txt")), ReadFile(Path("list.txt")));
    QCOMPARE(Form->windowTitle(), QString("copy.txt[*] - Lexigrid"));
    QCOMPARE(Form->Files->Recent(), (QStringList{Path("copy.txt"), Path("list.txt")}));
    QVERIFY(Errors->Messages.empty());
  }

  // The pages' title belongs to its list: a new list has none, a list saved with one has it
  // again when it is opened, also at a later start.
  void theTitleComesBackWithItsList() {
    QLineEdit* title = Form->CluePanel->eTitle;
    Type("cat\ntea");
    title->setText("Animals for Class 2");
    Answers << Path("animals.txt");
    Key(Qt::Key_S);
    Key(Qt::Key_N);
    QCOMPARE(title->text(), QString());
    QCOMPARE(Form->MeasureChoice().Presentation.Title, std::string());
    WriteFile("numbers.txt", "one\ntwo\n");
    Answers << Path("numbers.txt");
    Key(Qt::Key_O);
    QCOMPARE(title->text(), QString()); // never saved with a title
    Answers << Path("animals.txt");
    Key(Qt::Key_O);
    QCOMPARE(title->text(), QString("Animals for Class 2"));
    Answers << Path("numbers.txt");
    Key(Qt::Key_O);
    QCOMPARE(title->text(), QString());
    Exit();

    Start();
    Answers << Path("animals.txt");
    Key(Qt::Key_O);
    QCOMPARE(Form->CluePanel->eTitle->text(), QString("Animals for Class 2"));
    QVERIFY(Errors->Messages.empty());
  }

  void aFirstSaveAsksForAName() {
    Type("cat\ntea");
    Key(Qt::Key_S); // the dialog is cancelled: nothing is written
    QCOMPARE(Form->windowTitle(), QString("Lexigrid"));
    Answers << Path("new.txt");
    Key(Qt::Key_S);
    QCOMPARE(ReadFile(Path("new.txt")), QByteArray("cat\ntea\n"));
    QCOMPARE(Form->windowTitle(), QString("new.txt[*] - Lexigrid"));
  }

  void aFileThatCannotBeUsedGetsABoxAndChangesNothing() {
    WriteFile("latin1.txt", "caf\xE9\n");
    WriteFile("binary.txt", QByteArray("cat\0dog", 7));
    Type("kept");
    const struct {
      QString Path;
      std::string Message;
    } cases[] = {
        {Path("latin1.txt"),
         "Cannot open \"" + Path("latin1.txt").toStdString() + "\": it is not UTF-8 text."},
        {Path("binary.txt"), "Cannot open \"" + Path("binary.txt").toStdString() +
                                 "\": it holds NUL bytes, so it is no text file."},
        {Path("missing.txt"), "Cannot open \"" + Path("missing.txt").toStdString() +
                                  "\": it cannot be opened: No such file or directory."},
    };
    for (const auto& c : cases) {
      Errors->Messages.clear();
      QVERIFY(!Form->Files->Open(c.Path));
      QCOMPARE(Errors->Messages, std::vector<std::string>{c.Message});
      QCOMPARE(Words(), QString("kept"));
      QCOMPARE(Form->windowTitle(), QString("Lexigrid"));
      QVERIFY(Form->Files->Recent().isEmpty());
    }
    // A save that fails says so and leaves the list without a file.
    Errors->Messages.clear();
    Answers << Path("no such folder/list.txt");
    Key(Qt::Key_S);
    QCOMPARE(Errors->Messages.size(), 1u);
    QCOMPARE(Form->windowTitle(), QString("Lexigrid"));
  }

  void openingCanBeUndoneAndAGoneRecentFileLeavesTheList() {
    WriteFile("a.txt", "alpha\n");
    Type("typed");
    QVERIFY(Form->Files->Open(Path("a.txt")));
    QCOMPARE(Words(), QString("alpha"));
    Form->eWords->undo();
    QCOMPARE(Words(), QString("typed"));

    QFile::remove(Path("a.txt"));
    Form->Files->RecentMenu->actions().first()->trigger();
    QCOMPARE(Errors->Messages.size(), 1u);
    QVERIFY(Form->Files->Recent().isEmpty());
    QVERIFY(!Form->Files->RecentMenu->isEnabled());
  }

  void aTextFileDroppedOnTheWordListOpens() {
    WriteFile("dropped.txt", "drop\nped\n");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(Path("dropped.txt"))});
    QWidget* target = Form->eWords->viewport();
    const QPoint at(10, 10);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    QCOMPARE(Words(), QString("drop\nped"));
    QCOMPARE(Form->windowTitle(), QString("dropped.txt[*] - Lexigrid"));
  }

  void aListSavedAsItStandsKeepsItsCluesInItsFileOnly() {
    WriteFile("clued.txt", "cat\ta pet\n");
    QVERIFY(Form->Files->Open(Path("clued.txt")));
    Exit();
    QVERIFY(!ReadFile(WindowStatePath()).contains("a pet"));
    Start();
    QCOMPARE(Form->windowTitle(), QString("clued.txt[*] - Lexigrid"));
    QCOMPARE(Form->Files->Entries(), (std::vector<TWordListEntry>{{"cat", "a pet"}}));

    // Changed since, the list keeps its clues in the state, and comes back changed.
    Type("x");
    Exit();
    QVERIFY(ReadFile(WindowStatePath()).contains("a pet"));
    QFile::remove(Path("clued.txt"));
    Start();
    QVERIFY(Form->isWindowModified());
    QCOMPARE(Form->Files->Entries(), (std::vector<TWordListEntry>{{"xcat", ""}}));
    QCOMPARE(Form->Files->Clues().size(), 1u);
  }

  void zoomStepsFromSixteenToSixtyFourPixelsAndBack() {
    Form->SetViewSize(3 * 16 + 1, 2 * 16 + 1);
    Key('+');
    QCOMPARE(Form->Zoom->Cell(), 20);
    QCOMPARE(Form->PaintBox->size(), QSize(3 * 20 + 1, 2 * 20 + 1));
    for (int i = 0; i < 20; ++i)
      Key(Qt::Key_Equal);
    QCOMPARE(Form->Zoom->Cell(), 64);
    QCOMPARE(Form->PaintBox->size(), QSize(3 * 64 + 4, 2 * 64 + 4));
    Key('-');
    QCOMPARE(Form->Zoom->Cell(), 56);
    Key('0');
    QCOMPARE(Form->Zoom->Cell(), 16);
    QCOMPARE(Form->PaintBox->size(), QSize(49, 33));
    // The view's size before any search comes back exactly too.
    Form->SetViewSize(109, 93);
    Key('+');
    Key('0');
    QCOMPARE(Form->PaintBox->size(), QSize(109, 93));

    // Ctrl and the wheel over the view; the wheel alone scrolls and leaves the zoom.
    // Over the layout itself: the wheel reaches the view through the paint box.
    QWidget* view = Form->PaintBox;
    const auto wheel = [view](int delta, Qt::KeyboardModifiers modifiers) {
      QWheelEvent e(QPointF(20, 20), view->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, delta),
                    Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
      QCoreApplication::sendEvent(view, &e);
    };
    wheel(120, Qt::ControlModifier);
    QCOMPARE(Form->Zoom->Cell(), 20);
    wheel(60, Qt::ControlModifier); // half a notch of a touchpad: not yet a step
    QCOMPARE(Form->Zoom->Cell(), 20);
    wheel(60, Qt::ControlModifier);
    QCOMPARE(Form->Zoom->Cell(), 24);
    wheel(-120, Qt::NoModifier);
    QCOMPARE(Form->Zoom->Cell(), 24);
    wheel(-240, Qt::ControlModifier);
    QCOMPARE(Form->Zoom->Cell(), 16);
  }

  // The puzzle shown comes back at the next start, the same puzzle, current and ready to export;
  // one damaged in the file is dropped and the rest of the state kept.
  void thePuzzleShownComesBackAtTheNextStart() {
    for (const bool superword : {false, true}) {
      Form->eWords->clear();
      Type("cat\ntea\neat\nact\ntan");
      if (superword) QTest::mouseClick(Form->rbSuperword, Qt::LeftButton);
      test::AtVisit(5, [this] { QTest::mouseClick(Form->bMake, Qt::LeftButton); });
      QTest::mouseClick(Form->bMake, Qt::LeftButton);
      QVERIFY(Form->HasPuzzle());
      const std::string grid = LetterGrid(Engine->Best.BestLayout, Engine->Best.CharMap);
      const QString area = Form->StatusBar->Text(3);
      Exit();

      Start();
      QVERIFY(Form->HasPuzzle());
      QVERIFY(!Form->IsOutOfDate());
      QCOMPARE(LetterGrid(Engine->Best.BestLayout, Engine->Best.CharMap), grid);
      QCOMPARE(Form->StatusBar->Text(3), area);
      QCOMPARE(Form->StatusBar->Progress(), QString("The puzzle kept from last time"));
      QVERIFY(Form->ExportMenu->Action("pdf")->isEnabled());
    }

    // The first word's place moved outside the kept grid: the puzzle is dropped, the list stays.
    Exit();
    QByteArray state = ReadFile(WindowStatePath());
    const QByteArray places = "\\\"places\\\": [[";
    const int at = state.indexOf(places);
    QVERIFY2(at > 0, state.constData());
    state.insert(at + places.size(), "9");
    WriteFile("config/lexigrid/state.json", state);
    Start();
    QVERIFY(!Form->HasPuzzle());
    QCOMPARE(Words(), QString("cat\ntea\neat\nact\ntan"));
    QVERIFY(Errors->Messages.empty());
  }

  void aZoomedViewDrawsWholeCellsAtTheirSize() {
    Type("cat");
    Engine->Random.FixedReseed = 1u;
    test::AtVisit(3, [this] { QTest::mouseClick(Form->bMake, Qt::LeftButton); });
    QTest::mouseClick(Form->bMake, Qt::LeftButton);
    const QImage at16 = Form->PaintBox->grab().toImage();
    Key(Qt::Key_0);
    for (int i = 0; i < 4; ++i)
      Key('+'); // 32 pixels
    const QImage at32 = Form->PaintBox->grab().toImage();
    QCOMPARE(at32.size(), QSize((at16.width() - 1) * 2 + 2, (at16.height() - 1) * 2 + 2));
    // The first cell's face: 30 pixels of face colour from 2 to 31, with 2 pixels of gap before.
    const QRgb face = at32.pixel(20, 4);
    const QRgb gap = at32.pixel(1, 20);
    QVERIFY(face != gap);
    QCOMPARE(at32.pixel(2, 20), face);
    QCOMPARE(at32.pixel(31, 20), face);
    QCOMPARE(at32.pixel(33, 20), gap);
    // Its letter is drawn at twice the size, whatever the desktop's font: it spans half as many
    // rows again as at 16 and more (whole pixel sizes and hinting keep it from exactly twice),
    // where a letter left at its size would span as many.
    const auto inkedRows = [](const QImage& image, int from, int to, QRgb faceColour) {
      int inked = 0;
      for (int y = from; y < to; ++y)
        for (int x = from; x < to; ++x)
          if (image.pixel(x, y) != faceColour) {
            ++inked;
            break;
          }
      return inked;
    };
    const int rows16 = inkedRows(at16, 1, 16, at16.pixel(10, 2));
    const int rows32 = inkedRows(at32, 2, 32, face);
    QVERIFY2(rows16 >= 5 && rows32 > rows16 * 3 / 2,
             qPrintable(QString("%1 rows at 16, %2 at 32").arg(rows16).arg(rows32)));
  }
};

} // namespace lexi

QTEST_MAIN(lexi::TWindowStateTest)
#include "window_state_test.moc"
