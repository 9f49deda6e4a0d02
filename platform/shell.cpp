// Opening a target (a web address, a mail address) with whatever the desktop uses for it.
#include "platform/shell.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace lexi {

void TDesktopOpener::Open(const std::string& target) {
  QDesktopServices::openUrl(QUrl(QString::fromStdString(target)));
}

} // namespace lexi
