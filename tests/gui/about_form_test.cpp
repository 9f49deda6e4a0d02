// The About box: what it shows, its keys, its place at the cursor, its links, and the file
// version read back from an executable.
#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QScreen>
#include <QTest>

#include "app/about_form.h"
#include "app/maker.h"
#include "platform/version_info.h"
#include "tests/gui/gui_util.h"

// This test's own file version, for the text VersionText builds from the running executable.
LEXIGRID_VERSION_STAMP(10, 0, 3, 65535);

namespace lexi {

// Each slot builds its own box around a recording opener, so a click or key leaves a list of
// targets to compare and launches nothing. A slot ending in _data supplies the rows for the slot
// of the same name without that ending, which runs once per row.
class TAboutFormTest : public QObject {
  Q_OBJECT

private slots:
  // The last three rows share one rule: a path that yields no version gives an empty text, whether
  // the stamp, the executable format or the file itself is lacking.
  void versionTextOfAnExecutable_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("version");
    QTest::newRow("the program: the project's version") << LEXIGRID_EXE << LEXIGRID_VERSION;
    // 65535 is the largest value a 16-bit field holds, so this row also shows that the last number
    // is not cut or read as negative.
    QTest::newRow("this test: 10.0.3.65535")
        << QCoreApplication::applicationFilePath() << "10.0.3.65535";
    QTest::newRow("an executable without a stamp") << LEXIGRID_UNSTAMPED << "";
    QTest::newRow("a file that is no executable") << QString(__FILE__) << "";
    QTest::newRow("no file at all") << "/nonexistent/lexigrid"
                                    << "";
  }

  void versionTextOfAnExecutable() {
    QFETCH(QString, path);
    QFETCH(QString, version);
    QCOMPARE(QString::fromStdString(FileVersionText(path.toStdString())), version);
  }

  void theProjectVersionIsFourNumbers() { QCOMPARE(QString(LEXIGRID_VERSION), QString("1.0.0.0")); }

  void activationFillsTitleVersionAndIcon() {
    test::TRecordingOpener opener;
    TAboutForm box("lexigrid", opener);
    // Until the box is first activated, the labels hold placeholders. Checking them before show()
    // proves that the later texts come from activation and not from the constructor.
    QCOMPARE(box.ProductName->text(), QString("Project Name"));
    QCOMPARE(box.Revision->text(), QString("Revision"));
    QCOMPARE(box.size(), QSize(AboutClientWidth, AboutClientHeight));
    box.show();
    box.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QCOMPARE(box.ProductName->text(), QString("lexigrid"));
    // The version is read from the running executable, which here is this test, so its own stamp
    // appears and not the project's 1.0.0.0.
    QCOMPARE(box.Revision->text(), QString("10.0.3.65535"));
    QCOMPARE(box.Label3->text(), QString("Rev"));
    QCOMPARE(box.Contact1->text(), QString(MakerWebAddress));
    QCOMPARE(box.Contact2->text(), QString(MakerEmailAddress));
    QCOMPARE(box.Contact1->toolTip(), QString("Visit our Web site"));
    QCOMPARE(box.Contact2->toolTip(), QString("email us"));
    QVERIFY(box.windowFlags() & Qt::WindowStaysOnTopHint);
  }

