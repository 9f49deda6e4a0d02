// Maps the user's Unicode text to the single bytes the engine works on, and those bytes back.
#include "puzzle/char_map.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>
#include <utility>

#include <utf8proc.h>

#include "puzzle/graphemes.h"

namespace lexi {

namespace {

// Code page 1252 for 0x80..0x9F; 0 marks the five bytes it leaves undefined.
constexpr std::array<char32_t, 32> Cp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF. Returns false at the
// first bad sequence.
template <typename Sink> bool DecodeUtf8(std::string_view s, Sink&& sink) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b0 = static_cast<std::uint8_t>(s[i]);
    if (b0 < 0x80) {
      sink(static_cast<char32_t>(b0));
      ++i;
      continue;
    }
    int extra;
    char32_t c;
    char32_t min;
    // The lead byte gives the number of continuation bytes, the top bits of the character and the
    // smallest value that needs this length. For E2 82 AC, extra is 2 and c goes 0x2, 0x82,
    // 0x20AC.
    if ((b0 & 0xE0) == 0xC0) {
      extra = 1, c = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
      extra = 2, c = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
      extra = 3, c = b0 & 0x07, min = 0x10000;
    } else {
      return false;
    }
    // The lead byte and its continuation bytes must all be present before the loop indexes them.
    if (s.size() - i <= static_cast<std::size_t>(extra)) return false;
    for (int k = 1; k <= extra; ++k) {
      const auto b = static_cast<std::uint8_t>(s[i + k]);
      if ((b & 0xC0) != 0x80) return false;
      c = (c << 6) | (b & 0x3F);
    }
    // The min test catches overlong forms: C0 80 decodes to 0, below 0x80.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    sink(c);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return true;
}

} // namespace

bool DecodeUtf8Text(std::string_view utf8, std::u32string& chars) {
  // Characters gather in a local string because the sink has already received the good ones when a
  // later sequence fails. There are never more characters than bytes, so one reserve is enough.
  std::u32string out;
  out.reserve(utf8.size());
  if (!DecodeUtf8(utf8, [&](char32_t c) { out.push_back(c); })) return false;
  chars = std::move(out);
  return true;
}

char32_t Cp1252Char(std::uint8_t b) {
  // Byte 0x80 gives 0x20AC, while 0x81 has a 0 in the table and falls through to its own number.
  if (b >= 0x80 && b <= 0x9F && Cp1252High[b - 0x80] != 0) return Cp1252High[b - 0x80];
  return b;
}

std::u32string TCharMap::ClusterOf(std::uint8_t b) const {
  if (b < 128 && !Borrowed[b].empty()) return Borrowed[b];
  const int slot = b - 128;
  if (b >= 128 && slot < Count && !Clusters[static_cast<std::size_t>(slot)].empty())
    return Clusters[static_cast<std::size_t>(slot)];
  return std::u32string(1, b < 128 ? static_cast<char32_t>(b) : Cp1252Char(b));
}

char32_t TCharMap::CharOf(std::uint8_t b) const {
  if (b < 128) return Borrowed[b].empty() ? b : Borrowed[b][0];
  const int slot = b - 128;
  if (slot < Count && !Clusters[static_cast<std::size_t>(slot)].empty())
    return Clusters[static_cast<std::size_t>(slot)][0];
  return Cp1252Char(b);
}

namespace {

// The ASCII bytes of a text, which a map may not lend.
std::array<bool, 256> AsciiInUse(std::string_view utf8) {
  std::array<bool, 256> used{};
  for (const char c : utf8)
    if (static_cast<unsigned char>(c) < 128) used[static_cast<unsigned char>(c)] = true;
  return used;
}

} // namespace

std::optional<std::uint8_t> ByteOfLetter(std::u32string_view letter, const TCharMap& map) {
  if (letter.empty()) return std::nullopt;
  if (letter.size() == 1 && letter[0] < 128 && map.Borrowed[letter[0]].empty())
    return static_cast<std::uint8_t>(letter[0]);
  for (int i = 0; i < map.Count; ++i)
    if (map.Clusters[static_cast<std::size_t>(i)] == letter)
      return static_cast<std::uint8_t>(128 + i);
  for (int b = 33; b < 127 && map.BorrowedCount > 0; ++b)
    if (map.Borrowed[static_cast<std::size_t>(b)] == letter) return static_cast<std::uint8_t>(b);
  return std::nullopt;
}

