// The tool's loop over the compact search: steps until the trials or the time run out.
#pragma once

#include <string>

#include "cli/options.h"
#include "puzzle/engine.h"

namespace lexi::cli {

// Reads the word list into the engine's table and runs the compact search on it. Returns false,
// with error set, when the word list is refused.
bool RunCompact(const TOptions& options, const std::string& text, TEngine& engine,
                std::string& error);

} // namespace lexi::cli
