// A file-size limit makes the system stop the process at the first write past it, before any
// error can be reported: the caller ignores SIGXFSZ, and the write then fails with EFBIG.
#include "cli/output_file.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/replace_file.h"

namespace lexi::cli {

namespace {

std::string Reason(int code) {
  return std::strerror(code);
}

bool WriteToDescriptor(int fd, std::string_view bytes, int& why) {
  if (!WriteAllBytes(fd, bytes)) {
    why = errno;
    return false;
  }
  return true;
}

// The descriptor that a path names, for the names that stand for one: -1 for any other path.
int DescriptorNamed(const std::string& path) {
  if (path == "/dev/stdout") return STDOUT_FILENO;
  if (path == "/dev/stderr") return STDERR_FILENO;
  for (const std::string_view prefix : {"/dev/fd/", "/proc/self/fd/"}) {
    if (path.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string number = path.substr(prefix.size());
    if (number.empty() || number.size() > 9 ||
        number.find_first_not_of("0123456789") != std::string::npos)
      return -1;
    return std::stoi(number);
  }
  return -1;
}

} // namespace

bool NamesDescriptor(const std::string& path) {
  return DescriptorNamed(path) >= 0;
}

bool WriteOutputFiles(std::span<const TOutputFile> files, std::string& error) {
  std::string failed;
  std::error_code ec;
  if (ReplaceFiles(files, failed, ec)) return true;
  error = "cannot write '" + failed + "': " + Reason(ec.value());
  return false;
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa {
  }, sb{};
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

bool WriteOutput(const std::string& path, std::string_view bytes, std::string& error) {
  int why = 0;
  if (path.empty() || path == "-") {
    if (WriteToDescriptor(STDOUT_FILENO, bytes, why)) return true;
    error = "cannot write standard output: " + Reason(why);
    return false;
  }
  const std::string named = "cannot write '" + path + "': ";
  if (const int fd = DescriptorNamed(path); fd >= 0) {
    // Opening the name anew would start a new file description, at offset 0 and without the
    // append flag, or even replace the file behind it: write where the descriptor stands.
    if (WriteToDescriptor(fd, bytes, why)) return true;
    error = named + Reason(why);
    return false;
  }
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
    // Nothing to keep whole, and nothing to rename over.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
      error = named + Reason(errno);
      return false;
    }
    const bool ok = WriteToDescriptor(fd, bytes, why);
    ::close(fd);
    if (!ok) error = named + Reason(why);
    return ok;
  }
  std::error_code ec;
  if (ReplaceFile(path, bytes, WriteAllBytes, &ec)) return true;
  error = named + Reason(ec.value());
  return false;
}

} // namespace lexi::cli
