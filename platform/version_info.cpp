// The program's file version: stamped into the executable at build time, read back from its file.
#include "platform/version_info.h"

#include <elf.h>

#include <bit>
#include <cstring>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/executable.h"
#include "support/text.h"

namespace lexi {

namespace {

// Gets a four-part version number out of an ELF file by reading its headers from disk. VersionText
// passes the running program's path to FileVersionText, which checks the identification bytes and
// picks the 32-bit or 64-bit structures. ReadStamp then goes from the file header to the section
// table, the section names and the stamp itself. A failure at any stage ends as an empty string.
// This name must match the one in the stamp macro, or no stamp is found.
constexpr char SectionName[] = ".lexigrid_version";

// A short read counts as failure and leaves the stream failed, so callers give up at the first
// false.
bool ReadAt(std::ifstream& in, std::uint64_t offset, void* out, std::size_t size) {
  in.seekg(static_cast<std::streamoff>(offset));
  in.read(static_cast<char*>(out), static_cast<std::streamsize>(size));
  return static_cast<bool>(in);
}

// Swaps the four bytes only when file and host differ: 0x00010002 becomes 0x02000100.
std::uint32_t FromFile(std::uint32_t v, bool fileIsLittle) {
  const bool hostIsLittle = std::endian::native == std::endian::little;
  if (fileIsLittle == hostIsLittle) return v;
  return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
}

// Finds the stamp section through the section headers and reads it. Header fields are taken in
// the host's byte order, which is the only order an executable that runs here can have.
template <typename Ehdr, typename Shdr>
std::optional<TVersionStamp> ReadStamp(std::ifstream& in, bool little) {
  Ehdr eh{};
  if (!ReadAt(in, 0, &eh, sizeof eh)) return std::nullopt;
  // The table is read straight into an array of Shdr, so the entry size must match exactly, and
  // the index of the names section must fall inside that array.
  if (eh.e_shentsize != sizeof(Shdr) || eh.e_shnum == 0 || eh.e_shstrndx >= eh.e_shnum) {
    return std::nullopt;
  }
  std::vector<Shdr> sections(eh.e_shnum);
  if (!ReadAt(in, eh.e_shoff, sections.data(), sizeof(Shdr) * sections.size())) {
    return std::nullopt;
  }
  const Shdr& names = sections[eh.e_shstrndx];
  // Bounds the allocation below to 1 MiB of names, whatever size the header claims.
  if (names.sh_size > (1u << 20)) return std::nullopt;
  // The extra zero byte ends the last name, so strcmp cannot run past the buffer.
  std::vector<char> nameBytes(names.sh_size + 1, '\0');
  if (!ReadAt(in, names.sh_offset, nameBytes.data(), names.sh_size)) return std::nullopt;
  for (const Shdr& s : sections) {
    if (s.sh_name >= names.sh_size || std::strcmp(&nameBytes[s.sh_name], SectionName) != 0) {
      continue;
    }
    TVersionStamp stamp{};
    // A NOBITS section has no bytes in the file, so there would be nothing to read at its offset.
    if (s.sh_type == SHT_NOBITS || s.sh_size < sizeof stamp) return std::nullopt;
    if (!ReadAt(in, s.sh_offset, &stamp, sizeof stamp)) return std::nullopt;
    // The marker is compared as plain bytes, before any byte order matters.
    if (std::memcmp(stamp.Marker, VersionMarker, sizeof VersionMarker) != 0) return std::nullopt;
    stamp.VersionMS = FromFile(stamp.VersionMS, little);
    stamp.VersionLS = FromFile(stamp.VersionLS, little);
    return stamp;
  }
  return std::nullopt;
}

} // namespace

std::string FileVersionText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char ident[EI_NIDENT] = {};
  if (!in || !ReadAt(in, 0, ident, sizeof ident)) return {};
  if (std::memcmp(ident, ELFMAG, SELFMAG) != 0) return {};
  const bool little = ident[EI_DATA] == ELFDATA2LSB;
  std::optional<TVersionStamp> stamp;
  if (ident[EI_CLASS] == ELFCLASS64) stamp = ReadStamp<Elf64_Ehdr, Elf64_Shdr>(in, little);
  if (ident[EI_CLASS] == ELFCLASS32) stamp = ReadStamp<Elf32_Ehdr, Elf32_Shdr>(in, little);
  if (!stamp) return {};
  // Each part is at most 65535, so the cast cannot turn negative. A VersionMS of 0x00020005 gives
  // "2.5".
  const auto number = [](std::uint32_t v) { return IntStr(static_cast<std::int32_t>(v)); };
  return number(stamp->VersionMS >> 16) + "." + number(stamp->VersionMS & 0xFFFF) + "." +
         number(stamp->VersionLS >> 16) + "." + number(stamp->VersionLS & 0xFFFF);
}

std::string VersionText() {
  return FileVersionText(ExecutablePath());
}

} // namespace lexi