std::optional<std::uint8_t> GiveByte(std::u32string_view letter, TCharMap& map,
                                     const std::array<bool, 256>& used, TMapRoom room) {
  if (const std::optional<std::uint8_t> b = ByteOfLetter(letter, map)) return b;
  if (map.Count < TCharMap::Capacity) {
    map.Clusters[static_cast<std::size_t>(map.Count)] = letter;
    return static_cast<std::uint8_t>(128 + map.Count++);
  }
  if (room != TMapRoom::Borrowing) return std::nullopt;
  // Signs and digits first, then letters: a byte lent is shown as its letter everywhere, but the
  // fewer of the Latin letters are lent, the more of a Latin message keeps its own.
  for (const bool letters : {false, true})
    for (int b = 33; b < 127; ++b) {
      const auto u = static_cast<std::size_t>(b);
      const bool latin = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
      if (latin != letters || used[u] || !map.Borrowed[u].empty()) continue;
      map.Borrowed[u] = letter;
      ++map.BorrowedCount;
      return static_cast<std::uint8_t>(b);
    }
  return std::nullopt;
}

TTextResult MapText(std::string_view utf8, std::string& bytes, TCharMap& map, TMapRoom room) {
  // ASCII, the common case, is its own bytes: every letter of it one character.
  if (std::all_of(utf8.begin(), utf8.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 128; })) {
    bytes = std::string(utf8);
    map = TCharMap{};
    return TTextResult::Ok;
  }
  std::u32string chars;
  if (!DecodeUtf8Text(utf8, chars)) return TTextResult::NotUtf8;
  TCharMap fresh;
  std::unordered_map<std::u32string_view, std::uint8_t> given;
  std::string out;
  out.reserve(utf8.size());
  // Only a list that needs them borrows bytes, so a list that fits the high bytes maps as it
  // always has; and only then are its ASCII bytes counted.
  std::optional<std::array<bool, 256>> ascii;
  const auto add = [&](std::u32string_view letter) {
    auto it = given.find(letter);
    if (it == given.end()) {
      if (fresh.Count == TCharMap::Capacity && room == TMapRoom::Borrowing && !ascii)
        ascii = AsciiInUse(utf8);
      const std::optional<std::uint8_t> b =
          ascii ? GiveByte(letter, fresh, *ascii, room)
                : GiveByte(letter, fresh, std::array<bool, 256>{}, TMapRoom::HighBytes);
      if (!b) return false;
      it = given.emplace(letter, *b).first;
    }
    out.push_back(static_cast<char>(it->second));
    return true;
  };
  for (const std::u32string_view cluster : GraphemeClusters(chars)) {
    // A space or a tab stays the separator it is, though a stray mark after it (or a prepended
    // sign before it) makes one cluster of them to Unicode: such a cluster goes a character at a
    // time, as all text did before letters were clusters.
    const bool ascii =
        std::all_of(cluster.begin(), cluster.end(), [](char32_t c) { return c < 128; });
    const bool apart = cluster.size() > 1 && std::any_of(cluster.begin(), cluster.end(),
                                                         [](char32_t c) { return c <= U' '; });
    if (!ascii && !apart) {
      if (!add(cluster)) return TTextResult::TooManyCharacters;
      continue;
    }
    for (std::size_t i = 0; i < cluster.size(); ++i)
      if (cluster[i] < 128)
        out.push_back(static_cast<char>(cluster[i]));
      else if (!add(cluster.substr(i, 1)))
        return TTextResult::TooManyCharacters;
  }
  bytes = std::move(out);
  map = std::move(fresh);
  return TTextResult::Ok;
}

