// Copy Image: the best layout as a picture on the clipboard.
#pragma once

#include <cstdint>

#include "puzzle/search.h"

namespace lexi {

// Puts the picture of the best layout on the clipboard: a crossword with its word labels
// (indexes) or its letters, or the word search's letters.
// Not written yet: the picture export brings it. Until then the button does nothing.
void CopyImage(const TBest& best, std::int32_t wordCount, bool crossword, bool indexes);

} // namespace lexi
