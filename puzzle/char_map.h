// Maps the user's Unicode text to the single bytes the engine works on, and those bytes back.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lexi {

// How letters are shown: as capitals, as the program always shows them, or in lower case for
// beginners.
enum class TLetterCase { Upper, Lower };

// The capitals and lower case of a language where they differ from Unicode's own, one character
// for one: Turkish and Azerbaijani dotted and dotless i (i and İ, ı and I), and Greek capitals,
// which drop their accents but keep a diaeresis (ά as Α, ΐ as Ϊ).
enum class TCaseRules { Plain, Turkic, Greek };

// A letter is what a reader sees as one, a grapheme cluster (a base character with its marks, a
// conjunct), and fills one cell. A letter that is one ASCII character stands for itself; every
// other letter gets a byte 128..254 in order of first appearance. Byte 255 is never given out, so
// no typed character can end a word list.
//
// A list of more different letters than that (a hundred words of Chinese) may also take the
// bytes of the printable ASCII characters that none of its words uses, when it is mapped with
// TMapRoom::Borrowing: the compact search compares bytes and every output reads them through this
// map, so they can stand for anything. The classic search keeps to the high bytes.
struct TCharMap {
  static constexpr int Capacity = 127;             // bytes 128..254
  std::array<std::u32string, Capacity> Clusters{}; // each one or more characters
  int Count = 0;
  // Borrowed[b], for a printable ASCII byte b (33..126) that no word uses: the letter it was
  // given; empty where b stands for itself.
  std::array<std::u32string, 128> Borrowed{};
  int BorrowedCount = 0;
  // How every output shows the letters read through this map: the map goes wherever a layout's
  // bytes are shown, so the case chosen reaches them all.
  TLetterCase Case = TLetterCase::Upper;
  // The language's own capitals, shown by every output; the search compares the letters as
  // typed, whatever these are.
  TCaseRules Rules = TCaseRules::Plain;

  // The letter a byte stands for: ASCII as itself unless it was lent, an assigned high byte as
  // its cluster, an unassigned one as the Western code page 1252 reads it.
  std::u32string ClusterOf(std::uint8_t b) const;
  // The letter's first character, its base: what decides its capital, its script and whether it
  // is a letter at all.
  char32_t CharOf(std::uint8_t b) const;
};

enum class TTextResult { Ok, NotUtf8, TooManyCharacters };

// The bytes a map may give letters beyond ASCII: the high ones only, or also the printable ASCII
// bytes that the text leaves unused.
enum class TMapRoom { HighBytes, Borrowing };

// Decodes UTF-8 text, splits it into its letters and maps them to bytes with a fresh map. A run of
// ASCII stays byte for byte what it was (a line's CR LF is two bytes). On failure bytes and map
// are left as they were.
TTextResult MapText(std::string_view utf8, std::string& bytes, TCharMap& map,
                    TMapRoom room = TMapRoom::HighBytes);

// The byte a letter stands as in a map: its own for an ASCII character that was not lent out,
// else the one the map gave it; none for a letter the map does not hold.
std::optional<std::uint8_t> ByteOfLetter(std::u32string_view letter, const TCharMap& map);

// The byte of a letter, given one if the map does not hold it yet: a free high byte, else (with
// room Borrowing) a printable ASCII byte that neither the map nor used holds. None when the map
// is full. used[b]: byte b is in the words.
std::optional<std::uint8_t> GiveByte(std::u32string_view letter, TCharMap& map,
                                     const std::array<bool, 256>& used, TMapRoom room);

// The character of byte b in the Western code page 1252 (undefined bytes map to the C1 control of
// the same number, as Windows maps them).
char32_t Cp1252Char(std::uint8_t b);

void AppendUtf8(std::string& out, char32_t c);
// UTF-8 of characters.
std::string Utf8Of(std::u32string_view chars);

// The characters of strict UTF-8 text (no overlong forms, no surrogates); false, with chars left
// as they were, at the first bad sequence.
bool DecodeUtf8Text(std::string_view utf8, std::u32string& chars);

// The capital a character shows as: its uppercase in Unicode (é as É, a as A, ß as ẞ), one
// character for one, or the language's where its rules differ; a character without one (a
// capital, a digit) as itself.
char32_t CapitalOf(char32_t c, TCaseRules rules = TCaseRules::Plain);

// The lower case of a character (É as é, A as a), one character for one, or the language's; a
// character without one as itself.
char32_t LowerOf(char32_t c, TCaseRules rules = TCaseRules::Plain);

// The letter that a layout's byte shows as, read through the map it was made with: its capital,
// which for ASCII bytes is exactly what UpLetter gives, or its lower case when the map says so.
inline char32_t ShownLetter(std::uint8_t b, const TCharMap& map) {
  return map.Case == TLetterCase::Lower ? LowerOf(map.CharOf(b), map.Rules)
                                        : CapitalOf(map.CharOf(b), map.Rules);
}

// The whole letter a byte shows as: its base as ShownLetter shows it, its marks as typed, so
// that बि and ช้ stay one letter in one cell.
std::u32string ShownCluster(std::uint8_t b, const TCharMap& map);
// The letter in capitals by the rules given, whatever case the map shows: what solvers compare.
std::u32string CapitalCluster(std::uint8_t b, const TCharMap& map, TCaseRules rules);

// The text in Unicode's composed normal form (NFC): a letter typed as e and a combining acute
// accent becomes the one character é, as it is when typed precomposed. Text that is not UTF-8 is
// returned as it is, for the intake to refuse.
std::string ComposedText(std::string_view utf8);

// Bytes read back through a map, as UTF-8.
std::string BytesToUtf8(std::string_view bytes, const TCharMap& map);

// Bytes read as code page 1252, as UTF-8.
std::string Cp1252ToUtf8(std::string_view bytes);

} // namespace lexi
