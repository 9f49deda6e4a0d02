// The one error box: modal, at a fixed point of the screen, with one OK button.
#include "platform/message_box.h"

#include <QMessageBox>
#include <QString>

namespace lexi {

void ShowErrorBox(const std::string& message) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), QString::fromStdString(message),
                  QMessageBox::Ok);
  box.setObjectName(QStringLiteral("ErrorBox"));
  // An explicit move keeps the dialog from centring itself on the active window.
  box.move(ErrorBoxLeft, ErrorBoxTop);
  box.exec();
}

} // namespace lexi
