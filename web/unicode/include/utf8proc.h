// The part of utf8proc's interface the engine uses, answered by the tables of web/unicode, for
// builds where utf8proc cannot be had. Same names and values, so the engine's code is unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

typedef std::int32_t utf8proc_int32_t;
typedef std::uint8_t utf8proc_uint8_t;
typedef std::ptrdiff_t utf8proc_ssize_t;

typedef enum {
  UTF8PROC_STABLE = (1 << 1),
  UTF8PROC_COMPOSE = (1 << 3),
  UTF8PROC_DECOMPOSE = (1 << 4),
} utf8proc_option_t;

#define UTF8PROC_ERROR_NOMEM -1
#define UTF8PROC_ERROR_INVALIDUTF8 -3
#define UTF8PROC_ERROR_INVALIDOPTS -5

typedef enum {
  UTF8PROC_CATEGORY_CN = 0,
  UTF8PROC_CATEGORY_LU = 1,
  UTF8PROC_CATEGORY_LL = 2,
  UTF8PROC_CATEGORY_LT = 3,
  UTF8PROC_CATEGORY_LM = 4,
  UTF8PROC_CATEGORY_LO = 5,
  UTF8PROC_CATEGORY_MN = 6,
  UTF8PROC_CATEGORY_MC = 7,
  UTF8PROC_CATEGORY_ME = 8,
  UTF8PROC_CATEGORY_ND = 9,
  UTF8PROC_CATEGORY_NL = 10,
  UTF8PROC_CATEGORY_NO = 11,
  UTF8PROC_CATEGORY_PC = 12,
  UTF8PROC_CATEGORY_PD = 13,
  UTF8PROC_CATEGORY_PS = 14,
  UTF8PROC_CATEGORY_PE = 15,
  UTF8PROC_CATEGORY_PI = 16,
  UTF8PROC_CATEGORY_PF = 17,
  UTF8PROC_CATEGORY_PO = 18,
  UTF8PROC_CATEGORY_SM = 19,
  UTF8PROC_CATEGORY_SC = 20,
  UTF8PROC_CATEGORY_SK = 21,
  UTF8PROC_CATEGORY_SO = 22,
  UTF8PROC_CATEGORY_ZS = 23,
  UTF8PROC_CATEGORY_ZL = 24,
  UTF8PROC_CATEGORY_ZP = 25,
  UTF8PROC_CATEGORY_CC = 26,
  UTF8PROC_CATEGORY_CF = 27,
  UTF8PROC_CATEGORY_CS = 28,
  UTF8PROC_CATEGORY_CO = 29,
} utf8proc_category_t;

typedef bool utf8proc_bool;

// The grapheme cluster break classes, as utf8proc numbers them; Extended_Pictographic has one of
// its own.
typedef enum {
  UTF8PROC_BOUNDCLASS_START = 0,
  UTF8PROC_BOUNDCLASS_OTHER = 1,
  UTF8PROC_BOUNDCLASS_CR = 2,
  UTF8PROC_BOUNDCLASS_LF = 3,
  UTF8PROC_BOUNDCLASS_CONTROL = 4,
  UTF8PROC_BOUNDCLASS_EXTEND = 5,
  UTF8PROC_BOUNDCLASS_L = 6,
  UTF8PROC_BOUNDCLASS_V = 7,
  UTF8PROC_BOUNDCLASS_T = 8,
  UTF8PROC_BOUNDCLASS_LV = 9,
  UTF8PROC_BOUNDCLASS_LVT = 10,
  UTF8PROC_BOUNDCLASS_REGIONAL_INDICATOR = 11,
  UTF8PROC_BOUNDCLASS_SPACINGMARK = 12,
  UTF8PROC_BOUNDCLASS_PREPEND = 13,
  UTF8PROC_BOUNDCLASS_ZWJ = 14,
  UTF8PROC_BOUNDCLASS_EXTENDED_PICTOGRAPHIC = 19,
} utf8proc_boundclass_t;

// Only the two fields the engine reads.
typedef struct {
  int combining_class;
  int boundclass;
} utf8proc_property_t;

utf8proc_int32_t utf8proc_toupper(utf8proc_int32_t c);
utf8proc_int32_t utf8proc_tolower(utf8proc_int32_t c);
utf8proc_category_t utf8proc_category(utf8proc_int32_t c);
// The properties of c, in storage of the calling thread's that the next call overwrites.
const utf8proc_property_t* utf8proc_get_property(utf8proc_int32_t c);
// Whether a grapheme cluster ends between c1 and c2; *state is 0 at a text's start, and carries
// the emoji and flag rules from one call to the next.
utf8proc_bool utf8proc_grapheme_break_stateful(utf8proc_int32_t c1, utf8proc_int32_t c2,
                                               utf8proc_int32_t* state);
// Only UTF8PROC_DECOMPOSE is offered: the canonical decomposition of c, written to dst when it
// holds bufsize code points; how many it has, which may be more than bufsize. last_boundclass is
// not read.
utf8proc_ssize_t utf8proc_decompose_char(utf8proc_int32_t c, utf8proc_int32_t* dst,
                                         utf8proc_ssize_t bufsize, utf8proc_option_t options,
                                         int* last_boundclass);
// Only UTF8PROC_STABLE | UTF8PROC_COMPOSE is offered: the composed form, in memory from malloc
// that the caller frees.
utf8proc_ssize_t utf8proc_map(const utf8proc_uint8_t* str, utf8proc_ssize_t strlen,
                              utf8proc_uint8_t** dstptr, utf8proc_option_t options);
