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
  Frame.setSingleShot(true);
  Frame.setInterval(FrameMilliseconds);
  connect(&Frame, &QTimer::timeout, this, &TStatusBar::ShowTexts);
}

void TStatusBar::SetText(int panel, const QString& text) {
  // The search sets panel 1 before every trial, tens of thousands of times a second. Painting
  // each text would cost more than the trial, and no eye sees more than one text a frame: the
  // text is kept at once, and the panels show the latest texts once a frame.
  Texts[panel] = text;
  if (!Frame.isActive()) Frame.start();
}

void TStatusBar::ShowTexts() {
  Frame.stop();
  for (int i = 0; i < PanelCount; ++i) {
    // Fixed sizes (set in resizeEvent): a new text repaints the panel and lays nothing out.
    if (Panels[i]->text() != Texts[i]) Panels[i]->setText(Texts[i]);
  }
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
