// The picture as PNG, painted by Qt through the same canvas as the window's view.
#include "cli/png_output.h"

#include <fstream>

#include <QGuiApplication>

#include "platform/picture_png.h"

namespace lexi::cli {

bool WritePicturePng(const std::string& path, const TLayout& layout, std::int32_t wordCount,
                     const TCharMap& map, TPictureKind kind, std::string& error) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt's fonts need an application object; it lives only as long as the painting.
  static int argc = 1;
  static char name[] = "lexigrid-cli";
  static char* argv[] = {name, nullptr};
  QGuiApplication application(argc, argv);

  const std::string png = PicturePng(layout, wordCount, map, kind);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << png;
  file.close();
  if (png.empty() || !file) {
    error = "cannot write '" + path + "'";
    return false;
  }
  return true;
}

} // namespace lexi::cli
