// The application object lives only as long as the painting.
#include "formats/offscreen_qt.h"

#include <cstdio>

#include <QGuiApplication>

namespace lexi {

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

void WithOffscreenQt(const std::function<void()>& paint) {
  // The window's own application serves: there is one application to a program.
  if (QCoreApplication::instance() != nullptr) {
    paint();
    return;
  }
  // The command line names the platform, which wins over QT_QPA_PLATFORM: a platform that
  // cannot start (xcb without a display) would abort the program.
  int argc = 3;
  char name[] = "lexigrid-cli", option[] = "-platform", platform[] = "offscreen";
  char* argv[] = {name, option, platform, nullptr};
  Previous = qInstallMessageHandler(QuietSessionNotes);
  {
    QGuiApplication application(argc, argv);
    paint();
  }
  qInstallMessageHandler(Previous);
}

} // namespace lexi
