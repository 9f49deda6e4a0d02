// The About box shown once at start: the program's icon, title and file version, the maker's
// lines, two contact links and a Donate button.
#include "app/about_form.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "app/glyphs.h"
#include "app/maker.h"
#include "platform/qt_canvas.h"
#include "platform/version_info.h"

namespace lexi {

namespace {

QFont Font(const char* family, int height, bool bold = false, bool italic = false,
           bool underline = false) {
  QFont f = QtFont({family, height});
  f.setBold(bold);
  f.setItalic(italic);
  f.setUnderline(underline);
  return f;
}

QLabel* MakeLabel(QWidget* parent, const char* name, QRect place, const QString& text,
                  const QFont& font, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setGeometry(place);
  l->setFont(font);
  l->setAlignment(align);
  return l;
}

void UseHighlightColour(QWidget* w) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, p.color(QPalette::Highlight));
  w->setPalette(p);
}

TLinkLabel* MakeLink(QWidget* parent, const char* name, QRect place, const char* text,
                     const char* hint) {
  auto* l = new TLinkLabel(parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setText(QString::fromUtf8(text));
  l->setGeometry(place);
  l->setFont(Font("MS Sans Serif", 11, false, false, true));
  l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  l->setToolTip(QString::fromLatin1(hint));
  l->setCursor(Qt::PointingHandCursor);
  UseHighlightColour(l);
  return l;
}

QLabel* MakeImage(QWidget* parent, const char* name, QRect place, const QPixmap& picture) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setGeometry(place);
  l->setScaledContents(true);
  if (!picture.isNull()) l->setPixmap(picture);
  return l;
}

TSpeedButton* MakeButton(QWidget* parent, const char* name, QRect place, const char* caption) {
  auto* b = new TSpeedButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(QString::fromLatin1(caption));
  b->setGeometry(place);
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  return b;
}

} // namespace

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit Clicked();
  }
}

void TBevel::paintEvent(QPaintEvent* /*event*/) {
  QPainter g(this);
  const int y = height() - 2;
  g.setPen(palette().color(QPalette::Dark));
  g.drawLine(0, y, width() - 1, y);
  g.setPen(palette().color(QPalette::Light));
  g.drawLine(0, y + 1, width() - 1, y + 1);
}

