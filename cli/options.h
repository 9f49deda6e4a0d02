// The command-line tool's options and their parsing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lexi::cli {

enum class TFormat { Text, Json, Emf, Png, Svg };

struct TOptions {
  bool Crossword = true;
  bool Size = true;
  std::int64_t Trials = 1000; // >= 1
  std::optional<std::uint32_t> Seed;
  bool Indexes = true;
  TFormat Format = TFormat::Text;
  std::string Input;  // empty: standard input
  std::string Output; // empty: standard output
  bool Verbose = false;
  bool Help = false;
};

// Parses argv[1..]; on a bad argument returns nothing and sets error to a one-line message.
std::optional<TOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);

extern const char* const Usage;

} // namespace lexi::cli
