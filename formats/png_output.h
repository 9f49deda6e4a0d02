// The picture as PNG, painted by Qt through the same canvas as the window's view.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "output/pictures.h"

namespace lexi {

// The PNG file's bytes, painted on Qt's offscreen platform whatever the environment names, so
// that no display is needed or used; nothing on failure, with error set to a one-line message.
// Qt's harmless notes about the desktop session are kept from the user.
std::optional<std::string> PicturePngOffscreen(const TLayout& layout, std::int32_t wordCount,
                                               const TCharMap& map, TPictureKind kind,
                                               std::string& error, bool mirrored = false);

} // namespace lexi
