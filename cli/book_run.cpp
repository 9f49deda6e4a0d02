// Every input is read and checked before the first search, so that a bad list is named at once
// rather than after minutes of searching; then each puzzle is searched, painted and let go of in
// turn, and the book's file is replaced only once the whole of it is written.
#include "cli/book_run.h"
#include "cli/say.h"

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
#include "output/font_coverage.h"
#include "puzzle/char_map.h"
#include "puzzle/language.h"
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

// An input of a book, a word list or a book file, is read as large as a book file can be; a
// word list is then held to its own limit.
TInputKind BookInput() {
  TInputKind kind = WordListInput();
  kind.MostBytes = MaxBookFileBytes;
  kind.Holds = "a book file";
  return kind;
}

// Says which letters of the book's lists no installed font has, before its pages are written.
void SayMissingFonts(const TOptions& o, const std::vector<TSource>& sources, std::ostream& errors) {
  std::u32string shown;
  // Each list and each puzzle of a book file read on its own: together they may hold more words,
  // or more different letters, than one list can.
  const auto add = [&](const std::string& words) {
    TWordTable table;
    if (ReadWordList(words, table) != TWordListResult::Ok) return;
    const TCharMap map = ShownMap(table.CharMap, o.Page().Case, o.Page().Language, table);
    shown += ShownChars(TLayout{}, table, map);
  };
  for (const TSource& source : sources) {
    add(source.Words);
    for (const TBookPuzzle& puzzle : source.Puzzles) {
      std::string words;
      for (const std::string& word : puzzle.Words)
        words += word + "\n";
      add(words);
    }
  }
  const std::string message = MissingFontMessage(CharsWithoutFont(shown));
  if (!message.empty()) Say(errors) << message << '\n';
}

// Reads and checks one input; false with the message said.
bool ReadSource(const TOptions& o, const std::string& path, TSource& source, std::ostream& errors,
                const std::atomic<bool>* stop) {
  source.Path = path;
  source.Name = path.empty() || path == "-" ? "standard input" : "'" + path + "'";
  std::string error;
  const std::optional<std::string> text = ReadInput(path, BookInput(), error, stop);
  if (!text) {
    Say(errors) << error << '\n';
    return false;
  }
  const auto fail = [&](const std::string& why) {
    Say(errors) << source.Name << ": " << why << '\n';
    return false;
  };
  if (LooksLikeBookFile(*text)) {
    source.BookFile = true;
    if (!ReadBookFile(*text, source.Puzzles, error, stop)) return fail(error);
    if (source.Puzzles.empty()) return fail("the book file holds no puzzle");
    return true;
  }
  if (const TInputKind list = WordListInput(); text->size() > list.MostBytes)
    return fail("it is " + SizeText(text->size()) + " and no book file, more than the " +
                SizeText(list.MostBytes) + " that " + list.Holds + " can take");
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
    Say(errors) << source.Name << ": " << note << '\n';
  const std::vector<std::string> words = DifferentWords(source.Words);
  if (words.empty()) return fail("the word list is empty: there is no word to make a puzzle of");
  if (o.Pick > static_cast<int>(words.size()))
    return fail("--pick " + std::to_string(o.Pick) + " takes more words than the list's " +
                std::to_string(words.size()) + " different ones");
  // The list as a puzzle takes it: all of it, or a pick of it, which the first seed stands for.
  TWordTable table;
  const std::string taken = o.Pick > 0 ? PickedWords(source.Words, o.Pick, 1) : source.Words;
  if (const TWordListResult read = ReadWordList(taken, table); read != TWordListResult::Ok) {
    return fail(WordListFault(read));
  }
  const TPuzzleKind kind = o.Request().Kind;
  if (o.Pick == 0 && NoneCanFit(table, kind))
    return fail("no word of the list can be placed: each is too long for a " +
                std::string(o.Crossword() ? "crossword" : "word search"));
  return true;
}

// The clue file, read against the words of every list: a clue goes to whichever puzzle has its
// word. False with the message said.
bool ReadBookClues(const TOptions& o, std::vector<TSource>& sources, std::ostream& errors,
                   const std::atomic<bool>* stop) {
  std::string error;
  const std::optional<std::string> text = ReadInput(o.Clues, ClueFileInput(), error, stop);
  if (!text) {
    Say(errors) << error << '\n';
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
      Say(errors) << o.Clues << ": " << ClueFileMessage(e) << " (of any list of the book)\n";
      return false;
    }
  }
  for (const std::string& note : notes)
    Say(errors) << note << '\n';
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
    Say(errors) << "the clue file must be a file, not standard input\n";
    return false;
  }
  if (!IsBookFileName(o.Book) && FindOutputFormat("pdf")->Write == nullptr) {
    // Said before any search, which would only be thrown away.
    Say(errors) << "this build has no Qt to write PDF with; --book FILE." << BookFileExtension
                << " keeps the puzzles in a book file\n";
    return false;
  }
  if (std::count_if(paths.begin(), paths.end(),
                    [](const std::string& p) { return p.empty() || p == "-"; }) > 1) {
    Say(errors) << "standard input can be read once: give it as one list only\n";
    return false;
  }
  std::vector<std::string> inputs = paths;
  inputs.push_back(o.Clues);
  for (const std::string& input : inputs)
    if (!input.empty() && input != "-" && SameFile(o.Book, input)) {
      Say(errors) << "--book '" << o.Book << "' is the input file '" << input
                  << "': writing it would destroy the input; give another file\n";
      return false;
    }
  return true;
}

