// lexigrid-cli --book: several puzzles in one PDF, from word lists searched here or from book
// files printed as they are.
#pragma once

#include <atomic>
#include <cstdint>
#include <ostream>
#include <string>

#include "cli/options.h"

namespace lexi::cli {

// Whether --book names a book file (".lexibook", in any case) to keep the puzzles in, rather than
// the PDF to print them in.
bool IsBookFileName(const std::string& path);

// The seed of the puzzle after the one made with seed: spread over every value, so that no two
// puzzles of a book start their random draws one step apart.
std::uint32_t NextBookSeed(std::uint32_t seed);

// The title a list gives its puzzles when --title gives none: its file's name without the
// extension, its first letter a capital and _ a space ("Animals" for animals.txt); empty for
// standard input.
std::string ListTitle(const std::string& path);

// The words of the list (one to a line, in the list's order) that a puzzle of that seed takes:
// pick of its different words, drawn at random by the seed. words holds them one to a line or
// split by white space, composed.
std::string PickedWords(const std::string& words, int pick, std::uint32_t seed);

// Makes the book that the options name and writes it, saying on errors how far it has got and
// what went wrong; the exit code. stop (a signal) ends it without writing the book.
int RunBook(const TOptions& options, TPaper paper, std::ostream& errors,
            const std::atomic<bool>* stop);

} // namespace lexi::cli
