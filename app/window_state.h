// The work of the last run, brought back at start: the word list and its clues, the choices, the
// window's place, the splitter and the zoom, in a file of the user's configuration folder.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

#include "app/kept_puzzle.h"
#include "app/measure_dialog.h"
#include "support/word_list_file.h"

namespace lexi {

class TMainForm;

struct TWindowState {
  std::string Words;                 // the word list as typed
  std::vector<TWordListEntry> Clues; // empty when the file holds them
  QString File;                      // the list's file; empty when it has none
  bool Modified = false;             // the list differs from its file
  QStringList Recent;                // most recent first
  QMap<QString, QString> ListTitles; // the pages' title saved with each list, by its file
  bool Crossword = true;
  bool Size = true;
  bool Indexes = true;
  bool Numbers = false; // the third label choice; Indexes is then ignored
  // The search chosen in the window; none for the default. A name this version does not know
  // reads as the default.
  std::optional<TSearchKind> Search;
  QString Level;       // a word search's: "easy", "medium" or empty for hard
  TMeasure Measure;    // the puzzle made to measure; the default asks for nothing
  QByteArray Geometry; // as the window saves it; empty for the place it opens at
  int WordsWidth = 0;  // of the word list beside the splitter; 0 for the width it opens with
  int Zoom = 16;       // pixels of a cell
  std::optional<TKeptPuzzle> Kept; // the puzzle shown; none when there was none
  QString Language;                // the window's, chosen in the View menu; empty: the system's
};

// $XDG_CONFIG_HOME/lexigrid/state.json (through Qt's standard locations).
QString WindowStatePath();

// The state in a file: a JSON object, every value optional. Bytes after the object (a stray
// keystroke) are ignored; none when the bytes hold no object at all.
std::optional<QJsonObject> WindowStateObject(const QByteArray& bytes);
// The values of the object; a value missing, damaged or written by another version gives its
// default.
TWindowState WindowStateOf(const QJsonObject& object);
TWindowState ParseWindowState(const QByteArray& bytes);
QByteArray FormatWindowState(const TWindowState& state);

// What the window holds now, and the window made to hold it.
TWindowState CaptureWindowState(const TMainForm& form);
void ApplyWindowState(TMainForm& form, const TWindowState& state);

} // namespace lexi
