// lexigrid-cli: the puzzle engine without a window, for scripts, documents and tests.
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <new>
#include <optional>

#include "cli/formats.h"
#include "cli/options.h"
#include "cli/output_file.h"
#include "cli/read_input.h"
#include "cli/search_run.h"
#include "puzzle/clues.h"
#include "support/text.h"
#include "support/word_list_file.h"

namespace {

using namespace lexi;

// Set by SIGINT or SIGTERM during the search, which then ends as when Make is released, and its
// best layout is written. One press of Ctrl+C may bring the signal twice (timeout(1) sends it to
// the tool and to its process group): both only stop the search. Once the search has ended the
// signals end the tool again, so that a write held up by a full pipe can still be interrupted.
std::atomic<bool> Interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

extern "C" void OnInterrupt(int) {
  Interrupted.store(true);
}

void CatchInterrupts(bool catching) {
  struct sigaction action {};
  action.sa_handler = catching ? OnInterrupt : SIG_DFL;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

// The paper of the locale the tool runs in, by the variables that choose it, strongest first.
TPaper LocalePaper() {
  for (const char* name : {"LC_ALL", "LC_PAPER", "LANG"})
    if (const char* value = std::getenv(name); value && *value) return PaperForLocale(value);
  return TPaper::A4;
}

// The word list as the window's files hold it: a byte-order mark skipped, and on each line the
// words before a TAB and their clue after it, which goes to clues. A text that is not a word-list
// file is passed on whole, for the intake to say why it refuses it.
std::string WordsAndClues(const std::string& text, TClues& clues, std::vector<std::string>& notes) {
  std::vector<TWordListEntry> entries;
  if (ParseWordList(text, entries) != TWordListFileResult::Ok) return text;
  clues = CluesOf(entries, &notes);
  return WordsOf(entries);
}

// Reads the clue file against the words of the list before the search, so that a fault is
// reported at once; its clues go over those of the list. On a fault sets error to where and
// what.
bool ReadClues(const std::string& path, const std::string& words, TClues& clues,
               std::vector<std::string>& notes, std::string& error) {
  const std::optional<std::string> text = cli::ReadInput(path, error, "the clue file");
  if (!text) return false;
  TWordTable table;
  if (ReadWordList(words, table) != TWordListResult::Ok) return true; // the search says why
  if (const TClueFileError e = ReadClueFile(*text, table, clues, &notes)) {
    error = path + ": " + ClueFileMessage(e);
    return false;
  }
  return true;
}

// The file that the output would write over if it is one of the inputs; empty when none.
std::string InputUnderOutput(const cli::TOptions& o) {
  if (o.Output.empty() || o.Output == "-") return {};
  for (const std::string& input : {o.Input, o.Clues})
    if (!input.empty() && input != "-" && cli::SameFile(o.Output, input)) return input;
  return {};
}

// The checks of the options that need no file read; on a fault says why and returns false.
bool OptionsUsable(const cli::TOptions& o, const cli::TOutputFormat& format) {
  std::string fault;
  if (format.Write == nullptr) {
    fault = std::string(format.Missing);
  } else if (format.NeedsOutput && o.Output.empty()) {
    fault = "--format " + std::string(format.Name) +
            " is written to a file: give --output FILE, or --output - for standard output";
  } else if (std::u32string chars; !DecodeUtf8Text(o.Title, chars)) {
    fault = "the title is not UTF-8 text";
  } else if (const std::string input = InputUnderOutput(o); !input.empty()) {
    fault = "--output '" + o.Output + "' is the input file '" + input +
            "': writing it would destroy the input; give another file";
  } else if (o.Clues == "-") {
    fault = "the clue file must be a file, not standard input";
  }
  if (fault.empty()) return true;
  std::cerr << "lexigrid-cli: " << fault << '\n';
  return false;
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
  if (!OptionsUsable(*options, format)) return 2;
  const std::optional<std::string> text = cli::ReadInput(options->Input, error);
  if (!text) {
    std::cerr << "lexigrid-cli: " << error << '\n';
    return 1;
  }
  TClues clues;
  std::vector<std::string> notes;
  const std::string words = WordsAndClues(*text, clues, notes);
  if (!options->Clues.empty() && !ReadClues(options->Clues, words, clues, notes, error)) {
    std::cerr << "lexigrid-cli: " << error << '\n';
    return 1;
  }
  for (const std::string& note : notes)
    std::cerr << "lexigrid-cli: " << note << '\n';
  if (!options->Crossword && !clues.ByWord.empty())
    std::cerr << "lexigrid-cli: clues are for crosswords; a word search lists its words without "
                 "them\n";

  auto engine = std::make_unique<TEngine>();
  engine->Random.FixedReseed = options->Seed;
  CatchInterrupts(true);
  const cli::TRunResult searched =
      cli::RunSearch(*options, words, *engine, std::cerr, &Interrupted);
  CatchInterrupts(false);
  // A refused list, or one of which no word found a place, has nothing to write.
  if (searched != cli::TRunResult::Done) return 1;
  if (Interrupted.load())
    std::cerr << "lexigrid-cli: interrupted: writing the best layout found so far\n";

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
