// The main window's status bar: four sunken text panels with fixed right edges.
#pragma once

#include <array>

#include <QLabel>
#include <QString>
#include <QWidget>

namespace lexi {

class TStatusBar final : public QWidget {
public:
  static constexpr int PanelCount = 4;
  // Right edges of panels 0..2; the last panel reaches the end of the bar.
  static constexpr std::array<int, 3> RightEdges{50, 100, 200};

  explicit TStatusBar(QWidget* parent);

  // 0 <= panel < PanelCount
  void SetText(int panel, const QString& text);
  QString Text(int panel) const;
  const QLabel* Panel(int panel) const { return Panels[panel]; }

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  std::array<QLabel*, PanelCount> Panels{};
};

} // namespace lexi
