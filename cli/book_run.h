// lexigrid-cli --book: several puzzles in one PDF, from word lists searched here or from book
// files printed as they are.
#pragma once

#include <atomic>
#include <ostream>

#include "cli/options.h"

namespace lexi::cli {

// Makes the book that the options name and writes it, saying on errors how far it has got and
// what went wrong; the exit code. stop (a signal) ends it without writing the book.
int RunBook(const TOptions& options, TPaper paper, std::ostream& errors,
            const std::atomic<bool>* stop);

} // namespace lexi::cli
