// The view's clue list: the words of the puzzle shown, by the labels its grid carries, with their
// clues, as the window's clue panel lists them.
#pragma once

#include <string>

#include "puzzle/clues.h"
#include "puzzle/engine.h"
#include "puzzle/presentation.h"

namespace lexi::web {

// The best layout's words as JSON: {"crossword", "numbers", "rows": [{"label", "number",
// "across", "word", "clue", "placed"}]}. Under Numbers a crossword's rows go by number, an across
// word before the down word of its number, with "1 Across" as their label; otherwise, and for a
// word search, they keep the list's order, a crossword's labelled as its grid labels them. The
// words left out come last, unlabelled.
std::string ClueListJson(const TEngine& engine, const TClues& clues, TLabels labels);

} // namespace lexi::web
