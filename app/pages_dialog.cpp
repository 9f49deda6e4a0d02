#include "app/pages_dialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace lexi {

std::optional<TPagesChoice> AskPagesChoice(QWidget* parent, const TPagesChoice& proposed,
                                           TPagesUse use) {
  const bool print = use == TPagesUse::Print;
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("PagesDialog"));
  dialog.setWindowTitle(print ? QObject::tr("Print Pages") : QObject::tr("PDF Pages"));
  auto* form = new QFormLayout(&dialog);

  auto* title = new QLineEdit(QString::fromStdString(proposed.Title), &dialog);
  title->setObjectName(QStringLiteral("Title"));
  title->setPlaceholderText(QObject::tr("Crossword or Word Search"));
  form->addRow(QObject::tr("&Title:"), title);

  auto* paper = new QComboBox(&dialog);
  paper->setObjectName(QStringLiteral("Paper"));
  paper->addItem(QStringLiteral("A4"), static_cast<int>(TPaper::A4));
  paper->addItem(QObject::tr("Letter"), static_cast<int>(TPaper::Letter));
  paper->setCurrentIndex(paper->findData(static_cast<int>(proposed.Paper)));
  form->addRow(QObject::tr("&Paper:"), paper);

  auto* key = new QComboBox(&dialog);
  key->setObjectName(QStringLiteral("Key"));
  key->addItem(QObject::tr("On the last page"), static_cast<int>(TKeyPlace::Last));
  if (!print)
    key->addItem(QObject::tr("In a file of its own (name-key.pdf)"),
                 static_cast<int>(TKeyPlace::Separate));
  key->addItem(QObject::tr("None"), static_cast<int>(TKeyPlace::None));
  key->setCurrentIndex(std::max(0, key->findData(static_cast<int>(proposed.Key))));
  form->addRow(QObject::tr("Answer &key:"), key);

  auto* nameLine = new QCheckBox(QObject::tr("A line for the &name and the date"), &dialog);
  nameLine->setObjectName(QStringLiteral("NameLine"));
  nameLine->setChecked(proposed.NameLine);
  form->addRow(nameLine);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Ok)
      ->setText(print ? QObject::tr("&Preview…") : QObject::tr("&Export…"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(buttons);

  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return TPagesChoice{static_cast<TPaper>(paper->currentData().toInt()),
                      static_cast<TKeyPlace>(key->currentData().toInt()), nameLine->isChecked(),
                      title->text().trimmed().toStdString()};
}

} // namespace lexi
