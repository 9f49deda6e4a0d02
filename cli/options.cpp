// The options are one CLI11 table: parsing, the checks of each value and the help text all come
// from it, and the formats' names from the output format table.
#include "cli/options.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>

#include <CLI/CLI.hpp>

#include "book/book_file.h"
#include "book/book_rules.h"
#include "formats/formats.h"
#include "output/texts.h"
#include "puzzle/request_fields.h"

namespace lexi::cli {

namespace {

// The option strings as typed, before they become the options' values: the request's fields by
// their options, and the rest.
struct TChoices {
  std::map<std::string_view, std::string> Fields;
  std::map<std::string_view, bool> Flags;
  double Seconds = 0;
  std::uint32_t Seed = 0;
};

std::vector<std::string> FormatNames() {
  std::vector<std::string> names;
  for (const TOutputFormat& f : OutputFormats())
    names.emplace_back(f.Name);
  return names;
}

// The formats that make pages, for the help: "pdf and sheet-svg".
std::string PageNames() {
  std::vector<std::string> names;
  for (const TOutputFormat& f : OutputFormats())
    if (f.Pages) names.emplace_back(f.Name);
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i)
    text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
  return text;
}

// A field's help, with the formats that make pages named where it says {pages}.
std::string FieldHelp(const TRequestField& field) {
  std::string help(field.Help);
  if (const std::size_t at = help.find("{pages}"); at != std::string::npos)
    help.replace(at, 7, PageNames());
  return help;
}

// The formats made by the search the pages use, for the help: "pdf, sheet-svg, html, …".
std::string PagesSearchNames() {
  std::string names;
  for (const TOutputFormat& f : OutputFormats())
    if (f.PagesSearch) names += (names.empty() ? "" : ", ") + std::string(f.Name);
  return names;
}

std::string PictureNames() {
  std::string names;
  for (const TOutputFormat& f : OutputFormats())
    if (f.NeedsOutput) names += (names.empty() ? "" : ", ") + std::string(f.Name);
  return names;
}

// The whole table of options, bound to o and c.
// The request table's options, each row's checks and the default it shows in the help.
void AddRequestOptions(CLI::App* app, TChoices& c) {
  for (const TRequestField& field : RequestFields()) {
    if (field.Option.empty()) continue;
    const std::string name(field.Option);
    const std::string help = FieldHelp(field);
    if (field.Type == TFieldType::Flag) {
      app->add_flag(name, c.Flags[field.Option], help);
      continue;
    }
    CLI::Option* option = app->add_option(name, c.Fields[field.Option], help);
    if (field.Type == TFieldType::Choice) {
      option->check(
          CLI::IsMember(std::vector<std::string>(field.Choices.begin(), field.Choices.end())));
      // A choice that always has a value shows it in the help; the variant's follows the clues,
      // which its help says.
      if (const std::string given = field.Get(TPuzzleChoices{});
          !given.empty() && field.Option != "--variant")
        option->default_str(given);
    } else {
      option->type_name(std::string(field.ValueName));
    }
  }
}

// How long and how the search runs.
void AddSearchOptions(CLI::App* app, TOptions& o, TChoices& c) {
  app->add_option("--trials", o.Trials, "number of trials")
      ->check(CLI::Range(std::int64_t{1}, std::int64_t{2147483647}))
      ->capture_default_str();
  app->add_option("--seconds", c.Seconds,
                  "search for S seconds (with --trials, whichever ends first; a compact search "
                  "given neither runs 10 s, or 3 s when it makes " +
                      PagesSearchNames() + ")")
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
}

// What is written, and where.
void AddOutputOptions(CLI::App* app, TOptions& o) {
  app->add_option("--format", o.Format,
                  "output; text is what Copy Text would copy, json the whole result, html a "
                  "page to solve in a browser")
      ->check(CLI::IsMember(FormatNames()))
      ->capture_default_str();
  app->add_option("--output", o.Outputs,
                  "write the output to FILE, '-' for standard output (needed for " +
                      PictureNames() +
                      "); given more than once, each FILE from the one search, in the format its "
                      "extension names (.pdf, .html, .ipuz, .puz, .jpz, .svg, .png, .emf, .txt, "
                      ".json), or --format's for one without, all written or none")
      ->type_name("FILE")
      ->allow_extra_args(false);
  app->add_option("--clues", o.Clues,
                  "clues for the pages and the web page: UTF-8 lines of a word, TAB, its clue")
      ->type_name("FILE");
  app->add_flag("--ipuz-blocks", o.IpuzBlocks,
                "ipuz: a freeform crossword's missing cells as blocks (#) instead of null");
  app->add_flag("--ipuz-enumerations", o.IpuzEnumerations,
                "ipuz: each clue with its enumeration (\"3,5\"), for solver programs that show "
                "it after the clue; a few others (react-crossword) read only clues without one");
  app->add_flag("--verbose", o.Verbose, "print the status texts of the search to standard error");
  app->add_flag("--version", o.Version, "print the version and exit");
}

// A book of puzzles instead of one.
void AddBookOptions(CLI::App* app, TOptions& o) {
  app->add_option("--book", o.Book,
                  "write a book of puzzles to FILE (PDF): one or more of each WORDLIST, or those "
                  "of a ." +
                      std::string(BookFileExtension) +
                      " book file as they are, each on pages of its own, then their answers; a "
                      "FILE named ." +
                      std::string(BookFileExtension) + " keeps the puzzles in a book file instead")
      ->type_name("FILE");
  app->add_flag("--append", o.Append,
                "with --book FILE." + std::string(BookFileExtension) +
                    ": add the new puzzles after those the book file holds, as the window's Add "
                    "Puzzle to Book does");
  app->add_flag("--replace", o.Replace,
                "with --book: write over a book file that holds puzzles (without --append or "
                "--replace such a file is left as it is, and nothing is written)");
  app->add_option("--count", o.Count, "with --book: N different puzzles of each word list")
      ->check(CLI::Range(1, 10000))
      ->type_name("N");
  app->add_option("--pick", o.Pick,
                  "with --book: each puzzle takes K of its list's words, drawn by its seed")
      ->check(CLI::Range(1, MaxWords))
      ->type_name("K");
}

std::unique_ptr<CLI::App> MakeApp(TOptions& o, TChoices& c) {
  auto app = std::make_unique<CLI::App>(
      "Reads a word list (UTF-8; from WORDLIST or standard input), searches for the best layout "
      "and prints it.",
      "lexigrid-cli");
  app->get_formatter()->column_width(32);
  AddRequestOptions(app.get(), c);
  AddSearchOptions(app.get(), o, c);
  AddOutputOptions(app.get(), o);
  AddBookOptions(app.get(), o);
  app->add_option("WORDLIST", o.Inputs,
                  "the word list; '-' or none for standard input (with --book, one or more)");
  return app;
}

// A book is a PDF of its own: what names another output, or makes more than one puzzle, belongs
// with --book or without it. False with error set to why not.
bool BookOptionsFit(const CLI::App& app, const TOptions& o, std::string& error) {
  if (o.Book.empty()) {
    if (o.Inputs.size() > 1)
      error = "several word lists make a book: give --book FILE.pdf";
    else if (app.count("--count") > 0 || app.count("--pick") > 0)
      error = std::string(app.count("--count") > 0 ? "--count" : "--pick") +
              " is for a book of puzzles: give --book FILE.pdf";
    else if (o.Append || o.Replace)
      error = std::string(o.Append ? "--append" : "--replace") +
              " is for a book file: give --book FILE." + std::string(BookFileExtension);
    return error.empty();
  }
  if (o.Append && o.Replace) {
    error = "--append keeps what the book file holds and --replace writes over it: give one";
    return false;
  }
  if (o.Append && !IsBookFileName(o.Book)) {
    error = "--append adds to a book file (." + std::string(BookFileExtension) +
            "); a PDF book is written whole";
    return false;
  }
  for (const char* other : {"--shape", "--message", "--avoid", "--reveal"})
    if (app.count(other) > 0) {
      error = std::string(other) + " is made for one puzzle at a time, not yet for a book";
      return false;
    }
  for (const char* other :
       {"--format", "--output", "--key", "--ipuz-blocks", "--ipuz-enumerations"})
    if (app.count(other) > 0) {
      error = std::string("--book writes a PDF of its own, with the answers after the puzzles; "
                          "leave out ") +
              other;
      return false;
    }
  if (app.count("--variant") > 0 && IsBookFileName(o.Book)) {
    error = "--variant is for the pages: a book file keeps the puzzles, whose pages follow their "
            "clues when they are printed";
    return false;
  }
  if (o.Book == "-") {
    error = "--book writes a file, which is replaced whole: give a file name, not '-'";
    return false;
  }
  return true;
}

} // namespace

