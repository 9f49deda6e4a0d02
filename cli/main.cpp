// lexigrid-cli: the puzzle engine without a window, for scripts, documents and tests.
#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <new>
#include <optional>

#include "cli/book_run.h"
#include "cli/options.h"
#include "cli/output_file.h"
#include "cli/say.h"
#include "cli/search_run.h"
#include "formats/formats.h"
#include "formats/shape_file.h"
#include "output/font_coverage.h"
#include "puzzle/avoid_words.h"
#include "puzzle/clues.h"
#include "puzzle/language.h"
#include "support/read_input.h"
#include "support/text.h"
#include "support/word_list_file.h"

namespace {

using namespace lexi;
using lexi::cli::Say;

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
  const std::optional<std::string> text = ReadInput(path, ClueFileInput(), error);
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

// Why the key cannot go where --key separate would put it; empty when it can, or goes elsewhere.
std::string KeyFault(const cli::TOptions& o, const TOutputFormat& format) {
  if (o.Page().Key != TKeyPlace::Separate) return {};
  if (!format.Pages) return "--key separate is for the pages; --format " + o.Format + " has no key";
  if (o.Output == "-" || cli::NamesDescriptor(o.Output))
    return "--key separate writes the key to a file beside the puzzle's, and standard output has "
           "no beside: give --output FILE";
  const std::string key = KeyFileName(o.Output);
  if (key == o.Output || cli::SameFile(key, o.Output))
    return "the key's file '" + key + "' is the puzzle's own file '" + o.Output +
           "': give another --output";
  for (const std::string& input : {o.Input, o.Clues})
    if (!input.empty() && input != "-" && cli::SameFile(key, input))
      return "the key's file '" + key + "' is the input file '" + input +
             "': writing it would destroy the input; give another --output";
  return {};
}

// The checks of the options that need no file read; on a fault says why and returns false.
bool OptionsUsable(const cli::TOptions& o, const TOutputFormat& format) {
  std::string fault;
  if (format.Write == nullptr) {
    fault = std::string(format.Missing);
  } else if (format.CrosswordOnly && !o.Crossword()) {
    fault =
        "--format " + std::string(format.Name) + " holds crosswords only; give --kind crossword";
  } else if (format.NeedsOutput && o.Output.empty()) {
    fault = "--format " + std::string(format.Name) +
            " is written to a file: give --output FILE, or --output - for standard output";
  } else if (const std::string input = InputUnderOutput(o); !input.empty()) {
    fault = "--output '" + o.Output + "' is the input file '" + input +
            "': writing it would destroy the input; give another file";
  } else if (o.Clues == "-") {
    fault = "the clue file must be a file, not standard input";
  } else {
    fault = KeyFault(o, format);
  }
  if (fault.empty()) return true;
  Say(std::cerr) << fault << '\n';
  return false;
}

// Writes the format's output where the options say; for the pages, the key after the puzzle, in
// a file of its own beside it (both files whole, or neither), or nowhere.
bool WriteResult(const cli::TOptions& o, const TOutputFormat& format, const TResult& result,
                 std::string& error) {
  const std::optional<TFormatFiles> files = MakeFormatFiles(format, result, o.Page().Key, error);
  if (!files) return false;
  if (!files->Key) return cli::WriteOutput(o.Output, files->Main, error);
  const cli::TOutputFile written[] = {{o.Output, files->Main},
                                      {KeyFileName(o.Output), *files->Key}};
  return cli::WriteOutputFiles(written, error);
}

// A file to write, and the format it is written in.
struct TTarget {
  std::string Path;
  const TOutputFormat* Format;
};

// The file --output names in the format --format names; or, --output given more than once, each
// file in the format its extension names, or --format's for one without. Empty with error set
// when a file's format cannot be told.
std::vector<TTarget> TargetsOf(const cli::TOptions& o, std::string& error) {
  const TOutputFormat* given = FindOutputFormat(o.Format);
  if (o.Outputs.size() <= 1) return {{o.Output, given}};
  std::vector<TTarget> targets;
  for (const std::string& path : o.Outputs) {
    const TOutputFormat* format = FormatOfFile(path, o.FormatGiven ? given : nullptr);
    if (!format && o.FormatGiven) format = given;
    if (!format) {
      error = "--output '" + path +
              "': its name ends in no extension of a format (.pdf, .html, .ipuz, .puz, .jpz, "
              ".svg, .png, .emf, .txt, .json): give --format for it";
      return {};
    }
    targets.push_back({path, format});
  }
  return targets;
}

// Whether a path is written as a stream, which cannot be replaced whole: standard output, a
// descriptor the tool holds, a device or a FIFO.
bool IsStream(const std::string& path) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  return path == "-" || cli::NamesDescriptor(path) ||
         (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status) &&
          !std::filesystem::is_directory(status));
}

