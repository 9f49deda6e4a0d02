// The exported picture as PNG, painted by Qt through the same canvas as the window's view.
#include "platform/picture_png.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>

#include "platform/qt_canvas.h"

namespace lexi {

std::string PicturePng(const TLayout& layout, std::int32_t wordCount, const TCharMap& map,
                       TPictureKind kind) {
  const TPictureSize size = PictureSize(layout);
  QImage image(size.Width, size.Height, QImage::Format_RGB32);
  {
    QPainter painter(&image);
    TQtCanvas canvas(painter, {0, 0, size.Width, size.Height});
    DrawPicture(canvas, layout, wordCount, map, kind);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return {};
  return bytes.toStdString();
}

} // namespace lexi
