// The pages of a book of puzzles: each puzzle on pages of its own under its number, with its seed
// at the foot, then the answers, several keys to a page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "output/sheet.h"

namespace lexi {

inline const TFont FootFont{"Arial", 300}; // the seed under a puzzle: small, out of the way

// The heading of a puzzle's pages: "Puzzle 3: Animals", or "Puzzle 3" when it has no title.
std::string BookPuzzleTitle(int number, const std::string& title, std::string_view language = {});

// The heading of its key among the answers: "3: Animals", or "Puzzle 3" when it has no title.
std::string BookKeyTitle(int number, const std::string& title, std::string_view language = {});

// The text at the foot of a puzzle's first page, from which it can be made again: "Seed 12345".
std::string BookSeedText(std::uint32_t seed, std::string_view language = {});

// A puzzle's pages as the book prints them: the puzzle's own pages without their key, under the
// numbered heading (source's title is replaced), and the seed at the foot of the first page, in
// the source's language.
TSheet BookPuzzleSheet(TSheetSource source, int number, const std::string& title,
                       std::uint32_t seed);

// What the answers' plan needs of one key: its heading and the size and kind of its grid.
struct TBookKey {
  std::string Heading; // UTF-8
  int Columns = 0, Rows = 0;
  bool Crossword = true;
  bool Indexed = false; // a crossword labelled with word indexes rather than numbers
  bool FillIn = false;  // a crossword to fill in, which has no numbers for its key to repeat
  bool Mirrored = false; // a right-to-left crossword, whose key is its layout's mirror
};

// A key on an answers page: which of the keys, and where its grid goes.
struct TBookKeySlot {
  std::size_t Key = 0;
  TSheetGrid Grid;
};

struct TBookAnswerPage {
  TPaperSize Size;
  std::vector<TBookKeySlot> Keys;
  std::vector<TSheetText> Texts; // the page's heading and each key's
};

// The slots of an answers page: 2 x 2, or 6 as 2 x 3 (3 x 2 on its side).
inline constexpr int KeysFew = 4, KeysMany = 6;

// The answers: the keys in order, each under its heading, on pages headed "Answers". A page holds
// six when its keys come out as large that way as four to a page would give them (small grids
// reach the largest cell either way), else four; either way the paper is turned as suits them.
std::vector<TBookAnswerPage> BookAnswerPages(const std::vector<TBookKey>& keys, TPaper paper,
                                             std::string_view language = {});

} // namespace lexi
