// The two pictures of a layout: the window's view and the picture that Copy Image exports.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "output/canvas.h"
#include "output/crossword_numbers.h"
#include "puzzle/char_map.h"
#include "puzzle/layout.h"
#include "puzzle/shape.h"

namespace lexi {

inline constexpr int CellPixels = 16;

// Origin of cell (x, y) in a picture of the layout.
inline int CellLeft(const TLayout& l, int x) {
  return (x - l.MinX) * CellPixels;
}
inline int CellTop(const TLayout& l, int y) {
  return (y - l.MinY) * CellPixels;
}

// The window's colours and font, which come from the desktop, and the size of its cells.
struct TViewStyle {
  TColor Background; // between and around the cells
  TColor Face;       // cell faces and the letters' background
  TColor Text;
  TFont Font;            // for 16-pixel cells; scaled with them
  int Cell = CellPixels; // 16 <= Cell: the zoomed view draws at its own size to stay sharp
};

// The view: background over clip, then every letter cell's face and capital letter. Gaps and the
// letters' inset grow by a pixel for every 16 pixels of cell; a letter stays inside its face.
// Given crossword numbers, a cell where a word starts shows its number in the top-left corner
// and its letter, a little smaller, beside or below it (where there is more room) and never under
// it, so the view stays the solved puzzle at every zoom.
// A puzzle made in a shape shows the shape's cells that hold no letter: a crossword's as blocks
// in the text colour, a word search's (not filled yet, while its search runs) as empty faces.
struct TViewOutline {
  const TPlacedShape* Shape = nullptr;
  bool Blocks = false;
};
// Mirrored: a right-to-left crossword's view, its columns from the right.
void PaintView(TCanvas& canvas, const TLayout& layout, const TCharMap& map, const TRect& clip,
               const TViewStyle& style, const TCrosswordNumbers* numbers = nullptr,
               TViewOutline outline = {}, bool mirrored = false);

enum class TPictureKind {
  CrosswordIndexes,
  CrosswordContents,
  Superword,
  CrosswordNumbers,
  // The answer key of a numbered or an indexed crossword: the letters, a little smaller, under a
  // strip along the top of each face that holds the cell's number or labels.
  CrosswordKeyNumbers,
  CrosswordKeyIndexes,
  // A fill-in's blank grid: white cells with neither numbers nor labels.
  CrosswordBlank,
};

// The picture the user's choices ask for: a word search shows its letters whatever the copy
// mode; a crossword shows its word labels (Indexes), its letters (Contents) or its crossword
// numbers (Numbers).
TPictureKind PictureKindFor(bool crossword, TLabels labels);

inline constexpr TColor PictureGrey{192, 192, 192};
// The cells of a crossword's shape that hold no letter.
inline constexpr TColor OutlineGrey{216, 216, 216};
inline constexpr TColor PictureWhite{255, 255, 255};
inline constexpr TColor PictureBlack{0, 0, 0};

struct TPictureSize {
  int Width;
  int Height;
};

// cells * 16 + 1 each way; the smallest picture, 1 x 1, for inverted bounds.
TPictureSize PictureSize(const TLayout& layout);

// The window's view of a layout at 16-pixel cells: cells * 16 + 1 each way, as the picture; 0 x 0
// for inverted bounds, where the view shows nothing.
TPictureSize ViewSize(const TLayout& layout);

// The exported picture: grey background; for a crossword white faces in black frames with the
// letters, the word labels or the crossword numbers (in the face's top-left corner); for a word
// search the letters alone. Letters are centred in their cell's face, labels and numbers stand
// in its corners; each stays inside the face with its background.
// Mirrored: the columns right to left, and the numbers and labels in the other corners, as a
// right-to-left crossword is printed, whose across words start at their right ends.
void DrawPicture(TCanvas& canvas, const TLayout& layout, std::int32_t wordCount,
                 const TCharMap& map, TPictureKind kind, bool mirrored = false);

// The picture's cells without its background, for a page that has its own. The cells given
// (x, y) show their letters in a blank crossword, as the answer key shows them.
// A crossword made in a shape shows the shape's cells that hold no letter as black blocks, as a
// crossword's page prints them.
void DrawPictureCells(TCanvas& canvas, const TLayout& layout, std::int32_t wordCount,
                      const TCharMap& map, TPictureKind kind,
                      const std::vector<std::pair<int, int>>* given = nullptr,
                      const TPlacedShape* outline = nullptr, bool mirrored = false);

} // namespace lexi
