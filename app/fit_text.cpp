// Each column grows by what its widest text lacks; everything to its right moves along.
#include "app/fit_text.h"

#include <algorithm>

namespace lexi {

namespace {

void Widen(QWidget* w, int by) {
  w->resize(w->width() + by, w->height());
}

void MoveRight(QWidget* w, int by) {
  w->move(w->x() + by, w->y());
}

} // namespace

int FitTextRow(QWidget* panel, const std::vector<TTextColumn>& columns) {
  int shift = 0;
  for (const TTextColumn& column : columns) {
    int need = 0;
    for (QWidget* w : column.Controls)
      need = std::max(need, w->sizeHint().width() - w->width());
    if (column.Holder != nullptr) {
      MoveRight(column.Holder, shift);
      Widen(column.Holder, need);
    } else {
      for (QWidget* w : column.Controls)
        MoveRight(w, shift);
    }
    for (QWidget* w : column.Controls)
      Widen(w, need);
    shift += need;
  }
  Widen(panel, shift);
  return shift;
}

} // namespace lexi
