// The picture as PNG, painted by Qt through the same canvas as the window's view.
#include "cli/png_output.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include "platform/qt_canvas.h"

namespace lexi::cli {

bool WritePicturePng(const std::string& path, const TLayout& layout, std::int32_t wordCount,
                     const TCharMap& map, TPictureKind kind, std::string& error) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt's fonts need an application object; it lives only as long as the painting.
  static int argc = 1;
  static char name[] = "lexigrid-cli";
  static char* argv[] = {name, nullptr};
  QGuiApplication application(argc, argv);

  const TPictureSize size = PictureSize(layout);
  QImage image(size.Width, size.Height, QImage::Format_RGB32);
  {
    QPainter painter(&image);
    TQtCanvas canvas(painter);
    DrawPicture(canvas, layout, wordCount, map, kind);
  }
  if (!image.save(QString::fromStdString(path), "PNG")) {
    error = "cannot write '" + path + "'";
    return false;
  }
  return true;
}

} // namespace lexi::cli
