// Reading a file the user names: from a regular file, or from standard input.
#pragma once

#include <optional>
#include <string>

namespace lexi {

// The whole word list at path, or standard input when path is empty or "-". A directory, a
// FIFO, a device or a socket given by name is refused without waiting on it or reading from it
// (a pipe is welcome on standard input). Nothing on failure, with error set to a one-line
// message that names the file and says why; what names the file's part ("the word list").
std::optional<std::string> ReadInput(const std::string& path, std::string& error,
                                     const std::string& what = "the word list");

} // namespace lexi
