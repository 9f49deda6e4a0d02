// Read with the system's calls, so that each failure can say what the system said, and so that
// nothing is opened in a way that can wait.
#include "support/read_input.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/word_list_file.h"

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

// Waits until fd has something to read or stop is set; false when stopped. A regular file never
// waits, so only standard input comes here.
bool WaitToRead(int fd, const std::atomic<bool>* stop) {
  for (;;) {
    if (stop && stop->load()) return false;
    pollfd p{fd, POLLIN, 0};
    // Woken by a signal (EINTR) or every tenth of a second, to look at stop again; a fault of
    // poll itself is left for the read to report.
    const int ready = ::poll(&p, 1, 100);
    if (ready > 0 || (ready < 0 && errno != EINTR)) return true;
  }
}

// Reads up to most + 1 bytes: one more than the most tells that there is more.
void ReadUpTo(int fd, std::size_t most, bool waits, const std::atomic<bool>* stop,
              TInputBytes& in) {
  char buffer[1 << 16];
  for (;;) {
    if (waits && !WaitToRead(fd, stop)) {
      in.Fault = TReadFault::Stopped;
      return;
    }
    const std::size_t room = most + 1 - in.Bytes.size();
    const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, room));
    if (n == 0) return;
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      in.Fault = TReadFault::CannotRead;
      in.Error = errno;
      return;
    }
    in.Bytes.append(buffer, static_cast<std::size_t>(n));
    if (in.Bytes.size() > most) {
      in.Fault = TReadFault::TooLarge;
      in.Size = in.Bytes.size();
      in.Bytes.clear();
      return;
    }
  }
}

} // namespace

TInputKind WordListInput() {
  return {"the word list", MaxWordListFileBytes, "a word list", true};
}

TInputKind ClueFileInput() {
  return {"the clue file", MaxWordListFileBytes, "a clue file", false};
}

TInputBytes ReadInputBytes(const std::string& path, std::size_t most,
                           const std::atomic<bool>* stop) {
  TInputBytes in;
  if (path.empty() || path == "-") {
    ReadUpTo(STDIN_FILENO, most, true, stop, in);
    return in;
  }
  // Opened without waiting, so that a FIFO with no writer cannot hold the program.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    in.Fault = TReadFault::CannotOpen;
    in.Error = errno;
    return in;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    in.Fault = TReadFault::CannotOpen;
    in.Error = errno;
  } else if (!S_ISREG(st.st_mode)) {
    in.Fault = TReadFault::NotAFile;
    in.NotAFile = WhatItIs(st.st_mode);
  } else if (static_cast<std::uint64_t>(st.st_size) > most) {
    in.Fault = TReadFault::TooLarge;
    in.Size = static_cast<std::uint64_t>(st.st_size);
    in.SizeKnown = true;
  } else {
    // A file that grows while it is read, or one of the kernel's that says nothing of its size,
    // still stops at the most.
    ReadUpTo(fd, most, false, stop, in);
  }
  ::close(fd);
  return in;
}

std::optional<std::string> ReadInput(const std::string& path, const TInputKind& kind,
                                     std::string& error, const std::atomic<bool>* stop) {
  TInputBytes in = ReadInputBytes(path, kind.MostBytes, stop);
  if (in.Fault == TReadFault::None) return std::move(in.Bytes);
  const bool standard = path.empty() || path == "-";
  const std::string limit = "the " + SizeText(kind.MostBytes) + " that " + kind.Holds + " can take";
  // A size just over the limit reads as the limit itself: then it is said to the byte.
  std::string size = SizeText(in.Size);
  if (size == SizeText(kind.MostBytes)) size = std::to_string(in.Size) + " bytes";
  error =
      "cannot read " + kind.What + (standard ? " from standard input" : " '" + path + "'") + ": ";
  switch (in.Fault) {
  case TReadFault::None:
    break;
  case TReadFault::CannotOpen:
  case TReadFault::CannotRead:
    error += std::strerror(in.Error);
    break;
  case TReadFault::NotAFile:
    error += std::string("it is ") + in.NotAFile + "; give a file" +
             (kind.StandardInput ? ", or pass the list on standard input" : "");
    break;
  case TReadFault::TooLarge:
    error +=
        in.SizeKnown ? "it is " + size + ", more than " + limit : "it holds more than " + limit;
    break;
  case TReadFault::Stopped:
    error += "interrupted";
    break;
  }
  return std::nullopt;
}

std::string SizeText(std::uint64_t bytes) {
  if (bytes < 1024) return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
  const char* units[] = {"KB", "MB", "GB", "TB"};
  double size = static_cast<double>(bytes) / 1024;
  int unit = 0;
  while (size >= 1024 && unit < 3) {
    size /= 1024;
    ++unit;
  }
  // One decimal below 10, where it tells sizes apart; whole numbers above; cut, not rounded.
  char text[32];
  const double tenths = static_cast<double>(static_cast<std::uint64_t>(size * 10)) / 10;
  if (size < 10 && tenths != static_cast<double>(static_cast<std::uint64_t>(size)))
    std::snprintf(text, sizeof text, "%.1f %s", tenths, units[unit]);
  else
    std::snprintf(text, sizeof text, "%llu %s", static_cast<unsigned long long>(size), units[unit]);
  return text;
}

} // namespace lexi
