// The picture as PNG, painted by Qt through the same canvas as the window's view.
#include "formats/png_output.h"

#include "formats/offscreen_qt.h"
#include "platform/picture_png.h"

namespace lexi {

std::optional<std::string> PicturePngOffscreen(const TLayout& layout, std::int32_t wordCount,
                                               const TCharMap& map, TPictureKind kind,
                                               std::string& error, bool mirrored) {
  std::string png;
  WithOffscreenQt([&] { png = PicturePng(layout, wordCount, map, kind, 1, mirrored); });
  if (png.empty()) {
    error = "Qt could not encode the picture as PNG";
    return std::nullopt;
  }
  return png;
}

} // namespace lexi
