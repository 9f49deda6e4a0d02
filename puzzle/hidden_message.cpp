#include "puzzle/hidden_message.h"

#include <array>

#include <utf8proc.h>

namespace lexi {

std::u32string MessageLetters(std::string_view utf8) {
  std::u32string chars, letters;
  if (!DecodeUtf8Text(ComposedText(utf8), chars)) return letters;
  for (const char32_t c : chars)
    switch (utf8proc_category(static_cast<utf8proc_int32_t>(c))) {
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LL:
    case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_LO:
      letters += CapitalOf(c);
      break;
    default:
      break;
    }
  return letters;
}

std::optional<std::string> MessageBytes(std::u32string_view letters, const TWordTable& table,
                                        TCharMap& map) {
  // The byte each capital already has in the words, the first in the list's order.
  std::array<bool, 256> used{};
  for (int w = 1; w <= table.WordCount; ++w)
    for (const char b : table.Words[static_cast<std::size_t>(w)])
      used[static_cast<std::uint8_t>(b)] = true;
  bool lowerWords = false;
  for (int b = 'a'; b <= 'z'; ++b)
    lowerWords = lowerWords || used[static_cast<std::size_t>(b)];
  std::string bytes;
  for (const char32_t letter : letters) {
    int byte = -1;
    for (int b = 1; b < 256 && byte < 0; ++b)
      if (used[static_cast<std::size_t>(b)] &&
          map.ClusterOf(static_cast<std::uint8_t>(b)).size() == 1 &&
          CapitalOf(map.CharOf(static_cast<std::uint8_t>(b))) == letter)
        byte = b;
    // An ASCII letter in the case the words are typed in, so that the bytes read alike.
    if (byte < 0 && letter < 128)
      byte = lowerWords && letter >= U'A' && letter <= U'Z' ? static_cast<int>(letter - U'A' + U'a')
                                                            : static_cast<int>(letter);
    for (int slot = 0; slot < map.Count && byte < 0; ++slot)
      if (map.Clusters[static_cast<std::size_t>(slot)] == std::u32string(1, letter))
        byte = 128 + slot;
    if (byte < 0) {
      if (map.Count == TCharMap::Capacity) return std::nullopt;
      map.Clusters[static_cast<std::size_t>(map.Count)] = std::u32string(1, letter);
      byte = 128 + map.Count++;
    }
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

} // namespace lexi