  void enterAndEscCloseTheBoxOtherKeysDoNot_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    // Qt gives the main and the keypad Enter different key codes, so each needs its own row.
    QTest::newRow("Enter") << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << true;
    QTest::newRow("a letter") << int(Qt::Key_A) << false;
    QTest::newRow("space") << int(Qt::Key_Space) << false;
  }

  void enterAndEscCloseTheBoxOtherKeysDoNot() {
    QFETCH(int, key);
    QFETCH(bool, closes);
    test::TRecordingOpener opener;
    TAboutForm box("lexigrid", opener);
    box.show();
    box.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QTest::keyClick(&box, Qt::Key(key));
    QCOMPARE(box.isVisible(), !closes);
    QVERIFY(opener.Targets.empty());
  }

  void theModalShowingEndsWithOk() {
    test::TRecordingOpener opener;
    TAboutForm box("lexigrid", opener);
    // The click must be queued before exec(), which blocks in its own event loop. That loop
    // delivers the queued call; a click placed after exec() would never be reached.
    test::AtNextVisit([&box] { QTest::mouseClick(box.OKButton, Qt::LeftButton); });
    QCOMPARE(box.exec(), int(QDialog::Rejected));
    QVERIFY(!box.isVisible());
  }

  void nearCursorKeepsTheBoxOnTheScreen_data() {
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<QPoint>("place");
    // A 282 x 250 box on a 1024-wide desktop whose primary screen is 768 high.
    QTest::newRow("middle: at the cursor") << QPoint(300, 200) << QPoint(300, 200);
    // 1000 + 282 = 1282 passes the desktop's 1024, so the left edge moves back to 1024 - 282 =
    // 742. The next two rows stand on either side of that limit.
    QTest::newRow("near the right edge") << QPoint(1000, 200) << QPoint(1024 - 282, 200);
    QTest::newRow("right edge exactly at the desktop") << QPoint(742, 200) << QPoint(742, 200);
    QTest::newRow("one short of the desktop") << QPoint(741, 200) << QPoint(741, 200);
    // Vertically 32 pixels stay free below the box: 700 + 250 + 32 passes 768, so the top becomes
    // 486.
    QTest::newRow("near the bottom") << QPoint(300, 700) << QPoint(300, 768 - 250 - 32);
    QTest::newRow("bottom 32 above the screen's") << QPoint(300, 486) << QPoint(300, 486);
    QTest::newRow("one above that") << QPoint(300, 485) << QPoint(300, 485);
    // Both limits apply at once, each axis on its own.
    QTest::newRow("corner") << QPoint(1023, 767) << QPoint(742, 486);
  }

  void nearCursorKeepsTheBoxOnTheScreen() {
    QFETCH(QPoint, cursor);
    QFETCH(QPoint, place);
    QCOMPARE(NearCursor(QSize(282, 250), cursor, 1024, 768), place);
  }

  // The place is not held at zero: 1024 - 2000 = -976 and 768 - 1000 - 32 = -264, so the right and
  // bottom limits win over the left and top edges.
  void aBoxLargerThanTheScreenGetsANegativePlace() {
    QCOMPARE(NearCursor(QSize(2000, 1000), QPoint(10, 10), 1024, 768), QPoint(-976, -264));
  }

  void theBoxIsShownAtTheCursor() {
    test::TRecordingOpener opener;
    TAboutForm box("lexigrid", opener);
    // The cursor moves after the box is built, so the box has to take its place when shown.
    QCursor::setPos(QPoint(120, 90));
    if (QCursor::pos() != QPoint(120, 90)) QSKIP("this platform cannot move the cursor");
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The size includes the window frame. The width limit spans all screens of the virtual
    // desktop, while the height limit is the primary screen's alone.
    QCOMPARE(box.frameGeometry().topLeft(),
             NearCursor(box.frameGeometry().size(), QPoint(120, 90),
                        screen->virtualGeometry().width(), screen->geometry().height()));
  }

  void linksOpenThroughTheOpener() {
    test::TRecordingOpener opener;
    TAboutForm box("lexigrid", opener);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTest::mouseClick(box.Contact1, Qt::LeftButton);
    QTest::mouseClick(box.Contact2, Qt::LeftButton);
    QTest::mouseClick(box.DonateButton, Qt::LeftButton);
    const std::vector<std::string> expected{MakerWebAddress,
                                            std::string("MailTo:") + MakerEmailAddress,
                                            std::string(MakerWebAddress) + "/?donate"};
    // Comparing the whole list checks the order too, and fails if a click opens nothing or opens
    // twice.
    QCOMPARE(opener.Targets, expected);
    QVERIFY(box.isVisible()); // opening a link leaves the box as it was
  }
};

} // namespace lexi

QTEST_MAIN(lexi::TAboutFormTest)
#include "about_form_test.moc"
