// The one error box: modal, at a fixed point of the screen, with one OK button.
#include "platform/message_box.h"

#include <QMessageBox>
#include <QString>

namespace lexi {

void ShowErrorBox(const std::string& message, const std::string& detail) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), QString::fromStdString(message),
                  QMessageBox::Ok);
  box.setObjectName(QStringLiteral("ErrorBox"));
  if (!detail.empty()) box.setInformativeText(QString::fromStdString(detail));
  // Plain text, the detail too: a typed word must not be read as markup.
  box.setTextFormat(Qt::PlainText);
  // An explicit move keeps the dialog from centring itself on the active window.
  box.move(ErrorBoxLeft, ErrorBoxTop);
  box.exec();
}

} // namespace lexi
