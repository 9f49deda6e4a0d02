// The command-line tool's options and their parsing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "output/crossword_numbers.h"
#include "output/sheet.h"

namespace lexi::cli {

struct TOptions {
  bool Crossword = true;
  bool Size = true;
  std::int64_t Trials = 1000;    // 1 <= Trials <= 2147483647
  bool TrialsGiven = false;      // --trials was on the command line
  bool Compact = false;          // --search compact
  std::optional<double> Seconds; // > 0
  int Threads = 0;               // 0: one per core
  std::optional<std::uint32_t> Seed;
  TLabels Labels = TLabels::Indexes;
  std::string Title;           // the pages' title; empty: the kind's default
  std::string Clues;           // a clue file to read; empty: none
  bool IpuzBlocks = false;     // --ipuz-blocks
  std::optional<TPaper> Paper; // empty: the locale's
  std::string Format = "text"; // a row of OutputFormats()
  std::string Input;           // empty or "-": standard input
  std::string Output;          // empty: not given; "-": standard output
  bool Verbose = false;
  bool Help = false;
  bool Version = false;
};

// Parses argv[1..]; on a bad argument returns nothing and sets error to a one-line message.
std::optional<TOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);

// The help text, made from the same option table as the parsing.
std::string Usage();

// "lexigrid-cli " and the project's version.
std::string VersionText();

} // namespace lexi::cli
