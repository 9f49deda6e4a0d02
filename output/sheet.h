// The finished puzzle as printed pages: a title, the puzzle, its clues or word list, and the
// answer key on a page of its own.
#pragma once

#include <string>
#include <vector>

#include "output/crossword_numbers.h"
#include "output/page_canvas.h"
#include "output/pictures.h"
#include "puzzle/clues.h"
#include "puzzle/word_places.h"

namespace lexi {

enum class TPaper { A4, Letter };

// Page sizes in hundredths of a millimetre.
TPaperSize PaperSize(TPaper paper);

inline constexpr int PageMargin = 1500;  // 15 mm on every side
inline constexpr int SmallestCell = 700; // 7 mm: cells shrink below it only when the page is full
inline constexpr int LargestCell = 1000; // a small puzzle is not blown up past 10 mm a cell

// What the pages are made of. The pointers are the caller's and outlive the sheet.
struct TSheetSource {
  const TLayout* Layout = nullptr;   // the best layout, filled if it is a finished word search
  const TLayout* Unfilled = nullptr; // where the word search's words are looked for
  const TWordTable* Table = nullptr; // the words, with the map they were typed through
  const TCharMap* Map = nullptr;     // the map the layout's bytes are read through
  const TClues* Clues = nullptr;
  bool Crossword = true;
  TLabels Labels = TLabels::Numbers; // Contents leaves the puzzle blank and numbers it
  TPaper Paper = TPaper::A4;
  std::string Title; // UTF-8; empty: "Crossword" or "Word Search"
};

// A line of text placed on a page.
struct TSheetText {
  int X = 0, Y = 0; // top-left of the first character cell
  std::u32string Text;
  TFont Font;
};

// Where a page's grid goes: its top-left corner and the size of one cell.
struct TSheetGrid {
  int X = 0, Y = 0;
  int Cell = 0; // page units a cell; 0: the page has no grid
  TPictureKind Kind = TPictureKind::CrosswordNumbers;
  bool Marks = false; // the word search's key: each word outlined
};

struct TSheetPage {
  TSheetGrid Grid;
  std::vector<TSheetText> Texts;
};

struct TSheet {
  TPaperSize Paper{};
  std::vector<TSheetPage> Pages;  // the puzzle, pages its list runs on to, the answer key last
  std::vector<TWordPlace> Places; // Places[n] of each word, for the key's marks
};

// The fonts of the page.
inline const TFont TitleFont{"Arial", 900};
inline const TFont HeadingFont{"Arial", 560};
inline const TFont BodyFont{"Arial", 450};

// The width of text in a font, in the units of the font's height.
int TextWidth(std::u32string_view text, const TFont& font);

// Breaks text into lines no wider than width: at spaces where it can, inside a word only when
// the word alone is wider than a line. Every character of the text is on some line, in order;
// the spaces where a line breaks are dropped.
std::vector<std::u32string> WrapText(std::u32string_view text, int width, const TFont& font);

// The title the pages carry: the source's, or the default for its kind.
std::string SheetTitle(const TSheetSource& source);

// The paper a locale name ("en_US.UTF-8", "de_DE", "C") prints on: Letter in the countries that
// use it, A4 everywhere else.
TPaper PaperForLocale(std::string_view localeName);

TSheet BuildSheet(const TSheetSource& source);

// Draws every page, with a page break between two pages.
void DrawSheet(TPageCanvas& canvas, const TSheet& sheet, const TSheetSource& source);

} // namespace lexi
