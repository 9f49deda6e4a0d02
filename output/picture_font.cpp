// Arial's advances, from its design, for the characters a picture can hold.
#include "output/picture_font.h"

#include <array>
#include <cstdint>
#include <utility>

namespace lexi {

namespace {

// Advances in design units of U+0020..U+007E.
constexpr std::array<std::uint16_t, 95> AsciiAdvance{
    569,  569,  727,  1139, 1139, 1821, 1366, 391,  682,  682,  797,  1196, 569,  682,  569,  569,
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 569,  569,  1196, 1196, 1196, 1139,
    2079, 1366, 1366, 1479, 1479, 1366, 1251, 1593, 1479, 569,  1024, 1366, 1139, 1706, 1479, 1593,
    1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366, 1366, 1251, 569,  569,  569,  961,  1139,
    682,  1139, 1139, 1024, 1139, 1139, 569,  1139, 1139, 455,  455,  1024, 455,  1706, 1139, 1139,
    1139, 1139, 682,  1024, 569,  1139, 1024, 1479, 1024, 1024, 1024, 684,  532,  684,  1196,
};

// Advances of U+00A0..U+00FF.
constexpr std::array<std::uint16_t, 96> Latin1Advance{
    569,  682,  1139, 1139, 1139, 1139, 532,  1139, 682,  1509, 758,  1139, 1196, 682,  1509, 1131,
    819,  1124, 682,  682,  682,  1180, 1100, 569,  682,  682,  748,  1139, 1708, 1708, 1708, 1251,
    1366, 1366, 1366, 1366, 1366, 1366, 2048, 1479, 1366, 1366, 1366, 1366, 569,  569,  569,  569,
    1479, 1479, 1593, 1593, 1593, 1593, 1593, 1196, 1593, 1479, 1479, 1479, 1479, 1366, 1366, 1251,
    1139, 1139, 1139, 1139, 1139, 1139, 1821, 1024, 1139, 1139, 1139, 1139, 569,  569,  569,  569,
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1124, 1251, 1139, 1139, 1139, 1139, 1024, 1139, 1024,
};

// The characters of the Western code page outside Latin-1, which labels past "z" can reach.
constexpr std::array<std::pair<char32_t, std::uint16_t>, 27> Cp1252Advance{{
    {0x0152, 2048}, {0x0153, 1933}, {0x0160, 1366}, {0x0161, 1024}, {0x0178, 1366}, {0x017D, 1251},
    {0x017E, 1024}, {0x0192, 1139}, {0x02C6, 682},  {0x02DC, 682},  {0x2013, 1139}, {0x2014, 2048},
    {0x2018, 455},  {0x2019, 455},  {0x201A, 455},  {0x201C, 682},  {0x201D, 682},  {0x201E, 682},
    {0x2020, 1139}, {0x2021, 1139}, {0x2022, 717},  {0x2026, 2048}, {0x2030, 2048}, {0x2039, 682},
    {0x203A, 682},  {0x20AC, 1139}, {0x2122, 2048},
}};

constexpr int DigitAdvance = 1139;

bool IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFF60) || (c >= 0x20000 && c <= 0x3FFFD);
}

int TableAdvance(char32_t c) {
  if (c >= 0x20 && c <= 0x7E) return AsciiAdvance[c - 0x20];
  if (c >= 0xA0 && c <= 0xFF) return Latin1Advance[c - 0xA0];
  for (const auto& [character, advance] : Cp1252Advance)
    if (character == c) return advance;
  return 0;
}

int DesignAdvance(char32_t c) {
  if (const int advance = TableAdvance(c)) return advance;
  return IsWide(c) ? FontUnitsPerEm : DigitAdvance;
}

} // namespace

int CharacterHeight(int cellHeight) {
  const int cell = FontAscent + FontDescent;
  return (cellHeight * FontUnitsPerEm + cell / 2) / cell;
}

int AdvanceWidth(char32_t c, int characterHeight) {
  return (DesignAdvance(c) * characterHeight + FontUnitsPerEm / 2) / FontUnitsPerEm;
}

TCharCell PictureCharCell(char32_t c, const TFont& font) {
  return {AdvanceWidth(c, CharacterHeight(font.Height)), font.Height};
}

bool KnownAdvance(char32_t c) {
  return TableAdvance(c) != 0;
}

double AscentPixels(int characterHeight) {
  return static_cast<double>(characterHeight) * FontAscent / FontUnitsPerEm;
}

} // namespace lexi
