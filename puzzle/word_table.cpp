// The word table and the intake that splits a word list into it.
#include "puzzle/word_table.h"

namespace lexi {

TIntakeResult SplitWords(std::string_view text, TWordTable& table) {
  table.WordCount = 0;
  for (auto& word : table.Words)
    word.clear();
  auto byteAt = [&](std::size_t i) -> std::uint8_t {
    return i < text.size() ? static_cast<std::uint8_t>(text[i]) : 255; // the end marker
  };
  std::size_t i = 0;
  for (;;) {
    while (byteAt(i) <= 32)
      ++i;
    if (byteAt(i) == 255) return TIntakeResult::Ok;
    if (table.WordCount == MaxWords) return TIntakeResult::TooManyWords;
    const std::size_t start = i;
    while (byteAt(i) > 32 && byteAt(i) != 255)
      ++i;
    table.Words[++table.WordCount].assign(text.substr(start, i - start));
  }
}

TWordListResult ReadWordList(std::string_view utf8, TWordTable& table) {
  std::string bytes;
  TCharMap map;
  switch (MapText(utf8, bytes, map)) {
  case TTextResult::NotUtf8:
    return TWordListResult::NotUtf8;
  case TTextResult::TooManyCharacters:
    return TWordListResult::TooManyCharacters;
  case TTextResult::Ok:
    break;
  }
  table.CharMap = map;
  return SplitWords(bytes, table) == TIntakeResult::Ok ? TWordListResult::Ok
                                                       : TWordListResult::TooManyWords;
}

std::string WordListMessage(TWordListResult result) {
  switch (result) {
  case TWordListResult::Ok:
    return {};
  case TWordListResult::TooManyWords:
    return "Too Many Words";
  case TWordListResult::TooManyCharacters:
    return "Too Many Different Characters: a word list may use at most 127 different characters "
           "outside plain ASCII";
  case TWordListResult::NotUtf8:
    return "The word list is not UTF-8 text";
  }
  return {};
}

} // namespace lexi
