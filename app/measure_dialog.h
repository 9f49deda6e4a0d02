// The window's puzzle made to measure: a fixed size, a shape, a word search's hidden message and
// words to avoid, and the letters' case, chosen in one dialog from the Puzzle menu.
#pragma once

#include <optional>

#include <QString>
#include <QWidget>

#include "puzzle/puzzle_request.h"

namespace lexi {

// The dialog's part of the choices: in the request its size, shape, message and words to avoid,
// with the files that the shape and the words to avoid were read from, to show them again; in the
// presentation the case, the variant and the letters given. The kind, goal, search and level have
// controls of their own.
using TMeasure = TPuzzleChoices;

// A modal dialog over parent that starts from proposed, with the rows of the other kind than the
// one chosen greyed out. A shape or a file of words to avoid that cannot be read is said in the
// dialog, which stays open; nothing when the user cancels.
std::optional<TMeasure> AskMeasureChoice(QWidget* parent, const TMeasure& proposed,
                                         TPuzzleKind kind = TPuzzleKind::Superword);

} // namespace lexi
