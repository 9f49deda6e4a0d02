// Copy Image: the best layout as a picture on the clipboard.
#pragma once

#include <cstdint>

#include "output/pictures.h"
#include "puzzle/engine.h"

namespace lexi {

// Puts the picture of the best layout on the clipboard as EMF, with a PNG of it beside at four
// times the pixels and four times the resolution.
// Its letters are read through shown, the map with the case chosen; rightToLeft: a right-to-left
// crossword's picture, its layout's mirror.
void CopyImage(const TBest& best, const TCharMap& shown, std::int32_t wordCount, bool crossword,
               TLabels labels, bool rightToLeft);

} // namespace lexi
