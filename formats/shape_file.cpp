#include "formats/shape_file.h"

#ifdef LEXIGRID_QT_FORMATS
#include "platform/shape_picture.h"
#endif

namespace lexi {

std::optional<TShape> ReadShapeFile(std::string_view bytes, int limit, std::string& error) {
  if (bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8)) {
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
