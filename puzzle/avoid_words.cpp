#include "puzzle/avoid_words.h"

#include <algorithm>
#include <unordered_set>

#include "puzzle/readable_words.h"

namespace lexi {
namespace {

std::u32string Reversed(std::u32string s) {
  std::reverse(s.begin(), s.end());
  return s;
}

// Whether every cell of the reading lies on the run of cells of the place, in line with it.
bool WithinPlace(const TWordPlace& reading, const TWordPlace& place) {
  if (place.Length == 0) return false;
  const auto onPlace = [&place](int x, int y) {
    for (int k = 0; k < place.Length; ++k)
      if (place.X + k * place.DX == x && place.Y + k * place.DY == y) return true;
    return false;
  };
  return onPlace(reading.X, reading.Y) &&
         onPlace(reading.X + (reading.Length - 1) * reading.DX,
                 reading.Y + (reading.Length - 1) * reading.DY) &&
         (reading.DX * place.DY - reading.DY * place.DX == 0);
}

} // namespace

const std::vector<std::u32string>& BuiltInAvoidWords() {
  // Short words that a random fill can spell by chance and that a class should not find.
  static const std::vector<std::u32string> words{
      U"ARSE", U"ASS",   U"BITCH", U"BOLLOCKS", U"BUTT", U"COCK", U"CRAP",   U"CUNT", U"DICK",
      U"DYKE", U"FAG",   U"FUCK",  U"JIZZ",     U"KKK",  U"NAZI", U"PENIS",  U"PISS", U"POO",
      U"PORN", U"PRICK", U"PUBE",  U"PUSSY",    U"RAPE", U"SEX",  U"SHAG",   U"SHIT", U"SLAG",
      U"SLUT", U"SPUNK", U"TIT",   U"TITS",     U"TURD", U"TWAT", U"VAGINA", U"WANK", U"WHORE",
  };
  return words;
}

std::optional<std::vector<std::u32string>> ReadAvoidWords(std::string_view utf8,
                                                          std::string& error) {
  std::u32string chars;
  if (!DecodeUtf8Text(ComposedText(utf8), chars)) {
    error = "the words to avoid are not UTF-8 text";
    return std::nullopt;
  }
  std::vector<std::u32string> words;
  // Hashed, so that a file of many words is read in linear time.
  std::unordered_set<std::u32string> seen;
  std::u32string word;
  const auto end = [&] {
    if (!word.empty() && seen.insert(word).second) words.push_back(word);
    word.clear();
  };
  for (const char32_t c : chars) {
    if (c <= U' ' || c == 0x85 || c == 0xA0 || c == 0x2028 || c == 0x2029 || c == 0xFEFF)
      end();
    else
      word += CapitalOf(c);
  }
  end();
  return words;
}

std::vector<std::u32string> UnavoidableWords(const TWordTable& table,
                                             const std::vector<std::u32string>& avoid) {
  std::vector<std::u32string> held;
  for (const std::u32string& bad : avoid)
    for (int n = 1; n <= table.WordCount; ++n) {
      std::u32string word;
      for (const char b : table.Words[static_cast<std::size_t>(n)])
        word += CapitalOf(table.CharMap.CharOf(static_cast<std::uint8_t>(b)));
      if (word.find(bad) != std::u32string::npos ||
          Reversed(word).find(bad) != std::u32string::npos) {
        held.push_back(bad);
        break;
      }
    }
  return held;
}

TCapitals CapitalsOf(const TCharMap& map) {
  TCapitals capital{};
  for (int b = 1; b < 256; ++b)
    capital[static_cast<std::size_t>(b)] = CapitalOf(map.CharOf(static_cast<std::uint8_t>(b)));
  return capital;
}

bool ReadsCapitals(const TLayout& layout, const TCapitals& capital, std::u32string_view s, int sx,
                   int sy, int dx, int dy) {
  for (std::size_t j = 0; j < s.size(); ++j) {
    const std::uint8_t b =
        layout.CellOrEmpty(sx + static_cast<int>(j) * dx, sy + static_cast<int>(j) * dy);
    if (b == 0 || capital[b] != s[j]) return false;
  }
  return true;
}

bool CompletesAvoided(const TLayout& layout, const TCapitals& capital,
                      const std::vector<std::u32string>& avoid, int x, int y) {
  const char32_t c = capital[layout.Cell(x, y)];
  for (const std::u32string& a : avoid) {
    const int len = static_cast<int>(a.size());
    for (int k = 0; k < len; ++k) {
      if (a[static_cast<std::size_t>(k)] != c) continue;
      for (int d = 0; d < 8; ++d) {
        const int dx = SuperDelta.DX[d], dy = SuperDelta.DY[d];
        if (ReadsCapitals(layout, capital, a, x - k * dx, y - k * dy, dx, dy)) return true;
      }
    }
  }
  return false;
}

std::vector<TWordPlace> AvoidedReadings(const TLayout& layout, const TCharMap& map,
                                        const std::vector<TWordPlace>& places,
                                        const std::vector<std::u32string>& avoid) {
  const std::u32string shown = ShownGrid(layout, map);
  std::vector<TWordPlace> found;
  for (const std::u32string& bad : avoid)
    for (const TWordPlace& reading : ReadingsOf(shown, bad))
      if (std::none_of(places.begin(), places.end(),
                       [&](const TWordPlace& place) { return WithinPlace(reading, place); }))
        found.push_back(reading);
  return found;
}

} // namespace lexi
