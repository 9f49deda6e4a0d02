// The main window's status bar: four sunken text panels with fixed right edges.
#include "app/status_bar.h"

namespace lexi {

namespace {

// Read by screen readers, and by the end-to-end test through the accessibility bus.
constexpr const char* PanelDescriptions[TStatusBar::PanelCount] = {
    "Status: words", "Status: trials", "Status: intersections", "Status: area"};

} // namespace

TStatusBar::TStatusBar(QWidget* parent) : QWidget(parent) {
  for (int i = 0; i < PanelCount; ++i) {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setIndent(2);
    label->setTextFormat(Qt::PlainText);
    label->setAccessibleDescription(QString::fromLatin1(PanelDescriptions[i]));
    Panels[i] = label;
  }
}

void TStatusBar::SetText(int panel, const QString& text) {
  // The panels have fixed sizes (set in resizeEvent), so a new text repaints the panel only and
  // never asks the window to lay itself out again: the search sets panel 1 before every trial.
  if (Panels[panel]->text() != text) Panels[panel]->setText(text);
}

QString TStatusBar::Text(int panel) const {
  return Panels[panel]->text();
}

void TStatusBar::resizeEvent(QResizeEvent* /*event*/) {
  int left = 0;
  for (int i = 0; i < PanelCount; ++i) {
    const int right = i < PanelCount - 1 ? RightEdges[i] : std::max(width(), left);
    Panels[i]->setFixedSize(right - left, height());
    Panels[i]->move(left, 0);
    left = right;
  }
}

} // namespace lexi
