#include "app/status_bar.h"

#include <algorithm>

namespace lexi {

namespace {

// Read by screen readers, and by the end-to-end test through the accessibility bus.
constexpr const char* PanelDescriptions[TStatusBar::PanelCount] = {
    "Status: words", "Status: trials", "Status: intersections", "Status: area"};

// The width that shows all of the label's text: its frame and margins, the indent before the
// text and as much after it. (QLabel's own size hint never falls below a fixed size once set,
// so a panel sized by it could not shrink back.)
int WidthForText(const QLabel* label) {
  const int chrome = label->width() - label->contentsRect().width();
  return chrome + 2 * label->margin() + 2 * std::max(label->indent(), 0) +
         label->fontMetrics().horizontalAdvance(label->text());
}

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
  ProgressLabel = new QLabel(this);
  ProgressLabel->setObjectName(QStringLiteral("StatusProgress"));
  ProgressLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  ProgressLabel->setIndent(2);
  ProgressLabel->setTextFormat(Qt::PlainText);
  ProgressLabel->setAccessibleDescription(QObject::tr("Status: search"));
  ProgressLabel->hide();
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

void TStatusBar::SetProgress(const QString& text) {
  ProgressText = text;
  if (!Frame.isActive()) Frame.start();
}

void TStatusBar::ShowTexts() {
  Frame.stop();
  bool changed = false;
  if (ProgressLabel->text() != ProgressText ||
      ProgressLabel->isHidden() != ProgressText.isEmpty()) {
    ProgressLabel->setText(ProgressText);
    ProgressLabel->setVisible(!ProgressText.isEmpty());
    changed = true;
  }
  for (int i = 0; i < PanelCount; ++i) {
    if (Panels[i]->text() == Texts[i]) continue;
    Panels[i]->setText(Texts[i]);
    changed = true;
  }
  // Fixed sizes: a new text that fits repaints its panel and lays nothing out.
  if (changed) PlacePanels();
}

void TStatusBar::resizeEvent(QResizeEvent* /*event*/) {
  PlacePanels();
}

void TStatusBar::PlacePanels() {
  // The progress keeps the room its text needs at the right end; the panels have the rest.
  const int progress = ProgressLabel->isHidden() ? 0 : WidthForText(ProgressLabel);
  const int end = std::max(0, width() - progress);
  if (progress > 0) {
    ProgressLabel->setFixedSize(progress, height());
    ProgressLabel->move(end, 0);
  }
  int left = 0, storedLeft = 0;
  for (int i = 0; i < PanelCount; ++i) {
    int right = std::max(end, left);
    if (i < PanelCount - 1) {
      // The stored width, or what the frame, the indent and the text need if that is more.
      right = left + std::max(RightEdges[i] - storedLeft, WidthForText(Panels[i]));
      storedLeft = RightEdges[i];
    }
    const QRect place(left, 0, right - left, height());
    if (Panels[i]->geometry() != place) {
      Panels[i]->setFixedSize(place.size());
      Panels[i]->move(place.topLeft());
    }
    left = right;
  }
}

} // namespace lexi
