// The platform layer: the canvas's exact pixels and font heights, the error box, the clipboard.
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "platform/qt_canvas.h"
#include "platform/shape_picture.h"
#include "tests/gui/gui_util.h"

namespace lexi {

namespace {

constexpr TColor Red{255, 0, 0};
constexpr TColor White{255, 255, 255};
constexpr TColor Black{0, 0, 0};

// QImage leaves new pixels uninitialised, so the fill is needed: the tests take black to mean a
// pixel that nothing has painted.
QImage Blank(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::black);
  return image;
}

// Rows of the image as the test sees it: '#' for red, '.' for anything else.
QStringList Rows(const QImage& image) {
  QStringList rows;
  for (int y = 0; y < image.height(); ++y) {
    QString row;
    // The mask drops the top byte, which holds alpha, so only the red, green and blue values
    // decide the character.
    for (int x = 0; x < image.width(); ++x)
      row += (image.pixel(x, y) & 0xFFFFFF) == 0xFF0000 ? '#' : '.';
    rows << row;
  }
  return rows;
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test itself:
// it fills the rows over which the slot of the same name is repeated.
class TPlatformTest : public QObject {
  Q_OBJECT

private slots:
  void fillRectExcludesTheRightAndBottomEdges() {
    QImage image = Blank(6, 5);
    {
      // The inner block ends the painting before the image is read, and the canvas, declared last,
      // goes before the painter it refers to.
      QPainter painter(&image);
      TQtCanvas canvas(painter, {0, 0, 6, 5});
      // The numbers are left, top, right and bottom: {1, 1, 4, 3} fills columns 1 to 3 of rows 1
      // and 2.
      canvas.FillRect({1, 1, 4, 3}, Red);
      canvas.FillRect({5, 0, 5, 5}, Red); // empty: nothing
    }
    QCOMPARE(Rows(image), QStringList({"......", ".###..", ".###..", "......", "......"}));
  }

  void frameRectDrawsOnePixelInside() {
    QImage image = Blank(6, 5);
    {
      QPainter painter(&image);
      TQtCanvas canvas(painter, {0, 0, 6, 5});
      // Right 5 and bottom 4 are exclusive here too, so the outline's far sides fall on column 4
      // and row 3.
      canvas.FrameRect({0, 0, 5, 4}, Red);
    }
    QCOMPARE(Rows(image), QStringList({"#####.", "#...#.", "#...#.", "#####.", "......"}));
  }

  void fontHeightIsTheWholeCell_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("height");
    for (const char* family : {"MS Sans Serif", "Arial", "Times New Roman"}) {
      for (int h : {8, 11, 16, 24}) {
        // The tag is copied by newRow; addRow's format would have GCC doubt that family is set.
        const QByteArray tag = QByteArray(family) + ' ' + QByteArray::number(h);
        QTest::newRow(tag.constData()) << QString(family) << h;
      }
    }
  }

  void fontHeightIsTheWholeCell() {
    QFETCH(QString, family);
    QFETCH(int, height);
    const QFont f = QtFont({family.toStdString(), height});
    const int cell = QFontMetrics(f).height();
    // The cell may fall short of the requested height by up to two pixels but may not exceed it: a
    // request for 16 accepts 14, 15 or 16.
    QVERIFY2(cell <= height && cell >= height - 2, qPrintable(QString::number(cell)));
  }

  void textOutPaintsTheCharacterCellOpaqueInsideItsBox_data() {
    QTest::addColumn<QRect>("box");
    QTest::newRow("a box around the whole cell") << QRect(0, 0, 40, 30);
    // This box covers x 5 to 10 and y 6 to 12, while the text starts at (3, 4), so the cell loses
    // its left and top edges as well.
    QTest::newRow("a box that cuts the cell") << QRect(5, 6, 6, 7);
  }

  void textOutPaintsTheCharacterCellOpaqueInsideItsBox() {
    QFETCH(QRect, box);
    QImage image = Blank(40, 30);
    const TFont font{"Arial", 16};
    {
      QPainter painter(&image);
      TQtCanvas canvas(painter, {0, 0, 40, 30});
      // QRect::right() and bottom() name the last pixel inside, so one is added to get exclusive
      // edges: QRect(5, 6, 6, 7) becomes {5, 6, 11, 13}.
      canvas.TextOut(3, 4, U'W', font, Black, White,
                     {box.left(), box.top(), box.right() + 1, box.bottom() + 1});
    }
    const QFontMetrics m(QtFont(font));
    const QRect cell = QRect(3, 4, m.horizontalAdvance(QChar('W')), m.height()) & box;
    int white = 0, black = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) {
        const bool inside = cell.contains(x, y);
        const QRgb p = image.pixel(x, y) & 0xFFFFFF;
        if (!inside) QCOMPARE(p, QRgb(0));
        // White inside the cell can only come from the painted background, since the image began
        // black. Blended shades at the glyph's edges count as neither.
        white += inside && p == 0xFFFFFF;
        black += inside && p == 0;
      }
    QVERIFY(white > 0 && black > 0); // background and ink, both inside the cell and the box
  }

