// How a puzzle is shown and printed, apart from how it is laid out: nothing here changes what the
// search makes, so a puzzle made already takes a new presentation at once.
#pragma once

#include <optional>
#include <string>

#include "puzzle/char_map.h"

namespace lexi {

// A crossword with clues, or to fill in from its words grouped by length.
enum class TVariant { Clues, FillIn };

// What the word-start cells of a crossword show.
enum class TLabels {
  Indexes,  // the word's number in the list, one character (1-9, A-Z, a-z, ...)
  Contents, // the letters: the solved puzzle
  Numbers,  // crossword numbers in reading order
};

enum class TPaper { A4, Letter };

// Which way the puzzle's across answers read: as most of the list's letters are written (Hebrew
// and Arabic right to left, everything else left to right), or as chosen.
enum class TWriting { Auto, LeftToRight, RightToLeft };

// Where the answer key goes: on the pages after the puzzle, in a file of its own beside the
// puzzle's, or nowhere.
enum class TKeyPlace { Last, Separate, None };

struct TPresentation {
  TLetterCase Case = TLetterCase::Upper;
  // The language the puzzle is for, as a code ("tr", "pt-BR"): the capitals it prints and the
  // texts around the puzzle. Empty: the locale's if it writes the list's script, else the
  // list's own (PuzzleLanguage).
  std::string Language;
  TWriting Writing = TWriting::Auto;
  TVariant Variant = TVariant::Clues;
  int Reveal = 0; // letters given in a crossword's blank grid
  // The crossword's labels; none: the output's own (indexes in the text and the pictures,
  // numbers on the pages).
  std::optional<TLabels> Labels;
  std::string Title; // empty: the kind's default
  // Who made the puzzle, its copyright line and a note for the solver, where a format has room.
  std::string Author, Copyright, Notes;
  bool NameLine = false;       // "Name ___  Date ___" under the pages' title
  std::optional<TPaper> Paper; // none: the locale's
  TKeyPlace Key = TKeyPlace::Last;
  friend bool operator==(const TPresentation&, const TPresentation&) = default;
};

} // namespace lexi
