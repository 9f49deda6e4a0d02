// The settings file beside the executable: read at start, carried through unchanged, written at
// exit.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/replace_file.h"

namespace lexi {

// The module's state; the program owns one, each test makes its own.
struct TSettings {
  std::string ExeDir;                    // ends in '/'
  std::vector<std::string> SettingsList; // the file's lines in order
  std::string SettingsPath;              // empty before start-up and after the exit save
  // The file was there at start but could not be read, was not text, or was not a regular file:
  // the exit save leaves it alone, since the empty list would only destroy what it holds.
  bool KeepFile = false;
};

// Reads a whole file; nothing when it cannot be opened or read.
using TReadFile = std::function<std::optional<std::string>(const std::string& path)>;

// A settings file of more is something else.
inline constexpr std::size_t MaxSettingsFileBytes = 1u << 20;

// Reads a whole regular file, or a link to one, of at most MaxSettingsFileBytes (through
// ReadInputBytes); anything else (a FIFO, a device, a directory, a larger file) gives nothing at
// once, without waiting on it or reading from it.
std::optional<std::string> ReadWholeFile(const std::string& path);

// The application title the platform gives by default: the executable's file name cut before its
// first '.', every character after the first in lower case. "/opt/PUZZLE.EXE" gives "Puzzle".
std::string DefaultTitle(std::string_view exePath);

// The executable's directory with its final '/': everything after the last '/' removed.
std::string DirectoryOf(std::string_view exePath);

// Lines end at CR LF, a lone CR or a lone LF; the end of the text ends the last line, and a final
// line end adds no empty line. A NUL byte ends the text.
std::vector<std::string> SplitLines(std::string_view bytes);

// Every line followed by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);

// Start-up: ExeDir from the executable's path, then LoadSettings with the title.
void InitSettings(TSettings& s, std::string_view exePath, std::string_view title,
                  const TReadFile& read = ReadWholeFile);

// SettingsPath := ExeDir + name, with ".ini" appended when the name has no '.'; then the list
// from the file. True when the file existed and was read. A file holding a NUL byte is not text
// and counts as one that could not be read, as does anything but a regular file.
bool LoadSettings(TSettings& s, std::string_view name, const TReadFile& read = ReadWholeFile);

// Writes the list to SettingsPath unless the path is empty or the file is to be kept, after
// removing the new files that earlier runs killed during this write left beside it. Failures
// are swallowed: the settings are not worth a message.
void SaveSettings(const TSettings& s, const TWriteBytes& write = WriteAllBytes);

// Exit: SaveSettings, then everything emptied.
void DoneSettings(TSettings& s, const TWriteBytes& write = WriteAllBytes);

} // namespace lexi
