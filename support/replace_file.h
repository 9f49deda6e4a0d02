// Replacing a file's contents safely: a new file beside it, renamed over it once whole.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace lexi {

// Writes bytes to an open file descriptor; false with errno set when the write failed. Tests
// replace it to fail midway.
using TWriteBytes = std::function<bool(int fd, std::string_view bytes)>;

// Every byte, through short writes and interruptions.
bool WriteAllBytes(int fd, std::string_view bytes);

// Writes bytes to a new file beside path and renames it over path, so that path holds either its
// old contents or all of the new ones, never a part. A path that is a link keeps pointing where it
// did and the file it points to is replaced. The new file keeps the old one's permissions, and
// its owner and group where the process may set them. A file that cannot be opened for writing
// is left as it is, and so is anything at path that is not a regular file. On any failure
// returns false with path untouched, the new file removed and error set to the reason. The new
// file is locked from its creation until it has its final name or is gone.
bool ReplaceFile(const std::string& path, std::string_view bytes,
                 const TWriteBytes& write = WriteAllBytes, std::error_code* error = nullptr);

// The folder of path when the program cannot make a file in it, which ReplaceFile needs to do
// first; empty when it can, or when path itself is the fault (a folder).
std::string UnwritableFolder(const std::string& path);

struct TFileBytes {
  std::string Path;
  std::string_view Bytes;
};

// Replaces regular files (or makes new ones) so that all of them are written or none: every new
// file is written whole and flushed beside its old one before the first is renamed over it, so a
// failure on any leaves every old file as it was. On failure returns false with failed naming the
// file that failed and error its reason.
bool ReplaceFiles(std::span<const TFileBytes> files, std::string& failed, std::error_code& error);

// The name of the new file written beside target, for the given number (0 <= number < 10^6).
std::string NewFileName(const std::string& target, unsigned number);

// Whether name (without its directory) is one of NewFileName's for the file named base.
bool IsNewFileName(std::string_view name, std::string_view base);

// Removes the new files beside path (beside the file it links to) that ReplaceFile left when its
// process died midway: those that no live process holds locked. Only for a path whose new files
// no one else could have named so, such as the program's own settings file.
void RemoveDeadNewFiles(const std::string& path);

} // namespace lexi
