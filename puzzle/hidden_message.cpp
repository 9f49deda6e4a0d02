#include "puzzle/hidden_message.h"

#include <array>

#include <utf8proc.h>

#include "puzzle/graphemes.h"

namespace lexi {

std::vector<std::u32string> MessageLetters(std::string_view utf8) {
  std::u32string chars;
  std::vector<std::u32string> letters;
  if (!DecodeUtf8Text(ComposedText(utf8), chars)) return letters;
  for (const std::u32string_view cluster : GraphemeClusters(chars))
    switch (utf8proc_category(static_cast<utf8proc_int32_t>(cluster[0]))) {
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LL:
    case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_LO:
      letters.emplace_back(cluster);
      letters.back()[0] = CapitalOf(cluster[0]);
      break;
    default:
      break;
    }
  return letters;
}

std::optional<std::string> MessageBytes(const std::vector<std::u32string>& letters,
                                        const TWordTable& table, TCharMap& map) {
  // The byte each capital already has in the words, the first in the list's order.
  std::array<bool, 256> used{};
  for (int w = 1; w <= table.WordCount; ++w)
    for (const char b : table.Words[static_cast<std::size_t>(w)])
      used[static_cast<std::uint8_t>(b)] = true;
  bool lowerWords = false;
  for (int b = 'a'; b <= 'z'; ++b)
    lowerWords = lowerWords || (used[static_cast<std::size_t>(b)] && map.Borrowed[b].empty());
  std::string bytes;
  for (const std::u32string& letter : letters) {
    int byte = -1;
    for (int b = 1; b < 256 && byte < 0; ++b)
      if (used[static_cast<std::size_t>(b)] &&
          CapitalCluster(static_cast<std::uint8_t>(b), map, TCaseRules::Plain) == letter)
        byte = b;
    // An ASCII letter in the case the words are typed in, so that the bytes read alike, unless a
    // list of many letters has lent its byte to one of them.
    if (const char32_t c = letter[0]; byte < 0 && letter.size() == 1 && c < 128) {
      const char32_t typed = lowerWords && c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
      if (map.Borrowed[typed].empty()) byte = static_cast<int>(typed);
    }
    if (byte < 0) {
      // A message is the compact search's, which may borrow a byte that neither the words nor
      // the message's letters so far stand as.
      const std::optional<std::uint8_t> given = GiveByte(letter, map, used, TMapRoom::Borrowing);
      if (!given) return std::nullopt;
      byte = *given;
    }
    used[static_cast<std::size_t>(byte)] = true;
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

} // namespace lexi
