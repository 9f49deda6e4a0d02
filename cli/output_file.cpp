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

} // namespace

bool WriteOutput(const std::string& path, std::string_view bytes, std::string& error) {
  int why = 0;
  if (path.empty() || path == "-") {
    if (WriteToDescriptor(STDOUT_FILENO, bytes, why)) return true;
    error = "cannot write standard output: " + Reason(why);
    return false;
  }
  const std::string named = "cannot write '" + path + "': ";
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
