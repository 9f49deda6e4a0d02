// Clues beside the word table, and the clue file that brings them in.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/word_table.h"
#include "support/word_list_file.h"

namespace lexi {

// The longest clue, in characters: two or three lines of a clue column.
inline constexpr int MaxClueCharacters = 250;

// Clues by the word as typed (UTF-8), so that a clue follows its word when the list is edited or
// put in another order. A word without a clue has none here; its clue is empty.
struct TClues {
  std::map<std::string, std::string> ByWord;
  // Answers written with more than their letters ("ice cream"), by the word of the list that
  // holds their letters ("icecream").
  std::map<std::string, std::string> Answers;

  // The clue of word n (1..WordCount) of the table, or an empty text.
  std::string ClueOf(const TWordTable& table, int n) const;
  // Word n's answer as written: its phrase, or the word itself.
  std::string AnswerOf(const TWordTable& table, int n) const;
  // The lengths crosswords print after word n's clue, without the brackets: "3,5" for a phrase,
  // the number of letters for a word.
  std::string LengthsOf(const TWordTable& table, int n) const;
};

// Word n's lengths as TClues::LengthsOf gives them, from clues when there are any: without, the
// number of its letters.
std::string LengthsOf(const TClues* clues, const TWordTable& table, int n);

// Word n of the table as the user typed it, in UTF-8.
std::string WordText(const TWordTable& table, int n);

// What went wrong with a clue file, and where: Line counts from 1.
struct TClueFileError {
  enum class TKind { None, NotUtf8, Nul, UnknownWord, TooLong };
  TKind Kind = TKind::None;
  int Line = 0;
  std::string Word;

  explicit operator bool() const { return Kind != TKind::None; }
};

// The one-line message the user sees, naming the line and the word.
std::string ClueFileMessage(const TClueFileError& error);

// Reads a clue file into clues. It is a word-list file (support/word_list_file.h): UTF-8 text,
// one word a line, then optionally a TAB and its clue; blank lines are skipped and spaces around
// the word and the clue are dropped. Every word must be one of the table's. On the first
// error clues is left untouched and the error says where; on success the file's clues replace
// those of the same words, and the clues of other words stay. Of two lines for one word the last
// wins, and notes, when given, gets a line that says so.
TClueFileError ReadClueFile(std::string_view text, const TWordTable& table, TClues& clues,
                            std::vector<std::string>* notes = nullptr);

// The same against any set of words, such as those of several lists: isWord tells whether a word
// (UTF-8, composed) is one of them.
TClueFileError ReadClueFile(std::string_view text,
                            const std::function<bool(std::string_view word)>& isWord, TClues& clues,
                            std::vector<std::string>* notes = nullptr);

// The clues a word list's entries carry, by word: an entry without a clue gives none. Of two
// clues for one word the last wins, and notes, when given, gets a line that says so.
TClues CluesOf(const std::vector<TWordListEntry>& entries,
               std::vector<std::string>* notes = nullptr);

} // namespace lexi
