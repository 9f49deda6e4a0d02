// Arbitrary bytes into the intake, both as raw bytes and as the user's UTF-8 text.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "puzzle/word_table.h"

using namespace lexi;

namespace {

void CheckTable(const TWordTable& t) {
  FUZZ_CHECK(t.WordCount >= 0 && t.WordCount <= MaxWords);
  for (int w = 1; w <= MaxWords; ++w) {
    const std::string& word = t.Words[w];
    FUZZ_CHECK((w <= t.WordCount) == !word.empty());
    for (char c : word) {
      const auto b = static_cast<std::uint8_t>(c);
      FUZZ_CHECK(b >= 33 && b <= 254);
    }
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  TWordTable raw;
  const TIntakeResult result = SplitWords(text, raw);
  CheckTable(raw);
  if (result == TIntakeResult::TooManyWords) FUZZ_CHECK(raw.WordCount == MaxWords);
  // The words stand in the text in order, before any byte 255.
  std::size_t at = 0;
  const std::size_t end = std::min(text.find('\xFF'), text.size());
  for (int w = 1; w <= raw.WordCount; ++w) {
    at = text.find(raw.Words[w], at);
    FUZZ_CHECK(at != std::string_view::npos && at + raw.Words[w].size() <= end);
    at += raw.Words[w].size();
  }

  for (const TMapRoom room : {TMapRoom::HighBytes, TMapRoom::Borrowing}) {
    std::string bytes;
    TCharMap map;
    if (MapText(text, bytes, map, room) != TTextResult::Ok) continue;
    FUZZ_CHECK(bytes.find('\xFF') == std::string::npos);
    FUZZ_CHECK(BytesToUtf8(bytes, map) == text); // the mapping loses nothing
    TWordTable typed;
    FUZZ_CHECK(ReadWordList(text, typed, room) != TWordListResult::NotUtf8);
    CheckTable(typed);
  }
  return 0;
}
