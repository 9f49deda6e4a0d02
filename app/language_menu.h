// The View menu's choice of the window's language: the system's, or one the window has a
// translation of, each named in its own language. Kept with the window's state; the window
// takes it at its next start, since its texts are set as it is built.
#pragma once

#include <QObject>
#include <QString>

class QActionGroup;
class QMenu;

namespace lexi {

class TLanguageMenu : public QObject {
  Q_OBJECT
public:
  explicit TLanguageMenu(QMenu& viewMenu);

  QString Choice() const; // a code such as "fr"; empty: the system's language
  void SetChoice(const QString& code);

private:
  QMenu* Menu;
  QActionGroup* Group;
};

} // namespace lexi
