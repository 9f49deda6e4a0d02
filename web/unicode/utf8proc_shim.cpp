// utf8proc's calls, as the engine makes them, answered from the small Unicode layer.
#include <utf8proc.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "puzzle/char_map.h"
#include "web/unicode/unicode_tables.h"

namespace {

bool InRange(utf8proc_int32_t c) {
  return c >= 0 && c <= 0x10FFFF;
}

} // namespace

utf8proc_int32_t utf8proc_toupper(utf8proc_int32_t c) {
  return InRange(c)
             ? static_cast<utf8proc_int32_t>(lexi::unicode::SimpleUpperOf(static_cast<char32_t>(c)))
             : c;
}

utf8proc_int32_t utf8proc_tolower(utf8proc_int32_t c) {
  return InRange(c)
             ? static_cast<utf8proc_int32_t>(lexi::unicode::SimpleLowerOf(static_cast<char32_t>(c)))
             : c;
}

utf8proc_category_t utf8proc_category(utf8proc_int32_t c) {
  return static_cast<utf8proc_category_t>(
      InRange(c) ? lexi::unicode::CategoryOf(static_cast<char32_t>(c)) : 0);
}

const utf8proc_property_t* utf8proc_get_property(utf8proc_int32_t c) {
  thread_local utf8proc_property_t property;
  const auto ch = static_cast<char32_t>(c);
  property.combining_class = InRange(c) ? lexi::unicode::CombiningClassOf(ch) : 0;
  property.boundclass = InRange(c) ? lexi::unicode::GraphemeClassOf(ch) : UTF8PROC_BOUNDCLASS_OTHER;
  return &property;
}

utf8proc_bool utf8proc_grapheme_break_stateful(utf8proc_int32_t c1, utf8proc_int32_t c2,
                                               utf8proc_int32_t* state) {
  const auto cls = [](utf8proc_int32_t c) {
    return InRange(c) ? lexi::unicode::GraphemeClassOf(static_cast<char32_t>(c))
                      : static_cast<int>(UTF8PROC_BOUNDCLASS_OTHER);
  };
  std::int32_t fresh = 0;
  return lexi::unicode::GraphemeBreak(cls(c1), cls(c2), state != nullptr ? *state : fresh);
}

utf8proc_ssize_t utf8proc_map(const utf8proc_uint8_t* str, utf8proc_ssize_t strlen,
                              utf8proc_uint8_t** dstptr, utf8proc_option_t options) {
  *dstptr = nullptr;
  if (options != (UTF8PROC_STABLE | UTF8PROC_COMPOSE) || strlen < 0)
    return UTF8PROC_ERROR_INVALIDOPTS;
  std::u32string chars;
  const std::string_view text(reinterpret_cast<const char*>(str), static_cast<std::size_t>(strlen));
  if (!lexi::DecodeUtf8Text(text, chars)) return UTF8PROC_ERROR_INVALIDUTF8;
  const std::string composed = lexi::Utf8Of(lexi::unicode::ComposedForm(chars));
  auto* out = static_cast<utf8proc_uint8_t*>(std::malloc(composed.size() + 1));
  if (out == nullptr) return UTF8PROC_ERROR_NOMEM;
  std::memcpy(out, composed.data(), composed.size());
  out[composed.size()] = 0;
  *dstptr = out;
  return static_cast<utf8proc_ssize_t>(composed.size());
}

utf8proc_ssize_t utf8proc_decompose_char(utf8proc_int32_t c, utf8proc_int32_t* dst,
                                         utf8proc_ssize_t bufsize, utf8proc_option_t options,
                                         int* /*last_boundclass*/) {
  if (options != UTF8PROC_DECOMPOSE) return UTF8PROC_ERROR_INVALIDOPTS;
  if (!InRange(c)) return UTF8PROC_ERROR_INVALIDUTF8;
  const std::u32string parts = lexi::unicode::DecomposedForm(static_cast<char32_t>(c));
  const auto n = static_cast<utf8proc_ssize_t>(parts.size());
  if (n <= bufsize)
    for (utf8proc_ssize_t i = 0; i < n; ++i)
      dst[i] = static_cast<utf8proc_int32_t>(parts[static_cast<std::size_t>(i)]);
  return n;
}
