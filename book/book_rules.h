// How a book is made of word lists, whoever makes it: which file keeps its puzzles, what a list's
// puzzles are called, which of its words each takes and the seed each starts from.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

} // namespace lexi
