// The tool's one search loop: a word list in, the classic or the compact search run until its
// trials or its time run out (or a signal stops it), the best layout out.
#pragma once

#include <atomic>
#include <functional>
#include <ostream>
#include <string>

#include "cli/options.h"
#include "puzzle/engine.h"

namespace lexi::cli {

enum class TRunResult {
  Done,          // the best layout holds at least one word
  Refused,       // the word list was refused, or has no word; the message is said, no search ran
  NothingPlaced, // no word of the list found a place, or none can
  Unfit,         // the options cannot make a puzzle of this list (a size too small for a word)
};

// Makes the puzzle through the step the window and the book share: reads the word list into the
// engine, as a press of Make would, and runs the search that options choose, of their kind and
// goal:
// - the classic search: exactly options.Trials trials, or with --seconds alone as many as start
//   in that time, or with both whichever ends first;
// - the compact search: with --trials alone exactly those trials whatever the threads, with
//   --seconds until that time (both: whichever ends first; neither: 10 s).
// The caller has given the options their format's defaults (WithFormatDefaults).
// When stop is set (a signal) the search ends as if Make were released and keeps its best. A
// list none of whose words can ever fit fails at once. Then says what SayLeftOut says and, with
// --verbose, the status texts that the window would show.
// refused, when given, names layouts that the compact search must not hand over (a book's
// puzzles made already).
// made, when given, receives the choices as the search made them (its search named, the files of
// the request read), for the JSON.
TRunResult RunSearch(const TOptions& options, const std::string& text, TEngine& engine,
                     std::ostream& errors, const std::atomic<bool>* stop = nullptr,
                     const std::function<bool(const TLayout&)>& refused = {},
                     TPuzzleChoices* made = nullptr);

// Says on errors, once, which words the engine's best layout lacks and why; NothingPlaced when
// the list has words and the layout none of them.
TRunResult SayLeftOut(const TEngine& engine, std::ostream& errors);

} // namespace lexi::cli
