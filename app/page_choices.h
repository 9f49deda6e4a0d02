// What the window's printed pages and exported files read of the window when they are made.
#pragma once

#include <functional>
#include <string>
#include <tuple>
#include <utility>

#include <QString>

#include "app/translation.h"
#include "formats/formats.h"
#include "output/crossword_numbers.h"
#include "puzzle/char_map.h"
#include "puzzle/clues.h"
#include "puzzle/language.h"

namespace lexi {

struct TPageChoices {
  std::function<TLabels()> Labels;
  std::function<TClues()> Clues;
  std::function<std::string()> Title;               // empty: the kind's default
  std::function<void(const std::string&)> SetTitle; // as the pages' dialog changed it
  // Whether the puzzle shown may leave the window now; pages is true for printed pages, for which
  // the window may first offer a puzzle whose cells are large enough to write in.
  std::function<bool(bool pages)> MayExport;
  // A crossword's pages with clues or to fill in, and the letters its blank grid gives, as the
  // puzzle is made to measure; none: with clues, no letter given.
  std::function<std::pair<TVariant, int>()> Variant;
  // For a book, whose puzzles are printed from its file rather than from the engine: the line for
  // the solver's name, as the PDF Pages dialog has it, and the letters' case, as the puzzle is
  // made to measure. None: no name line, capitals.
  std::function<bool()> NameLine;
  std::function<TLetterCase()> Case;
  std::function<TCredits()> Credits; // none: no credits
  // Says in a word what was written or why nothing was; none: nothing is said.
  std::function<void(const QString&)> Say;
  // The map the puzzle's letters are shown through, with the case chosen; none: the search's own.
  std::function<TCharMap()> Letters;
  // What the puzzle shown was made from, its request and the presentation chosen; none: unknown.
  std::function<TPuzzleChoices()> Made;
};

// A file's name as the status bar names it: its last part.
inline QString ShortFileName(const QString& path) {
  return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// The title a dialog of the pages chose, for the window to keep.
inline void KeepTitle(const TPageChoices& choices, const std::string& title) {
  if (choices.SetTitle && (!choices.Title || choices.Title() != title)) choices.SetTitle(title);
}

inline void SayIfAsked(const TPageChoices& choices, const QString& text) {
  if (choices.Say) choices.Say(text);
}

// What a result of the window points to, kept by its caller for as long as the result is used.
struct TWindowResultParts {
  TClues Clues;
  TPuzzleChoices Made;
};

// The result as the window stands, for formats and pages on paper, its clues and what the puzzle
// was made from in parts.
inline TResult WindowResult(const TEngine& engine, const TPageChoices& choices, TPaper paper,
                            TWindowResultParts& parts) {
  parts.Clues = choices.Clues();
  TResult result{engine};
  if (choices.Made) {
    // A word search's hidden message is said on its page and shown on its key.
    parts.Made = choices.Made();
    result.Choices = &parts.Made;
  }
  TClues& clues = parts.Clues;
  result.Labels = choices.Labels();
  result.Clues = &clues;
  result.Paper = paper;
  result.Title = choices.Title();
  if (choices.Credits) result.Credits = choices.Credits();
  if (choices.Variant) std::tie(result.Variant, result.Reveal) = choices.Variant();
  result.Language = WindowLanguage().toStdString();
  if (choices.Letters) result.Shown = choices.Letters();
  result.RightToLeft = RightToLeftList(engine.Table);
  return result;
}

} // namespace lexi
