// The language submenu of the View menu.
#include "app/language_menu.h"

#include <QActionGroup>
#include <QMenu>

#include "app/translation.h"

namespace lexi {

TLanguageMenu::TLanguageMenu(QMenu& viewMenu) : QObject(&viewMenu) {
  Menu = viewMenu.addMenu(tr("&Language"));
  Menu->setObjectName(QStringLiteral("LanguageMenu"));
  Menu->setToolTipsVisible(true);
  Group = new QActionGroup(this);
  const auto add = [this](const QString& text, const QString& code) {
    QAction* a = Menu->addAction(text);
    a->setCheckable(true);
    a->setData(code);
    a->setStatusTip(tr("The window is shown in this language from its next start"));
    Group->addAction(a);
  };
  add(tr("The System's"), QString());
  Menu->addSeparator();
  add(QStringLiteral("English"), QStringLiteral("en"));
  for (const QString& code : WindowLanguages())
    add(LanguageName(code), code);
  SetChoice(QString());
}

QString TLanguageMenu::Choice() const {
  const QAction* checked = Group->checkedAction();
  return checked ? checked->data().toString() : QString();
}

void TLanguageMenu::SetChoice(const QString& code) {
  for (QAction* a : Group->actions())
    a->setChecked(a->data().toString() == code);
  if (!Group->checkedAction()) Group->actions().front()->setChecked(true);
}

} // namespace lexi
