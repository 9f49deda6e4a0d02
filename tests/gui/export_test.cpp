// The window's File > Export and Print…: every format the menu offers, read back by a reader of
// its own; the answer key where it is asked for; failures said; a puzzle too large for its page
// offered the compact search first; and the pages shown before they print.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

#include "app/main_form.h"
#include "formats/formats.h"
#include "tests/gui/gui_util.h"

using namespace lexi;

namespace {

QString PdfText(const QString& file) {
  QProcess text;
  text.start("pdftotext", {"-layout", file, "-"});
  text.waitForFinished(20000);
  return QString::fromUtf8(text.readAllStandardOutput());
}

int PdfPages(const QString& file) {
  QProcess info;
  info.start("pdfinfo", {file});
  info.waitForFinished(20000);
  for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split('\n'))
    if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
  return 0;
}

QByteArray Contents(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class ExportTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TEngine> Engine;
  std::unique_ptr<test::TNoErrors> Errors;
  std::unique_ptr<TMainForm> Form;

  // Makes a puzzle of words with the search chosen, stopped after a few message visits.
  void Make(const QString& words, int visits = 5) {
    Form->eWords->setPlainText(words);
    test::AtVisit(visits, [this] { Form->bMake->click(); });
    Form->bMake->click();
    QVERIFY(Form->HasPuzzle());
  }

private slots:
  void init() {
    Engine = std::make_unique<TEngine>();
    Engine->Random.FixedReseed = 20240601u;
    Errors = std::make_unique<test::TNoErrors>();
    Form = std::make_unique<TMainForm>(*Engine, *Errors);
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
  }
  void cleanup() {
    Form.reset();
    Errors.reset();
    Engine.reset();
  }

  // The menu has an entry for each format of the table that has one, enabled once there is a
  // puzzle; each writes a file that a reader we did not write opens.
  void everyEntryWritesAFileItsReaderOpens() {
    for (const TOutputFormat& format : OutputFormats())
      if (!format.MenuEntry.empty())
        QVERIFY2(Form->ExportMenu->Action(format.Name) &&
                     !Form->ExportMenu->Action(format.Name)->isEnabled(),
                 format.Name.data());
    Make("cat\ntea\neat\nact");
    QTemporaryDir dir;
    for (const char* name : {"pdf", "html", "ipuz", "puz", "jpz", "svg", "png", "emf"}) {
      const TOutputFormat& format = *FindOutputFormat(name);
      QVERIFY2(Form->ExportMenu->Action(name)->isEnabled(), name);
      const QString path = dir.filePath(QStringLiteral("puzzle.") + name);
      QVERIFY2(Form->ExportMenu->ExportTo(format, path, {}), name);
      const QByteArray bytes = Contents(path);
      const QString n = QString::fromLatin1(name);
      if (n == "pdf") {
        QCOMPARE(PdfPages(path), 2);
      } else if (n == "html") {
        QVERIFY(bytes.startsWith("<!DOCTYPE html>"));
      } else if (n == "ipuz") {
        QJsonParseError error;
        const QJsonDocument ipuz = QJsonDocument::fromJson(bytes, &error);
        QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
        QVERIFY(ipuz.object().contains("solution"));
      } else if (n == "puz") {
        QCOMPARE(bytes.mid(2, 12), QByteArray("ACROSS&DOWN\0", 12));
      } else if (n == "jpz") {
        QVERIFY(bytes.contains("<crossword-compiler "));
      } else if (n == "svg") {
        QVERIFY(bytes.contains("<svg"));
      } else if (n == "png") {
        QVERIFY(!QImage::fromData(bytes, "PNG").isNull());
      } else {
        QCOMPARE(bytes.mid(40, 4), QByteArray(" EMF")); // the header record's signature
      }
    }
    QVERIFY(Errors->Messages.empty());

    // A word search cannot go to Across Lite or JPZ; everything else still can.
    Form->rbSuperword->click();
    Make("cat\ntea\neat\nact");
    QVERIFY(!Form->ExportMenu->Action("puz")->isEnabled());
    QVERIFY(!Form->ExportMenu->Action("jpz")->isEnabled());
    QVERIFY(Form->ExportMenu->Action("ipuz")->isEnabled());
  }

  // The author, the copyright and the notes typed in the clue panel reach every file that has a
  // place for them, read back by poppler and as JSON.
  void theCreditsTypedReachTheFilesThatHaveThem() {
    Form->CluesAction->trigger();
    Form->CluePanel->eAuthor->setText("Ms Ada Byron");
    Form->CluePanel->eCopyright->setText("\u00a9 2027 Class 2");
    Form->CluePanel->eNotes->setText("Tea & cake");
    Make("cat\ntea\neat\nact");
    QTemporaryDir dir;
    const QString pdf = dir.filePath("p.pdf"), ipuz = dir.filePath("p.ipuz"),
                  html = dir.filePath("p.html");
    QVERIFY(Form->ExportMenu->ExportTo(*FindOutputFormat("pdf"), pdf, {}));
    QVERIFY(Form->ExportMenu->ExportTo(*FindOutputFormat("ipuz"), ipuz, {}));
    QVERIFY(Form->ExportMenu->ExportTo(*FindOutputFormat("html"), html, {}));
    const QString text = PdfText(pdf);
    QVERIFY2(text.contains("Ms Ada Byron") && text.contains("\u00a9 2027 Class 2"),
             qPrintable(text));
    const QJsonObject o = QJsonDocument::fromJson(Contents(ipuz)).object();
    QCOMPARE(o.value("author").toString(), QString("Ms Ada Byron"));
    QCOMPARE(o.value("copyright").toString(), QString("\u00a9 2027 Class 2"));
    QVERIFY(o.value("notes").toString().contains("Tea"));
    QVERIFY(Contents(html).contains("Ms Ada Byron"));
    QVERIFY(Errors->Messages.empty());
  }

  // A word search made to measure with a hidden message says so on its page, with a blank for
  // each of its letters, as the tool's pages do.
  void aHiddenMessageIsSaidOnThePage() {
    Form->rbSuperword->click();
    Form->aEasyLevel->trigger();
    TMeasure measure;
    measure.Request.Width = 10;
    measure.Request.Height = 8;
    measure.Request.ShapeName = TShapeName::Heart;
    measure.Request.Message = "Well done";
    Form->AskMeasure = [&](const TMeasure&) { return std::optional<TMeasure>(measure); };
    Form->aMeasure->trigger();
    Make("apple\nriver\nbread\ntiger\nzebra\nmouse\ncloud\ngreen\nhappy\njump\nsmile\ntrain", 60);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("heart.pdf");
    QVERIFY(Form->ExportMenu->ExportTo(*FindOutputFormat("pdf"), pdf, {}));
    const QString text = PdfText(pdf);
    QVERIFY2(text.contains("The letters left over spell a hidden message:"), qPrintable(text));
    QVERIFY(Errors->Messages.empty());
  }

  // The key after the puzzle, in a file of its own beside it, or nowhere; and the name line.
  void theKeyGoesWhereItIsAsked() {
    Make("cat\ntea\neat\nact");
    QTemporaryDir dir;
    const TOutputFormat& pdf = *FindOutputFormat("pdf");
    const QString last = dir.filePath("last.pdf"), apart = dir.filePath("apart.pdf"),
                  none = dir.filePath("none.pdf");
    QVERIFY(Form->ExportMenu->ExportTo(pdf, last, {TPaper::A4, TKeyPlace::Last, true}));
    QCOMPARE(PdfPages(last), 2);
    QVERIFY(PdfText(last).contains("Name"));
    QVERIFY(Form->ExportMenu->ExportTo(pdf, apart, {TPaper::Letter, TKeyPlace::Separate, false}));
    QCOMPARE(PdfPages(apart), 1);
    QVERIFY(!PdfText(apart).contains("answers"));
    QVERIFY(PdfText(dir.filePath("apart-key.pdf")).contains("Crossword: answers"));
    QVERIFY(Form->ExportMenu->ExportTo(pdf, none, {TPaper::A4, TKeyPlace::None, false}));
    QCOMPARE(PdfPages(none), 1);
    QVERIFY(!QFile::exists(dir.filePath("none-key.pdf")));

    // The dialog's choice is offered again the next time.
    QList<TPagesChoice> proposed;
    Form->ExportMenu->AskPages = [&](const TPagesChoice& p) {
      proposed << p;
      return std::optional<TPagesChoice>({TPaper::Letter, TKeyPlace::None, true});
    };
    Form->ExportMenu->AskFileName = [&](const TOutputFormat&, const QString& start) {
      return dir.filePath(start);
    };
    QVERIFY(Form->ExportMenu->Export(pdf));
    QVERIFY(Form->ExportMenu->Export(pdf));
    QCOMPARE(proposed.size(), 2);
    QCOMPARE(proposed[1].Key, TKeyPlace::None);
    QVERIFY(proposed[1].NameLine);
    QVERIFY(QFile::exists(dir.filePath("Crossword.pdf")));
  }

  // The pages follow the crossword's variant as the puzzle is made to measure: to fill in, the
  // words under their lengths, with no clue headings.
  void theVariantChosenShapesThePages() {
    Make("cat\ntea\neat\nact\nelephant");
    TMeasure measure;
    measure.Presentation.Variant = TVariant::FillIn;
    measure.Presentation.Reveal = 2;
    Form->SetMeasureChoice(measure);
    QVERIFY2(!Form->IsOutOfDate(), "the variant only changes the pages");
    QTemporaryDir dir;
    const QString fill = dir.filePath("fill.pdf");
    QVERIFY(Form->ExportMenu->ExportTo(*FindOutputFormat("pdf"), fill, {}));
    const QString text = PdfText(fill);
    QVERIFY2(text.contains("Fill-In") && text.contains("3 letters") && text.contains("8 letters"),
             qPrintable(text));
    QVERIFY2(!text.contains("Across"), qPrintable(text));
  }

  // A file that cannot be written is named with the reason, and the old one stays whole.
  void aFailedExportSaysWhy() {
    Make("cat\ntea\neat\nact");
    QTemporaryDir dir;
    const QString missing = dir.filePath("no such folder/puzzle.svg");
    QVERIFY(!Form->ExportMenu->ExportTo(*FindOutputFormat("svg"), missing, {}));
    QCOMPARE(Errors->Messages.size(), size_t{1});
    QVERIFY2(Errors->Messages[0].find("Cannot export to " + missing.toStdString() + ": ") == 0,
             Errors->Messages[0].c_str());
  }

  // Pages of a puzzle whose cells would print too small offer the compact search first: Cancel
  // stops, Make It Smaller runs it and goes on with its puzzle, which is then not asked about.
  void smallCellsOfferTheCompactSearch() {
    QFile list(LEXIGRID_SAMPLES "/words100.txt");
    QVERIFY(list.open(QIODevice::ReadOnly));
    Make(QString::fromUtf8(list.readAll()), 40);
    QTemporaryDir dir;
    Form->ExportMenu->AskPages = [](const TPagesChoice& p) { return p; };
    Form->ExportMenu->AskFileName = [&](const TOutputFormat&, const QString&) {
      return dir.filePath("big.pdf");
    };
    QStringList asked;
    QList<TSmallCellsAnswer> answers{TSmallCellsAnswer::Cancel, TSmallCellsAnswer::MakeSmaller};
    Form->AskSmallCells = [&](const QString& question) {
      asked << question;
      return answers.takeFirst();
    };
    const TLayout classic = Engine->Best.BestLayout;
    QVERIFY(!Form->ExportMenu->Export(*FindOutputFormat("pdf")));
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked[0].contains(" mm wide, under the 6 mm"), qPrintable(asked[0]));
    QVERIFY(!QFile::exists(dir.filePath("big.pdf")));
    // A picture is not a page: nothing to ask.
    QVERIFY(Form->ExportMenu->ExportTo(*FindOutputFormat("svg"), dir.filePath("p.svg"), {}));

    Form->CompactPagesMs = 2000;
    QVERIFY(Form->ExportMenu->Export(*FindOutputFormat("pdf")));
    QVERIFY(Form->SearchChoice() == TSearchKind::Compact);
    QVERIFY(!Form->bMake->isChecked());
    const TLayout& compact = Engine->Best.BestLayout;
    QVERIFY(std::max(compact.MaxX - compact.MinX, compact.MaxY - compact.MinY) <
            std::max(classic.MaxX - classic.MinX, classic.MaxY - classic.MinY));
    QCOMPARE(PdfPages(dir.filePath("big.pdf")), 2);
    QVERIFY(Form->ExportMenu->Export(*FindOutputFormat("pdf")));
    QCOMPARE(asked.size(), 2);
    QVERIFY(Errors->Messages.empty());
  }

  // File > Book adds the puzzle shown to a book file, one at a time, and prints the book with the
  // answers at the back; a file that is not a book is refused and left as it is.
  void aBookGrowsAPuzzleAtATime() {
    QVERIFY(!Form->BookMenu->AddAction->isEnabled());
    QTemporaryDir dir;
    const QString book = dir.filePath("class"), pdf = dir.filePath("class.pdf");
    Form->CluesAction->trigger();
    Form->CluePanel->eTitle->setText("Tea Time");
    Make("cat\ntea\neat\nact");
    QVERIFY(Form->BookMenu->AddAction->isEnabled());
    QVERIFY(Form->BookMenu->AddToBookAt(book)); // the extension is added
    Form->CluePanel->eTitle->setText("Animals");
    Make("cow\nowl\nwolf\nfox");
    QStringList offered;
    Form->BookMenu->AskBookToAddTo = [&](const QString& start) {
      offered << start;
      return start;
    };
    QVERIFY(Form->BookMenu->AddToBook());
    QCOMPARE(offered, QStringList{book + ".lexibook"});
    QVERIFY(Form->BookMenu->ExportBookTo(book + ".lexibook", pdf));
    const QString text = PdfText(pdf);
    for (const char* part : {"Puzzle 1: Tea Time", "Puzzle 2: Animals", "Answers"})
      QVERIFY2(text.contains(part), qPrintable(part + QString(" in ") + text));
    QCOMPARE(PdfPages(pdf), 3);
    QVERIFY(Errors->Messages.empty());

    const QString notBook = dir.filePath("notes.lexibook");
    QFile words(notBook);
    QVERIFY(words.open(QIODevice::WriteOnly));
    words.write("cat\ntea\n");
    words.close();
    QVERIFY(!Form->BookMenu->AddToBookAt(notBook));
    QVERIFY(!Form->BookMenu->ExportBookTo(notBook, pdf));
    QCOMPARE(Errors->Messages.size(), size_t{2});
    QCOMPARE(Contents(notBook), QByteArray("cat\ntea\n"));
  }

  // A book prints with the window's choices, as lexigrid-cli --book prints with its options: the
  // labels chosen, the name line that the PDF Pages dialog has, and the case the puzzle is made to
  // measure in.
  void aBookPrintsWithTheWindowsChoices() {
    QTemporaryDir dir;
    const QString book = dir.filePath("class.lexibook"), plain = dir.filePath("plain.pdf"),
                  chosen = dir.filePath("chosen.pdf");
    Make("cat\ntea\neat\nact");
    QVERIFY(Form->BookMenu->AddToBookAt(book));
    // The answers' letters: what follows "Answers" but the key's heading.
    const auto keyLetters = [](const QString& text) {
      QString keys = text.mid(text.indexOf("Answers") + 7);
      keys.remove(QRegularExpression("Puzzle \\d+"));
      return keys;
    };
    const QRegularExpression capital("[A-Z]"), small("[a-z]");
    // Numbered as the window's own pages are, whatever the view's labels.
    const QRegularExpression indexed("\\b1\\s+cat\\b");

    Form->rbNumbers->click();
    QVERIFY(Form->BookMenu->ExportBookTo(book, plain));
    QString text = PdfText(plain);
    QVERIFY2(!text.contains(indexed), qPrintable(text));
    QVERIFY2(!text.contains("Name"), qPrintable(text));
    QVERIFY2(keyLetters(text).contains(capital), qPrintable(text));
    QVERIFY2(!keyLetters(text).contains(small), qPrintable(text));

    Form->rbIndexes->click();
    TMeasure measure = Form->MeasureChoice();
    measure.Presentation.Case = TLetterCase::Lower;
    Form->SetMeasureChoice(measure);
    Form->ExportMenu->AskPages = [](const TPagesChoice&) {
      return std::optional<TPagesChoice>({TPaper::A4, TKeyPlace::Last, true});
    };
    Form->ExportMenu->AskFileName = [&](const TOutputFormat&, const QString&) {
      return dir.filePath("one.pdf");
    };
    QVERIFY(Form->ExportMenu->Export(*FindOutputFormat("pdf")));
    QVERIFY(Form->BookMenu->ExportBookTo(book, chosen));
    text = PdfText(chosen);
    QVERIFY2(!text.contains(indexed), qPrintable(text));
    QVERIFY2(text.contains("Name") && text.contains("Date"), qPrintable(text));
    QVERIFY2(keyLetters(text).contains(small), qPrintable(text));
    QVERIFY2(!keyLetters(text).contains(capital), qPrintable(text));
    QVERIFY(Errors->Messages.empty());
  }

  // Print… shows the pages, the puzzle and its key, before anything is printed; closing the
  // preview prints nothing.
  void printShowsThePagesFirst() {
    Make("cat\ntea\neat\nact");
    int pages = -1;
    QTimer::singleShot(0, this, [&] {
      auto* preview = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      QVERIFY(preview && preview->objectName() == "PrintPreview");
      auto* widget = preview->findChild<QPrintPreviewWidget*>();
      QTRY_VERIFY(widget->pageCount() > 0);
      pages = widget->pageCount();
      preview->reject();
    });
    Form->PrintPage->AskPages = [](const TPagesChoice& proposed) { return proposed; };
    QVERIFY(!Form->PrintPage->Print());
    QCOMPARE(pages, 2);
  }

  // Print… asks what PDF Pages asks, in the same dialog: the title, which the window keeps, the
  // name line and the key, which the printer has on the last page or nowhere.
  void printAsksForThePagesChoices() {
    Make("cat\ntea\neat\nact");
    QStringList keys;
    QString title;
    QTimer::singleShot(0, this, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog && dialog->objectName() == "PagesDialog");
      auto* key = dialog->findChild<QComboBox*>("Key");
      for (int i = 0; i < key->count(); ++i)
        keys << key->itemText(i);
      key->setCurrentIndex(key->findData(static_cast<int>(TKeyPlace::None)));
      dialog->findChild<QLineEdit*>("Title")->setText("Tea Time");
      dialog->findChild<QCheckBox*>("NameLine")->setChecked(true);
      dialog->accept();
    });
    QTemporaryDir dir;
    const QString printed = dir.filePath("printed.pdf");
    Form->PrintPage->AskPrinter = [&](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(printed);
      return true;
    };
    QVERIFY(Form->PrintPage->Print());
    QCOMPARE(keys, QStringList({"On the last page", "None"}));
    QCOMPARE(Form->CluePanel->eTitle->text(), QString("Tea Time"));
    QCOMPARE(PdfPages(printed), 1);
    const QString text = PdfText(printed);
    QVERIFY2(text.contains("Tea Time") && text.contains("Name"), qPrintable(text));
    QCOMPARE(Form->StatusBar->Progress(), QString("Sent to the printer"));
  }
};

QTEST_MAIN(ExportTest)
#include "export_test.moc"
