// The zoom of the view: Ctrl+wheel, Ctrl++, Ctrl+- and Ctrl+0 size its cells from 16 to 64 pixels.
#pragma once

#include <array>
#include <functional>

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QScrollArea>
#include <QWidget>

namespace lexi {

class TZoom final : public QObject {
  Q_OBJECT
public:
  // The cell sizes the zoom steps through; the first is the view's own.
  static constexpr std::array<int, 9> Levels{16, 20, 24, 28, 32, 40, 48, 56, 64};

  // Adds the shortcuts to the window and watches the wheel over the view and the widget it
  // already holds; changed runs after every change of the cell size. The window and the view
  // outlive this.
  TZoom(QWidget& window, QScrollArea& view, std::function<void()> changed);

  // Pixels of one cell, one of Levels.
  int Cell() const { return CellPixels; }
  // The nearest level at or below pixels (16 for anything smaller).
  void SetCell(int pixels);
  void In();
  void Out();
  void Reset();

  // A size of the view at 16-pixel cells (cells * 16 + 1; 0 for no cells) at the zoom; at 16
  // pixels every size stays as it is.
  int Scaled(int basePixels) const;

  // "View" with Zoom In, Zoom Out and Actual Size, owned by the window.
  QMenu* ViewMenu() const { return Menu; }
  QAction* InAction;
  QAction* OutAction;
  QAction* ResetAction;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void Step(int by);

  QScrollArea& View;
  std::function<void()> Changed;
  QMenu* Menu;
  int CellPixels = Levels.front();
  int WheelDelta = 0; // eighths of a degree not yet turned into a step
};

} // namespace lexi