TAboutForm::TAboutForm(const std::string& title, TOpener& opener)
    : QDialog(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      Title(title), Opener(opener) {
  setObjectName(QStringLiteral("AboutForm"));
  setWindowTitle(QObject::tr("About"));
  setFont(Font("MS Sans Serif", 11));
  setFixedSize(AboutClientWidth, AboutClientHeight);
  setModal(true);

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel1->setLineWidth(2);
  Panel1->setGeometry(0, 0, AboutClientWidth, 201);

  Panel2 = new QFrame(Panel1);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel2->setGeometry(12, 12, 53, 53);
  AboutIcon = MakeImage(Panel2, "AboutIcon", QRect(10, 10, 32, 32), QPixmap());

  const QFont arialBold = Font("Arial", 11, true);
  const QFont timesItalic = Font("Times New Roman", 11, false, true);
  ProductName = MakeLabel(Panel1, "ProductName", QRect(76, 8, 193, 29), QObject::tr("Project Name"),
                          Font("Arial", 24, true));
  Label3 = MakeLabel(Panel1, "Label3", QRect(76, 36, 21, 17), QStringLiteral("Rev"), timesItalic);
  Revision = MakeLabel(Panel1, "Revision", QRect(100, 36, 157, 17), QStringLiteral("Revision"),
                       timesItalic);
  Bevel2 = new TBevel(Panel1);
  Bevel2->setObjectName(QStringLiteral("Bevel2"));
  Bevel2->setGeometry(8, 72, 257, 5);
  DonationNote = MakeLabel(Panel1, "DonationNote", QRect(8, 80, 257, 45),
                           QObject::tr("This programme is paid for entirely is by donation. If "
                                       "you find this programme useful, please give for its "
                                       "continued support."),
                           Font("MS Sans Serif", 11, true), Qt::AlignHCenter | Qt::AlignTop);
  DonationNote->setWordWrap(true);
  UseHighlightColour(DonationNote);
  Bevel1 = new TBevel(Panel1);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setGeometry(8, 124, 257, 5);
  CompanyLine =
      MakeLabel(Panel1, "CompanyLine", QRect(8, 132, 257, 17), QString::fromUtf8(MakerCompanyLine),
                arialBold, Qt::AlignHCenter | Qt::AlignTop);
  RightsLine =
      MakeLabel(Panel1, "RightsLine", QRect(8, 148, 257, 17), QString::fromUtf8(MakerRightsLine),
                arialBold, Qt::AlignHCenter | Qt::AlignTop);
  const QPixmap logo(QStringLiteral(":/lexigrid/logo.png"));
  Image1 = MakeImage(Panel1, "Image1", QRect(4, 164, 32, 32), logo);
  Contact1 =
      MakeLink(Panel1, "Contact1", QRect(44, 164, 185, 13), MakerWebAddress, "Visit our Web site");
  Contact2 = MakeLink(Panel1, "Contact2", QRect(44, 180, 185, 13), MakerEmailAddress, "email us");
  Image2 = MakeImage(Panel1, "Image2", QRect(236, 164, 32, 32), logo);

  DonateButton = MakeButton(this, "DonateButton", QRect(0, 204, 66, 25), "Donate");
  OKButton = MakeButton(this, "OKButton", QRect(208, 204, 66, 25), "OK");

  connect(OKButton, &QAbstractButton::clicked, this, [this] { OKButtonClick(); });
  connect(DonateButton, &QAbstractButton::clicked, this, [this] { DonateButtonClick(); });
  connect(Contact1, &TLinkLabel::Clicked, this, [this] { Contact1Click(); });
  connect(Contact2, &TLinkLabel::Clicked, this, [this] { Contact2Click(); });
}

bool TAboutForm::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QDialog::event(event);
}

void TAboutForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event); // centres a dialog that has not been moved; FormShow then places it
  if (!event->spontaneous()) FormShow();
}

void TAboutForm::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  const bool closes = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                      event->key() == Qt::Key_Escape || text == QStringLiteral("\r") ||
                      text == QStringLiteral("\x1b");
  // Every key is the box's own: none reaches QDialog, whose Enter and Esc mean other things.
  event->accept();
  if (closes) reject();
}

void TAboutForm::FormActivate() {
  AboutIcon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
  ProductName->setText(QString::fromStdString(Title));
  Revision->setText(QString::fromStdString(VersionText()));
}

void TAboutForm::OKButtonClick() {
  reject();
}

void TAboutForm::Contact1Click() {
  Opener.Open(Contact1->text().toStdString());
}

void TAboutForm::Contact2Click() {
  Opener.Open("MailTo:" + Contact2->text().toStdString());
}

void TAboutForm::FormShow() {
  PlaceNearCursor(*this);
}

void TAboutForm::DonateButtonClick() {
  Opener.Open(std::string(MakerWebAddress) + "/?donate");
}

QPoint NearCursor(QSize formSize, QPoint cursor, int desktopWidth, int screenHeight) {
  QPoint place = cursor;
  if (place.x() + formSize.width() >= desktopWidth) place.setX(desktopWidth - formSize.width());
  if (place.y() + formSize.height() >= screenHeight - 32) {
    place.setY(screenHeight - formSize.height() - 32);
  }
  return place;
}

void PlaceNearCursor(QWidget& form) {
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (primary == nullptr) return;
  form.move(NearCursor(form.frameGeometry().size(), QCursor::pos(),
                       primary->virtualGeometry().width(), primary->geometry().height()));
}

} // namespace lexi
