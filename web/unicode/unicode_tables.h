// The few Unicode properties the engine reads, from tables made of Debian's unicode-data, for
// builds where utf8proc cannot be had (WebAssembly).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lexi::unicode {

// The general category, numbered as utf8proc numbers it (0 for unassigned). c <= U+10FFFF.
int CategoryOf(char32_t c);
// The simple case mappings; c itself where there is none.
char32_t SimpleUpperOf(char32_t c);
char32_t SimpleLowerOf(char32_t c);
// The canonical decomposition of one code point, in full (NFD of it alone); c itself where there
// is none.
std::u32string DecomposedForm(char32_t c);
// The canonical composed form (NFC) of a text of code points.
std::u32string ComposedForm(std::u32string_view chars);

// The canonical combining class (0 for a starter).
int CombiningClassOf(char32_t c);
// The Grapheme_Cluster_Break property, numbered as utf8proc numbers its boundclass (1 for Other),
// with Extended_Pictographic as the class of its own utf8proc gives it (19).
int GraphemeClassOf(char32_t c);
// Whether an extended grapheme cluster ends between two code points of these classes, by
// Unicode's rules (UAX #29, the version of the tables). state carries what the emoji and flag
// rules need from the text before: 0 at the text's start, then left to this function.
bool GraphemeBreak(int before, int after, std::int32_t& state);

} // namespace lexi::unicode
