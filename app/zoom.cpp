// The view is drawn at the zoomed size rather than scaled up, so its letters and edges stay sharp
// at every step and on screens of any pixel density.
#include "app/zoom.h"

#include <algorithm>

#include <QScrollBar>
#include <QWheelEvent>

namespace lexi {

TZoom::TZoom(QWidget& window, QScrollArea& view, std::function<void()> changed)
    : QObject(&window), View(view), Changed(std::move(changed)) {
  Menu = new QMenu(QObject::tr("&View"), &window);
  Menu->setObjectName(QStringLiteral("ViewMenu"));
  InAction = Menu->addAction(QObject::tr("Zoom &In"), this, [this] { In(); });
  // Ctrl+= too: on many keyboards the plus sign needs Shift.
  InAction->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  OutAction = Menu->addAction(QObject::tr("Zoom &Out"), this, [this] { Out(); });
  OutAction->setShortcut(QKeySequence::ZoomOut);
  ResetAction = Menu->addAction(QObject::tr("&Actual Size"), this, [this] { Reset(); });
  ResetAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  for (QAction* a : {InAction, OutAction, ResetAction}) {
    a->setShortcutContext(Qt::WindowShortcut);
    window.addAction(a);
  }
  // The wheel over the layout reaches its paint box first, and the viewport only beside it.
  View.viewport()->installEventFilter(this);
  if (View.widget() != nullptr) View.widget()->installEventFilter(this);
}

void TZoom::SetCell(int pixels) {
  int level = Levels.front();
  for (const int l : Levels)
    if (l <= pixels) level = l;
  if (level == CellPixels) return;
  CellPixels = level;
  if (Changed) Changed();
}

// A step keeps the point at the middle of the view where it is, along each way the view scrolls;
// a view that shows the whole layout keeps showing its top-left corner.
void TZoom::Step(int by) {
  const auto at = std::find(Levels.begin(), Levels.end(), CellPixels) - Levels.begin();
  const auto to = std::clamp<std::ptrdiff_t>(at + by, 0, Levels.size() - 1);
  const double ratio = static_cast<double>(Levels[static_cast<std::size_t>(to)]) / CellPixels;
  const QSize seen = View.viewport()->size();
  const QSize whole = View.widget() != nullptr ? View.widget()->size() : QSize();
  QScrollBar* h = View.horizontalScrollBar();
  QScrollBar* v = View.verticalScrollBar();
  const int x = h->value(), y = v->value();
  SetCell(Levels[static_cast<std::size_t>(to)]);
  if (whole.width() > seen.width())
    h->setValue(static_cast<int>((x + seen.width() / 2) * ratio) - seen.width() / 2);
  if (whole.height() > seen.height())
    v->setValue(static_cast<int>((y + seen.height() / 2) * ratio) - seen.height() / 2);
}

void TZoom::In() {
  Step(1);
}

void TZoom::Out() {
  Step(-1);
}

void TZoom::Reset() {
  SetCell(Levels.front());
}

// cells * 16 + 1 becomes cells * Cell + gap: the last cell's face ends where it did, one gap
// before the edge. Any other size grows in proportion.
int TZoom::Scaled(int basePixels) const {
  if (basePixels <= 0) return 0;
  const int base = Levels.front();
  return (basePixels - 1) * CellPixels / base + CellPixels / base;
}

bool TZoom::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Wheel) return QObject::eventFilter(watched, event);
  auto* wheel = static_cast<QWheelEvent*>(event);
  if (!(wheel->modifiers() & Qt::ControlModifier)) return QObject::eventFilter(watched, event);
  // A touchpad sends small deltas: a step for every notch's worth, 120 eighths of a degree.
  WheelDelta += wheel->angleDelta().y();
  while (WheelDelta >= 120) {
    WheelDelta -= 120;
    In();
  }
  while (WheelDelta <= -120) {
    WheelDelta += 120;
    Out();
  }
  wheel->accept();
  return true;
}

} // namespace lexi
