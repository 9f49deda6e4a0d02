// The settings file beside the executable: read at start, carried through unchanged, written at
// exit.
#include "support/settings.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

#include "support/text.h"

namespace lexi {

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

bool WriteAllBytes(std::ostream& out, std::string_view bytes) {
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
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

bool ReplaceFile(const std::string& path, std::string_view bytes, const TWriteBytes& write) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // A settings file that is a link stays one: the file it points to is replaced.
  fs::path target = path;
  if (fs::is_symlink(fs::symlink_status(path, ec))) {
    target = fs::canonical(path, ec);
    if (ec) return false;
  }
  const bool existed = fs::exists(target, ec);
  if (existed) {
    // Renaming needs only the directory's permission; a file that cannot itself be opened for
    // writing keeps what it holds.
    std::fstream probe(target, std::ios::in | std::ios::out | std::ios::binary);
    if (!probe) return false;
  }
  // A name of its own for the new file, so that two copies of the program ending together do not
  // write into one file.
  std::random_device entropy;
  const fs::path fresh = target.string() + ".new" + std::to_string(entropy() % 1000000);
  bool ok = false;
  {
    std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
    if (out) {
      ok = write(out, bytes);
      out.close();
      ok = ok && !out.fail();
    }
  }
  if (ok && existed) fs::permissions(fresh, fs::status(target, ec).permissions(), ec);
  if (ok) {
    fs::rename(fresh, target, ec);
    ok = !ec;
  }
  if (!ok) fs::remove(fresh, ec);
  return ok;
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
  const std::optional<std::string> bytes =
      std::filesystem::is_directory(s.SettingsPath, ec) ? std::nullopt : read(s.SettingsPath);
  if (!bytes) {
    s.KeepFile = true;
    return false;
  }
  s.SettingsList = SplitLines(*bytes);
  return true;
}

void SaveSettings(const TSettings& s, const TWriteBytes& write) {
  if (s.SettingsPath.empty() || s.KeepFile) return;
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
