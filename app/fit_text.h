// Widening the tool bar's controls where the desktop's font makes their text longer than the
// width they are laid out with.
#pragma once

#include <vector>

#include <QWidget>

namespace lexi {

// One column of a row of the tool bar: controls stacked at the same place, each of which must
// show its whole text, and the borderless group that holds them, or null when they sit in the
// row's panel itself.
struct TTextColumn {
  QWidget* Holder;
  std::vector<QWidget*> Controls;
};

// Widens each column whose controls' text needs more than their width, by the most any of them
// needs, moving the columns after it along; then widens panel by the sum, which it returns.
// Where every text fits, nothing moves.
int FitTextRow(QWidget* panel, const std::vector<TTextColumn>& columns);

} // namespace lexi
