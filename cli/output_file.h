// Writing the output: to standard output, or safely to a file.
#pragma once

#include <string>
#include <string_view>

namespace lexi::cli {

// Writes bytes to standard output when path is empty or "-". A regular file (or a new one) is
// replaced whole through a new file beside it: on any failure the old file stays as it was and
// no part of the new one is left. Anything else that exists at path (a device such as /dev/null,
// a FIFO) is written to directly. On failure returns false with error set to
// "cannot write 'FILE': " (or "cannot write standard output: ") and the system's reason.
bool WriteOutput(const std::string& path, std::string_view bytes, std::string& error);

} // namespace lexi::cli
