// The About box shown once at start: the program's icon, title and file version, the maker's
// lines, two contact links and a Donate button.
#pragma once

#include <string>

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPoint>
#include <QSize>

#include "app/speed_button.h"
#include "platform/shell.h"

namespace lexi {

inline constexpr int AboutClientWidth = 274;
inline constexpr int AboutClientHeight = 229;

// A label that reports a click on it, for the contact links.
class TLinkLabel final : public QLabel {
  Q_OBJECT
public:
  explicit TLinkLabel(QWidget* parent) : QLabel(parent) {}
signals:
  void Clicked();

protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// A sunken line along the bottom edge of its area.
class TBevel final : public QWidget {
public:
  explicit TBevel(QWidget* parent) : QWidget(parent) {}

protected:
  void paintEvent(QPaintEvent* event) override;
};

class TAboutForm final : public QDialog {
  Q_OBJECT
public:
  // title: the application title; the opener takes the links and outlives the box.
  TAboutForm(const std::string& title, TOpener& opener);

  QFrame* Panel1;
  QLabel* CompanyLine;
  TSpeedButton* OKButton;
  TLinkLabel* Contact1;
  TLinkLabel* Contact2;
  QFrame* Panel2;
  QLabel* AboutIcon;
  QLabel* ProductName;
  QLabel* Label3;
  QLabel* RightsLine;
  QLabel* DonationNote;
  TSpeedButton* DonateButton;
  TBevel* Bevel1;
  QLabel* Revision;
  TBevel* Bevel2;
  QLabel* Image1;
  QLabel* Image2;

  void FormActivate();
  void OKButtonClick();
  void Contact1Click();
  void Contact2Click();
  void FormShow();
  void DonateButtonClick();

protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  std::string Title;
  TOpener& Opener;
};

// Where a form of this outer size goes when its top-left corner is put at the cursor and then
// pulled back so that its right edge stays inside the desktop and its bottom edge 32 pixels above
// the bottom of the screen. Only the right and bottom are tested: a form larger than the screen
// ends up with a negative left or top.
QPoint NearCursor(QSize formSize, QPoint cursor, int desktopWidth, int screenHeight);

// Moves the form to the mouse cursor by NearCursor, with the width of the whole virtual desktop
// and the height of the primary screen.
void PlaceNearCursor(QWidget& form);

} // namespace lexi
