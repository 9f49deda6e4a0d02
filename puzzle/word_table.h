// The word table and the intake that splits a word list into it.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

#include "puzzle/char_map.h"
#include "puzzle/layout.h"

namespace lexi {

// Words[1..WordCount] hold the words as typed (bytes 33..254, at least one each); every entry
// above WordCount is empty; Words[0] is unused. CharMap tells what character each byte stands for.
struct TWordTable {
  std::array<std::string, MaxWords + 1> Words;
  std::int32_t WordCount = 0;
  TCharMap CharMap;
};

// Words of a table by number: bit w for word w (bit 0 unused).
using TWordSet = std::bitset<MaxWords + 1>;

enum class TIntakeResult { Ok, TooManyWords };

// Splits bytes into the table: 0..32 separate words, 33..254 are word bytes, 255 ends the list.
// On TooManyWords the table holds the first 100 words. Runs in time linear in the text's length.
TIntakeResult SplitWords(std::string_view text, TWordTable& table);

// TooManyForClassic: too many different characters for the classic search, which keeps to the
// high bytes, where the compact search would take the list.
enum class TWordListResult { Ok, TooManyWords, TooManyCharacters, NotUtf8, TooManyForClassic };

// The word list as the user typed it (UTF-8): composed (NFC), mapped to bytes, then split. A
// mapping failure leaves the table untouched. With room HighBytes, as the classic search reads
// its lists, at most 127 different characters beyond ASCII; with Borrowing, as many as the
// printable ASCII bytes that the list leaves unused add to that (see TCharMap).
TWordListResult ReadWordList(std::string_view utf8, TWordTable& table,
                             TMapRoom room = TMapRoom::Borrowing);

// The message the user sees for a failed read ("Too Many Words", ...); empty for Ok.
std::string WordListMessage(TWordListResult result);

// What the message leaves unsaid, such as the limit a list went past ("A word list holds at most
// 100 words."); empty when it says everything.
std::string WordListDetail(TWordListResult result);

// The message and its detail on one line, as the tool and the web page say a refused list.
std::string WordListFault(TWordListResult result);

} // namespace lexi
