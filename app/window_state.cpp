// JSON, read value by value: a file from another version or a damaged one costs only the values
// that cannot be read.
#include "app/window_state.h"
#include "app/language_menu.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include "app/main_form.h"
#include "app/word_list_files.h"
#include "app/zoom.h"
#include "puzzle/request_fields.h"
#include "support/json_value.h"

namespace lexi {

namespace {

constexpr int StateVersion = 1;

QString Text(const QJsonObject& o, const char* key, const QString& fallback = {}) {
  const QJsonValue v = o.value(QLatin1String(key));
  return v.isString() ? v.toString() : fallback;
}

bool Choice(const QJsonObject& o, const char* key, const char* first, const char* second,
            bool fallback) {
  const QString v = Text(o, key);
  if (v == QLatin1String(first)) return true;
  if (v == QLatin1String(second)) return false;
  return fallback;
}

int Number(const QJsonObject& o, const char* key, int low, int high, int fallback) {
  const QJsonValue v = o.value(QLatin1String(key));
  if (!v.isDouble()) return fallback;
  const double d = v.toDouble();
  return d >= low && d <= high && d == static_cast<int>(d) ? static_cast<int>(d) : fallback;
}

// The controls the window keeps under keys of their own, beside the measures.
constexpr const char* ControlKeys[] = {"kind", "goal", "directions", "labels"};

// The measures as the file keeps them, by the keys of the request's table: the shape read from a
// file as its text, so that it is there although the file is gone.
QJsonObject MeasureObject(const TMeasure& m) {
  QJsonObject o =
      QJsonDocument::fromJson(QByteArray::fromStdString(ChoicesJson(m, UseState))).object();
  for (const char* key : ControlKeys)
    o.remove(QLatin1String(key));
  return o;
}

// A file of an earlier version kept the measures under keys of their own.
void ReadEarlierMeasure(const QJsonObject& o, TMeasure& m) {
  TPuzzleRequest& r = m.Request;
  const int width = Number(o, "width", 1, FixedSideMost, 0),
            height = Number(o, "height", 1, FixedSideMost, 0);
  if (width > 0 && height > 0) r.Width = width, r.Height = height;
  std::string error;
  if (!r.ShapeName && o.contains(QLatin1String("shapeCells")))
    r.ShapeCells = ParseShapeText(Text(o, "shapeCells").toStdString(), FixedSideMost, error);
  if (r.ShapeCells && o.contains(QLatin1String("shapeFile")))
    r.ShapeFile = Text(o, "shapeFile").toStdString();
  if (o.contains(QLatin1String("avoidFile"))) r.AvoidFile = Text(o, "avoidFile").toStdString();
  if (o.contains(QLatin1String("builtInAvoid")))
    r.BuiltInAvoid = o.value(QLatin1String("builtInAvoid")).toBool(true);
}

TMeasure MeasureOf(const QJsonObject& o) {
  TMeasure m;
  std::string error;
  if (const std::optional<TJsonValue> value =
          ParseJson(QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString(), error))
    ReadChoicesJson(*value, UseState, m);
  ReadEarlierMeasure(o, m);
  // The window keeps these itself; the measures leave them at their defaults.
  const TMeasure defaults;
  m.Request.Kind = defaults.Request.Kind;
  m.Request.Goal = defaults.Request.Goal;
  m.Request.Directions = defaults.Request.Directions;
  m.Presentation.Labels = defaults.Presentation.Labels;
  // Words to avoid without a word are no words.
  std::erase(m.Request.Avoid, std::string());
  return m;
}

} // namespace

QString WindowStatePath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/lexigrid/state.json");
}

