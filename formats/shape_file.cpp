#include "formats/shape_file.h"

#include <cstdint>
#include <string>

#ifdef LEXIGRID_QT_FORMATS
#include "platform/shape_picture.h"
#endif

namespace lexi {

namespace {

std::uint32_t BigEndian32(std::string_view bytes) {
  std::uint32_t n = 0;
  for (const char c : bytes.substr(0, 4))
    n = n << 8 | static_cast<unsigned char>(c);
  return n;
}

} // namespace

std::optional<TShape> ReadShapeFile(std::string_view bytes, int limit, std::string& error) {
  if (bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8)) {
    // The picture's size, from its header, before any pixel is unpacked: a picture far too large
    // is named as such, where unpacking it would run past what a reader allows.
    if (bytes.size() >= 24 && bytes.substr(12, 4) == "IHDR") {
      const std::uint32_t width = BigEndian32(bytes.substr(16)),
                          height = BigEndian32(bytes.substr(20));
      const auto side = static_cast<std::uint32_t>(limit);
      if (width > side || height > side) {
        error = "the picture is " + std::to_string(width) + " × " + std::to_string(height) +
                " pixels, one a cell; a puzzle has at most " + std::to_string(limit) + " × " +
                std::to_string(limit);
        return std::nullopt;
      }
    }
#ifdef LEXIGRID_QT_FORMATS
    return ShapeFromPicture(bytes, limit, error);
#else
    error = "this build reads no pictures: give the shape as a text of '#' and '.'";
    return std::nullopt;
#endif
  }
  return ParseShapeText(bytes, limit, error);
}

} // namespace lexi