// Whether two paths name one file, though it may not exist yet: "-" only as itself.
bool SamePath(const std::string& a, const std::string& b) {
  if (a == "-" || b == "-") return a == b;
  std::error_code ea, eb;
  const std::filesystem::path pa = std::filesystem::weakly_canonical(a, ea);
  const std::filesystem::path pb = std::filesystem::weakly_canonical(b, eb);
  return ea || eb ? a == b : pa == pb;
}

// Why the files of several outputs cannot all be written: two of them (or a page's key file
// beside it) are one file. Empty when they can.
std::string TargetsClash(const cli::TOptions& o, const std::vector<TTarget>& targets) {
  std::vector<std::string> paths;
  for (const TTarget& t : targets) {
    paths.push_back(t.Path);
    if (t.Format->Pages && o.Page().Key == TKeyPlace::Separate)
      paths.push_back(KeyFileName(t.Path));
  }
  for (std::size_t i = 0; i < paths.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (SamePath(paths[i], paths[j]) || cli::SameFile(paths[i], paths[j]))
        return "--output '" + paths[i] + "' is written twice: give each output a file of its own";
  return {};
}

// The checks of the options for each of several outputs: a format's own, and the clashes of
// their files. On a fault says why and returns false. The key goes where --key says for the
// pages; the other formats have none.
bool TargetsUsable(const cli::TOptions& o, const std::vector<TTarget>& targets,
                   bool (*usable)(const cli::TOptions&, const TOutputFormat&)) {
  for (const TTarget& t : targets) {
    cli::TOptions one = o;
    one.Output = t.Path;
    one.Format = std::string(t.Format->Name);
    if (!t.Format->Pages) one.Choices.Presentation.Key = TKeyPlace::Last;
    if (!usable(one, *t.Format)) return false;
  }
  if (const std::string clash = TargetsClash(o, targets); !clash.empty()) {
    Say(std::cerr) << clash << '\n';
    return false;
  }
  return true;
}

// Writes the files of several outputs, all of one result: every file is made before any is
// written, and the files are replaced together, all or none; a stream is written after them.
bool WriteTargets(const cli::TOptions& o, const std::vector<TTarget>& targets,
                  const TResult& result, std::string& error) {
  std::vector<TFormatFiles> made;
  made.reserve(targets.size());
  for (const TTarget& t : targets) {
    std::optional<TFormatFiles> files = MakeFormatFiles(*t.Format, result, o.Page().Key, error);
    if (!files) {
      error = "--output '" + t.Path + "': " + error;
      return false;
    }
    made.push_back(std::move(*files));
  }
  std::vector<cli::TOutputFile> files, streams;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    (IsStream(targets[i].Path) ? streams : files).push_back({targets[i].Path, made[i].Main});
    if (made[i].Key) files.push_back({KeyFileName(targets[i].Path), *made[i].Key});
  }
  if (!files.empty() && !cli::WriteOutputFiles(files, error)) return false;
  for (const cli::TOutputFile& stream : streams)
    if (!cli::WriteOutput(stream.Path, stream.Bytes, error)) return false;
  return true;
}

// Says when the puzzle's cells print too small to work in with a pencil, and what would make
// them larger.
void SayCellSize(const cli::TOptions& o, const TResult& result) {
  const int cell = PuzzleCell(SheetSource(result));
  if (cell == 0 || cell >= ReadableCell) return;
  char size[32];
  // Tenths cut off, not rounded: 5.98 mm is not the 6 mm it falls short of.
  std::snprintf(size, sizeof size, "%d.%d mm", cell / 100, cell / 10 % 10);
  Say(std::cerr) << "the puzzle's cells print " << size << " wide, under the " << ReadableCell / 100
                 << " mm that is easy to work in with a pencil; "
                 << (o.Compact() ? "a shorter list gives larger cells"
                                 : "try --search compact for a smaller grid, or a shorter list")
                 << '\n';
}

