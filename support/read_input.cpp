// Read with the system's calls, so that each failure can say what the system said.
#include "support/read_input.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lexi {

namespace {

// What a file that is not a regular one is, for the message.
const char* WhatItIs(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

bool ReadAll(int fd, std::string& text, int& error) {
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      return false;
    }
    text.append(buffer, static_cast<std::size_t>(n));
  }
}

} // namespace

std::optional<std::string> ReadInput(const std::string& path, std::string& error,
                                     const std::string& what) {
  std::string text;
  int why = 0;
  if (path.empty() || path == "-") {
    if (ReadAll(STDIN_FILENO, text, why)) return text;
    error = "cannot read " + what + " from standard input: " + std::strerror(why);
    return std::nullopt;
  }
  const std::string named = "cannot read " + what + " '" + path + "': ";
  // Opened without waiting, so that a FIFO with no writer cannot hold the tool.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = named + std::strerror(errno);
    return std::nullopt;
  }
  struct stat st {};
  bool ok = false;
  if (::fstat(fd, &st) != 0) {
    error = named + std::strerror(errno);
  } else if (!S_ISREG(st.st_mode)) {
    error = named + "it is " + WhatItIs(st.st_mode) +
            "; give a file, or pass the list on standard input";
  } else if (!ReadAll(fd, text, why)) {
    error = named + std::strerror(why);
  } else {
    ok = true;
  }
  ::close(fd);
  if (!ok) return std::nullopt;
  return text;
}

} // namespace lexi
