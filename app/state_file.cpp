// Reading the file through its bytes, before Qt's parser, keeps a huge or foreign file from
// costing the start; comparing those bytes at exit tells whether another window wrote since.
#include "app/state_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include "support/read_input.h"
#include "support/replace_file.h"
#include "support/settings.h"

namespace lexi {

namespace {

// The bytes at path, when it is a regular file no larger than a state can be (through a link);
// none when there is nothing there; an empty array flags what is there but cannot be a state.
std::optional<QByteArray> StateBytes(const QString& path, bool& foreign) {
  foreign = false;
  const QFileInfo info(path);
  if ((!info.exists() && !info.isSymLink()) || info.isDir()) return std::nullopt;
  if (!info.exists() || !info.isFile() || info.size() > MaxStateFileBytes) {
    foreign = true;
    return QByteArray();
  }
  const TInputBytes in =
      ReadInputBytes(path.toStdString(), static_cast<std::size_t>(MaxStateFileBytes));
  if (in.Fault != TReadFault::None) {
    foreign = true;
    return QByteArray();
  }
  return QByteArray::fromStdString(in.Bytes);
}

// A name beside path that nothing holds yet: path.bad, then path.bad-2, -3, ...
QString FreeName(const QString& path) {
  QString name = path + QStringLiteral(".bad");
  for (int n = 2; QFileInfo(name).exists() || QFileInfo(name).isSymLink(); ++n)
    name = path + QStringLiteral(".bad-") + QString::number(n);
  return name;
}

bool SameList(const TWindowState& a, const TWindowState& b) {
  return a.Words == b.Words && a.Clues == b.Clues && a.File == b.File && a.Modified == b.Modified;
}

} // namespace

TWindowState TStateFile::Load() {
  RemoveDeadNewFiles(Path.toStdString());
  if (QFileInfo(Path).isDir())
    Refused = QStringLiteral("\"%1\" is a folder, where the file should be").arg(Path);
  bool foreign = false;
  Seen = StateBytes(Path, foreign);
  std::optional<QJsonObject> object;
  if (Seen && !foreign) object = WindowStateObject(*Seen);
  // A link leads to a file that was not made here unless it is plainly a state file.
  if (object && QFileInfo(Path).isSymLink() && !object->value(QLatin1String("version")).isDouble())
    object.reset();
  if (Seen && !object) {
    PutAside();
    Loaded = {};
    return Loaded;
  }
  Loaded = object ? WindowStateOf(*object) : TWindowState{};
  return Loaded;
}

void TStateFile::PutAside() {
  const QString aside = FreeName(Path);
  // A rename moves a link itself, never the file it leads to.
  if (QFile::rename(Path, aside)) {
    SetAsidePath = aside;
    Seen.reset();
    return;
  }
  Refused = QStringLiteral("the file \"%1\" could not be understood, and could not be set aside "
                           "to keep it")
                .arg(Path);
}

TStateFile::TKept TStateFile::Save(const TWindowState& state, QString& reason, bool overOthers) {
  if (!Refused.isEmpty()) {
    reason = Refused;
    return TKept::Failed;
  }
  bool foreign = false;
  const std::optional<QByteArray> now = StateBytes(Path, foreign);
  if (now != Seen && now) {
    // Written since by another window, or by something that is not this program.
    const std::optional<QJsonObject> other = foreign ? std::nullopt : WindowStateObject(*now);
    if (!other) {
      PutAside();
      if (!Refused.isEmpty()) {
        reason = Refused;
        return TKept::Failed;
      }
    } else if (!overOthers) {
      if (SameList(state, Loaded)) return TKept::LeftToOther;
      if (!SameList(state, WindowStateOf(*other))) return TKept::Conflict;
    }
  }
  if (state.Words.size() > MaxWordListFileBytes) {
    reason = QStringLiteral("the word list is larger than 4 MB, too large to keep");
    return TKept::Failed;
  }
  const QByteArray bytes = FormatWindowState(state);
  QDir().mkpath(QFileInfo(Path).path());
  std::error_code error;
  if (!ReplaceFile(Path.toStdString(), bytes.toStdString(), WriteAllBytes, &error)) {
    const std::string folder = UnwritableFolder(Path.toStdString());
    reason = folder.empty() ? QStringLiteral("\"%1\" cannot be written: %2")
                                  .arg(Path, QString::fromStdString(error.message()))
                            : QStringLiteral("the folder \"%1\" cannot be written: %2")
                                  .arg(QString::fromStdString(folder),
                                       QString::fromStdString(error.message()));
    return TKept::Failed;
  }
  Seen = bytes;
  Loaded = state;
  return TKept::Kept;
}

} // namespace lexi
