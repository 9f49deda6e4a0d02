// The search's result as one JSON object, for scripts and for the tests.
#pragma once

#include <string>

#include "puzzle/engine.h"
#include "puzzle/puzzle_request.h"

namespace lexi {

// {"words", "trials", "score", "area", "bounds", "grid", "placements", "quality"}; grid rows run
// from MinY to MaxY with an empty cell as a space and letters as stored, read back through the
// map. Placements give each word's start and direction (a crossword's 0 across, 1 down; a word
// search's 0..7 clockwise from north), 0, 0 for a word left out. Quality: words placed, pieces,
// shared cells, letters per cell, width and height.
// With the choices, the object also carries what the puzzle was asked to be ("request").
std::string ResultJson(const TEngine& engine, bool crossword,
                       const TPuzzleChoices* choices = nullptr);

} // namespace lexi
