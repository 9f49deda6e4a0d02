// Byte and decimal text helpers shared by every layer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lexi {

// True for the 52 plain Latin letters A..Z and a..z only; every byte from 128 up is not a letter.
bool IsLetter(std::uint8_t c);

// The capital shown for a cell: a..z become A..Z, every other byte is returned unchanged.
std::uint8_t UpLetter(std::uint8_t c);

// Decimal digits of n: no sign, no leading zeros, "0" for zero.
std::string CardStr(std::uint32_t n);

// Decimal text of n with a leading "-" when negative; the most negative value has its text too.
std::string IntStr(std::int32_t n);

// 1-based position of the first byte c in s at or after start, or 0. A start below 1 is taken
// as 1 (no byte before the string is ever read); a start past the end gives 0.
std::int32_t PosFrom(std::int32_t start, char c, std::string_view s);

// A JSON string literal of UTF-8 text: quotes, backslashes and control characters escaped.
std::string JsonString(const std::string& utf8);
// The same literal added at the end of out, for text of many of them made in one piece.
void AppendJsonString(std::string& out, std::string_view utf8);

} // namespace lexi
