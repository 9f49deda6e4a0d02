// What the window's printed pages and exported files read of the window when they are made.
#pragma once

#include <functional>
#include <string>

#include "formats/formats.h"
#include "output/crossword_numbers.h"
#include "puzzle/clues.h"

namespace lexi {

struct TPageChoices {
  std::function<TLabels()> Labels;
  std::function<TClues()> Clues;
  std::function<std::string()> Title; // empty: the kind's default
  // Whether the puzzle shown may leave the window now; pages is true for printed pages, for which
  // the window may first offer a puzzle whose cells are large enough to write in.
  std::function<bool(bool pages)> MayExport;
};

// The result as the window stands, for formats and pages on paper. clues is the caller's, since
// the result points to it.
inline TResult WindowResult(const TEngine& engine, const TPageChoices& choices, TPaper paper,
                            TClues& clues) {
  clues = choices.Clues();
  TResult result{engine};
  result.Labels = choices.Labels();
  result.Clues = &clues;
  result.Paper = paper;
  result.Title = choices.Title();
  return result;
}

} // namespace lexi
