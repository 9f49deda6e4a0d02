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

// The drawn shapes' names, which the shapes' table keeps in English for the command line, named
// here for lupdate; the dialog shows them translated.
[[maybe_unused]] constexpr const char* ShapeTexts[] = {
    QT_TRANSLATE_NOOP("QObject", "Circle"),  QT_TRANSLATE_NOOP("QObject", "Oval"),
    QT_TRANSLATE_NOOP("QObject", "Diamond"), QT_TRANSLATE_NOOP("QObject", "Heart"),
    QT_TRANSLATE_NOOP("QObject", "Star"),    QT_TRANSLATE_NOOP("QObject", "Triangle"),
    QT_TRANSLATE_NOOP("QObject", "Hexagon"),
};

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
  auto* browse = new QPushButton(QObject::tr("Browse…"), box);
  row->addWidget(edit);
  row->addWidget(browse);
  QObject::connect(browse, &QPushButton::clicked, &dialog, [&dialog, edit, filter] {
    const QString path = QFileDialog::getOpenFileName(&dialog, QString(), edit->text(), filter);
    if (!path.isEmpty()) edit->setText(path);
  });
  form->addRow(label, box);
  return box;
}

// The dialog's controls, built row by row, and the measure they say.
class TMeasureForm {
public:
  TMeasureForm(QDialog& dialog, const TMeasure& proposed, TPuzzleKind kind);
  // The measure as the controls say it, its files read; none, with error set, when it has a fault.
  std::optional<TMeasure> Chosen(std::string& error) const;

private:
  void AddSize();
  void AddShape();
  void AddWordSearchRows(bool enabled);
  void AddCrosswordRows(bool enabled);

  QDialog& Dialog;
  const TMeasure& Proposed;
  QFormLayout* Form;
  QSpinBox *Width, *Height, *Reveal;
  QComboBox *Shape, *Letters, *Variant;
  QLineEdit *ShapeFile, *Message, *AvoidFile;
  QCheckBox* BuiltIn;
};

TMeasureForm::TMeasureForm(QDialog& dialog, const TMeasure& proposed, TPuzzleKind kind)
    : Dialog(dialog), Proposed(proposed), Form(new QFormLayout(&dialog)) {
  AddSize();
  AddShape();
  AddWordSearchRows(kind == TPuzzleKind::Superword);
  Letters = new QComboBox(&dialog);
  Letters->setObjectName(QStringLiteral("Case"));
  Letters->addItem(QObject::tr("Capitals"), static_cast<int>(TLetterCase::Upper));
  Letters->addItem(QObject::tr("Lower case, for beginners"), static_cast<int>(TLetterCase::Lower));
  Letters->setCurrentIndex(Letters->findData(static_cast<int>(proposed.Presentation.Case)));
  Form->addRow(QObject::tr("&Letters:"), Letters);
  AddCrosswordRows(kind == TPuzzleKind::Crossword);
}

void TMeasureForm::AddSize() {
  auto* sizeRow = new QHBoxLayout;
  Width = new QSpinBox(&Dialog);
  Height = new QSpinBox(&Dialog);
  for (QSpinBox* box : {Width, Height}) {
    box->setRange(0, FixedSideMost);
    box->setSpecialValueText(QObject::tr("Any"));
    sizeRow->addWidget(box);
  }
  Width->setObjectName(QStringLiteral("Width"));
  Height->setObjectName(QStringLiteral("Height"));
  Width->setValue(Proposed.Request.Width);
  Height->setValue(Proposed.Request.Height);
  sizeRow->insertWidget(1, new QLabel(QStringLiteral("×"), &Dialog));
  // A row of a layout takes no buddy of its own: the label names the first box.
  auto* sizeLabel = new QLabel(QObject::tr("&Size (columns × rows):"), &Dialog);
  sizeLabel->setBuddy(Width);
  Form->addRow(sizeLabel, sizeRow);
}

void TMeasureForm::AddShape() {
  const TPuzzleRequest& p = Proposed.Request;
  Shape = new QComboBox(&Dialog);
  Shape->setObjectName(QStringLiteral("Shape"));
  Shape->addItem(QObject::tr("None: a rectangle"), NoShape);
  for (int n = 0; n <= static_cast<int>(TShapeName::Hexagon); ++n) {
    QString name = QString::fromUtf8(ShapeNameText(static_cast<TShapeName>(n)).data());
    name[0] = name[0].toUpper();
    Shape->addItem(QObject::tr(name.toUtf8().constData()), n);
  }
  Shape->addItem(QObject::tr("From a file"), ShapeFromFile);
  Shape->setCurrentIndex(Shape->findData(p.ShapeCells  ? ShapeFromFile
                                         : p.ShapeName ? static_cast<int>(*p.ShapeName)
                                                       : NoShape));
  Form->addRow(QObject::tr("S&hape:"), Shape);
  QWidget* shapeRow = FileRow(Dialog, Form, QObject::tr("Shape &file:"),
                              QStringLiteral("ShapeFile"), QString::fromStdString(p.ShapeFile),
                              QObject::tr("Shapes (*.txt *.png);;All files (*)"));
  ShapeFile = shapeRow->findChild<QLineEdit*>();
  const auto enable = [this, shapeRow] {
    shapeRow->setEnabled(Shape->currentData().toInt() == ShapeFromFile);
  };
  QObject::connect(Shape, &QComboBox::currentIndexChanged, &Dialog, enable);
  enable();
}

