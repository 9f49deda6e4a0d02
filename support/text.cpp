// Byte and decimal text helpers shared by every layer.
#include "support/text.h"

namespace lexi {

bool IsLetter(std::uint8_t c) {
  return (c >= 65 && c <= 90) || (c >= 97 && c <= 122);
}

std::uint8_t UpLetter(std::uint8_t c) {
  return IsLetter(c) ? static_cast<std::uint8_t>(c & ~0x20u) : c;
}

std::string CardStr(std::uint32_t n) {
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + n % 10));
    n /= 10;
  } while (n != 0);
  return digits;
}

std::string IntStr(std::int32_t n) {
  if (n < 0) {
    // Negate in unsigned arithmetic so that the most negative value does not overflow.
    return "-" + CardStr(0u - static_cast<std::uint32_t>(n));
  }
  return CardStr(static_cast<std::uint32_t>(n));
}

std::int32_t PosFrom(std::int32_t start, char c, std::string_view s) {
  if (start < 1) start = 1;
  for (std::size_t i = static_cast<std::size_t>(start) - 1; i < s.size(); ++i) {
    if (s[i] == c) return static_cast<std::int32_t>(i + 1);
  }
  return 0;
}

void AppendJsonString(std::string& out, std::string_view utf8) {
  static const char* const Hex = "0123456789abcdef";
  out += '"';
  for (char ch : utf8) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20 || c == 0x7F) {
      out += "\\u00";
      out += Hex[c >> 4];
      out += Hex[c & 15];
    } else {
      out += ch;
    }
  }
  out += '"';
}

std::string JsonString(const std::string& utf8) {
  std::string out;
  AppendJsonString(out, utf8);
  return out;
}

} // namespace lexi
