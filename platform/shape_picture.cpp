#include "platform/shape_picture.h"

#include <QColor>
#include <QImage>

namespace lexi {

bool IsPngBytes(std::string_view bytes) {
  return bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8);
}

std::optional<TShape> ShapeFromPicture(std::string_view bytes, int limit, std::string& error) {
  QImage picture;
  if (!picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                            static_cast<int>(bytes.size()))) {
    error = "the picture cannot be read: a shape is a PNG picture or a text of '#' and '.'";
    return std::nullopt;
  }
  if (picture.width() > limit || picture.height() > limit) {
    error = "the picture is " + std::to_string(picture.width()) + " × " +
            std::to_string(picture.height()) + " pixels, one a cell; a puzzle has at most " +
            std::to_string(limit) + " × " + std::to_string(limit);
    return std::nullopt;
  }
  picture = picture.convertToFormat(QImage::Format_ARGB32);
  TShape shape(picture.width(), picture.height());
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb pixel = picture.pixel(x, y);
      shape.Set(x, y, qAlpha(pixel) >= 128 && qGray(pixel) < 128);
    }
  if (shape.CellCount() == 0) {
    error = "the shape has no cell: no pixel of the picture is dark";
    return std::nullopt;
  }
  return shape;
}

} // namespace lexi
