// The settings file's reading on arbitrary bytes: lines never hold a line end or a NUL, and what
// is written back reads back the same.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "support/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto lines = lexi::SplitLines(bytes);
  for (const auto& line : lines)
    FUZZ_CHECK(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos);
  const std::string written = lexi::JoinLines(lines);
  FUZZ_CHECK(lexi::SplitLines(written) == lines);
  // One line per line end (CR LF counting once), plus an unfinished last line.
  const std::string_view text = bytes.substr(0, std::min(bytes.find('\0'), bytes.size()));
  std::size_t ends = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
      ++ends;
  }
  const bool unfinished = !text.empty() && text.back() != '\n' && text.back() != '\r';
  FUZZ_CHECK(lines.size() == ends + (unfinished ? 1 : 0));
  return 0;
}
