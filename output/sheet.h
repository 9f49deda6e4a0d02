// The finished puzzle as printed pages: a title, the puzzle, its clues or word list, and the
// answer key on a page of its own.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "output/page_canvas.h"
#include "output/pictures.h"
#include "output/sheet_flow.h"
#include "output/sheet_text.h"
#include "puzzle/clues.h"
#include "puzzle/presentation.h"
#include "puzzle/puzzle_request.h"
#include "puzzle/word_places.h"

namespace lexi {

// The paper's size upright, in hundredths of a millimetre.
TPaperSize PaperSize(TPaper paper);

inline constexpr int PageMargin = 1500; // 15 mm on every side
// A small puzzle grows to fill its page, but not past 14 mm a cell, where it stops looking like a
// puzzle and starts looking like a poster.
inline constexpr int LargestCell = 1400;
// To keep the list on the puzzle's page, cells may shrink to 7 mm or to two thirds of what the
// grid alone would get, whichever is smaller; past that the list runs on to pages of its own. A
// list a page away from its grid costs a solver more than cells a third smaller do.
inline constexpr int SmallestCell = 700;
inline constexpr int ReadableCell = 600; // a smaller cell is hard to write a letter in

// What a crossword's page shows at the start of its words: crossword numbers, as crosswords
// are printed, or the words' indexes in the list, which the list then names each word with.
enum class TPageLabels { Numbers, Indexes };

// Which pages are made: all of them, the puzzle's alone, or the answer key's alone.
enum class TSheetPart { Whole, Puzzle, Key };

// The name of the file written beside path for its answer key: "-key" before the extension of
// its last part ("puzzle-key.pdf" for "puzzle.pdf"), or at the end when it has none.
std::string KeyFileName(const std::string& path);

// Who made the puzzle, its copyright line and a note for the solver, UTF-8, for the formats that
// have room for them; each empty when not given, and then shown nowhere.
struct TCredits {
  std::string Author, Copyright, Notes;
  friend bool operator==(const TCredits&, const TCredits&) = default;
};

inline TCredits CreditsOf(const TPresentation& p) {
  return {p.Author, p.Copyright, p.Notes};
}

// The credits by the names the solver files give them, in the order they are written.
inline std::array<std::pair<const char*, const std::string*>, 3>
CreditFields(const TCredits& credits) {
  return {
      {{"author", &credits.Author}, {"copyright", &credits.Copyright}, {"notes", &credits.Notes}}};
}

// What the pages are made of. The pointers are the caller's and outlive the sheet.
struct TSheetSource {
  const TLayout* Layout = nullptr;   // the best layout, filled if it is a finished word search
  const TLayout* Unfilled = nullptr; // where the word search's words are looked for
  const TWordTable* Table = nullptr; // the words, with the map they were typed through
  const TCharMap* Map = nullptr;     // the map the layout's bytes are read through
  const TClues* Clues = nullptr;
  bool Crossword = true;
  TPageLabels Labels = TPageLabels::Numbers; // Indexes only when asked for in so many words
  TPaper Paper = TPaper::A4;
  std::string Title;         // UTF-8; empty: "Crossword" or "Word Search"
  std::string Language = {}; // of the texts around the puzzle (OutputLanguage); empty: English
  bool NameLine = false;     // "Name ___  Date ___" under the title
  TSheetPart Part = TSheetPart::Whole;
  // A crossword with its clues, or to fill in from its words grouped by length with one of them
  // given; none: with its clues when it has any, else to fill in, since numbers that lead to no
  // clue cannot be solved. And letters its blank grid gives, spread over different words.
  std::optional<TVariant> Variant = TVariant::Clues;
  int Reveal = 0;
  const TPlacedShape* Outline = nullptr; // the shape the layout was made in; none: a rectangle
  // The pages print the author under the title and the copyright at each page's foot; the notes
  // are for the formats a solver reads on screen.
  TCredits Credits = {};
  // A word search's hidden message as asked (UTF-8; empty: none), which its leftover letters
  // spell: the puzzle says so under the list, with a blank for each letter, and the key gives it.
  std::string Message = {};
  // Read right to left: every page mirrored, its lines set from the right margin, and a
  // crossword's grid too, so that its across answers run leftward from their numbers.
  bool RightToLeft = false;
};

// Where a page's grid goes: its top-left corner and the size of one cell.
struct TSheetGrid {
  int X = 0, Y = 0;
  int Cell = 0; // page units a cell; 0: the page has no grid
  TPictureKind Kind = TPictureKind::CrosswordNumbers;
  bool Marks = false;                     // the word search's key: a band over each word
  std::vector<std::pair<int, int>> Given; // cells whose letters a blank crossword shows
  bool Mirrored = false;                  // the columns right to left, as a mirror shows them
  // The key of a word search with a hidden message: the cells that spell it, each ringed.
  std::vector<std::pair<int, int>> Message = {};
};

struct TSheetPage {
  TPaperSize Size; // upright or on its side, whichever gives the larger cells
  TSheetGrid Grid;
  std::vector<TSheetText> Texts;
};

struct TSheet {
  // The puzzle, pages its list runs on to, the answer key last; at least one page.
  std::vector<TSheetPage> Pages;
  std::vector<TWordPlace> Places; // Places[n] of each word, for the key's marks
};

// The title the pages carry: the source's, or the default for its kind when it has none (or
// only spaces).
std::string SheetTitle(const TSheetSource& source);

// Whether the pages are a fill-in: the variant asked for, or without one, a crossword none of
// whose placed words has a clue.
bool SheetFillIn(const TSheetSource& source);

// The placed words of a crossword with clues that have none, which the pages clue by their
// length alone ("(5)"), in the list's order; empty for a word search, or a list without clues.
std::vector<std::string> WordsWithoutClues(const TSheetSource& source);

// The paper a locale name ("en_US.UTF-8", "de_DE", "C") prints on: Letter in the countries that
// use it, A4 everywhere else.
TPaper PaperForLocale(std::string_view localeName);

TSheet BuildSheet(const TSheetSource& source);

// The size of a cell of the puzzle's grid on its page, in page units, as BuildSheet sets it;
// 0 when the layout has no cells. Under ReadableCell the cells are hard to write in.
int PuzzleCell(const TSheetSource& source);

// The letters a crossword's blank grid gives of the Reveal asked for: all of them, or fewer when
// the placed words have no more cells (beside a fill-in's given word). 0 for a word search.
int RevealedLetters(const TSheetSource& source);

// The colour of each word's band in the word search's key (an index into the key's few colours),
// by places[n] of word n: each differs from those of the words it crosses while the colours last,
// and is the one fewest of them use after that; among equals, the one used least so far. A word
// not placed takes the first.
std::vector<int> BandColours(const std::vector<TWordPlace>& places);

// Draws a grid where the page's plan puts it: the layout's cells, and for the word search's key
// a band over each word at its place (places[n] of word n).
void DrawSheetGrid(TPageCanvas& canvas, const TSheetGrid& grid, const TLayout& layout,
                   int wordCount, const TCharMap& map, const std::vector<TWordPlace>& places,
                   const TPlacedShape* outline = nullptr);

// Draws the lines of text of a page, in the pages' ink.
void DrawSheetTexts(TPageCanvas& canvas, const std::vector<TSheetText>& texts);

// Draws every page, each at its size, with a page break between two pages.
void DrawSheet(TPageCanvas& canvas, const TSheet& sheet, const TSheetSource& source);

} // namespace lexi
