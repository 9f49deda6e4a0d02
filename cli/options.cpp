// The options are one CLI11 table: parsing, the checks of each value and the help text all come
// from it, and the formats' names from the output format table.
#include "cli/options.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include <CLI/CLI.hpp>

#include "book/book_file.h"
#include "formats/formats.h"

namespace lexi::cli {

namespace {

// The option strings as typed, before they become the options' values.
struct TChoices {
  std::string Kind = "crossword";
  std::string Goal = "size";
  std::string Labels = "indexes";
  std::string Search = "classic";
  std::string Key = "last";
  std::string Case = "upper";
  std::string Level;
  std::string Directions;
  std::string Size;
  std::string Shape;
  std::string Variant = "clues";
  bool NoBuiltInAvoid = false;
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
  app->add_option("--level", c.Level,
                  "word search: easy, its words across and down; medium, also the two diagonals "
                  "to the right; hard, all eight ways (the default). Made by the compact search")
      ->check(CLI::IsMember({"easy", "medium", "hard"}));
  app->add_option("--directions", c.Directions,
                  "word search: the ways its words may run, as compass points: N,NE,E,SE,S,SW,W,NW "
                  "(E is left to right, S downwards). Made by the compact search")
      ->type_name("LIST");
  app->add_option("--size", c.Size,
                  "a fixed size, WxH cells (each 1 to 98): a word search fills it exactly, a "
                  "crossword stays within it; words that do not fit are named. Made by the "
                  "compact search")
      ->type_name("WxH");
  app->add_option("--shape", c.Shape,
                  "the outline the puzzle stays inside: circle, oval, diamond, heart, star, "
                  "triangle or hexagon, or a FILE: a text grid of # (a cell) and . (none), or a "
                  "black-and-white PNG whose dark pixels are the cells. Scaled to --size when "
                  "given. Made by the compact search")
      ->type_name("NAME|FILE");
  app->add_option("--message", o.Request.Message,
                  "word search: the cells that no word uses spell the letters of TEXT, read row "
                  "by row. Made by the compact search")
      ->type_name("TEXT");
  app->add_option("--avoid", o.AvoidFile,
                  "word search: words (UTF-8, one or more a line) that must not be readable "
                  "anywhere in the grid. Made by the compact search")
      ->type_name("FILE");
  app->add_flag("--no-builtin-avoid", c.NoBuiltInAvoid,
                "compact word search: let the fill spell the offensive English words that it "
                "otherwise avoids");
  app->add_option("--variant", c.Variant,
                  "crossword pages: clues, numbered with their clues; fill-in, the words grouped "
                  "by length and one of them given in the blank grid")
      ->check(CLI::IsMember({"clues", "fill-in"}))
      ->capture_default_str();
  app->add_option("--reveal", o.Request.Reveal,
                  "crossword pages: print N letters in the blank grid, spread over different "
                  "words")
      ->check(CLI::Range(0, 10000))
      ->type_name("N");
  app->add_option("--goal", c.Goal, "what makes a layout best")
      ->check(CLI::IsMember({"size", "intersections"}))
      ->capture_default_str();
  app->add_option("--trials", o.Trials, "number of trials")
      ->check(CLI::Range(std::int64_t{1}, std::int64_t{2147483647}))
      ->capture_default_str();
  app->add_option("--search", c.Search,
                  "classic: the trials one after another; compact: small, square, one-piece "
                  "puzzles on every core (default: classic, and compact for " +
                      PageNames() + ")")
      ->check(CLI::IsMember({"classic", "compact"}));
  app->add_option("--seconds", c.Seconds,
                  "search for S seconds (with --trials, whichever ends first; a compact search "
                  "given neither runs 10 s, or 3 s when it makes " +
                      PageNames() + ")")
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
                  "crossword: word labels, letters or crossword numbers (default: indexes; the "
                  "pages are numbered, and with indexes or contents given show the indexes and "
                  "name each word of the list with its own)")
      ->check(CLI::IsMember({"indexes", "contents", "numbers"}));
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
  app->add_flag("--ipuz-blocks", o.IpuzBlocks,
                "ipuz: a freeform crossword's missing cells as blocks (#) instead of null");
  app->add_option("--key", c.Key,
                  "the pages' answer key: last, after the puzzle; separate, in a file of its own "
                  "beside the output (puzzle-key.pdf for puzzle.pdf); none")
      ->check(CLI::IsMember({"last", "separate", "none"}))
      ->capture_default_str();
  app->add_flag("--name-line", o.NameLine, "print \"Name ___  Date ___\" under the pages' title");
  app->add_option("--case", c.Case,
                  "the letters in capitals or in lower case, in every output (an Across Lite "
                  "file keeps capitals, which solver programs compare)")
      ->check(CLI::IsMember({"upper", "lower"}))
      ->capture_default_str();
  app->add_flag("--verbose", o.Verbose, "print the status texts of the search to standard error");
  app->add_flag("--version", o.Version, "print the version and exit");
  app->add_option("--book", o.Book,
                  "write a book of puzzles to FILE (PDF): one or more of each WORDLIST, or those "
                  "of a ." +
                      std::string(BookFileExtension) +
                      " book file as they are, each on pages of its own, then their answers; a "
                      "FILE named ." +
                      std::string(BookFileExtension) + " keeps the puzzles in a book file instead")
      ->type_name("FILE");
  app->add_option("--count", o.Count, "with --book: N different puzzles of each word list")
      ->check(CLI::Range(1, 10000))
      ->type_name("N");
  app->add_option("--pick", o.Pick,
                  "with --book: each puzzle takes K of its list's words, drawn by its seed")
      ->check(CLI::Range(1, MaxWords))
      ->type_name("K");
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
    return error.empty();
  }
  for (const char* other : {"--shape", "--message", "--avoid", "--variant", "--reveal"})
    if (app.count(other) > 0) {
      error = std::string(other) + " is made for one puzzle at a time, not yet for a book";
      return false;
    }
  for (const char* other : {"--format", "--output", "--key", "--ipuz-blocks"})
    if (app.count(other) > 0) {
      error = std::string("--book writes a PDF of its own, with the answers after the puzzles; "
                          "leave out ") +
              other;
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
  TPuzzleRequest& r = o.Request;
  r.Kind = c.Kind == "crossword" ? TPuzzleKind::Crossword : TPuzzleKind::Superword;
  r.Goal = c.Goal == "size" ? TGoal::Size : TGoal::Intersections;
  r.BuiltInAvoid = !c.NoBuiltInAvoid;
  o.Labels = c.Labels == "indexes"    ? TLabels::Indexes
             : c.Labels == "contents" ? TLabels::Contents
                                      : TLabels::Numbers;
  if (!c.Paper.empty()) o.Paper = c.Paper == "letter" ? TPaper::Letter : TPaper::A4;
  if (app->count("--seed") > 0) o.Seed = c.Seed;
  o.TrialsGiven = app->count("--trials") > 0;
  r.Search = c.Search == "compact" ? TSearchKind::Compact : TSearchKind::Classic;
  o.SearchGiven = app->count("--search") > 0;
  o.LabelsGiven = app->count("--labels") > 0;
  o.Key = c.Key == "separate" ? TKeyPlace::Separate
          : c.Key == "none"   ? TKeyPlace::None
                              : TKeyPlace::Last;
  if (app->count("--seconds") > 0) o.Seconds = c.Seconds;
  r.Case = c.Case == "lower" ? TLetterCase::Lower : TLetterCase::Upper;
  const bool levelGiven = app->count("--level") > 0,
             directionsGiven = app->count("--directions") > 0;
  if (levelGiven && directionsGiven) {
    error = "--level and --directions both say which ways the words run; give one of them";
    return std::nullopt;
  }
  if (levelGiven)
    r.Directions = LevelDirections(c.Level == "easy"     ? TLevel::Easy
                                   : c.Level == "medium" ? TLevel::Medium
                                                         : TLevel::Hard);
  if (directionsGiven) {
    std::string fault;
    const std::optional<TDirections> set = ParseDirections(c.Directions, fault);
    if (!set) {
      error = "--directions: " + fault;
      return std::nullopt;
    }
    r.Directions = *set;
  }
  // What the compact search alone makes runs it, unless --search classic was asked for in so many
  // words: then refusal says why not.
  const auto madeByCompact = [&](const std::string& refusal) {
    if (o.SearchGiven && !o.Compact()) {
      error = refusal;
      return false;
    }
    r.Search = TSearchKind::Compact;
    return true;
  };
  if (app->count("--size") > 0) {
    const std::size_t x = c.Size.find_first_of("xX");
    int width = 0, height = 0;
    const auto number = [](std::string_view text, int& n) {
      if (text.empty() || text.size() > 3 ||
          text.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
      n = std::stoi(std::string(text));
      return true;
    };
    if (x == std::string::npos || !number(std::string_view(c.Size).substr(0, x), width) ||
        !number(std::string_view(c.Size).substr(x + 1), height)) {
      error = "--size: \"" + c.Size + "\" is not a size; give it as WxH, such as 12x12";
      return std::nullopt;
    }
    if (width < 1 || height < 1 || width > FixedSideMost || height > FixedSideMost) {
      error = "--size: " + c.Size + " is outside 1x1 to " + std::to_string(FixedSideMost) + "x" +
              std::to_string(FixedSideMost);
      return std::nullopt;
    }
    r.Width = width;
    r.Height = height;
    if (!madeByCompact("--search classic lays its words wherever they fit; --size is made by the "
                       "compact search"))
      return std::nullopt;
  }
  if (app->count("--shape") > 0) {
    if (c.Shape.empty()) {
      error = "--shape: give a shape's name or a file";
      return std::nullopt;
    }
    if (const std::optional<TShapeName> name = ShapeNamed(c.Shape))
      r.ShapeName = name;
    else
      o.ShapeFile = c.Shape;
  }
  r.Variant = c.Variant == "fill-in" ? TVariant::FillIn : TVariant::Clues;
  if ((r.Variant == TVariant::FillIn || r.Reveal > 0) && !o.Crossword()) {
    error = std::string(r.Variant == TVariant::FillIn ? "--variant fill-in" : "--reveal") +
            " is for crosswords: a word search's grid shows all its letters";
    return std::nullopt;
  }
  const bool shaped = r.ShapeName || !o.ShapeFile.empty();
  const bool filled = app->count("--message") > 0 || !o.AvoidFile.empty();
  if (filled && o.Crossword()) {
    error = std::string(app->count("--message") > 0 ? "--message" : "--avoid") +
            " is for word searches (--kind superword): a crossword's cells all belong to its "
            "words";
    return std::nullopt;
  }
  if ((shaped || filled) &&
      !madeByCompact(std::string(shaped                        ? "--shape"
                                 : app->count("--message") > 0 ? "--message"
                                                               : "--avoid") +
                     " is made by the compact search; leave out --search classic"))
    return std::nullopt;
  if (r.Directions != AllDirections) {
    // The classic search lays its words all eight ways; the compact search honours any set.
    if (o.Crossword()) {
      error = "--level and --directions are for word searches (--kind superword); a crossword's "
              "words run across and down";
      return std::nullopt;
    }
    if (!madeByCompact("--search classic lays a word search's words all eight ways; --level "
                       "and --directions are made by the compact search"))
      return std::nullopt;
  }
  if (!o.Inputs.empty()) o.Input = o.Inputs.front();
  if (!BookOptionsFit(*app, o, error)) return std::nullopt;
  return o;
}

TOptions WithFormatDefaults(TOptions o, const TOutputFormat& format) {
  if (!format.Pages || o.SearchGiven) return o;
  o.Request.Search = TSearchKind::Compact;
  if (!o.Seconds && !o.TrialsGiven) o.Seconds = PagesSeconds;
  return o;
}

TPageLabels PageLabelsOf(const TOptions& o) {
  return o.LabelsGiven && o.Labels != TLabels::Numbers ? TPageLabels::Indexes
                                                       : TPageLabels::Numbers;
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
