// The two pictures of a layout: the window's view and the picture that Copy Image exports.
#include "output/pictures.h"

#include "output/word_label.h"
#include "support/text.h"

namespace lexi {

void PaintView(TCanvas& canvas, const TLayout& l, const TCharMap& map, const TRect& clip,
               const TViewStyle& style) {
  canvas.FillRect(clip, style.Background);
  const int c = style.Cell, g = c / CellPixels;
  TFont font = style.Font;
  font.Height = font.Height * c / CellPixels;
  for (int x = l.MinX; x <= l.MaxX; ++x)
    for (int y = l.MinY; y <= l.MaxY; ++y) {
      const std::uint8_t b = l.CellOrEmpty(x, y);
      if (b == 0) continue;
      const int px = (x - l.MinX) * c, py = (y - l.MinY) * c;
      const TRect face{px + g, py + g, px + c, py + c};
      canvas.FillRect(face, style.Face);
      canvas.TextOut(px + 2 * g, py + 2 * g, map.CharOf(UpLetter(b)), font, style.Text, style.Face,
                     face);
    }
}

TPictureKind PictureKindFor(bool crossword, bool indexes) {
  if (!crossword) return TPictureKind::Superword;
  return indexes ? TPictureKind::CrosswordIndexes : TPictureKind::CrosswordContents;
}

TPictureSize PictureSize(const TLayout& l) {
  if (l.Inverted()) return {1, 1};
  return {(l.MaxX - l.MinX + 1) * CellPixels + 1, (l.MaxY - l.MinY + 1) * CellPixels + 1};
}

void DrawPicture(TCanvas& canvas, const TLayout& l, std::int32_t wordCount, const TCharMap& map,
                 TPictureKind kind) {
  const TPictureSize size = PictureSize(l);
  canvas.FillRect({0, 0, size.Width, size.Height}, PictureGrey);
  const TFont letterFont{"Arial", 16};
  const TFont labelFont{"Arial", 8};
  const TColor text = PictureBlack;
  for (int x = l.MinX; x <= l.MaxX; ++x)
    for (int y = l.MinY; y <= l.MaxY; ++y) {
      const std::uint8_t b = l.CellOrEmpty(x, y);
      if (b == 0) continue;
      const int px = CellLeft(l, x), py = CellTop(l, y);
      const TRect face = CellFace(l, x, y);
      const char32_t letter = map.CharOf(UpLetter(b));
      if (kind == TPictureKind::Superword) {
        canvas.CentredText(face, letter, letterFont, text, PictureWhite);
        continue;
      }
      canvas.FillRect(face, PictureWhite);
      if (kind == TPictureKind::CrosswordContents) {
        canvas.CentredText(face, letter, letterFont, text, PictureWhite);
      } else {
        if (const std::uint8_t a = WordLabel(l, wordCount, x, y, 0); a != 0) {
          canvas.TextOut(px + 2, py + 4, Cp1252Char(a), labelFont, text, PictureWhite, face);
        }
        if (const std::uint8_t d = WordLabel(l, wordCount, x, y, 1); d != 0) {
          canvas.TextOut(px + 6, py, Cp1252Char(d), labelFont, text, PictureWhite, face);
        }
      }
      canvas.FrameRect({px, py, px + 17, py + 17}, PictureBlack);
    }
}

} // namespace lexi
