// Reading a file the user names, the one way every front end reads one: from a regular file, or
// from standard input, never waiting on anything else and never past what the file can hold.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace lexi {

// What a file is read as.
struct TInputKind {
  std::string What;      // in messages: "the word list", "the shape file"
  std::size_t MostBytes; // no file of this kind that the program can use is larger
  // What holds at most that many bytes, in "more than the 1 MB that <Holds> can take".
  std::string Holds;
  // Whether "-" (or an empty name) reads standard input, and a name that is no file is told so.
  bool StandardInput = false;
};

// A word list, or a clue file, as the window reads it too.
TInputKind WordListInput();
TInputKind ClueFileInput();

enum class TReadFault { None, CannotOpen, NotAFile, TooLarge, CannotRead, Stopped };

// The bytes read, or why there are none.
struct TInputBytes {
  std::string Bytes;
  TReadFault Fault = TReadFault::None;
  int Error = 0;             // errno, for CannotOpen and CannotRead
  const char* NotAFile = ""; // for NotAFile: "a directory", "a FIFO", "a device", "a socket"
  std::uint64_t Size = 0;    // for TooLarge: the size found, or the bytes read past the most
  bool SizeKnown = false;    // for TooLarge: Size is the file's own size, not a lower bound
};

// The bytes of the regular file at path, or of standard input when path is empty or "-". A name
// that is not a regular file (a directory, a FIFO, a device, a socket) is refused without waiting
// on it or reading from it: it is opened without blocking. A file larger than most is refused by
// its size before anything is read, and no more than most bytes are ever kept, whatever the file
// says of itself. Standard input may be a pipe or a terminal: its read is left at once when stop
// is set (a signal), which a signal's return would otherwise not do.
TInputBytes ReadInputBytes(const std::string& path, std::size_t most,
                           const std::atomic<bool>* stop = nullptr);

// ReadInputBytes, with a one-line message in error that names the file, the kind and why: for a
// file too large, its size and the kind's limit.
std::optional<std::string> ReadInput(const std::string& path, const TInputKind& kind,
                                     std::string& error, const std::atomic<bool>* stop = nullptr);

// A size for people: "812 bytes", "12 KB", "3.9 MB", "3.0 GB".
std::string SizeText(std::uint64_t bytes);

} // namespace lexi
