// Words that must not be readable in a word search: the user's own, and a short list of offensive
// English words that the program avoids unless told not to.
#pragma once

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

// Every place in the finished grid where a word to avoid can be read, in any of the eight
// directions, other than within the cells of one placed word (places as WordPlaces gives them)
// that holds it. The plain rule, for the tests and for the search's last check.
std::vector<TWordPlace> AvoidedReadings(const TLayout& layout, const TCharMap& map,
                                        const std::vector<TWordPlace>& places,
                                        const std::vector<std::u32string>& avoid);

} // namespace lexi
