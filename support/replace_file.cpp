// The steps run on the file system's own calls: the lock, the owner and the exact error of each
// step are beyond what the standard streams tell.
#include "support/replace_file.h"

#include <cerrno>
#include <filesystem>
#include <random>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lexi {

namespace fs = std::filesystem;

namespace {

std::error_code LastError() {
  return {errno, std::generic_category()};
}

void RemoveDeadNewFilesOf(const fs::path& target) {
  const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const std::string base = target.filename().string();
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return;
  while (const dirent* e = ::readdir(d)) {
    if (!IsNewFileName(e->d_name, base)) continue;
    const fs::path orphan = dir / e->d_name;
    const int fd = ::open(orphan.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    // A writer holds its lock from creating its file until the file has its final name.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
      ::unlink(orphan.c_str());
    ::close(fd);
  }
  ::closedir(d);
}

// Creates and locks a new file of its own name beside target; -1 with errno on failure.
int CreateNewFile(const fs::path& target, std::string& name) {
  std::random_device entropy;
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = NewFileName(target.string(), entropy() % 1000000);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::flock(fd, LOCK_EX);
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  return -1;
}

// Gives the new file the old one's permissions, then its owner and group as far as allowed:
// only the superuser may give a file away, but an owner may pass it to a group of their own.
void KeepOwnership(int fd, const struct stat& old) {
  ::fchmod(fd, old.st_mode & 07777);
  if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
    if (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) return;
  }
  // Changing the owner clears set-user and set-group bits: put them back.
  ::fchmod(fd, old.st_mode & 07777);
}

} // namespace

bool WriteAllBytes(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::string NewFileName(const std::string& target, unsigned number) {
  return target + ".new" + std::to_string(number);
}

bool IsNewFileName(std::string_view name, std::string_view base) {
  const std::string prefix = std::string(base) + ".new";
  if (name.size() <= prefix.size() || name.size() > prefix.size() + 6) return false;
  if (name.substr(0, prefix.size()) != prefix) return false;
  for (char c : name.substr(prefix.size()))
    if (c < '0' || c > '9') return false;
  return true;
}

bool ReplaceFiles(std::span<const TFileBytes> files, std::string& failed, std::error_code& error) {
  if (files.empty()) return true;
  const TFileBytes& first = files.front();
  bool restFailed = false;
  // The first file's new file is written and flushed, then the rest are written in full, each
  // within the one before it, so the first is renamed last, once every other file has its name.
  const auto writeThenTheRest = [&](int fd, std::string_view bytes) {
    if (!WriteAllBytes(fd, bytes) || ::fsync(fd) != 0) return false;
    if (ReplaceFiles(files.subspan(1), failed, error)) return true;
    restFailed = true;
    errno = EIO;
    return false;
  };
  std::error_code ec;
  if (ReplaceFile(first.Path, first.Bytes, writeThenTheRest, &ec)) return true;
  if (!restFailed) {
    failed = first.Path;
    error = ec;
  }
  return false;
}

std::string UnwritableFolder(const std::string& path) {
  if (path.empty()) return {};
  fs::path folder = fs::path(path).parent_path();
  if (folder.empty()) folder = ".";
  std::error_code ec;
  if (fs::is_directory(path, ec)) return {};
  return ::access(folder.c_str(), W_OK | X_OK) == 0 ? std::string() : folder.string();
}

void RemoveDeadNewFiles(const std::string& path) {
  std::error_code ec;
  const fs::path target =
      fs::is_symlink(fs::symlink_status(path, ec)) ? fs::canonical(path, ec) : fs::path(path);
  if (!ec) RemoveDeadNewFilesOf(target);
}

bool ReplaceFile(const std::string& path, std::string_view bytes, const TWriteBytes& write,
                 std::error_code* error) {
  std::error_code ignored;
  std::error_code& ec = error != nullptr ? *error : ignored;
  ec.clear();
  fs::path target = path;
  if (fs::is_symlink(fs::symlink_status(path, ec))) {
    target = fs::canonical(path, ec);
    if (ec) return false;
  }
  struct stat old {};
  const bool existed = ::stat(target.c_str(), &old) == 0;
  if (!existed && errno != ENOENT) {
    ec = LastError();
    return false;
  }
  if (existed) {
    if (!S_ISREG(old.st_mode)) {
      ec = std::make_error_code(S_ISDIR(old.st_mode) ? std::errc::is_a_directory
                                                     : std::errc::operation_not_supported);
      return false;
    }
    // Renaming needs only the directory's permission; a file that cannot itself be opened for
    // writing keeps what it holds.
    const int probe = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (probe < 0) {
      ec = LastError();
      return false;
    }
    ::close(probe);
  }
  std::string fresh;
  const int fd = CreateNewFile(target, fresh);
  if (fd < 0) {
    ec = LastError();
    return false;
  }
  bool ok = write(fd, bytes);
  // The data reach the disk before the name does, so a crash leaves the old file or the new.
  ok = ok && ::fsync(fd) == 0;
  if (!ok) ec = LastError();
  if (ok && existed) KeepOwnership(fd, old);
  if (ok && ::rename(fresh.c_str(), target.c_str()) != 0) {
    ec = LastError();
    ok = false;
  }
  if (!ok) ::unlink(fresh.c_str());
  // Closing lets go of the lock, only once the new file has its final name or is gone.
  ::close(fd);
  if (ok) ec.clear();
  return ok;
}

} // namespace lexi
