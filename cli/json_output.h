// The search's result as one JSON object, for scripts and for the tests.
#pragma once

#include <string>

#include "puzzle/search.h"

namespace lexi::cli {

// {"words", "trials", "score", "area", "bounds", "grid"[, "placements"]}; grid rows run from
// MinY to MaxY with an empty cell as a space and letters as stored, read back through the map.
std::string ResultJson(const TEngine& engine, bool crossword);

std::string JsonString(const std::string& utf8);

} // namespace lexi::cli
