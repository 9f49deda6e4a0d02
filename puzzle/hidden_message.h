// A word search's hidden message: the letters that the cells no word uses spell, read row by
// row, as the solver reads them once every word is found.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/char_map.h"
#include "puzzle/word_table.h"

namespace lexi {

// The letters of the message in order, each as a cell holds it (a base with its marks, a
// conjunct), in capitals: spaces, digits and punctuation are not spelled. Empty for text that is
// not UTF-8.
std::vector<std::u32string> MessageLetters(std::string_view utf8);

// The letters as the grid's bytes: a letter takes the byte that a word of the table already uses
// for its capital, so that it reads as that word's letter does; else an ASCII letter stands for
// itself and any other gets a byte of the map. Nothing when the map has no byte left for one.
std::optional<std::string> MessageBytes(const std::vector<std::u32string>& letters,
                                        const TWordTable& table, TCharMap& map);

} // namespace lexi
