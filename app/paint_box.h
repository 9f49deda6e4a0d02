// A plain surface that hands its painting to its owner, as the view of the best layout needs.
#pragma once

#include <functional>

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace lexi {

class TPaintBox final : public QWidget {
public:
  using TPaintHandler = std::function<void(QPainter& painter, const QRect& clip)>;

  explicit TPaintBox(QWidget* parent) : QWidget(parent) {
    // The handler paints every pixel of the clip, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

  TPaintHandler OnPaint;

protected:
  void paintEvent(QPaintEvent* event) override {
    if (!OnPaint) return;
    QPainter painter(this);
    OnPaint(painter, event->rect());
  }
};

} // namespace lexi