// Says, before a page or picture is written, which of its letters no installed font has: they
// would print as boxes.
void SayMissingFonts(const std::vector<TTarget>& targets, const TEngine& engine,
                     const TCharMap& shown) {
  constexpr std::string_view drawn[] = {"pdf", "sheet-svg", "html", "svg", "png", "emf"};
  const auto isDrawn = [&](const TTarget& t) {
    return std::find(std::begin(drawn), std::end(drawn), t.Format->Name) != std::end(drawn);
  };
  // Any of the files written: an ipuz beside a PDF searches for the ipuz, and prints the PDF.
  if (std::none_of(targets.begin(), targets.end(), isDrawn)) return;
  const std::string message =
      MissingFontMessage(CharsWithoutFont(ShownChars(engine.Best.BestLayout, engine.Table, shown)));
  if (!message.empty()) Say(std::cerr) << message << '\n';
}

// Says when --reveal asks for more letters than the blank grid has to give: every one is then
// given, and the page shows the solution.
void SayRevealed(const cli::TOptions& o, const TResult& result) {
  const int asked = o.Page().Reveal;
  const int given = RevealedLetters(SheetSource(result));
  if (asked <= 0 || given >= asked || !o.Crossword()) return;
  Say(std::cerr) << "--reveal " << asked << ": the grid has " << given << " letters to give"
                 << (SheetFillIn(SheetSource(result)) ? " beside the word given" : "")
                 << ", and all " << given << " are given, so the blank grid shows the solution\n";
}

// Names the words of a crossword with clues that have none, which the pages clue by their length
// alone.
void SayUnclued(const TResult& result) {
  const std::vector<std::string> words = WordsWithoutClues(SheetSource(result));
  if (words.empty()) return;
  Say(std::cerr) << words.size() << (words.size() == 1 ? " word has" : " words have")
                 << " no clue, and "
                 << (words.size() == 1 ? "its length stands in for it"
                                       : "their lengths stand in for them")
                 << ": ";
  for (std::size_t i = 0; i < words.size(); ++i)
    std::cerr << (i == 0 ? "" : ", ") << words[i];
  std::cerr << '\n';
}

// Reads the word list and the clues the options name, and says what was noted of them; false
// with the fault said.
bool ReadListAndClues(const cli::TOptions& o, std::string& words, TClues& clues) {
  std::string error;
  const std::optional<std::string> text = ReadInput(o.Input, WordListInput(), error);
  if (!text) {
    Say(std::cerr) << error << '\n';
    return false;
  }
  std::vector<std::string> notes;
  words = WordsAndClues(*text, clues, notes);
  if (!o.Clues.empty() && !ReadClues(o.Clues, words, clues, notes, error)) {
    Say(std::cerr) << error << '\n';
    return false;
  }
  for (const std::string& note : notes)
    Say(std::cerr) << note << '\n';
  if (!o.Crossword() && !clues.ByWord.empty())
    Say(std::cerr) << "clues are for crosswords; a word search lists its words without "
                      "them\n";
  return true;
}

// What the formats write of the puzzle made, as the options ask for it.
TResult ResultOf(const cli::TOptions& o, const TEngine& engine, const TClues& clues,
                 const TPuzzleChoices& made) {
  TResult result{engine,           cli::LabelsOf(o),
                 &clues,           o.Page().Paper.value_or(LocalePaper()),
                 o.Page().Title,   cli::PageLabelsOf(o),
                 o.Page().NameLine};
  result.Ipuz = {o.IpuzBlocks, o.IpuzEnumerations};
  // Without --variant the pages follow the clues: a list without any is filled in.
  result.Variant = o.VariantGiven ? std::optional(o.Page().Variant) : std::nullopt;
  result.Reveal = o.Page().Reveal;
  result.Choices = &made;
  result.Credits = CreditsOf(made.Presentation);
  result.Language = cli::TextLanguageOf(o);
  // Every output reads the letters through this map, which carries the case chosen.
  result.Shown = ShownMap(engine.Best.CharMap, o.Page().Case, o.Page().Language, engine.Table);
  result.RightToLeft = WritesRightToLeft(o.Page().Writing, engine.Table);
  return result;
}

