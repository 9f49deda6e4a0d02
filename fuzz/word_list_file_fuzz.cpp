// Arbitrary bytes as a word list file: what reading accepts has no line breaks inside an entry,
// writes back and reads back the same, and what it refuses leaves the entries alone.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "support/word_list_file.h"

using namespace lexi;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<TWordListEntry> before{{"kept", "as it was"}};
  std::vector<TWordListEntry> entries = before;
  if (ParseWordList(bytes, entries) != TWordListFileResult::Ok) {
    FUZZ_CHECK(entries == before);
    return 0;
  }
  for (const auto& e : entries) {
    FUZZ_CHECK(e.Word.find_first_of("\t\r\n") == std::string::npos);
    FUZZ_CHECK(e.Clue.find_first_of("\r\n") == std::string::npos);
  }
  std::vector<TWordListEntry> again;
  FUZZ_CHECK(ParseWordList(FormatWordList(entries), again) == TWordListFileResult::Ok);
  FUZZ_CHECK(again == entries);
  return 0;
}
