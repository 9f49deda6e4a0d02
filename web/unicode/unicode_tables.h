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

} // namespace lexi::unicode
