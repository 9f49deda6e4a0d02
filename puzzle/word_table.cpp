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

namespace {

// Where the word after the hundredth begins, or the text's end. Separators are ASCII, which UTF-8
// never uses inside a character, so the text can be cut there before it is mapped: the intake
// would stop at that word anyway, and nothing after it is read or can fail the mapping.
std::size_t EndOfHundredWords(std::string_view utf8) {
  const auto separator = [&](std::size_t i) { return static_cast<std::uint8_t>(utf8[i]) <= 32; };
  int words = 0;
  std::size_t i = 0;
  for (;;) {
    while (i < utf8.size() && separator(i))
      ++i;
    if (i == utf8.size() || ++words > MaxWords) return i;
    while (i < utf8.size() && !separator(i))
      ++i;
  }
}

} // namespace

TWordListResult ReadWordList(std::string_view typed, TWordTable& table, TMapRoom room) {
  // A letter typed with a combining accent is the same letter as the one typed precomposed: one
  // character, one cell, and equal where two words cross.
  const std::string composed = ComposedText(typed);
  const std::string_view utf8 = composed;
  const std::size_t end = EndOfHundredWords(utf8);
  std::string bytes;
  TCharMap map;
  switch (MapText(utf8.substr(0, end), bytes, map, room)) {
  case TTextResult::NotUtf8:
    return TWordListResult::NotUtf8;
  case TTextResult::TooManyCharacters:
    return TWordListResult::TooManyCharacters;
  case TTextResult::Ok:
    break;
  }
  table.CharMap = map;
  SplitWords(bytes, table);
  return end < utf8.size() ? TWordListResult::TooManyWords : TWordListResult::Ok;
}

std::string WordListMessage(TWordListResult result) {
  switch (result) {
  case TWordListResult::Ok:
    return {};
  case TWordListResult::TooManyWords:
    return "Too Many Words";
  case TWordListResult::TooManyCharacters:
  case TWordListResult::TooManyForClassic:
    return "Too Many Different Characters: a word list may use at most 127 different characters "
           "outside plain ASCII";
  case TWordListResult::NotUtf8:
    return "The word list is not UTF-8 text";
  }
  return {};
}

std::string WordListFault(TWordListResult result) {
  const std::string detail = WordListDetail(result);
  return WordListMessage(result) + (detail.empty() ? "" : ": " + detail);
}

std::string WordListDetail(TWordListResult result) {
  if (result == TWordListResult::TooManyForClassic)
    return "The compact search can make a puzzle of it.";
  if (result != TWordListResult::TooManyWords) return {};
  return "A word list holds at most " + std::to_string(MaxWords) + " words.";
}

} // namespace lexi
