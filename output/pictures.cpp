// The two pictures of a layout: the window's view and the picture that Copy Image exports.
#include "output/pictures.h"

#include <algorithm>
#include <string>

#include "output/picture_font.h"
#include "output/word_label.h"
#include "support/text.h"

namespace lexi {

namespace {

// A number as a run of characters left to right, each advanced by its width in the font's
// metrics; numbers stay below 101, so three digits fit the 15-pixel face.
void DrawDigits(TCanvas& canvas, int x, int y, int number, const TFont& font, TColor text,
                const TRect& face) {
  const int em = CharacterHeight(font.Height);
  for (const char digit : std::to_string(number)) {
    canvas.TextOut(x, y, static_cast<char32_t>(digit), font, text, PictureWhite, face);
    x += AdvanceWidth(static_cast<char32_t>(digit), em);
  }
}

int DigitsWidth(int number, const TFont& font) {
  const int em = CharacterHeight(font.Height);
  int width = 0;
  for (const char digit : std::to_string(number))
    width += AdvanceWidth(static_cast<char32_t>(digit), em);
  return width;
}

int CharWidth(char32_t c, const TFont& font) {
  return AdvanceWidth(c, CharacterHeight(font.Height));
}

// Where a mark that a left-to-right cell at px sets `offset` from its left edge, `width` wide,
// goes in the cell: there, or in a mirrored cell as far from its right edge, so that a
// right-to-left crossword's numbers stand in the top-right corner, where its words start.
int MarkLeft(int px, int offset, int width, bool mirrored) {
  return mirrored ? px + CellPixels + 1 - offset - width : px + offset;
}

// A cell of the answer key: the number or labels in a strip along the top of the face, the
// letter centred below it. The two boxes do not meet, so neither's background covers the other.
// px: the cell's left edge in the picture.
void DrawKeyCell(TCanvas& canvas, const TLayout& l, std::int32_t wordCount, int x, int y, int px,
                 std::u32string_view letter, const TCrosswordNumbers* numbers, bool mirrored) {
  const TFont labelFont{"Arial", 7};
  const TFont letterFont{"Arial", 11};
  const int py = CellTop(l, y);
  const TRect strip{px + 1, py + 1, px + CellPixels, py + 7};
  // Where a solver writes it: the middle of the cell, a little below it to clear the number,
  // not at the foot of the cell.
  canvas.CentredText({px + 1, py + 3, px + CellPixels, py + CellPixels}, letter, letterFont,
                     PictureBlack, PictureWhite);
  if (numbers) {
    if (const int number = numbers->NumberAt(x, y); number != 0)
      DrawDigits(canvas, MarkLeft(px, 2, DigitsWidth(number, labelFont), mirrored), py + 1, number,
                 labelFont, PictureBlack, strip);
    return;
  }
  if (const std::uint8_t a = WordLabel(l, wordCount, x, y, 0); a != 0)
    canvas.TextOut(MarkLeft(px, 2, CharWidth(Cp1252Char(a), labelFont), mirrored), py + 1,
                   Cp1252Char(a), labelFont, PictureBlack, PictureWhite, strip);
  if (const std::uint8_t d = WordLabel(l, wordCount, x, y, 1); d != 0)
    canvas.TextOut(MarkLeft(px, 9, CharWidth(Cp1252Char(d), labelFont), mirrored), py + 1,
                   Cp1252Char(d), labelFont, PictureBlack, PictureWhite, strip);
}

} // namespace

namespace {

// The largest font, up to most's height, whose character cell of letter fits in box: 0 when
// none does.
int FittingHeight(TCanvas& canvas, std::u32string_view letter, TFont font, int most,
                  const TRect& box) {
  for (font.Height = most; font.Height > 0; --font.Height) {
    const TCharCell cell = canvas.Measure(letter, font);
    if (cell.Width <= box.Right - box.Left && cell.Height <= box.Bottom - box.Top)
      return font.Height;
  }
  return 0;
}

// A start cell of the numbered view: its number in the top-left corner (the top-right one of a
// mirrored view), and its letter, as large as it can be up to a little under the others, in
// whichever part of the face the number leaves free is roomier, beside it or below it, so that
// the two never meet.
void PaintNumberedCell(TCanvas& canvas, const TRect& face, std::u32string_view letter, int number,
                       const TFont& font, const TViewStyle& style, bool mirrored) {
  TFont numberFont = font;
  numberFont.Height = std::max(1, style.Cell * 3 / 8);
  int width = 0;
  for (const char digit : std::to_string(number))
    width += canvas.Measure(static_cast<char32_t>(digit), numberFont).Width;
  const int start = mirrored ? std::max(face.Left, face.Right - width) : face.Left;
  int right = start;
  int bottom = face.Top;
  for (const char digit : std::to_string(number)) {
    const TCharCell cell = canvas.Measure(static_cast<char32_t>(digit), numberFont);
    canvas.TextOut(right, face.Top, static_cast<char32_t>(digit), numberFont, style.Text,
                   style.Face, face);
    right += cell.Width;
    bottom = std::max(bottom, face.Top + cell.Height);
  }
  const TRect beside = mirrored
                           ? TRect{face.Left, face.Top, start, face.Bottom}
                           : TRect{std::min(right, face.Right), face.Top, face.Right, face.Bottom};
  const TRect below{face.Left, std::min(bottom, face.Bottom), face.Right, face.Bottom};
  const int most = std::max(1, font.Height * 5 / 6);
  const int besideHeight = FittingHeight(canvas, letter, font, most, beside);
  const int belowHeight = FittingHeight(canvas, letter, font, most, below);
  TFont letterFont = font;
  letterFont.Height = std::max(besideHeight, belowHeight);
  if (letterFont.Height == 0) return; // a face too small for both: the number tells more
  canvas.CentredText(besideHeight >= belowHeight ? beside : below, letter, letterFont, style.Text,
                     style.Face);
}

} // namespace

void PaintView(TCanvas& canvas, const TLayout& l, const TCharMap& map, const TRect& clip,
               const TViewStyle& style, const TCrosswordNumbers* numbers, TViewOutline outline,
               bool mirrored) {
  canvas.FillRect(clip, style.Background);
  const int c = style.Cell, g = c / CellPixels;
  TFont font = style.Font;
  font.Height = font.Height * c / CellPixels;
  for (int x = l.MinX; x <= l.MaxX; ++x)
    for (int y = l.MinY; y <= l.MaxY; ++y) {
      const std::uint8_t b = l.CellOrEmpty(x, y);
      const int px = (mirrored ? l.MaxX - x : x - l.MinX) * c, py = (y - l.MinY) * c;
      const TRect face{px + g, py + g, px + c, py + c};
      if (b == 0) {
        if (outline.Shape && outline.Shape->Has(x, y))
          canvas.FillRect(face, outline.Blocks ? style.Text : style.Face);
        continue;
      }
      canvas.FillRect(face, style.Face);
      const std::u32string letter = ShownCluster(b, map);
      const int number = numbers != nullptr ? numbers->NumberAt(x, y) : 0;
      if (number == 0) {
        // Where a letter of one character stands; a wider one of several (a conjunct) smaller,
        // so that none of it is cut at the cell's edge.
        TFont shown = font;
        while (letter.size() > 1 && shown.Height > 1 &&
               canvas.Measure(letter, shown).Width > face.Right - px - 2 * g)
          --shown.Height;
        canvas.TextOut(px + 2 * g, py + 2 * g, letter, shown, style.Text, style.Face, face);
        continue;
      }
      PaintNumberedCell(canvas, face, letter, number, font, style, mirrored);
    }
}

TPictureKind PictureKindFor(bool crossword, TLabels labels) {
  if (!crossword) return TPictureKind::Superword;
  switch (labels) {
  case TLabels::Indexes:
    return TPictureKind::CrosswordIndexes;
  case TLabels::Contents:
    return TPictureKind::CrosswordContents;
  case TLabels::Numbers:
    break;
  }
  return TPictureKind::CrosswordNumbers;
}

TPictureSize PictureSize(const TLayout& l) {
  if (l.Inverted()) return {1, 1};
  return {(l.MaxX - l.MinX + 1) * CellPixels + 1, (l.MaxY - l.MinY + 1) * CellPixels + 1};
}

TPictureSize ViewSize(const TLayout& l) {
  if (l.Inverted()) return {0, 0};
  return PictureSize(l);
}

void DrawPicture(TCanvas& canvas, const TLayout& l, std::int32_t wordCount, const TCharMap& map,
                 TPictureKind kind, bool mirrored) {
  const TPictureSize size = PictureSize(l);
  canvas.FillRect({0, 0, size.Width, size.Height}, PictureGrey);
  DrawPictureCells(canvas, l, wordCount, map, kind, nullptr, nullptr, mirrored);
}

void DrawPictureCells(TCanvas& canvas, const TLayout& l, std::int32_t wordCount,
                      const TCharMap& map, TPictureKind kind,
                      const std::vector<std::pair<int, int>>* given, const TPlacedShape* outline,
                      bool mirrored) {
  const TFont letterFont{"Arial", 16};
  const TFont labelFont{"Arial", 8};
  const TColor text = PictureBlack;
  const bool numbered =
      kind == TPictureKind::CrosswordNumbers || kind == TPictureKind::CrosswordKeyNumbers;
  const TCrosswordNumbers numbers = numbered ? NumberCrossword(l, wordCount) : TCrosswordNumbers{};
  std::vector<bool> shown;
  if (given != nullptr) {
    shown.assign(GridSize * GridSize, false);
    for (const auto& [x, y] : *given)
      if (x >= 1 && y >= 1 && x <= GridSize && y <= GridSize)
        shown[static_cast<std::size_t>((y - 1) * GridSize + (x - 1))] = true;
  }
  const auto isGiven = [&](int x, int y) {
    return !shown.empty() && shown[static_cast<std::size_t>((y - 1) * GridSize + (x - 1))];
  };
  const auto left = [&](int x) { return mirrored ? (l.MaxX - x) * CellPixels : CellLeft(l, x); };
  for (int x = l.MinX; x <= l.MaxX; ++x)
    for (int y = l.MinY; y <= l.MaxY; ++y) {
      const std::uint8_t b = l.CellOrEmpty(x, y);
      if (b == 0) {
        if (outline && kind != TPictureKind::Superword && outline->Has(x, y)) {
          const int px = left(x), py = CellTop(l, y);
          // Light, since a shape around a crossword may leave many of them: the page shows the
          // shape without a block of ink.
          canvas.FillRect({px, py, px + 17, py + 17}, OutlineGrey);
          canvas.FrameRect({px, py, px + 17, py + 17}, PictureBlack);
        }
        continue;
      }
      const int px = left(x), py = CellTop(l, y);
      const TRect face{px + 1, py + 1, px + CellPixels, py + CellPixels};
      const std::u32string letter = ShownCluster(b, map);
      if (kind == TPictureKind::Superword) {
        canvas.CentredText(face, letter, letterFont, text, PictureWhite);
        continue;
      }
      canvas.FillRect(face, PictureWhite);
      if (isGiven(x, y) && kind == TPictureKind::CrosswordNumbers) {
        DrawKeyCell(canvas, l, wordCount, x, y, px, letter, &numbers, mirrored);
      } else if (isGiven(x, y) && kind == TPictureKind::CrosswordIndexes) {
        DrawKeyCell(canvas, l, wordCount, x, y, px, letter, nullptr, mirrored);
      } else if (kind == TPictureKind::CrosswordBlank) {
        if (isGiven(x, y)) canvas.CentredText(face, letter, letterFont, text, PictureWhite);
      } else if (kind == TPictureKind::CrosswordContents) {
        canvas.CentredText(face, letter, letterFont, text, PictureWhite);
      } else if (kind == TPictureKind::CrosswordKeyNumbers ||
                 kind == TPictureKind::CrosswordKeyIndexes) {
        DrawKeyCell(canvas, l, wordCount, x, y, px, letter, numbered ? &numbers : nullptr,
                    mirrored);
      } else if (kind == TPictureKind::CrosswordNumbers) {
        if (const int number = numbers.NumberAt(x, y); number != 0)
          DrawDigits(canvas, MarkLeft(px, 2, DigitsWidth(number, labelFont), mirrored), py + 1,
                     number, labelFont, text, face);
      } else {
        if (const std::uint8_t a = WordLabel(l, wordCount, x, y, 0); a != 0) {
          canvas.TextOut(MarkLeft(px, 2, CharWidth(Cp1252Char(a), labelFont), mirrored), py + 4,
                         Cp1252Char(a), labelFont, text, PictureWhite, face);
        }
        if (const std::uint8_t d = WordLabel(l, wordCount, x, y, 1); d != 0) {
          canvas.TextOut(MarkLeft(px, 6, CharWidth(Cp1252Char(d), labelFont), mirrored), py,
                         Cp1252Char(d), labelFont, text, PictureWhite, face);
        }
      }
      canvas.FrameRect({px, py, px + 17, py + 17}, PictureBlack);
    }
}

} // namespace lexi
