// How a book is made of word lists, whoever makes it: which file keeps its puzzles, what a list's
// puzzles are called, which of its words each takes, the seed each starts from, and that no two
// puzzles of a list are the same.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "book/book_puzzle.h"
#include "puzzle/clues.h"
#include "puzzle/engine.h"

namespace lexi {

// Whether path names a book file (".lexibook", in any case) to keep the puzzles in, rather than a
// PDF to print them in.
bool IsBookFileName(const std::string& path);

// The seed of the puzzle after the one made with seed: spread over every value, so that no two
// puzzles of a book start their random draws one step apart.
std::uint32_t NextBookSeed(std::uint32_t seed);

// The title a list gives its puzzles when none is given: its file's name without the extension,
// its first letter a capital and _ a space ("Animals" for animals.txt); empty for standard input
// ("" or "-").
std::string ListTitle(const std::string& path);

// The text's words, as white space (any byte up to the space) separates them, in their order.
std::vector<std::string> SplitAtWhiteSpace(const std::string& text);

// SplitAtWhiteSpace's words, each only the first time it comes.
std::vector<std::string> DifferentWords(const std::string& text);

// The words of the list (one to a line, in the list's order) that a puzzle of that seed takes:
// pick of its different words, drawn at random by the seed. words holds them one to a line or
// split by white space, composed.
std::string PickedWords(const std::string& words, int pick, std::uint32_t seed);

// A puzzle that comes out as one made before from the same list is searched again with the next
// seed, this many times at most: past that the list is taken to be too short for the puzzles
// asked of it, rather than searched for ever.
inline constexpr int MostSeedsForADifferentPuzzle = 20;

// A word list as a book makes puzzles of it.
struct TBookList {
  std::string Name;  // for messages: the path in quotes, or "standard input"
  std::string Title; // of each of its puzzles
  std::string Words; // composed, one to a line
  TClues Clues;
  std::vector<TBookPuzzle> Made; // of this list so far, to tell a new puzzle from them
};

// What every list's puzzles are made alike with.
struct TBookPlan {
  bool Crossword = true;
  int Count = 1; // puzzles of each list
  int Pick = 0;  // words of its list each puzzle takes, drawn by its seed; 0: all of them
};

enum class TBookSearchEnd {
  Done,    // the engine holds the puzzle's layout
  Failed,  // no puzzle can be made of the words
  Stopped, // the book was interrupted
};

// Searches a puzzle of words into engine, whose draws start from seed. refused, when set, names
// the layouts the search must not hand over: those of puzzles made of the list already.
using TBookSearch =
    std::function<TBookSearchEnd(const std::string& words, std::uint32_t seed, TEngine& engine,
                                 const std::function<bool(const TLayout&)>& refused)>;

// Makes a book's puzzles in turn, each from the book's next seed (the first given, each after it
// NextBookSeed of the one before), so that any of them can be made again from the seed printed
// at its foot; and each unlike the puzzles made of its list before.
class TDifferentPuzzles {
public:
  TDifferentPuzzles(const TBookPlan& plan, std::uint32_t firstSeed, TBookSearch search);

  // Makes puzzle index (from 0) of the list, the book's puzzle number (from 1). One that comes
  // out as a puzzle made of the list before is searched again with the next seed, for at most
  // MostSeedsForADifferentPuzzle seeds. Nothing when the search fails or is stopped, or gives
  // only puzzles made already, with error set to why.
  std::optional<TBookPuzzle> Make(TBookList& list, std::size_t index, int number,
                                  std::string& error);

private:
  std::uint32_t TakeSeed();

  TBookPlan Plan;
  TBookSearch Search;
  std::uint32_t Seed;
  bool First = true;
};

} // namespace lexi
