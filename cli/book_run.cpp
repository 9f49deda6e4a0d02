// Every input is read and checked before the first search, so that a bad list is named at once
// rather than after minutes of searching; then each puzzle is searched, painted and let go of in
// turn, and the book's file is replaced only once the whole of it is written.
#include "cli/book_run.h"

#include <algorithm>
#include <iostream>
#include <set>
#include <sstream>
#include <vector>

#include <unistd.h>

#include "book/book_file.h"
#include "book/book_rules.h"
#include "cli/output_file.h"
#include "cli/search_run.h"
#include "formats/book_pdf.h"
#include "formats/formats.h"
#include "puzzle/char_map.h"
#include "puzzle/left_out.h"
#include "support/read_input.h"
#include "support/word_list_file.h"

namespace lexi::cli {

namespace {

// One input: a word list, or the puzzles of a book file (whose name is said in messages too).
struct TSource : TBookList {
  std::string Path;
  std::vector<TBookPuzzle> Puzzles; // a book file's
  bool BookFile = false;
};

// Reads and checks one input; false with the message said.
bool ReadSource(const TOptions& o, const std::string& path, TSource& source, std::ostream& errors) {
  source.Path = path;
  source.Name = path.empty() || path == "-" ? "standard input" : "'" + path + "'";
  std::string error;
  const std::optional<std::string> text = ReadInput(path, error);
  if (!text) {
    errors << "lexigrid-cli: " << error << '\n';
    return false;
  }
  const auto fail = [&](const std::string& why) {
    errors << "lexigrid-cli: " << source.Name << ": " << why << '\n';
    return false;
  };
  if (LooksLikeBookFile(*text)) {
    source.BookFile = true;
    if (!ReadBookFile(*text, source.Puzzles, error)) return fail(error);
    if (source.Puzzles.empty()) return fail("the book file holds no puzzle");
    return true;
  }
  source.Title = o.Page().Title.empty() ? ListTitle(path) : o.Page().Title;
  std::vector<TWordListEntry> entries;
  std::vector<std::string> notes;
  if (ParseWordList(*text, entries) == TWordListFileResult::Ok) {
    source.Clues = CluesOf(entries, &notes);
    source.Words = ComposedText(WordsOf(entries));
  } else {
    source.Words = *text; // the intake says why it refuses it
  }
  for (const std::string& note : notes)
    errors << "lexigrid-cli: " << source.Name << ": " << note << '\n';
  const std::vector<std::string> words = DifferentWords(source.Words);
  if (words.empty()) return fail("the word list is empty: there is no word to make a puzzle of");
  if (o.Pick > static_cast<int>(words.size()))
    return fail("--pick " + std::to_string(o.Pick) + " takes more words than the list's " +
                std::to_string(words.size()) + " different ones");
  // The list as a puzzle takes it: all of it, or a pick of it, which the first seed stands for.
  TWordTable table;
  const std::string taken = o.Pick > 0 ? PickedWords(source.Words, o.Pick, 1) : source.Words;
  if (const TWordListResult read = ReadWordList(taken, table); read != TWordListResult::Ok) {
    const std::string detail = WordListDetail(read);
    return fail(WordListMessage(read) + (detail.empty() ? "" : ": " + detail));
  }
  const TPuzzleKind kind = o.Request().Kind;
  if (o.Pick == 0 && NoneCanFit(table, kind))
    return fail("no word of the list can be placed: each is too long for a " +
                std::string(o.Crossword() ? "crossword" : "word search"));
  return true;
}

// The clue file, read against the words of every list: a clue goes to whichever puzzle has its
// word. False with the message said.
bool ReadBookClues(const TOptions& o, std::vector<TSource>& sources, std::ostream& errors) {
  std::string error;
  const std::optional<std::string> text = ReadInput(o.Clues, error, "the clue file");
  if (!text) {
    errors << "lexigrid-cli: " << error << '\n';
    return false;
  }
  std::set<std::string, std::less<>> words;
  for (const TSource& s : sources)
    for (std::string& w : SplitAtWhiteSpace(s.Words))
      words.insert(std::move(w));
  const auto isWord = [&](std::string_view w) { return words.count(w) > 0; };
  std::vector<std::string> notes;
  for (TSource& s : sources) {
    if (s.BookFile) continue;
    if (const TClueFileError e =
            ReadClueFile(*text, isWord, s.Clues, notes.empty() ? &notes : nullptr)) {
      errors << "lexigrid-cli: " << o.Clues << ": " << ClueFileMessage(e)
             << " (of any list of the book)\n";
      return false;
    }
  }
  for (const std::string& note : notes)
    errors << "lexigrid-cli: " << note << '\n';
  return true;
}

// "Puzzle 3 of 20…" on standard error: on a terminal one line, written over as the book goes on;
// elsewhere (a log) a line for each puzzle.
class TProgress {
public:
  explicit TProgress(std::ostream& errors)
      : Errors(errors), Terminal(&errors == &std::cerr && ::isatty(STDERR_FILENO)) {}
  void Show(int number, int count) {
    const std::string line =
        "Puzzle " + std::to_string(number) + " of " + std::to_string(count) + "\u2026";
    if (Terminal) {
      Errors << '\r' << line << std::flush;
      Shown = line.size();
    } else {
      Errors << line << '\n';
    }
  }
  // Clears the line that is written over, before a message or at the end.
  void Clear() {
    if (Shown == 0) return;
    Errors << '\r' << std::string(Shown, ' ') << '\r' << std::flush;
    Shown = 0;
  }

private:
  std::ostream& Errors;
  bool Terminal;
  std::size_t Shown = 0;
};

// Which input each puzzle comes from, and which of a book file's puzzles it is.
struct TSlot {
  std::size_t Source = 0;
  std::size_t Index = 0;
};

// The inputs named, or standard input when none is.
std::vector<std::string> BookPaths(const TOptions& o) {
  std::vector<std::string> paths = o.Inputs;
  if (paths.empty()) paths.push_back("-");
  return paths;
}

// Whether a book can be made of the options and inputs at all, told before any input is read;
// false with the message said.
bool BookCanBeMade(const TOptions& o, const std::vector<std::string>& paths, std::ostream& errors) {
  // The title's text, like every choice's, was checked with the choices (RequestFaults).
  if (o.Clues == "-") {
    errors << "lexigrid-cli: the clue file must be a file, not standard input\n";
    return false;
  }
  if (!IsBookFileName(o.Book) && FindOutputFormat("pdf")->Write == nullptr) {
    // Said before any search, which would only be thrown away.
    errors << "lexigrid-cli: this build has no Qt to write PDF with; --book FILE."
           << BookFileExtension << " keeps the puzzles in a book file\n";
    return false;
  }
  if (std::count_if(paths.begin(), paths.end(),
                    [](const std::string& p) { return p.empty() || p == "-"; }) > 1) {
    errors << "lexigrid-cli: standard input can be read once: give it as one list only\n";
    return false;
  }
  std::vector<std::string> inputs = paths;
  inputs.push_back(o.Clues);
  for (const std::string& input : inputs)
    if (!input.empty() && input != "-" && SameFile(o.Book, input)) {
      errors << "lexigrid-cli: --book '" << o.Book << "' is the input file '" << input
             << "': writing it would destroy the input; give another file\n";
      return false;
    }
  return true;
}

// Reads and checks every input, then the clue file against them all; false with the message
// said.
bool ReadSources(const TOptions& o, const std::vector<std::string>& paths,
                 std::vector<TSource>& sources, std::ostream& errors) {
  sources.resize(paths.size());
  for (std::size_t i = 0; i < paths.size(); ++i)
    if (!ReadSource(o, paths[i], sources[i], errors)) return false;
  if (!o.Clues.empty() && !ReadBookClues(o, sources, errors)) return false;
  if (!o.Crossword() && !o.Clues.empty())
    errors << "lexigrid-cli: clues are for crosswords; a word search lists its words without "
              "them\n";
  return true;
}

// The book's puzzles in their order: count of each list, and every puzzle of each book file.
std::vector<TSlot> BookSlots(const std::vector<TSource>& sources, int count) {
  std::vector<TSlot> slots;
  for (std::size_t s = 0; s < sources.size(); ++s) {
    const std::size_t n =
        sources[s].BookFile ? sources[s].Puzzles.size() : static_cast<std::size_t>(count);
    for (std::size_t i = 0; i < n; ++i)
      slots.push_back({s, i});
  }
  return slots;
}

// Makes the count puzzles that next makes and keeps them in the book file at path; false with
// error set.
bool WriteBookFile(const std::string& path, int count, const TNextBookPuzzle& next,
                   TProgress& progress, std::string& error) {
  std::vector<TBookPuzzle> puzzles;
  for (int number = 1; number <= count; ++number) {
    progress.Show(number, count);
    std::optional<TBookPuzzle> puzzle = next(number, error);
    if (!puzzle) return false;
    puzzles.push_back(std::move(*puzzle));
  }
  progress.Clear();
  return WriteOutput(path, BookFileText(puzzles), error);
}

// What the options ask of every page of the book.
TBookSettings BookSettingsOf(const TOptions& o, TPaper paper) {
  TBookSettings settings;
  settings.Paper = paper;
  settings.Labels = PageLabelsOf(o);
  settings.NameLine = o.Page().NameLine;
  settings.Case = o.Page().Case;
  settings.Language = TextLanguageOf(o);
  return settings;
}

} // namespace

int RunBook(const TOptions& given, TPaper paper, std::ostream& errors,
            const std::atomic<bool>* stop) {
  const TOptions o = WithFormatDefaults(given, *FindOutputFormat("pdf"));
  const std::vector<std::string> paths = BookPaths(o);
  if (!BookCanBeMade(o, paths, errors)) return 2;
  std::vector<TSource> sources;
  if (!ReadSources(o, paths, sources, errors)) return 1;
  const std::vector<TSlot> slots = BookSlots(sources, o.Count);

  TProgress progress(errors);
  const auto said = [&](const std::string& text) {
    if (text.empty()) return;
    progress.Clear();
    errors << text;
  };
  const auto search = [&](const std::string& words, std::uint32_t seed, TEngine& engine,
                          const std::function<bool(const TLayout&)>& refused) {
    TOptions one = o;
    one.Seed = seed;
    std::ostringstream searchSaid;
    const TRunResult result = RunSearch(one, words, engine, searchSaid, stop, refused);
    said(searchSaid.str());
    if (stop && stop->load()) return TBookSearchEnd::Stopped;
    return result == TRunResult::Done ? TBookSearchEnd::Done : TBookSearchEnd::Failed;
  };
  TDifferentPuzzles different({o.Crossword(), o.Count, o.Pick}, o.Seed ? *o.Seed : ClockSeed(),
                              search);
  const auto next = [&](int number, std::string& error) -> std::optional<TBookPuzzle> {
    const TSlot slot = slots[static_cast<std::size_t>(number - 1)];
    TSource& source = sources[slot.Source];
    // A book file's puzzle keeps its own credits, as it keeps its own title.
    if (source.BookFile) return std::move(source.Puzzles[slot.Index]);
    std::optional<TBookPuzzle> made = different.Make(source, slot.Index, number, error);
    if (made) made->Credits = CreditsOf(o.Page());
    return made;
  };
  const int count = static_cast<int>(slots.size());
  std::string error;
  const bool written =
      IsBookFileName(o.Book)
          ? WriteBookFile(o.Book, count, next, progress, error)
          : WriteBookPdf(
                o.Book, count, next, BookSettingsOf(o, paper),
                [&](int number, int total) { progress.Show(number, total); }, error);
  progress.Clear();
  if (!written) {
    errors << "lexigrid-cli: " << error << '\n';
    return 1;
  }
  return 0;
}

} // namespace lexi::cli
