#include "app/pages_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

namespace lexi {

std::optional<TPagesChoice> AskPagesChoice(QWidget* parent, const TPagesChoice& proposed) {
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("PagesDialog"));
  dialog.setWindowTitle(QStringLiteral("PDF Pages"));
  auto* form = new QFormLayout(&dialog);

  auto* paper = new QComboBox(&dialog);
  paper->setObjectName(QStringLiteral("Paper"));
  paper->addItem(QStringLiteral("A4"), static_cast<int>(TPaper::A4));
  paper->addItem(QStringLiteral("Letter"), static_cast<int>(TPaper::Letter));
  paper->setCurrentIndex(paper->findData(static_cast<int>(proposed.Paper)));
  form->addRow(QStringLiteral("&Paper:"), paper);

  auto* key = new QComboBox(&dialog);
  key->setObjectName(QStringLiteral("Key"));
  key->addItem(QStringLiteral("On the last page"), static_cast<int>(TKeyPlace::Last));
  key->addItem(QStringLiteral("In a file of its own (name-key.pdf)"),
               static_cast<int>(TKeyPlace::Separate));
  key->addItem(QStringLiteral("None"), static_cast<int>(TKeyPlace::None));
  key->setCurrentIndex(key->findData(static_cast<int>(proposed.Key)));
  form->addRow(QStringLiteral("Answer &key:"), key);

  auto* nameLine = new QCheckBox(QStringLiteral("A line for the &name and the date"), &dialog);
  nameLine->setObjectName(QStringLiteral("NameLine"));
  nameLine->setChecked(proposed.NameLine);
  form->addRow(nameLine);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Export…"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(buttons);

  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return TPagesChoice{static_cast<TPaper>(paper->currentData().toInt()),
                      static_cast<TKeyPlace>(key->currentData().toInt()), nameLine->isChecked()};
}

} // namespace lexi
