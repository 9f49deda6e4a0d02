// The picture as PNG, painted by Qt through the same canvas as the window's view.
#pragma once

#include <cstdint>
#include <string>

#include "output/pictures.h"

namespace lexi::cli {

// Paints the picture of the layout and saves it as PNG at path; on failure returns false and
// sets error to a one-line message. Needs no display: Qt runs on its offscreen platform unless
// QT_QPA_PLATFORM says otherwise.
bool WritePicturePng(const std::string& path, const TLayout& layout, std::int32_t wordCount,
                     const TCharMap& map, TPictureKind kind, std::string& error);

} // namespace lexi::cli
