// A tool-bar button that takes no keyboard focus and reports its Alt shortcut on its own.
#pragma once

#include <QEvent>
#include <QToolButton>

namespace lexi {

// The underlined letter of the caption does not click the button: a toggle would flip its state.
// Instead ShortcutPressed is emitted, and the owner decides what the shortcut does.
class TSpeedButton final : public QToolButton {
  Q_OBJECT
public:
  explicit TSpeedButton(QWidget* parent) : QToolButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setAutoRaise(false);
  }

signals:
  void ShortcutPressed();

protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::Shortcut) {
      emit ShortcutPressed();
      return true;
    }
    return QToolButton::event(e);
  }
};

} // namespace lexi
