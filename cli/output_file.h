// Writing the output: to standard output, or safely to a file.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "support/replace_file.h"

namespace lexi::cli {

// Writes bytes to standard output when path is empty or "-". A name for a descriptor the tool
// already holds (/dev/stdout, /dev/stderr, /dev/fd/N, /proc/self/fd/N) is written through that
// descriptor, so that output redirected to a file with >> is appended there. A regular file (or a
// new one) is replaced whole through a new file beside it: on any failure the old file stays as
// it was and no part of the new one is left. Anything else that exists at path (a device such as
// /dev/null, a FIFO) is written to directly. On failure returns false with error set to
// "cannot write 'FILE': " (or "cannot write standard output: ") and the system's reason.
bool WriteOutput(const std::string& path, std::string_view bytes, std::string& error);

using TOutputFile = TFileBytes;

// Replaces regular files (or makes new ones) so that all of them are written or none: every new
// file is written whole and flushed beside its old one before the first is renamed over it, so a
// failure on any leaves every old file as it was. On failure returns false with error set as
// WriteOutput sets it, for the file that failed.
bool WriteOutputFiles(std::span<const TOutputFile> files, std::string& error);

// Whether path is one of the names that WriteOutput writes through a descriptor it holds.
bool NamesDescriptor(const std::string& path);

// Whether the two paths name one existing file (through links, or as two names of one file).
bool SameFile(const std::string& a, const std::string& b);

} // namespace lexi::cli
