// Word list files: UTF-8 text, one word to a line, each optionally followed by a TAB and its clue.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace lexi {

// One line of the file: the text before its first TAB, and the rest after it (empty when the
// line has no TAB). Several words on one line stay one entry, as the intake splits them later.
struct TWordListEntry {
  std::string Word;
  std::string Clue;
  // The line has a TAB: the text before it is one answer, which may be several words or hold
  // punctuation ("ice cream", "x-ray"); the grid holds its letters only.
  bool Tab = false;
  friend bool operator==(const TWordListEntry&, const TWordListEntry&) = default;
};

// An answer's letters as the grid holds them: without the blanks, hyphens, dashes, apostrophes
// and other punctuation that separate or join its words ("icecream" for "ice cream").
std::string AnswerLetters(std::string_view answer);

// The lengths of an answer's words as crosswords print them in brackets: "3,5" for "ice cream",
// "1-3" for "x-ray", "4" for "don't" (an apostrophe joins), "8" for "elephant".
// A word's letters are counted by lettersOf, given its UTF-8; by default, one a character. The
// engine counts them as the grid holds them, a grapheme cluster each.
std::string AnswerLengths(std::string_view answer,
                          const std::function<int(std::string_view word)>& lettersOf = {});

// Whether the entry is an answer written with more than its letters: a line with a TAB whose
// text before it, trimmed, is not its letters alone (and has some).
bool IsPhraseEntry(const TWordListEntry& entry);

// The entry's text before its TAB without the blanks around it.
std::string_view TrimmedWord(const TWordListEntry& entry);

enum class TWordListFileResult { Ok, CannotOpen, TooLarge, NotText, NotUtf8, CannotWrite };

// No word list comes near this; a larger file is something else, and reading it would only
// freeze the window.
inline constexpr std::size_t MaxWordListFileBytes = 4 * 1024 * 1024;

// Decodes a file's bytes. A byte-order mark is skipped; lines end at CR LF, a lone CR or a lone
// LF; a final line end adds no empty line. Bytes that are not UTF-8, or that hold a NUL (a
// binary file), give NotUtf8 or NotText and leave entries untouched.
TWordListFileResult ParseWordList(std::string_view bytes, std::vector<TWordListEntry>& entries);

// The file's bytes: every entry as its word, a TAB and its clue when it has one, and LF. No
// byte-order mark, unless the first word itself begins with U+FEFF.
std::string FormatWordList(const std::vector<TWordListEntry>& entries);

// Reads and decodes the file at path; on any failure entries are left untouched, and a file that
// cannot be opened or read sets error, when given, to the system's reason.
TWordListFileResult ReadWordListFile(const std::string& path, std::vector<TWordListEntry>& entries,
                                     std::error_code* error = nullptr);

// Writes a new file beside path and renames it over path, so that path holds either the old
// list or all of the new one. A failure sets error, when given, to the system's reason.
TWordListFileResult WriteWordListFile(const std::string& path,
                                      const std::vector<TWordListEntry>& entries,
                                      std::error_code* error = nullptr);

// Why the file at path could not be used, as the end of a sentence: "it is not UTF-8 text", "it
// cannot be opened: No such file or directory". A write refused by the folder names the folder.
// Empty for Ok.
std::string WordListFileReason(TWordListFileResult result, const std::string& path = {},
                               std::error_code error = {});

// The entries of a word list as typed, one to a line, with the clues that the given entries
// hold for the same words: an edited list keeps the clue of every word it still holds, and the
// way a phrase is written wherever its letters stand as a line.
std::vector<TWordListEntry> EntriesWithClues(std::string_view words,
                                             const std::vector<TWordListEntry>& clues);

// The words of the entries as the word list shows them, one to a line: a phrase as its letters.
std::string WordsOf(const std::vector<TWordListEntry>& entries);

} // namespace lexi
