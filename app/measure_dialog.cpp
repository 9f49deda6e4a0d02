#include "app/measure_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "formats/make_puzzle.h"
#include "puzzle/hidden_message.h"

namespace lexi {

namespace {

constexpr int NoShape = -1, ShapeFromFile = -2;

// A line edit for a file's name with a button that browses for one, in a row of the form; the
// row's widget, to enable or disable the two together.
QWidget* FileRow(QDialog& dialog, QFormLayout* form, const QString& label, const QString& name,
                 const QString& value, const QString& filter) {
  auto* box = new QWidget(&dialog);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  auto* edit = new QLineEdit(value, box);
  edit->setObjectName(name);
  auto* browse = new QPushButton(QStringLiteral("Browse…"), box);
  row->addWidget(edit);
  row->addWidget(browse);
  QObject::connect(browse, &QPushButton::clicked, &dialog, [&dialog, edit, filter] {
    const QString path = QFileDialog::getOpenFileName(&dialog, QString(), edit->text(), filter);
    if (!path.isEmpty()) edit->setText(path);
  });
  form->addRow(label, box);
  return box;
}

} // namespace

std::optional<TMeasure> AskMeasureChoice(QWidget* parent, const TMeasure& proposed) {
  const TPuzzleRequest& p = proposed.Request;
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("MeasureDialog"));
  dialog.setWindowTitle(QStringLiteral("Made to Measure"));
  auto* form = new QFormLayout(&dialog);

  auto* sizeRow = new QHBoxLayout;
  auto* width = new QSpinBox(&dialog);
  auto* height = new QSpinBox(&dialog);
  for (QSpinBox* box : {width, height}) {
    box->setRange(0, FixedSideMost);
    box->setSpecialValueText(QStringLiteral("Any"));
    sizeRow->addWidget(box);
  }
  width->setObjectName(QStringLiteral("Width"));
  height->setObjectName(QStringLiteral("Height"));
  width->setValue(p.Width);
  height->setValue(p.Height);
  sizeRow->insertWidget(1, new QLabel(QStringLiteral("×"), &dialog));
  // A row of a layout takes no buddy of its own: the label names the first box.
  auto* sizeLabel = new QLabel(QStringLiteral("&Size (columns × rows):"), &dialog);
  sizeLabel->setBuddy(width);
  form->addRow(sizeLabel, sizeRow);

  auto* shape = new QComboBox(&dialog);
  shape->setObjectName(QStringLiteral("Shape"));
  shape->addItem(QStringLiteral("None: a rectangle"), NoShape);
  for (int n = 0; n <= static_cast<int>(TShapeName::Hexagon); ++n) {
    QString name = QString::fromUtf8(ShapeNameText(static_cast<TShapeName>(n)).data());
    name[0] = name[0].toUpper();
    shape->addItem(name, n);
  }
  shape->addItem(QStringLiteral("From a file"), ShapeFromFile);
  shape->setCurrentIndex(shape->findData(p.ShapeCells  ? ShapeFromFile
                                         : p.ShapeName ? static_cast<int>(*p.ShapeName)
                                                       : NoShape));
  form->addRow(QStringLiteral("S&hape:"), shape);
  QWidget* shapeRow =
      FileRow(dialog, form, QStringLiteral("Shape &file:"), QStringLiteral("ShapeFile"),
              QString::fromStdString(proposed.Request.ShapeFile),
              QStringLiteral("Shapes (*.txt *.png);;All files (*)"));
  auto* shapeFile = shapeRow->findChild<QLineEdit*>();

  auto* message = new QLineEdit(QString::fromStdString(p.Message), &dialog);
  message->setObjectName(QStringLiteral("Message"));
  message->setPlaceholderText(QStringLiteral("Spelled by the letters no word uses"));
  form->addRow(QStringLiteral("Hidden &message:"), message);
  auto* avoidFile =
      FileRow(dialog, form, QStringLiteral("Words to &avoid:"), QStringLiteral("AvoidFile"),
              QString::fromStdString(proposed.Request.AvoidFile),
              QStringLiteral("Word lists (*.txt);;All files (*)"))
          ->findChild<QLineEdit*>();
  auto* builtIn = new QCheckBox(QStringLiteral("Avoid &offensive English words too"), &dialog);
  builtIn->setObjectName(QStringLiteral("BuiltInAvoid"));
  builtIn->setChecked(p.BuiltInAvoid);
  form->addRow(builtIn);

