// The tool's own search loop: a word list in, exactly the asked number of trials, the best out.
#pragma once

#include <ostream>
#include <string>

#include "cli/options.h"
#include "puzzle/engine.h"

namespace lexi::cli {

enum class TRunResult {
  Done,          // the best layout holds at least one word, or the list has none
  Refused,       // the word list was refused; the message is said, no search ran
  NothingPlaced, // no word of the list found a place in any trial
};

// Reads the word list into the engine, as a press of Make would, and runs the classic search of
// options' kind and goal: exactly options.Trials trials, or with --seconds alone as many as start
// in that time, or with both whichever ends first. Then says what SayLeftOut says (and, with
// --verbose, the status texts that the window would show).
TRunResult RunSearch(const TOptions& options, const std::string& text, TEngine& engine,
                     std::ostream& errors);

// Says on errors, once, which words the engine's best layout lacks and why; NothingPlaced when
// the list has words and the layout none of them.
TRunResult SayLeftOut(const TEngine& engine, std::ostream& errors);

} // namespace lexi::cli
