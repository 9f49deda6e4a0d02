// lexigrid-cli: the puzzle engine without a window, for scripts, documents and tests.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <new>
#include <optional>

#include "cli/compact_loop.h"
#include "cli/formats.h"
#include "cli/options.h"
#include "cli/output_file.h"
#include "cli/read_input.h"
#include "cli/search_run.h"
#include "puzzle/clues.h"

namespace {

using namespace lexi;

// The paper of the locale the tool runs in, by the variables that choose it, strongest first.
TPaper LocalePaper() {
  for (const char* name : {"LC_ALL", "LC_PAPER", "LANG"})
    if (const char* value = std::getenv(name); value && *value) return PaperForLocale(value);
  return TPaper::A4;
}

// Reads the clue file against the words of the list before the search, so that a fault is
// reported at once; on a fault sets error to where and what.
bool ReadClues(const std::string& path, const std::string& wordList, TClues& clues,
               std::string& error) {
  const std::optional<std::string> text = cli::ReadInput(path, error, "the clue file");
  if (!text) return false;
  TWordTable table;
  if (ReadWordList(wordList, table) != TWordListResult::Ok) return true; // the search says why
  if (const TClueFileError e = ReadClueFile(*text, table, clues)) {
    error = path + ": " + ClueFileMessage(e);
    return false;
  }
  return true;
}

// Everything but the last resort: each failure says what went wrong and gives its exit code.
int Run(int argc, char** argv) {
  std::string error;
  const auto options = cli::ParseOptions({argv + 1, argv + argc}, error);
  if (!options) {
    std::cerr << "lexigrid-cli: " << error << "\nRun with --help for more information.\n";
    return 2;
  }
  if (options->Help || options->Version) {
    std::cout << (options->Help ? cli::Usage() : cli::VersionText() + "\n");
    return 0;
  }
  const cli::TOutputFormat& format = *cli::FindOutputFormat(options->Format);
  if (format.Write == nullptr) {
    std::cerr << "lexigrid-cli: " << format.Missing << '\n';
    return 2;
  }
  if (format.NeedsOutput && options->Output.empty()) {
    std::cerr << "lexigrid-cli: pictures are written to a file: give --output FILE, or --output - "
                 "for standard output\n";
    return 2;
  }
  if (std::u32string chars; !DecodeUtf8Text(options->Title, chars)) {
    std::cerr << "lexigrid-cli: the title is not UTF-8 text\n";
    return 2;
  }
  std::optional<std::string> text = cli::ReadInput(options->Input, error);
  if (!text) {
    std::cerr << "lexigrid-cli: " << error << '\n';
    return 1;
  }
  TClues clues;
  if (!options->Clues.empty() &&
      (options->Clues == "-" || !ReadClues(options->Clues, *text, clues, error))) {
    std::cerr << "lexigrid-cli: "
              << (options->Clues == "-" ? "the clue file must be a file, not standard input"
                                        : error)
              << '\n';
    return 1;
  }

  auto engine = std::make_unique<TEngine>();
  engine->Random.FixedReseed = options->Seed;
  // A refused list, or one of which no word found a place, has nothing to write.
  if (options->Compact) {
    if (!cli::RunCompact(*options, *text, *engine, error)) {
      std::cerr << "lexigrid-cli: " << error << '\n';
      return 1;
    }
    if (cli::SayLeftOut(*engine, std::cerr) != cli::TRunResult::Done) return 1;
  } else if (cli::RunSearch(*options, *text, *engine, std::cerr) != cli::TRunResult::Done) {
    return 1;
  }

  const std::optional<std::string> out = format.Write(
      {*engine, options->Labels, &clues, options->Paper.value_or(LocalePaper()), options->Title},
      error);
  if (!out || !cli::WriteOutput(options->Output, *out, error)) {
    std::cerr << "lexigrid-cli: " << error << '\n';
    return 1;
  }
  return 0;
}

} // namespace

int main(int argc, char** argv) {
  // Past a file-size limit a write then fails with a reason instead of ending the tool.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    return Run(argc, argv);
  } catch (const std::bad_alloc&) {
    // Without memory to spare, say it without building a string.
    std::fputs("lexigrid-cli: out of memory; try a shorter word list\n", stderr);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lexigrid-cli: %s\n", e.what());
  }
  return 1;
}
