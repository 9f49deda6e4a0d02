// Where text breaks into the letters a reader sees, one to a cell.
//
// A conjunct is one cell. Crosswords published in Hindi fill their squares by akshara: a
// consonant with its vowel sign, and a cluster of consonants joined by the virama, is one square
// and counts as one in the answer's length, so that पक्षी fills two squares, प and क्षी. So say
// setters of Hindi crosswords (Crossword Unclued, "Setting a Hindi Crossword: Lessons Learnt and
// Recommendations", 2013, on the "syllable-based grid fill" of its 11x11 Hindi grid; Linguistrix,
// "Hindi cryptic crosswords", 2015: "conjunct consonants are counted as one. This is the standard
// way of counting for regular Hindi crosswords too, and essentially corresponds to how the words
// are filled up in the grid"). Unicode came to the same cluster in its version 15.1 (rule GB9c
// of UAX #29, with the property Indic_Conjunct_Break); the Unicode library of the system, and
// Unicode's data files it ships, are of 15.0, which break a conjunct after its virama. So the
// rule is added here, on top of the library's breaks, for the six scripts 15.1 names.
#include "puzzle/graphemes.h"

#include <algorithm>
#include <array>
#include <iterator>

#include <utf8proc.h>

namespace lexi {

namespace {

struct TRange {
  char32_t First, Last;
};

// Indic_Syllabic_Category=Consonant in Devanagari, Bengali, Gujarati, Oriya, Telugu and
// Malayalam, from IndicSyllabicCategory.txt and Scripts.txt (a test reads them again).
constexpr std::array<TRange, 26> Consonants = {{
    {0x915, 0x939}, {0x958, 0x95F}, {0x978, 0x97F}, {0x995, 0x9A8}, {0x9AA, 0x9B0}, {0x9B2, 0x9B2},
    {0x9B6, 0x9B9}, {0x9DC, 0x9DD}, {0x9DF, 0x9DF}, {0x9F0, 0x9F1}, {0xA95, 0xAA8}, {0xAAA, 0xAB0},
    {0xAB2, 0xAB3}, {0xAB5, 0xAB9}, {0xAF9, 0xAF9}, {0xB15, 0xB28}, {0xB2A, 0xB30}, {0xB32, 0xB33},
    {0xB35, 0xB39}, {0xB5C, 0xB5D}, {0xB5F, 0xB5F}, {0xB71, 0xB71}, {0xC15, 0xC28}, {0xC2A, 0xC39},
    {0xC58, 0xC5A}, {0xD15, 0xD3A},
}};

// Their viramas (Indic_Syllabic_Category=Virama).
constexpr std::array<char32_t, 6> Linkers = {0x94D, 0x9CD, 0xACD, 0xB4D, 0xC4D, 0xD4D};

constexpr char32_t Zwj = 0x200D;

} // namespace

TConjunctClass ConjunctClassOf(char32_t c) {
  if (std::find(Linkers.begin(), Linkers.end(), c) != Linkers.end()) return TConjunctClass::Linker;
  const auto it = std::upper_bound(Consonants.begin(), Consonants.end(), c,
                                   [](char32_t x, const TRange& r) { return x < r.First; });
  if (it != Consonants.begin() && c <= std::prev(it)->Last) return TConjunctClass::Consonant;
  if (c == Zwj) return TConjunctClass::Extend;
  // Marks that extend a cluster and have a combining class (a nukta, an accent), as 15.1
  // derives them.
  if (c <= 0x10FFFF) {
    const utf8proc_property_t* p = utf8proc_get_property(static_cast<utf8proc_int32_t>(c));
    if (p->combining_class != 0 && p->boundclass == UTF8PROC_BOUNDCLASS_EXTEND)
      return TConjunctClass::Extend;
  }
  return TConjunctClass::None;
}

bool TGraphemeBreaks::BreakBefore(char32_t c) {
  const TConjunctClass cls = ConjunctClassOf(c);
  bool broken = true;
  if (Started)
    broken = utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(Last),
                                              static_cast<utf8proc_int32_t>(c), &State);
  // Consonant [Extend Linker]* Linker [Extend Linker]* × Consonant
  if (broken && Started && Conjunct == 2 && cls == TConjunctClass::Consonant) broken = false;
  if (cls == TConjunctClass::Consonant)
    Conjunct = 1;
  else if (Conjunct > 0 && cls == TConjunctClass::Linker)
    Conjunct = 2;
  else if (Conjunct > 0 && cls == TConjunctClass::Extend)
    ;
  else
    Conjunct = 0;
  Started = true;
  Last = c;
  return broken;
}

std::vector<std::u32string_view> GraphemeClusters(std::u32string_view text) {
  std::vector<std::u32string_view> clusters;
  TGraphemeBreaks breaks;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (breaks.BreakBefore(text[i]) && i > 0) {
      clusters.push_back(text.substr(start, i - start));
      start = i;
    }
  if (!text.empty()) clusters.push_back(text.substr(start));
  return clusters;
}

} // namespace lexi
