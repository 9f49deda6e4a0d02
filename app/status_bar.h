// The main window's status bar: four sunken text panels with fixed right edges, and at its right
// end, while there is one to show, how the search is going.
#pragma once

#include <array>

#include <QLabel>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace lexi {

class TStatusBar final : public QWidget {
public:
  static constexpr int PanelCount = 4;
  // Right edges of panels 0..2; the last panel reaches the end of the bar. A text wider than
  // its panel widens the panel and moves the later ones right, so that no count is cut off.
  static constexpr std::array<int, 3> RightEdges{50, 100, 200};

  explicit TStatusBar(QWidget* parent);

  // The panel's text at once; the panel shows it at the next frame (0 <= panel < PanelCount).
  void SetText(int panel, const QString& text);
  QString Text(int panel) const { return Texts[panel]; }
  const QLabel* Panel(int panel) const { return Panels[panel]; }
  // Shows every text set so far without waiting for the frame.
  void ShowTexts();

  // The search's progress beside the four panels (its time and the best layout's size); an empty
  // text hides it, and the last panel reaches the end of the bar again. Shown with the frame.
  void SetProgress(const QString& text);
  QString Progress() const { return ProgressText; }
  const QLabel* ProgressPanel() const { return ProgressLabel; }

  // How often changed texts reach the screen: about a display's frame.
  static constexpr int FrameMilliseconds = 16;

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  void PlacePanels();
  std::array<QLabel*, PanelCount> Panels{};
  std::array<QString, PanelCount> Texts;
  QLabel* ProgressLabel;
  QString ProgressText;
  QTimer Frame;
};

} // namespace lexi
