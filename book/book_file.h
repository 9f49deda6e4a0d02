// The book file (".lexibook"): the puzzles of a book kept between runs, so that the window can
// add the puzzle it shows, and lexigrid-cli can print them as they are, without searching again.
// It is JSON, readable by eye:
//   {"lexibook": 1, "puzzles": [{"title": "Animals", "kind": "crossword", "seed": 12345,
//     "words": ["cat", ...], "clues": {"cat": "A pet"}, "grid": ["cat  ", ...],
//     "places": [[1, 1, 0], ...]}]}
// with each place the word's column and row in the grid (from 1) and its direction, [0, 0, 0] for
// a word the layout leaves out. A puzzle's "author", "copyright" and "notes" follow its title
// when it has them; a file without them reads as a book of puzzles without credits.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "book/book_puzzle.h"

namespace lexi {

inline constexpr std::string_view BookFileExtension = "lexibook";
inline constexpr int BookFileVersion = 1;
// Far past any book anyone prints; a larger file is something else.
inline constexpr std::size_t MaxBookFileBytes = 64u << 20;
inline constexpr std::size_t MaxBookPuzzles = 10000;

// The file's text for the puzzles, in their order; nothing when stop is set while it is made.
std::string BookFileText(const std::vector<TBookPuzzle>& puzzles,
                         const std::atomic<bool>* stop = nullptr);

// Reads a book file's text. Every puzzle is checked as LayOutBookPuzzle checks it, so that what
// is read is a puzzle that can be printed as it stands. On any fault returns false with error set
// to one line that names the puzzle and what is wrong, and puzzles left as they were; the same,
// with "interrupted", when stop is set while it reads.
bool ReadBookFile(std::string_view text, std::vector<TBookPuzzle>& puzzles, std::string& error,
                  const std::atomic<bool>* stop = nullptr);

// What is at a path where a book file is to be written.
enum class TBookAtPath {
  None,   // nothing, or a file of white space only: nothing to lose
  Book,   // a book file, read into puzzles (which may be none)
  Unread, // a file that is no book file, or cannot be read: error says why
};

// Reads the book file at path, if there is one, for adding to it or before writing over it.
TBookAtPath ReadBookAt(const std::string& path, std::vector<TBookPuzzle>& puzzles,
                       std::string& error, const std::atomic<bool>* stop = nullptr);

// Adds the puzzle at the end of the book file at path, or starts a new book there when there is
// no file. The file is replaced whole; one that cannot be read as a book is left as it is.
// False on any fault, with error set to a one-line message.
bool AddToBookFile(const std::string& path, const TBookPuzzle& puzzle, std::string& error);

// Whether a file's text is to be read as a book file rather than a word list: it is JSON, an
// object or an array, after any byte-order mark, white space and comments before it (which the
// reader then refuses by name). A word list never starts so.
bool LooksLikeBookFile(std::string_view text);

} // namespace lexi
