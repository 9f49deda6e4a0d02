// Qt needs an application object for its fonts; it lives only as long as the painting.
#include "cli/png_output.h"

#include <cstdio>

#include <QGuiApplication>

#include "platform/picture_png.h"

namespace lexi::cli {

namespace {

QtMessageHandler Previous = nullptr;

// Qt's notes about the session it runs in (no runtime directory, and the like) say nothing about
// the picture; every other message still goes where Qt would send it.
void QuietSessionNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtWarningMsg && text.startsWith(QLatin1String("QStandardPaths: "))) return;
  if (Previous != nullptr) {
    Previous(type, context, text);
  } else {
    std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, text).toLocal8Bit().constData());
  }
}

} // namespace

std::optional<std::string> PicturePngOffscreen(const TLayout& layout, std::int32_t wordCount,
                                               const TCharMap& map, TPictureKind kind,
                                               std::string& error) {
  // The command line names the platform, which wins over QT_QPA_PLATFORM: a platform that
  // cannot start (xcb without a display) would abort the program.
  int argc = 3;
  char name[] = "lexigrid-cli", option[] = "-platform", platform[] = "offscreen";
  char* argv[] = {name, option, platform, nullptr};
  Previous = qInstallMessageHandler(QuietSessionNotes);
  std::string png;
  {
    QGuiApplication application(argc, argv);
    png = PicturePng(layout, wordCount, map, kind);
  }
  qInstallMessageHandler(Previous);
  if (png.empty()) {
    error = "Qt could not encode the picture as PNG";
    return std::nullopt;
  }
  return png;
}

} // namespace lexi::cli
