// The small pictures of the tool-bar buttons and the program's icon, drawn in code.
#include "app/glyphs.h"

#include <QFont>
#include <QPainter>

namespace lexi {

namespace {

QPixmap Blank() {
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  return p;
}

// Two overlapping pages: the back one up and left, the front one down and right.
void DrawPages(QPainter& g) {
  g.setPen(QColor(64, 64, 64));
  g.setBrush(QColor(230, 230, 230));
  g.drawRect(1, 1, 9, 11);
  g.setBrush(Qt::white);
  g.drawRect(5, 3, 9, 11);
}

} // namespace

QPixmap MakeGlyph() {
  QPixmap p = Blank();
  QPainter g(&p);
  // Cells of a little crossword: a word across the top row and one down the middle column.
  const bool cells[3][3] = {{true, true, true}, {false, true, false}, {true, true, false}};
  g.setPen(QColor(16, 48, 95));
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      g.setBrush(cells[r][c] ? QColor(Qt::white) : QColor(42, 93, 176));
      g.drawRect(1 + c * 5, 1 + r * 5, 4, 4);
    }
  return p;
}

QPixmap CopyTextGlyph() {
  QPixmap p = Blank();
  QPainter g(&p);
  DrawPages(g);
  QFont f;
  f.setPixelSize(9);
  f.setBold(true);
  g.setFont(f);
  g.setPen(Qt::black);
  g.drawText(QRect(5, 4, 10, 10), Qt::AlignCenter, QStringLiteral("A"));
  return p;
}

QPixmap CopyImageGlyph() {
  QPixmap p = Blank();
  QPainter g(&p);
  DrawPages(g);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(200, 40, 40));
  g.drawEllipse(QRectF(6.5, 5, 4, 4));
  g.setBrush(QColor(40, 140, 60));
  g.drawPolygon(QPolygonF({QPointF(7, 13), QPointF(10.5, 7.5), QPointF(14, 13)}));
  return p;
}

QIcon ProgramIcon() {
  return QIcon(QStringLiteral(":/lexigrid/lexigrid.png"));
}

} // namespace lexi
