// Widening a row of the tool bar where captions need more than their laid-out width.
#include <QTest>
#include <QWidget>

#include "app/fit_text.h"

namespace lexi {
namespace {

// A control whose text needs a given width.
class TNeeds final : public QWidget {
public:
  TNeeds(QWidget* parent, QRect place, int needs) : QWidget(parent), Needs(needs) {
    setGeometry(place);
  }
  QSize sizeHint() const override { return {Needs, 17}; }

private:
  int Needs;
};

} // namespace

class TFitTextTest : public QObject {
  Q_OBJECT

private slots:
  void onlyWhatTheTextNeedsGrows_data() {
    QTest::addColumn<int>("firstNeeds"); // the lone control of column 1, 60 wide
    QTest::addColumn<int>("topNeeds");   // the pair of column 2, 50 wide, in a holder of 54
    QTest::addColumn<int>("bottomNeeds");
    QTest::addColumn<QList<int>>("expected"); // widths 1, 2 and holder; lefts of 2's holder and 3
    QTest::newRow("every text fits: nothing moves")
        << 60 << 40 << 50 << QList<int>{60, 50, 54, 70, 130};
    QTest::newRow("the wider of a pair decides for both")
        << 60 << 53 << 55 << QList<int>{60, 55, 59, 70, 135};
    QTest::newRow("a grown column moves the rest along")
        << 64 << 50 << 50 << QList<int>{64, 50, 54, 74, 134};
  }

  void onlyWhatTheTextNeedsGrows() {
    QFETCH(int, firstNeeds);
    QFETCH(int, topNeeds);
    QFETCH(int, bottomNeeds);
    QFETCH(QList<int>, expected);
    QWidget panel;
    panel.setGeometry(0, 0, 200, 41);
    auto* first = new TNeeds(&panel, {4, 8, 60, 25}, firstNeeds);
    auto* holder = new QWidget(&panel);
    holder->setGeometry(70, 4, 54, 33);
    auto* top = new TNeeds(holder, {0, 0, 50, 17}, topNeeds);
    auto* bottom = new TNeeds(holder, {0, 16, 50, 17}, bottomNeeds);
    auto* last = new TNeeds(&panel, {130, 8, 40, 25}, 40);
    const int grown =
        FitTextRow(&panel, {{nullptr, {first}}, {holder, {top, bottom}}, {nullptr, {last}}});
    QCOMPARE(first->width(), expected[0]);
    QCOMPARE(top->width(), expected[1]);
    QCOMPARE(bottom->width(), expected[1]);
    QCOMPARE(holder->width(), expected[2]);
    QCOMPARE(holder->x(), expected[3]);
    QCOMPARE(last->x(), expected[4]);
    QCOMPARE(last->width(), 40);
    QCOMPARE(grown, expected[4] - 130);
    QCOMPARE(panel.width(), 200 + grown);
    // Tops and heights never change.
    QCOMPARE(top->geometry().top(), 0);
    QCOMPARE(bottom->geometry().top(), 16);
    QCOMPARE(first->height(), 25);
  }
};

} // namespace lexi

QTEST_MAIN(lexi::TFitTextTest)
#include "fit_text_test.moc"
