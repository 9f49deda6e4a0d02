// The program's file version: stamped into the executable at build time, read back from its file.
#pragma once

#include <cstdint>
#include <string>

namespace lexi {

// The stamp as it lies in the executable's section ".lexigrid_version": a marker, then the
// version as two 32-bit words, each holding two 16-bit numbers, the first in the high half.
struct TVersionStamp {
  char Marker[8];
  std::uint32_t VersionMS; // major << 16 | minor
  std::uint32_t VersionLS; // patch << 16 | build
};

inline constexpr char VersionMarker[8] = {'L', 'X', 'G', 'V', 'E', 'R', '1', '\0'};

// 0 <= each number <= 65535
constexpr TVersionStamp MakeVersionStamp(std::uint32_t major, std::uint32_t minor,
                                         std::uint32_t patch, std::uint32_t build) {
  return {{'L', 'X', 'G', 'V', 'E', 'R', '1', '\0'}, major << 16 | minor, patch << 16 | build};
}

// Put this once in a source file of an executable (not of a library, whose unreferenced objects
// the linker would leave out) to give it a file version.
#define LEXIGRID_VERSION_STAMP(major, minor, patch, build)                                         \
  [[gnu::section(".lexigrid_version"),                                                             \
    gnu::used]] const ::lexi::TVersionStamp LexigridVersionStamp =                                 \
      ::lexi::MakeVersionStamp(major, minor, patch, build)

// The file version of the executable at path as four decimal numbers joined by "."; empty when
// the file is no ELF file, carries no stamp, or cannot be read.
std::string FileVersionText(const std::string& path);

// The file version of the running executable.
std::string VersionText();

} // namespace lexi