// Reads and checks every input, then the clue file against them all; false with the message
// said.
bool ReadSources(const TOptions& o, const std::vector<std::string>& paths,
                 std::vector<TSource>& sources, std::ostream& errors,
                 const std::atomic<bool>* stop) {
  sources.resize(paths.size());
  for (std::size_t i = 0; i < paths.size(); ++i)
    if (!ReadSource(o, paths[i], sources[i], errors, stop)) return false;
  if (!o.Clues.empty() && !ReadBookClues(o, sources, errors, stop)) return false;
  if (!o.Crossword() && !o.Clues.empty())
    Say(errors) << "clues are for crosswords; a word search lists its words without "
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

// The puzzles of the book file that --book names, when they are to be kept (--append), checked
// before anything is searched: a file that holds puzzles is written over only with --replace.
// False with the message said.
bool KeptPuzzles(const TOptions& o, std::vector<TBookPuzzle>& kept, std::ostream& errors,
                 const std::atomic<bool>* stop) {
  if (!IsBookFileName(o.Book) || o.Replace) return true;
  std::string error;
  const TBookAtPath there = ReadBookAt(o.Book, kept, error, stop);
  if (there == TBookAtPath::None || (there == TBookAtPath::Book && (o.Append || kept.empty())))
    return true;
  if (there == TBookAtPath::Book)
    Say(errors) << "--book '" << o.Book << "' holds " << kept.size()
                << (kept.size() == 1 ? " puzzle" : " puzzles")
                << " already: give --append to add the new ones after them, or --replace to write "
                   "over them; nothing is written\n";
  else if (o.Append)
    Say(errors) << "--append cannot add to it: " << error << '\n';
  else
    Say(errors) << "--book '" << o.Book << "' is there and is no book file to add to (" << error
                << "): give --replace to write over it; nothing is written\n";
  return false;
}

// Makes the count puzzles that next makes and keeps them in the book file at path, after those
// kept; false with error set.
bool WriteBookFile(const std::string& path, std::vector<TBookPuzzle> puzzles, int count,
                   const TNextBookPuzzle& next, TProgress& progress, std::string& error,
                   const std::atomic<bool>* stop) {
  for (int number = 1; number <= count; ++number) {
    progress.Show(number, count);
    std::optional<TBookPuzzle> puzzle = next(number, error);
    if (!puzzle) return false;
    puzzles.push_back(std::move(*puzzle));
  }
  progress.Clear();
  const std::string text = BookFileText(puzzles, stop);
  // The text of a large book takes a moment to make; a stop during it leaves the file as it was.
  if (stop && stop->load()) {
    error = "interrupted: the book is not written";
    return false;
  }
  return WriteOutput(path, text, error);
}

// What the options ask of every page of the book.
TBookSettings BookSettingsOf(const TOptions& o, TPaper paper) {
  TBookSettings settings;
  settings.Paper = paper;
  settings.Labels = PageLabelsOf(o);
  settings.NameLine = o.Page().NameLine;
  settings.Case = o.Page().Case;
  settings.Language = o.Page().Language;
  if (o.VariantGiven) settings.Variant = o.Page().Variant;
  settings.TextLanguage = TextLanguageOf(o);
  return settings;
}

} // namespace

int RunBook(const TOptions& given, TPaper paper, std::ostream& errors,
            const std::atomic<bool>* stop) {
  const TOptions o = WithFormatDefaults(given, *FindOutputFormat("pdf"));
  const std::vector<std::string> paths = BookPaths(o);
  if (!BookCanBeMade(o, paths, errors)) return 2;
  std::vector<TBookPuzzle> kept;
  if (!KeptPuzzles(o, kept, errors, stop)) return 1;
  std::vector<TSource> sources;
  if (!ReadSources(o, paths, sources, errors, stop)) return 1;
  const std::vector<TSlot> slots = BookSlots(sources, o.Count);
  // A book file holds what its reader reads back, which is said before the first search.
  if (const std::size_t total = kept.size() + slots.size();
      IsBookFileName(o.Book) && total > MaxBookPuzzles) {
    Say(errors) << "the book would hold " << total << " puzzles"
                << (kept.empty() ? "" : ", with those it holds already,")
                << " and a book file holds at most " << MaxBookPuzzles
                << ": ask for fewer (--count), or make two books\n";
    return 2;
  }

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
    // A book file's puzzles need no search, which would look at the stop: it is looked at here.
    if (stop && stop->load()) {
      error = "interrupted: the book is not written";
      return std::nullopt;
    }
    const TSlot slot = slots[static_cast<std::size_t>(number - 1)];
    TSource& source = sources[slot.Source];
    // A book file's puzzle keeps its own credits, as it keeps its own title.
    if (source.BookFile) return std::move(source.Puzzles[slot.Index]);
    std::optional<TBookPuzzle> made = different.Make(source, slot.Index, number, error);
    if (made) made->Credits = CreditsOf(o.Page());
    return made;
  };
  const int count = static_cast<int>(slots.size());
  if (!IsBookFileName(o.Book)) SayMissingFonts(o, sources, errors);
  std::string error;
  const bool written =
      IsBookFileName(o.Book)
          ? WriteBookFile(o.Book, std::move(kept), count, next, progress, error, stop)
          : WriteBookPdf(
                o.Book, count, next, BookSettingsOf(o, paper),
                [&](int number, int total) { progress.Show(number, total); }, error);
  progress.Clear();
  if (!written) {
    Say(errors) << error << '\n';
    return 1;
  }
  return 0;
}

} // namespace lexi::cli
