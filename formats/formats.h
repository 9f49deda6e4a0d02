// The output formats, one row each: the tool's option parser, its help text, the window's Export
// menu and the writing all read this table, so a new format is one more row.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "output/crossword_numbers.h"
#include "output/ipuz.h"
#include "output/sheet.h"
#include "puzzle/clues.h"
#include "puzzle/engine.h"

namespace lexi {

// What a format is drawn from: the engine after the search, the crossword's labels, and for
// the pages their clues, paper, title, labels, name line and which of them to make.
struct TResult {
  const TEngine& Engine;
  TLabels Labels = TLabels::Indexes;
  const TClues* Clues = nullptr;
  TPaper Paper = TPaper::A4;
  std::string Title = {}; // empty: the kind's default
  TPageLabels PageLabels = TPageLabels::Numbers;
  bool NameLine = false;
  TSheetPart Part = TSheetPart::Whole;
  TIpuzOptions Ipuz = {};
  // The pages of a crossword: with clues or to fill in (none: as the clues have it, see
  // TSheetSource), and letters its blank grid gives.
  std::optional<TVariant> Variant = TVariant::Clues;
  int Reveal = 0;
  // What the puzzle was asked to be, as the search made it, for the JSON.
  const TPuzzleChoices* Choices = nullptr;
  TCredits Credits = {};     // for the formats that have room for them
  std::string Language = {}; // of the texts around the puzzle; empty: English
  // The map the letters are shown through, with the case and capitals chosen (see ShownMap);
  // none: the search's own, in capitals.
  std::optional<TCharMap> Shown = {};
  // The puzzle reads right to left (WritesRightToLeft): the pages, the pictures, the text and
  // the web page show a crossword mirrored; the solver files keep the layout as laid.
  bool RightToLeft = false;
};

// The format's bytes; nothing when it could not be made, with error set to a one-line message.
using TFormatWriter = std::optional<std::string> (*)(const TResult& result, std::string& error);

struct TOutputFormat {
  std::string_view Name;
  // Pictures are bytes for a file, not for a terminal: they are written only where --output
  // says, which may be "-" for standard output.
  bool NeedsOutput;
  // Pages to hand out: made by the compact search, numbered, and with an answer key that --key
  // places, unless the options say otherwise.
  bool Pages;
  // For a solver: made by the search the pages use unless the options say otherwise, so that one
  // seed gives one puzzle on the page, on the web page and in the solver programs.
  bool PagesSearch;
  TFormatWriter Write;        // nullptr: this build cannot make it
  std::string_view Missing;   // why not, when Write is nullptr
  bool CrosswordOnly = false; // a word search cannot be written in it
  // In the window's Export menu: the menu entry (empty: not offered there), the name of its files
  // in the file dialog, and their extension, which also names the format of a file among
  // several that --output writes.
  std::string_view MenuEntry = {};
  std::string_view FileTypes = {};
  std::string_view Extension = {};
};

// A format's file, and for the pages with the key in a file of its own, the key's.
struct TFormatFiles {
  std::string Main;
  std::optional<std::string> Key;
};

// The files of the result in the format, the pages' key where key says (a format that is not
// pages has no key); nothing when they cannot be made, with error set to a one-line message.
std::optional<TFormatFiles> MakeFormatFiles(const TOutputFormat& format, TResult result,
                                            TKeyPlace key, std::string& error);

std::span<const TOutputFormat> OutputFormats();

// What the pages of a result are made of.
TSheetSource SheetSource(const TResult& result);

// The row named name; nullptr when there is none.
const TOutputFormat* FindOutputFormat(std::string_view name);

// The row whose files end in the extension of path ("puzzle.PDF": pdf), in any case: the
// window's own format for it (.svg: the picture) unless given, the format the options name,
// takes that extension too (sheet-svg); nullptr when path has no extension or none is known.
const TOutputFormat* FormatOfFile(std::string_view path, const TOutputFormat* given = nullptr);

} // namespace lexi