// A word search's own rows, kept but greyed out for a crossword, which has no free cells.
void TMeasureForm::AddWordSearchRows(bool enabled) {
  const TPuzzleRequest& p = Proposed.Request;
  Message = new QLineEdit(QString::fromStdString(p.Message), &Dialog);
  Message->setObjectName(QStringLiteral("Message"));
  Message->setPlaceholderText(QObject::tr("Spelled by the letters no word uses"));
  Form->addRow(QObject::tr("Hidden &message:"), Message);
  QWidget* avoidRow = FileRow(Dialog, Form, QObject::tr("Words to &avoid:"),
                              QStringLiteral("AvoidFile"), QString::fromStdString(p.AvoidFile),
                              QObject::tr("Word lists (*.txt);;All files (*)"));
  AvoidFile = avoidRow->findChild<QLineEdit*>();
  BuiltIn = new QCheckBox(QObject::tr("Avoid &offensive English words too"), &Dialog);
  BuiltIn->setObjectName(QStringLiteral("BuiltInAvoid"));
  BuiltIn->setChecked(p.BuiltInAvoid);
  Form->addRow(BuiltIn);
  for (QWidget* w : {static_cast<QWidget*>(Message), avoidRow, static_cast<QWidget*>(BuiltIn)})
    w->setEnabled(enabled);
}

// A crossword's own rows, greyed out for a word search.
void TMeasureForm::AddCrosswordRows(bool enabled) {
  const TPresentation& p = Proposed.Presentation;
  Variant = new QComboBox(&Dialog);
  Variant->setObjectName(QStringLiteral("Variant"));
  Variant->addItem(QObject::tr("Numbered, with clues"), static_cast<int>(TVariant::Clues));
  Variant->addItem(QObject::tr("To fill in: the words by length, one given"),
                   static_cast<int>(TVariant::FillIn));
  Variant->setCurrentIndex(Variant->findData(static_cast<int>(p.Variant)));
  Form->addRow(QObject::tr("&Crossword pages:"), Variant);
  Reveal = new QSpinBox(&Dialog);
  Reveal->setObjectName(QStringLiteral("Reveal"));
  Reveal->setRange(0, RevealMost);
  Reveal->setSpecialValueText(QObject::tr("None"));
  Reveal->setValue(p.Reveal);
  Form->addRow(QObject::tr("Letters &given in the grid:"), Reveal);
  for (QWidget* w : {static_cast<QWidget*>(Variant), static_cast<QWidget*>(Reveal)})
    w->setEnabled(enabled);
}

std::optional<TMeasure> TMeasureForm::Chosen(std::string& error) const {
  TMeasure m = Proposed;
  TPuzzleRequest& r = m.Request;
  // A size has both sides or neither.
  r.Width = Width->value() > 0 && Height->value() > 0 ? Width->value() : 0;
  r.Height = r.Width > 0 ? Height->value() : 0;
  const int s = Shape->currentData().toInt();
  r.ShapeName.reset();
  r.ShapeCells.reset();
  // A file's name names the shape only while the shape is chosen from a file: the step would read
  // it.
  r.ShapeFile = s == ShapeFromFile ? ShapeFile->text().trimmed().toStdString() : std::string();
  r.AvoidFile = AvoidFile->text().trimmed().toStdString();
  r.Avoid.clear();
  if (s >= 0) r.ShapeName = static_cast<TShapeName>(s);
  if (s == ShapeFromFile && r.ShapeFile.empty()) {
    error = "give the shape's file, or choose a drawn shape";
    return std::nullopt;
  }
  // The files are read as every puzzle's are, now, so that a fault is said while the dialog is
  // open, and the shape stays when its file has gone.
  if (!ReadRequestFiles(r, error)) return std::nullopt;
  r.Message = Message->text().toStdString();
  r.BuiltInAvoid = BuiltIn->isChecked();
  m.Presentation.Case = static_cast<TLetterCase>(Letters->currentData().toInt());
  m.Presentation.Variant = static_cast<TVariant>(Variant->currentData().toInt());
  m.Presentation.Reveal = Reveal->value();
  if (const std::vector<std::string> faults = EitherKindFaults(m); !faults.empty()) {
    error = faults.front();
    return std::nullopt;
  }
  return m;
}

} // namespace

std::optional<TMeasure> AskMeasureChoice(QWidget* parent, const TMeasure& proposed,
                                         TPuzzleKind kind) {
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("MeasureDialog"));
  dialog.setWindowTitle(QObject::tr("Made to Measure"));
  const TMeasureForm measure(dialog, proposed, kind);
  auto* form = static_cast<QFormLayout*>(dialog.layout());
  auto* note = new QLabel(
      QObject::tr("A size or a shape gives the puzzle its outline; puzzles made to it may "
                  "take a little longer to make. The hidden message and the words to avoid "
                  "are for a word search; the crossword pages and the letters given, for a "
                  "crossword."),
      &dialog);
  note->setObjectName(QStringLiteral("Note"));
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

  std::optional<TMeasure> chosen;
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
    std::string error;
    chosen = measure.Chosen(error);
    if (chosen) {
      dialog.accept();
      return;
    }
    fault->setText(QString::fromStdString(error));
    fault->show();
    // The fault's line takes room of its own rather than covering the note above it.
    dialog.adjustSize();
  });
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return chosen;
}

} // namespace lexi
