// The exported picture as PNG, painted by Qt through the same canvas as the window's view.
#pragma once

#include <cstdint>
#include <string>

#include "output/pictures.h"

namespace lexi {

// The PNG file's bytes; empty if Qt could not encode it. Needs a QGuiApplication.
std::string PicturePng(const TLayout& layout, std::int32_t wordCount, const TCharMap& map,
                       TPictureKind kind);

} // namespace lexi
