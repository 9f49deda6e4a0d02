// The options are one CLI11 table: parsing, the checks of each value and the help text all come
// from it, and the formats' names from the output format table.
#include "cli/options.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include <CLI/CLI.hpp>

#include "cli/formats.h"

namespace lexi::cli {

namespace {

// The option strings as typed, before they become the options' values.
struct TChoices {
  std::string Kind = "crossword";
  std::string Goal = "size";
  std::string Labels = "indexes";
  std::string Search = "classic";
  double Seconds = 0;
  std::string Paper;
  std::uint32_t Seed = 0;
};

std::vector<std::string> FormatNames() {
  std::vector<std::string> names;
  for (const TOutputFormat& f : OutputFormats())
    names.emplace_back(f.Name);
  return names;
}

std::string PictureNames() {
  std::string names;
  for (const TOutputFormat& f : OutputFormats())
    if (f.NeedsOutput) names += (names.empty() ? "" : ", ") + std::string(f.Name);
  return names;
}

// The whole table of options, bound to o and c.
std::unique_ptr<CLI::App> MakeApp(TOptions& o, TChoices& c) {
  auto app = std::make_unique<CLI::App>(
      "Reads a word list (UTF-8; from WORDLIST or standard input), searches for the best layout "
      "and prints it.",
      "lexigrid-cli");
  app->get_formatter()->column_width(32);
  app->add_option("--kind", c.Kind, "kind of puzzle")
      ->check(CLI::IsMember({"crossword", "superword"}))
      ->capture_default_str();
  app->add_option("--goal", c.Goal, "what makes a layout best")
      ->check(CLI::IsMember({"size", "intersections"}))
      ->capture_default_str();
  app->add_option("--trials", o.Trials, "number of trials")
      ->check(CLI::Range(std::int64_t{1}, std::int64_t{2147483647}))
      ->capture_default_str();
  app->add_option("--search", c.Search,
                  "classic: the trials one after another; compact: small, square, one-piece "
                  "puzzles on every core")
      ->check(CLI::IsMember({"classic", "compact"}))
      ->capture_default_str();
  app->add_option("--seconds", c.Seconds,
                  "search for S seconds (with --trials, whichever ends first; a compact search "
                  "given neither runs 10 s)")
      ->check(CLI::Validator(
          [](const std::string& given) {
            // A NaN passes every comparison of the range check below.
            return std::isnan(std::strtod(given.c_str(), nullptr))
                       ? "Value " + given + " is not a number"
                       : std::string();
          },
          "", "a number"))
      ->check(CLI::Range(0.001, 86400.0))
      ->type_name("S");
  app->add_option("--threads", o.Threads,
                  "compact search: worker threads (default and most: one per core)")
      ->check(CLI::Range(1, 256))
      ->type_name("N");
  app->add_option("--seed", c.Seed, "seed every reseed with S instead of the clock")
      ->type_name("S");
  app->add_option("--labels", c.Labels,
                  "crossword: word labels, letters or crossword numbers (the pages never show the "
                  "letters on the puzzle, and number it for contents)")
      ->check(CLI::IsMember({"indexes", "contents", "numbers"}))
      ->capture_default_str();
  app->add_option("--format", o.Format,
                  "output; text is what Copy Text would copy, json the whole result, html a "
                  "page to solve in a browser")
      ->check(CLI::IsMember(FormatNames()))
      ->capture_default_str();
  app->add_option("--output", o.Output,
                  "write the output to FILE, '-' for standard output (needed for " +
                      PictureNames() + ")")
      ->type_name("FILE");
  app->add_option("--title", o.Title,
                  "the title of the pages and the web page (default Crossword or Word Search)")
      ->type_name("TEXT");
  app->add_option("--clues", o.Clues,
                  "clues for the pages and the web page: UTF-8 lines of a word, TAB, its clue")
      ->type_name("FILE");
  app->add_option("--paper", c.Paper, "the pages' paper (default: the locale's)")
      ->check(CLI::IsMember({"a4", "letter"}));
  app->add_flag("--verbose", o.Verbose, "print the status texts of the search to standard error");
  app->add_flag("--version", o.Version, "print the version and exit");
  app->add_option("WORDLIST", o.Input, "the word list; '-' or none for standard input");
  return app;
}

} // namespace

std::optional<TOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  TOptions o;
  TChoices c;
  const auto app = MakeApp(o, c);
  // CLI11 takes the arguments last first.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    app->parse(reversed);
  } catch (const CLI::CallForHelp&) {
    o.Help = true;
    return o;
  } catch (const CLI::ParseError& e) {
    error = e.what();
    return std::nullopt;
  }
  o.Crossword = c.Kind == "crossword";
  o.Size = c.Goal == "size";
  o.Labels = c.Labels == "indexes"    ? TLabels::Indexes
             : c.Labels == "contents" ? TLabels::Contents
                                      : TLabels::Numbers;
  if (!c.Paper.empty()) o.Paper = c.Paper == "letter" ? TPaper::Letter : TPaper::A4;
  if (app->count("--seed") > 0) o.Seed = c.Seed;
  o.TrialsGiven = app->count("--trials") > 0;
  o.Compact = c.Search == "compact";
  if (app->count("--seconds") > 0) o.Seconds = c.Seconds;
  return o;
}

std::string Usage() {
  TOptions o;
  TChoices c;
  return MakeApp(o, c)->help();
}

std::string VersionText() {
  return std::string("lexigrid-cli ") + LEXIGRID_VERSION;
}

} // namespace lexi::cli