// What the pages and the solver's files leave the user to know: cells small to write in, letters
// given beyond the grid's, words clued by their lengths.
void SayAfterWriting(const cli::TOptions& o, const std::vector<TTarget>& targets,
                     const TResult& result) {
  const auto any = [&](bool TOutputFormat::*flag) {
    return std::any_of(targets.begin(), targets.end(),
                       [&](const TTarget& t) { return t.Format->*flag; });
  };
  if (any(&TOutputFormat::Pages)) {
    SayCellSize(o, result);
    SayRevealed(o, result);
  }
  // The pages and the solver formats carry the clues.
  if (any(&TOutputFormat::Pages) || any(&TOutputFormat::PagesSearch)) SayUnclued(result);
}

// One puzzle, searched once and written to every output the options name.
int RunPuzzle(const cli::TOptions& parsed) {
  std::string error;
  const std::vector<TTarget> targets = TargetsOf(parsed, error);
  if (targets.empty()) {
    Say(std::cerr) << error << '\n';
    return 2;
  }
  // One search for every output: the pages' when any output is made by it.
  const auto searched_by = std::find_if(targets.begin(), targets.end(),
                                        [](const TTarget& t) { return t.Format->PagesSearch; });
  const TOutputFormat& format =
      *(searched_by != targets.end() ? searched_by : targets.begin())->Format;
  cli::TOptions o = cli::WithFormatDefaults(parsed, format);
  if (targets.size() == 1 ? !OptionsUsable(o, format) : !TargetsUsable(o, targets, OptionsUsable))
    return 2;
  std::string words;
  TClues clues;
  if (!ReadListAndClues(o, words, clues)) return 1;

  auto engine = std::make_unique<TEngine>();
  engine->Random.FixedReseed = o.Seed;
  CatchInterrupts(true);
  TPuzzleChoices made;
  const cli::TRunResult searched =
      cli::RunSearch(o, words, *engine, std::cerr, &Interrupted, {}, &made);
  CatchInterrupts(false);
  // A refused or empty list, or one of which no word found a place, has nothing to write.
  if (searched == cli::TRunResult::Unfit) return 2; // a bad option for this list
  if (searched != cli::TRunResult::Done) return 1;
  if (Interrupted.load()) Say(std::cerr) << "interrupted: writing the best layout found so far\n";

  const TResult result = ResultOf(o, *engine, clues, made);
  SayMissingFonts(targets, *engine, *result.Shown);
  if (targets.size() == 1 ? !WriteResult(o, format, result, error)
                          : !WriteTargets(o, targets, result, error)) {
    Say(std::cerr) << error << '\n';
    return 1;
  }
  SayAfterWriting(o, targets, result);
  return 0;
}

// Everything but the last resort: each failure says what went wrong and gives its exit code.
int Run(int argc, char** argv) {
  std::string error;
  const auto parsed = cli::ParseOptions({argv + 1, argv + argc}, error);
  if (!parsed) {
    Say(std::cerr) << error << "\nRun with --help for more information.\n";
    return 2;
  }
  if (parsed->Help || parsed->Version) {
    std::cout << (parsed->Help ? cli::Usage() : cli::VersionText() + "\n");
    return 0;
  }
  // What the choices cannot be together is said before any file is read.
  if (const std::vector<std::string> faults = RequestFaults(parsed->Choices); !faults.empty()) {
    for (const std::string& fault : faults)
      Say(std::cerr) << fault << '\n';
    std::cerr << "Run with --help for more information.\n";
    return 2;
  }
  if (parsed->Book.empty()) return RunPuzzle(*parsed);
  CatchInterrupts(true);
  const int exit =
      cli::RunBook(*parsed, parsed->Page().Paper.value_or(LocalePaper()), std::cerr, &Interrupted);
  CatchInterrupts(false);
  return exit;
}

} // namespace

int main(int argc, char** argv) {
  // Past a file-size limit a write then fails with a reason instead of ending the tool.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    return Run(argc, argv);
  } catch (const std::bad_alloc&) {
    // Without memory to spare, say it without building a string.
    std::fprintf(stderr, "%s: out of memory; try a shorter word list\n", lexi::cli::ToolName);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", lexi::cli::ToolName, e.what());
  }
  return 1;
}