  auto* letters = new QComboBox(&dialog);
  letters->setObjectName(QStringLiteral("Case"));
  letters->addItem(QStringLiteral("Capitals"), static_cast<int>(TLetterCase::Upper));
  letters->addItem(QStringLiteral("Lower case, for beginners"),
                   static_cast<int>(TLetterCase::Lower));
  letters->setCurrentIndex(letters->findData(static_cast<int>(proposed.Presentation.Case)));
  form->addRow(QStringLiteral("&Letters:"), letters);

  auto* variant = new QComboBox(&dialog);
  variant->setObjectName(QStringLiteral("Variant"));
  variant->addItem(QStringLiteral("Numbered, with clues"), static_cast<int>(TVariant::Clues));
  variant->addItem(QStringLiteral("To fill in: the words by length, one given"),
                   static_cast<int>(TVariant::FillIn));
  variant->setCurrentIndex(variant->findData(static_cast<int>(proposed.Presentation.Variant)));
  form->addRow(QStringLiteral("&Crossword pages:"), variant);
  auto* reveal = new QSpinBox(&dialog);
  reveal->setObjectName(QStringLiteral("Reveal"));
  reveal->setRange(0, 10000);
  reveal->setSpecialValueText(QStringLiteral("None"));
  reveal->setValue(proposed.Presentation.Reveal);
  form->addRow(QStringLiteral("Letters &given in the grid:"), reveal);

  auto* note = new QLabel(QStringLiteral("A size, a shape, a message or words of your own are "
                                         "made by the compact search. The message and the words "
                                         "to avoid are a word search's; the pages and the letters "
                                         "given, a crossword's."),
                          &dialog);
  note->setWordWrap(true);
  form->addRow(note);
  auto* fault = new QLabel(&dialog);
  fault->setObjectName(QStringLiteral("Fault"));
  fault->setStyleSheet(QStringLiteral("color: #b00020"));
  fault->setWordWrap(true);
  fault->hide();
  form->addRow(fault);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  form->addRow(buttons);
  const auto enable = [&] { shapeRow->setEnabled(shape->currentData().toInt() == ShapeFromFile); };
  QObject::connect(shape, &QComboBox::currentIndexChanged, &dialog, enable);
  enable();

  TMeasure chosen = proposed;
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
    TMeasure m = proposed;
    TPuzzleRequest& r = m.Request;
    // A size has both sides or neither.
    r.Width = width->value() > 0 && height->value() > 0 ? width->value() : 0;
    r.Height = r.Width > 0 ? height->value() : 0;
    const int s = shape->currentData().toInt();
    r.ShapeName.reset();
    r.ShapeCells.reset();
    // A file's name names the shape only while the shape is chosen from a file: the step would
    // read it.
    r.ShapeFile = s == ShapeFromFile ? shapeFile->text().trimmed().toStdString() : std::string();
    r.AvoidFile = avoidFile->text().trimmed().toStdString();
    r.Avoid.clear();
    std::string error;
    if (s >= 0) r.ShapeName = static_cast<TShapeName>(s);
    if (s == ShapeFromFile && r.ShapeFile.empty())
      error = "give the shape's file, or choose a drawn shape";
    // The files are read as every puzzle's are, now, so that a fault is said while the dialog is
    // open, and the shape stays when its file has gone.
    if (error.empty()) ReadRequestFiles(r, error);
    r.Message = message->text().toStdString();
    r.BuiltInAvoid = builtIn->isChecked();
    m.Presentation.Case = static_cast<TLetterCase>(letters->currentData().toInt());
    m.Presentation.Variant = static_cast<TVariant>(variant->currentData().toInt());
    m.Presentation.Reveal = reveal->value();
    if (const std::vector<std::string> faults = EitherKindFaults(m);
        error.empty() && !faults.empty())
      error = faults.front();
    if (!error.empty()) {
      fault->setText(QString::fromStdString(error));
      fault->show();
      return;
    }
    chosen = m;
    dialog.accept();
  });

  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return chosen;
}

} // namespace lexi
