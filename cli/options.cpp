// The command-line tool's options and their parsing.
#include "cli/options.h"

#include <charconv>

namespace lexi::cli {

const char* const Usage =
    "usage: lexigrid-cli [options] [WORDLIST]\n"
    "Reads a word list (UTF-8; from WORDLIST or standard input), searches for the best layout and\n"
    "prints it.\n"
    "  --kind crossword|superword     kind of puzzle (default crossword)\n"
    "  --goal size|intersections      what makes a layout best (default size)\n"
    "  --trials N                     number of trials, N >= 1 (default 1000)\n"
    "  --seed S                       seed every reseed with S instead of the clock\n"
    "  --labels indexes|contents      crossword picture: word labels or letters (default indexes)\n"
    "  --format text|json|emf|png|svg output (default text, as Copy Text would copy it)\n"
    "  --output FILE                  write the output to FILE (needed for emf, png and svg)\n"
    "  --verbose                      print the status texts of the search to standard error\n"
    "  --help                         show this text\n";

namespace {

template <typename T> bool ParseNumber(const std::string& text, T& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && !text.empty();
}

} // namespace

std::optional<TOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  TOptions o;
  bool haveInput = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = "option " + a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.Help = true;
    } else if (a == "--verbose") {
      o.Verbose = true;
    } else if (a == "--kind") {
      if (!value(v)) return std::nullopt;
      if (v != "crossword" && v != "superword") {
        error = "--kind takes crossword or superword, not '" + v + "'";
        return std::nullopt;
      }
      o.Crossword = v == "crossword";
    } else if (a == "--goal") {
      if (!value(v)) return std::nullopt;
      if (v != "size" && v != "intersections") {
        error = "--goal takes size or intersections, not '" + v + "'";
        return std::nullopt;
      }
      o.Size = v == "size";
    } else if (a == "--trials") {
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, o.Trials) || o.Trials < 1 || o.Trials > 2147483647) {
        error = "--trials takes a whole number from 1 to 2147483647, not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      std::uint32_t seed;
      if (!ParseNumber(v, seed)) {
        error = "--seed takes a whole number from 0 to 4294967295, not '" + v + "'";
        return std::nullopt;
      }
      o.Seed = seed;
    } else if (a == "--labels") {
      if (!value(v)) return std::nullopt;
      if (v != "indexes" && v != "contents") {
        error = "--labels takes indexes or contents, not '" + v + "'";
        return std::nullopt;
      }
      o.Indexes = v == "indexes";
    } else if (a == "--format") {
      if (!value(v)) return std::nullopt;
      if (v == "text")
        o.Format = TFormat::Text;
      else if (v == "json")
        o.Format = TFormat::Json;
      else if (v == "emf")
        o.Format = TFormat::Emf;
      else if (v == "png")
        o.Format = TFormat::Png;
      else if (v == "svg")
        o.Format = TFormat::Svg;
      else {
        error = "--format takes text, json, emf, png or svg, not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--output") {
      if (!value(o.Output)) return std::nullopt;
    } else if (a.size() > 1 && a[0] == '-' && a != "-") {
      error = "unknown option " + a;
      return std::nullopt;
    } else {
      if (haveInput) {
        error = "more than one word list given";
        return std::nullopt;
      }
      haveInput = true;
      o.Input = a == "-" ? "" : a;
    }
  }
  return o;
}

} // namespace lexi::cli
