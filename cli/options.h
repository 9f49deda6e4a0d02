// The command-line tool's options and their parsing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "output/crossword_numbers.h"
#include "output/sheet.h"
#include "puzzle/directions.h"
#include "puzzle/puzzle_request.h"

namespace lexi {
struct TOutputFormat; // formats/formats.h
}

namespace lexi::cli {

struct TOptions {
  // What the puzzle is asked to be, read through the table of the request's fields: its kind,
  // goal and search, the directions (--level, --directions), size, shape, message and words to
  // avoid, and how it is shown (case, variant, letters given, labels, title, credits, name line,
  // paper and key). Fewer than all eight directions, a size, a shape or a fill of the user's are
  // made by the compact search.
  TPuzzleChoices Choices;
  TPuzzleRequest& Request() { return Choices.Request; }
  const TPuzzleRequest& Request() const { return Choices.Request; }
  const TPresentation& Page() const { return Choices.Presentation; }
  bool Crossword() const { return Choices.Request.Kind == TPuzzleKind::Crossword; }
  bool Compact() const { return SearchFor(Choices.Request) == TSearchKind::Compact; }
  std::int64_t Trials = 1000;    // 1 <= Trials <= 2147483647
  bool TrialsGiven = false;      // --trials was on the command line
  bool SearchGiven = false;      // --search was on the command line
  bool VariantGiven = false;     // --variant was: else the pages follow the clues
  std::optional<double> Seconds; // > 0
  int Threads = 0;               // 0: one per core
  std::optional<std::uint32_t> Seed;
  std::string Clues;             // a clue file to read; empty: none
  bool IpuzBlocks = false;       // --ipuz-blocks
  bool IpuzEnumerations = false; // --ipuz-enumerations
  std::string Format = "text";   // a row of OutputFormats()
  std::string Input;             // empty or "-": standard input
  // A book: the PDF to write (empty: one puzzle), its word lists or book files, how many puzzles
  // each list makes, and how many of a list's words each of them takes (0: all of them).
  std::string Book;
  std::vector<std::string> Inputs;
  int Count = 1;
  int Pick = 0;
  // A book file (.lexibook) that holds puzzles already is added to, or written over, only when
  // asked: without either it is left as it is.
  bool Append = false;
  bool Replace = false;
  std::string Output; // empty: not given; "-": standard output
  // Each --output given; more than one: several files from one search, each in its own format.
  std::vector<std::string> Outputs;
  bool FormatGiven = false; // --format was on the command line
  bool Verbose = false;
  bool Help = false;
  bool Version = false;
};

// Parses argv[1..]; on a bad argument returns nothing and sets error to a one-line message.
std::optional<TOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);

// The search of a format that makes pages, when neither --search nor --seconds says otherwise.
inline constexpr double PagesSeconds = 3;

// The options as the format takes them: the pages, and the web page and the solver files like
// them, are made by the compact search for PagesSeconds unless --search says otherwise (with
// --trials alone it counts those trials).
TOptions WithFormatDefaults(TOptions options, const TOutputFormat& format);

// How the pages name a crossword's words: numbered as crosswords are, unless --labels asks for
// indexes or contents, which put the indexes on the grid and beside each word of the list.
TPageLabels PageLabelsOf(const TOptions& options);
// The labels of the text and the pictures: indexes unless --labels says otherwise.
TLabels LabelsOf(const TOptions& options);

// The language of the texts around the puzzle: --language's, or else the locale's messages'
// (LC_ALL, LC_MESSAGES, LANG); empty for English.
std::string TextLanguageOf(const TOptions& options);

// The help text, made from the same option table as the parsing.
std::string Usage();

// "lexigrid-cli " and the project's version.
std::string VersionText();

} // namespace lexi::cli
