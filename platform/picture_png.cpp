// The exported picture as PNG, painted by Qt through the same canvas as the window's view.
#include "platform/picture_png.h"

#include <cassert>
#include <cmath>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>

#include "platform/qt_canvas.h"

namespace lexi {

std::string PicturePng(const TLayout& layout, std::int32_t wordCount, const TCharMap& map,
                       TPictureKind kind, int scale, bool mirrored) {
  assert(scale >= 1 && scale <= 16);
  const TPictureSize size = PictureSize(layout);
  QImage image(size.Width * scale, size.Height * scale, QImage::Format_RGB32);
  // 96 pixels an inch at scale 1, in the pixels a metre that the file keeps.
  const int perMetre = static_cast<int>(std::lround(scale * 96 / 0.0254));
  image.setDotsPerMeterX(perMetre);
  image.setDotsPerMeterY(perMetre);
  {
    QPainter painter(&image);
    painter.scale(scale, scale);
    TQtCanvas canvas(painter, {0, 0, size.Width, size.Height});
    DrawPicture(canvas, layout, wordCount, map, kind, mirrored);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return {};
  return bytes.toStdString();
}

} // namespace lexi