std::u32string ShownCluster(std::uint8_t b, const TCharMap& map) {
  std::u32string cluster = map.ClusterOf(b);
  cluster[0] = ShownLetter(b, map);
  return cluster;
}

std::u32string CapitalCluster(std::uint8_t b, const TCharMap& map, TCaseRules rules) {
  std::u32string cluster = map.ClusterOf(b);
  cluster[0] = CapitalOf(cluster[0], rules);
  return cluster;
}

namespace {

char32_t UnicodeCapital(char32_t c) {
  if (c < 128) return c >= U'a' && c <= U'z' ? c - 32 : c;
  if (c > 0x10FFFF) return c;
  const utf8proc_int32_t upper = utf8proc_toupper(static_cast<utf8proc_int32_t>(c));
  return upper > 0 ? static_cast<char32_t>(upper) : c;
}

bool IsGreek(char32_t c) {
  return (c >= 0x370 && c <= 0x3FF) || (c >= 0x1F00 && c <= 0x1FFF);
}

// A Greek capital as all-capital Greek is printed: the base letter without its accents,
// breathings or iota subscript, with a diaeresis kept, which tells a reader that two vowels are
// read apart.
char32_t GreekCapital(char32_t c) {
  utf8proc_int32_t parts[8];
  int last = 0;
  const utf8proc_ssize_t n = utf8proc_decompose_char(static_cast<utf8proc_int32_t>(c), parts, 8,
                                                     UTF8PROC_DECOMPOSE, &last);
  if (n < 1 || n > 8) return UnicodeCapital(c);
  const char32_t base = UnicodeCapital(static_cast<char32_t>(parts[0]));
  const bool diaeresis = std::find(parts + 1, parts + n, 0x308) != parts + n;
  if (diaeresis && base == U'Ι') return U'Ϊ';
  if (diaeresis && base == U'Υ') return U'Ϋ';
  return base;
}

} // namespace

char32_t CapitalOf(char32_t c, TCaseRules rules) {
  if (rules == TCaseRules::Turkic && c == U'i') return U'İ';
  if (rules == TCaseRules::Greek && IsGreek(c)) return GreekCapital(c);
  return UnicodeCapital(c);
}

char32_t LowerOf(char32_t c, TCaseRules rules) {
  if (rules == TCaseRules::Turkic && c == U'I') return U'ı';
  if (c < 128) return c >= U'A' && c <= U'Z' ? c + 32 : c;
  if (c > 0x10FFFF) return c;
  const utf8proc_int32_t lower = utf8proc_tolower(static_cast<utf8proc_int32_t>(c));
  return lower > 0 ? static_cast<char32_t>(lower) : c;
}

std::string ComposedText(std::string_view utf8) {
  // Plain ASCII, the common case, is already composed.
  if (std::all_of(utf8.begin(), utf8.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 128; }))
    return std::string(utf8);
  utf8proc_uint8_t* composed = nullptr;
  const utf8proc_ssize_t length =
      utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(utf8.data()),
                   static_cast<utf8proc_ssize_t>(utf8.size()), &composed,
                   static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
  if (length < 0) return std::string(utf8);
  std::string out(reinterpret_cast<const char*>(composed), static_cast<std::size_t>(length));
  std::free(composed);
  return out;
}

std::string Utf8Of(std::u32string_view chars) {
  std::string out;
  for (const char32_t c : chars)
    AppendUtf8(out, c);
  return out;
}

// Picks the shortest form by range, the reverse of DecodeUtf8: U+00E9 becomes C3 A9. The value of
// c is not checked, so it must be a valid character.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string BytesToUtf8(std::string_view bytes, const TCharMap& map) {
  std::string out;
  out.reserve(bytes.size());
  for (char b : bytes)
    out += Utf8Of(map.ClusterOf(static_cast<std::uint8_t>(b)));
  return out;
}

// Needs no map, so it suits bytes that did not come from MapText; bytes that did would lose their
// assigned characters here.
std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char b : bytes)
    AppendUtf8(out, Cp1252Char(static_cast<std::uint8_t>(b)));
  return out;
}

} // namespace lexi
