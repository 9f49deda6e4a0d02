// The exported picture as PNG, painted by Qt through the same canvas as the window's view.
#pragma once

#include <cstdint>
#include <string>

#include "output/pictures.h"

namespace lexi {

// The PNG file's bytes, drawn with scale x scale pixels to each pixel of the picture and
// stored with a resolution of scale x 96 pixels an inch, so that a program that reads the
// physical size shows it as large as the picture at scale 1. Empty if Qt could not encode it.
// Needs a QGuiApplication. 1 <= scale <= 16. Mirrored: a right-to-left crossword's picture.
std::string PicturePng(const TLayout& layout, std::int32_t wordCount, const TCharMap& map,
                       TPictureKind kind, int scale = 1, bool mirrored = false);

} // namespace lexi
