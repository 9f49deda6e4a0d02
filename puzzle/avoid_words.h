// Words that must not be readable in a word search: the user's own, and a short list of offensive
// English words that the program avoids unless told not to.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/word_places.h"
#include "puzzle/word_table.h"

namespace lexi {

// The program's own list, in capitals.
const std::vector<std::u32string>& BuiltInAvoidWords();

// The words of a file of words to avoid (UTF-8, separated by white space), in capitals, each
// once. Nothing when the text is not UTF-8, with error saying so.
std::optional<std::vector<std::u32string>> ReadAvoidWords(std::string_view utf8,
                                                          std::string& error);

// The words to avoid that a word of the list holds, forwards or backwards: the grid shows them
// wherever that word stands, so they cannot be avoided there.
std::vector<std::u32string> UnavoidableWords(const TWordTable& table,
                                             const std::vector<std::u32string>& avoid);

// The capital that each byte of a layout shows as, read through the map of its list (0 for an
// empty cell), so that a word to avoid is compared with the grid as the solver sees it.
using TCapitals = std::array<char32_t, 256>;
TCapitals CapitalsOf(const TCharMap& map);

// Whether the letters of s stand from (sx, sy) in steps of (dx, dy), compared as capitals; a cell
// outside the grid or empty reads as nothing.
bool ReadsCapitals(const TLayout& layout, const TCapitals& capital, std::u32string_view s, int sx,
                   int sy, int dx, int dy);

// Whether the letter at (x, y) completes a reading of a word to avoid (none empty) that passes
// through it, in any of the eight directions: what a fill checks at each letter it draws, so that
// only the letter just drawn need be checked, never the whole grid again.
bool CompletesAvoided(const TLayout& layout, const TCapitals& capital,
                      const std::vector<std::u32string>& avoid, int x, int y);

// Every place in the finished grid where a word to avoid can be read, in any of the eight
// directions, other than within the cells of one placed word (places as WordPlaces gives them)
// that holds it. The plain rule, for the tests and for the search's last check.
std::vector<TWordPlace> AvoidedReadings(const TLayout& layout, const TCharMap& map,
                                        const std::vector<TWordPlace>& places,
                                        const std::vector<std::u32string>& avoid);

} // namespace lexi