std::optional<TOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  error.clear(); // the checks below read an empty error as none found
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
  if (app->count("--level") > 0 && app->count("--directions") > 0) {
    error = "--level and --directions both say which ways the words run; give one of them";
    return std::nullopt;
  }
  // Each field given takes its value in the table's order; what the values may be together is
  // for RequestFaults to say.
  for (const TRequestField& field : RequestFields()) {
    if (field.Option.empty() || app->count(std::string(field.Option)) == 0) continue;
    const std::string text = field.Type == TFieldType::Flag ? "true" : c.Fields[field.Option];
    if (std::string fault; !field.Set(o.Choices, text, fault)) {
      error = std::string(field.Option) + ": " + fault;
      return std::nullopt;
    }
  }
  if (app->count("--seed") > 0) o.Seed = c.Seed;
  o.TrialsGiven = app->count("--trials") > 0;
  o.SearchGiven = app->count("--search") > 0;
  o.VariantGiven = app->count("--variant") > 0;
  if (app->count("--seconds") > 0) o.Seconds = c.Seconds;
  if (!o.Inputs.empty()) o.Input = o.Inputs.front();
  if (o.Outputs.size() == 1) o.Output = o.Outputs.front();
  o.FormatGiven = app->count("--format") > 0;
  if (!BookOptionsFit(*app, o, error)) return std::nullopt;
  return o;
}

TOptions WithFormatDefaults(TOptions o, const TOutputFormat& format) {
  // Pages and the files made for solvers are handed to solvers: their word search is a fair one
  // unless --dense says otherwise.
  if (format.PagesSearch && !o.Request().Dense) o.Request().Dense = false;
  if (!format.PagesSearch || o.SearchGiven) return o;
  o.Request().Search = TSearchKind::Compact;
  if (!o.Seconds && !o.TrialsGiven) o.Seconds = PagesSeconds;
  return o;
}

TPageLabels PageLabelsOf(const TOptions& o) {
  const std::optional<TLabels> labels = o.Page().Labels;
  return labels && *labels != TLabels::Numbers ? TPageLabels::Indexes : TPageLabels::Numbers;
}

TLabels LabelsOf(const TOptions& o) {
  return o.Page().Labels.value_or(TLabels::Indexes);
}

std::string TextLanguageOf(const TOptions& o) {
  if (!o.Page().Language.empty()) return OutputLanguage(o.Page().Language);
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(name); value && *value) return OutputLanguage(value);
  return {};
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
