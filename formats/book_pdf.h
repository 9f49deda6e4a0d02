// A book of puzzles as one PDF: each puzzle on pages of its own, numbered, with its seed at the
// foot, then the answers, several keys to a page. Painted a page at a time straight into the
// file, so that a book of hundreds of puzzles holds no more than one puzzle's pages at once.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "book/book_puzzle.h"
#include "output/sheet.h"

namespace lexi {

// What applies to every puzzle of the book alike.
struct TBookSettings {
  TPaper Paper = TPaper::A4;
  TPageLabels Labels = TPageLabels::Numbers;
  bool NameLine = false;                 // "Name ___  Date ___" under each puzzle's heading
  TLetterCase Case = TLetterCase::Upper; // the grids' and lists' letters
  std::string Language;                  // as TPresentation's: empty for each puzzle's default
  std::optional<TVariant> Variant;       // the crosswords'; none: as each puzzle's clues have it
  std::string TextLanguage = {};         // of the headings (OutputLanguage); empty: English
};

// Told before puzzle number (from 1) of count is made and painted.
using TBookProgress = std::function<void(int number, int count)>;

// Makes puzzle number (from 1); nothing when it cannot, with error set to why: the book is then
// not written.
using TNextBookPuzzle = std::function<std::optional<TBookPuzzle>(int number, std::string& error)>;

// Writes a book of count puzzles, made one at a time by next, to the file at path: a new file
// beside it renamed over it once whole, so that on any failure (a puzzle that cannot be made or
// laid out, a full disk) whatever was at path stays as it was and nothing is left beside it.
// Qt paints on its offscreen platform unless the program runs an application of its own. False
// on failure, with error set to a one-line message.
bool WriteBookPdf(const std::string& path, int count, const TNextBookPuzzle& next,
                  const TBookSettings& settings, const TBookProgress& progress, std::string& error);

// The same for puzzles already made, such as those of a book file.
bool WriteBookPdf(const std::string& path, const std::vector<TBookPuzzle>& puzzles,
                  const TBookSettings& settings, const TBookProgress& progress, std::string& error);

} // namespace lexi