  void theErrorBoxStandsAtItsPointAndWaitsForOk() {
    bool seen = false;
    // The visitor must be set up before ShowErrorBox, which returns only once the box is closed. A
    // failed check inside the lambda leaves just the lambda, so seen tells the outer test that the
    // box was found.
    test::AtNextVisit([&seen] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      seen = true;
      QCOMPARE(box->windowTitle(), QString("Error"));
      QCOMPARE(box->text(), QString("Too Many Words"));
      QCOMPARE(box->icon(), QMessageBox::Critical);
      QCOMPARE(box->buttons().size(), 1);
      // The ampersand only marks a keyboard shortcut and may be present in the label, so it is
      // removed before comparing.
      QCOMPARE(box->buttons().front()->text().remove('&'), QString("OK"));
      QCOMPARE(box->frameGeometry().topLeft(), QPoint(ErrorBoxLeft, ErrorBoxTop));
      QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
    });
    ShowErrorBox("Too Many Words");
    QVERIFY(seen);
  }

  // A detail stands beneath the message as typed: a word that looks like markup stays text.
  void theErrorBoxShowsItsDetailAsPlainText() {
    bool seen = false;
    test::AtNextVisit([&seen] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      seen = true;
      QCOMPARE(box->text(), QString("Best < 0"));
      QCOMPARE(box->informativeText(), QString("1 of 2 words left out:\n\"<b>x</b>\": why"));
      // text() and informativeText() return the raw strings however they are drawn, so the format
      // is what shows that <b> is not taken as markup.
      QCOMPARE(box->textFormat(), Qt::PlainText);
      // With a single button, QMessageBox treats Escape as pressing it, which closes the box and
      // lets ShowErrorBox return.
      QTest::keyClick(box, Qt::Key_Escape);
    });
    ShowErrorBox("Best < 0", "1 of 2 words left out:\n\"<b>x</b>\": why");
    QVERIFY(seen);
  }

  // A black-and-white picture is a shape: dark pixels are its cells; anything else is refused
  // with the reason.
  void aPictureIsAShape() {
    // The format needs an alpha channel for the transparent pixel set below.
    QImage picture(5, 3, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    for (int x = 0; x < 5; ++x)
      picture.setPixel(x, 2, qRgb(20, 20, 20));
    picture.setPixel(2, 0, qRgb(0, 0, 0));
    // Its colour is black like a real cell's, so only its alpha keeps it out of the shape.
    picture.setPixel(0, 0, qRgba(0, 0, 0, 0)); // transparent: not a cell
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(picture.save(&buffer, "PNG"));
    // PNG data contains zero bytes, so the length is passed explicitly; otherwise the string would
    // stop at the first one.
    const std::string bytes(png.constData(), static_cast<std::size_t>(png.size()));
    QVERIFY(IsPngBytes(bytes));
    std::string error;
    const std::optional<TShape> shape = ShapeFromPicture(bytes, 100, error);
    QVERIFY2(shape, error.c_str());
    QCOMPARE(QString::fromStdString(ShapeText(*shape)), QString("..#..\n.....\n#####\n"));

    // The same bytes passed with 100 above; with 4 they are refused, and the error gives the
    // picture's size.
    QVERIFY(!ShapeFromPicture(bytes, 4, error));
    QVERIFY2(error.find("5 × 3 pixels") != std::string::npos, error.c_str());
    QVERIFY(!ShapeFromPicture("##\n", 100, error));
    QVERIFY(!IsPngBytes("##\n"));
    // This reads the message left by the ShapeFromPicture call on "##\n"; IsPngBytes takes no
    // error string.
    QVERIFY2(error.find("cannot be read") != std::string::npos, error.c_str());
    picture.fill(Qt::white);
    png.clear();
    // The buffer is still open and positioned after the first picture, so it must go back to the
    // start for the second to begin at byte 0 of the emptied array.
    buffer.seek(0);
    QVERIFY(picture.save(&buffer, "PNG"));
    QVERIFY(!ShapeFromPicture(std::string(png.constData(), static_cast<std::size_t>(png.size())),
                              100, error));
    QVERIFY2(error.find("no cell") != std::string::npos, error.c_str());
  }

  void clipboardCarriesUnicodeText() {
    // The literal is split because a hex escape takes every hex digit that follows: unsplit, \x9C
    // and 1 would be read as \x9C1.
    SetClipboardText("caf\xC3\xA9 \xE2\x80\x9C"
                     "1\r\n");
    QCOMPARE(ClipboardText(), std::string("caf\xC3\xA9 \xE2\x80\x9C"
                                          "1\r\n"));
    SetClipboardFormats({{"text/plain", "plain"}, {"application/x-lexigrid-test", "bytes"}});
    QCOMPARE(ClipboardText(), std::string("plain"));
  }
};

} // namespace lexi

QTEST_MAIN(lexi::TPlatformTest)
#include "platform_test.moc"
