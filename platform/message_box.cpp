// Questions are plain text too: they may quote a file name or a word as typed.
#include "platform/message_box.h"

#include <QMessageBox>
#include <QPushButton>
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

int AskQuestion(QWidget* parent, const QString& title, const QString& question,
                const QString& detail, const QStringList& buttons) {
  QMessageBox box(QMessageBox::Question, title, question, QMessageBox::NoButton, parent);
  box.setTextFormat(Qt::PlainText);
  box.setInformativeText(detail);
  QList<QPushButton*> added;
  for (const QString& caption : buttons)
    added.append(box.addButton(caption, QMessageBox::AcceptRole));
  box.addButton(QMessageBox::Cancel);
  if (!added.isEmpty()) box.setDefaultButton(added.front());
  box.exec();
  return static_cast<int>(added.indexOf(qobject_cast<QPushButton*>(box.clickedButton())));
}

} // namespace lexi
