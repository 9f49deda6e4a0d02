// The settings file beside the executable: read at start, carried through unchanged, written at
// exit.
#include "support/settings.h"

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/read_input.h"
#include "support/text.h"

namespace lexi {

std::optional<std::string> ReadWholeFile(const std::string& path) {
  // The name is a file's: standard input is never read here.
  if (path.empty() || path == "-") return std::nullopt;
  TInputBytes in = ReadInputBytes(path, MaxSettingsFileBytes);
  if (in.Fault != TReadFault::None) return std::nullopt;
  return std::move(in.Bytes);
}

std::string DefaultTitle(std::string_view exePath) {
  const auto slash = exePath.find_last_of('/');
  std::string_view name = slash == std::string_view::npos ? exePath : exePath.substr(slash + 1);
  name = name.substr(0, name.find('.'));
  std::string title(name);
  for (std::size_t i = 1; i < title.size(); ++i) {
    title[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(title[i])));
  }
  return title;
}

std::string DirectoryOf(std::string_view exePath) {
  const auto slash = exePath.find_last_of('/');
  return slash == std::string_view::npos ? std::string()
                                         : std::string(exePath.substr(0, slash + 1));
}

std::vector<std::string> SplitLines(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\0'));
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    lines.emplace_back(bytes.substr(start, i - start));
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < bytes.size()) lines.emplace_back(bytes.substr(start));
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines)
    bytes += line + "\r\n";
  return bytes;
}

void InitSettings(TSettings& s, std::string_view exePath, std::string_view title,
                  const TReadFile& read) {
  s.ExeDir = DirectoryOf(exePath);
  s.SettingsList.clear();
  LoadSettings(s, title, read);
}

bool LoadSettings(TSettings& s, std::string_view name, const TReadFile& read) {
  s.SettingsPath = s.ExeDir + std::string(name);
  const std::string_view file = std::string_view(s.SettingsPath).substr(s.ExeDir.size());
  if (PosFrom(1, '.', file) == 0) s.SettingsPath += ".ini";
  s.SettingsList.clear();
  s.KeepFile = false;
  std::error_code ec;
  const bool there = std::filesystem::exists(s.SettingsPath, ec);
  if (ec) {
    // Whether a file is there cannot even be told: leave whatever may be there alone.
    s.KeepFile = true;
    return false;
  }
  if (!there) return false;
  // Only a regular file is read; a NUL byte marks one that is not text (binary, or damaged).
  const std::optional<std::string> bytes =
      std::filesystem::is_regular_file(s.SettingsPath, ec) ? read(s.SettingsPath) : std::nullopt;
  if (!bytes || bytes->find('\0') != std::string::npos) {
    s.KeepFile = true;
    return false;
  }
  s.SettingsList = SplitLines(*bytes);
  return true;
}

void SaveSettings(const TSettings& s, const TWriteBytes& write) {
  if (s.SettingsPath.empty() || s.KeepFile) return;
  // A run killed during its exit write left its new file, as large as the settings: no later
  // run would otherwise remove it.
  RemoveDeadNewFiles(s.SettingsPath);
  ReplaceFile(s.SettingsPath, JoinLines(s.SettingsList), write);
}

void DoneSettings(TSettings& s, const TWriteBytes& write) {
  SaveSettings(s, write);
  s.SettingsPath.clear();
  s.SettingsList.clear();
  s.ExeDir.clear();
  s.KeepFile = false;
}

} // namespace lexi
