// The file that keeps the window's state between two runs: read once at start, written when the
// window closes, and never at the cost of work that is not the program's to lose.
#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

#include "app/window_state.h"
#include "support/word_list_file.h"

namespace lexi {

// More than a word list, its clues and the window's values can ever need: a larger file is not
// the program's, and reading it would only hold up the start.
inline constexpr qint64 MaxStateFileBytes = 3 * static_cast<qint64>(MaxWordListFileBytes);

class TStateFile {
public:
  explicit TStateFile(QString path) : Path(std::move(path)) {}

  // The state the file holds; the default for every value it does not. Removes what a write cut
  // short left beside it. A file that cannot be understood, or is too large to be a state, is
  // set aside under a new name (state.json.bad) and never written over; so is a link to a file
  // that is not a state file, which is never written through.
  TWindowState Load();

  enum class TKept {
    Kept,        // written
    LeftToOther, // another window kept its own since Load, and this one changed nothing of it
    Conflict,    // another window kept a different list since Load: nothing written
    Failed,      // nothing written; reason says why
  };
  // Writes the state whole. Unless overOthers is set, a list that another window has kept since
  // Load is not written over.
  TKept Save(const TWindowState& state, QString& reason, bool overOthers = false);

  // Where Load put a file it could not understand; empty when it put none aside.
  QString SetAside() const { return SetAsidePath; }

private:
  void PutAside();

  QString Path;
  std::optional<QByteArray> Seen; // the file's bytes as last read or written here; none: no file
  TWindowState Loaded;
  QString SetAsidePath;
  QString Refused; // why nothing may be written (a file that could not be put aside)
};

} // namespace lexi
