// The window's puzzle made to measure: a fixed size, a shape, a word search's hidden message and
// words to avoid, and the letters' case, chosen in one dialog from the Puzzle menu.
#pragma once

#include <optional>

#include <QString>
#include <QWidget>

#include "puzzle/puzzle_request.h"

namespace lexi {

// The dialog's part of the request (its size, shape, message, words to avoid and case; the kind,
// goal, search and level have controls of their own), with the files that the shape and the
// words to avoid were read from, to show them again.
struct TMeasure {
  TPuzzleRequest Request;
  QString ShapeFile, AvoidFile;
  friend bool operator==(const TMeasure&, const TMeasure&) = default;
};

// Whether the two ask for the same puzzle: all but the case, the variant and the letters given,
// which only change how it shows.
bool SameMeasure(const TMeasure& a, const TMeasure& b);

// A modal dialog over parent that starts from proposed. A shape or a file of words to avoid that
// cannot be read is said in the dialog, which stays open; nothing when the user cancels.
std::optional<TMeasure> AskMeasureChoice(QWidget* parent, const TMeasure& proposed);

} // namespace lexi