std::optional<QJsonObject> WindowStateObject(const QByteArray& bytes) {
  QJsonParseError error{};
  QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  if (error.error == QJsonParseError::GarbageAtEnd)
    document = QJsonDocument::fromJson(bytes.left(error.offset), &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
  return document.object();
}

TWindowState ParseWindowState(const QByteArray& bytes) {
  return WindowStateOf(WindowStateObject(bytes).value_or(QJsonObject()));
}

TWindowState WindowStateOf(const QJsonObject& o) {
  TWindowState s;
  s.Words = Text(o, "words").toStdString();
  for (const QJsonValue entry : o.value(QLatin1String("clues")).toArray()) {
    const QJsonArray pair = entry.toArray();
    // Each was a line with a TAB: a phrase among them stays one answer.
    if (pair.size() == 2 && pair[0].isString() && pair[1].isString())
      s.Clues.push_back({pair[0].toString().toStdString(), pair[1].toString().toStdString(), true});
  }
  s.File = Text(o, "file");
  s.Modified = o.value(QLatin1String("modified")).toBool(false);
  for (const QJsonValue p : o.value(QLatin1String("recent")).toArray())
    if (p.isString()) s.Recent.append(p.toString());
  const QJsonObject titles = o.value(QLatin1String("titles")).toObject();
  for (auto t = titles.begin(); t != titles.end(); ++t)
    if (t.value().isString() && !t.value().toString().isEmpty())
      s.ListTitles.insert(t.key(), t.value().toString());
  s.Crossword = Choice(o, "kind", "crossword", "superword", true);
  s.Size = Choice(o, "goal", "size", "intersections", true);
  s.Indexes = Choice(o, "labels", "indexes", "contents", true);
  s.Numbers = Text(o, "labels") == QLatin1String("numbers");
  s.Search = SearchNamed(Text(o, "search").toStdString());
  s.Level = Text(o, "level");
  s.Measure = MeasureOf(o.value(QLatin1String("measure")).toObject());
  s.Geometry = QByteArray::fromBase64(Text(o, "geometry").toLatin1());
  s.WordsWidth = Number(o, "wordsWidth", 0, 100000, 0);
  s.Zoom = Number(o, "zoom", TZoom::Levels.front(), TZoom::Levels.back(), TZoom::Levels.front());
  s.Kept = KeptPuzzleOf(o.value(QLatin1String("puzzle")).toObject());
  s.Language = Text(o, "language");
  return s;
}

QByteArray FormatWindowState(const TWindowState& s) {
  QJsonObject o;
  o[QStringLiteral("version")] = StateVersion;
  o[QStringLiteral("words")] = QString::fromStdString(s.Words);
  if (!s.Clues.empty()) {
    QJsonArray clues;
    for (const auto& e : s.Clues)
      clues.append(QJsonArray{QString::fromStdString(e.Word), QString::fromStdString(e.Clue)});
    o[QStringLiteral("clues")] = clues;
  }
  o[QStringLiteral("file")] = s.File;
  o[QStringLiteral("modified")] = s.Modified;
  o[QStringLiteral("recent")] = QJsonArray::fromStringList(s.Recent);
  if (!s.ListTitles.isEmpty()) {
    QJsonObject titles;
    for (auto t = s.ListTitles.begin(); t != s.ListTitles.end(); ++t)
      titles[t.key()] = t.value();
    o[QStringLiteral("titles")] = titles;
  }
  o[QStringLiteral("kind")] = s.Crossword ? "crossword" : "superword";
  o[QStringLiteral("goal")] = s.Size ? "size" : "intersections";
  o[QStringLiteral("labels")] = s.Numbers ? "numbers" : s.Indexes ? "indexes" : "contents";
  o[QStringLiteral("search")] =
      s.Search ? QString::fromLatin1(SearchKindName(*s.Search)) : QString();
  if (!s.Level.isEmpty()) o[QStringLiteral("level")] = s.Level;
  if (const QJsonObject measure = MeasureObject(s.Measure); !measure.isEmpty())
    o[QStringLiteral("measure")] = measure;
  o[QStringLiteral("geometry")] = QString::fromLatin1(s.Geometry.toBase64());
  o[QStringLiteral("wordsWidth")] = s.WordsWidth;
  o[QStringLiteral("zoom")] = s.Zoom;
  if (s.Kept) o[QStringLiteral("puzzle")] = KeptPuzzleObject(*s.Kept);
  if (!s.Language.isEmpty()) o[QStringLiteral("language")] = s.Language;
  return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

TWindowState CaptureWindowState(const TMainForm& form) {
  TWindowState s;
  const TWordListFiles& files = *form.Files;
  s.Words = WordListTextOf(*form.eWords);
  s.File = files.FilePath();
  s.Modified = files.IsModified();
  // A list saved as it stands has its clues in its file. Otherwise every clue is kept, also of a
  // word edited away for now, since an edit back brings it back.
  if (s.File.isEmpty() || s.Modified) {
    for (const auto& e : files.Clues())
      if (!e.Clue.empty() || IsPhraseEntry(e)) s.Clues.push_back(e);
  }
  s.Recent = files.Recent();
  s.ListTitles = files.ListTitles();
  s.Crossword = form.rbCrossword->isChecked();
  s.Size = form.rbSize->isChecked();
  s.Indexes = form.rbIndexes->isChecked();
  s.Numbers = form.rbNumbers->isChecked();
  s.Search = form.SearchChoice();
  s.Level = form.LevelChoice();
  s.Measure = form.MeasureChoice();
  s.Geometry = form.saveGeometry();
  s.WordsWidth = form.eWords->width();
  s.Zoom = form.Zoom->Cell();
  s.Kept = form.KeptPuzzle();
  s.Language = form.Languages->Choice();
  return s;
}

void ApplyWindowState(TMainForm& form, const TWindowState& s) {
  std::vector<TWordListEntry> clues = s.Clues;
  if (clues.empty() && !s.File.isEmpty() && !s.Modified) {
    // The clues are in the file; a file gone since leaves the words without them.
    ReadWordListFile(s.File.toStdString(), clues);
  }
  form.Files->Restore(s.File, s.Words, std::move(clues), s.Modified);
  form.Files->SetRecent(s.Recent);
  form.Files->SetListTitles(s.ListTitles);
  (s.Crossword ? form.rbCrossword : form.rbSuperword)->setChecked(true);
  (s.Size ? form.rbSize : form.rbIntersections)->setChecked(true);
  (s.Numbers ? form.rbNumbers : s.Indexes ? form.rbIndexes : form.rbContents)->setChecked(true);
  form.SetSearchChoice(s.Search);
  form.SetLevelChoice(s.Level);
  form.SetMeasureChoice(s.Measure);
  if (!s.Geometry.isEmpty()) form.restoreGeometry(s.Geometry);
  if (s.WordsWidth > 0) {
    const int total = form.Splitter->width() - form.Splitter->handleWidth();
    // Words, the clue panel (hidden at start) and the view.
    form.Splitter->setSizes({s.WordsWidth, 0, std::max(0, total - s.WordsWidth)});
  }
  form.Zoom->SetCell(s.Zoom);
  if (s.Kept) form.ShowKeptPuzzle(*s.Kept);
  form.Languages->SetChoice(s.Language);
}

} // namespace lexi
