// Where text breaks into the letters a reader sees, one to a cell: Unicode's extended grapheme
// clusters, with the conjuncts of the Indic scripts kept whole.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace lexi {

// Unicode's Indic_Conjunct_Break, which the segmentation rules read from Unicode 15.1 on: the
// consonants and the virama (the linker) of the scripts that write a consonant cluster as one
// conjunct, and the marks that may stand between them.
enum class TConjunctClass { None, Consonant, Linker, Extend };
TConjunctClass ConjunctClassOf(char32_t c);

// Follows the breaks of a text a code point at a time: Unicode's rules for extended grapheme
// clusters as the Unicode library gives them, and the conjunct rule on top.
class TGraphemeBreaks {
public:
  // Whether a cluster starts at c, the text's next code point; always at its first.
  bool BreakBefore(char32_t c);

private:
  bool Started = false;
  char32_t Last = 0;
  std::int32_t State = 0; // the library's, for its emoji and flag rules
  // How far the text has come into a conjunct: 0 not in one, 1 after its consonant (and marks),
  // 2 after a consonant and a linker, where a consonant joins it.
  int Conjunct = 0;
};

// The text's extended grapheme clusters, in order; none for no text.
std::vector<std::u32string_view> GraphemeClusters(std::u32string_view text);

} // namespace lexi
