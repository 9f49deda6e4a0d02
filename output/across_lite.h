// The finished crossword as an Across Lite file (.puz), the binary format that most crossword
// solver programs open.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "output/solver_puzzle.h"

namespace lexi {

// The file's bytes: a freeform crossword's missing cells are blocks, its clues come in the
// format's order (by number, across before down), and every checksum is computed as the format
// prescribes, an empty title, author, copyright or note left out of the text's. Its text is
// ISO-8859-1: a letter, title or clue that it cannot hold gives nothing, with error naming it. A
// word without a clue gets its length, "(5)", as its clue.
std::optional<std::string> AcrossLiteFile(const TSolverPuzzle& puzzle, std::string& error);

// The format's running checksum of a region of bytes, started from checksum.
std::uint16_t AcrossLiteChecksum(std::string_view bytes, std::uint16_t checksum);

} // namespace lexi
