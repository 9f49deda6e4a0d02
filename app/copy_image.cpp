// Copy Image: the best layout as a picture on the clipboard.
#include "app/copy_image.h"

#include "output/emf_canvas.h"
#include "platform/picture_clipboard.h"
#include "platform/picture_png.h"

namespace lexi {

namespace {

// LibreOffice Writer pastes the PNG rather than the EMF, at the size the PNG's resolution
// gives: four times the pixels at four times the resolution paste at the same size and stay
// sharp in print and in a PDF. Draw and Inkscape paste the EMF.
constexpr int PngScale = 4;

} // namespace

void CopyImage(const TBest& best, const TCharMap& shown, std::int32_t wordCount, bool crossword,
               TLabels labels, bool rightToLeft) {
  const TPictureKind kind = PictureKindFor(crossword, labels);
  const bool mirrored = crossword && rightToLeft;
  // Both pictures are made in full before the clipboard is touched.
  const std::string emf = PictureEmf(best.BestLayout, wordCount, shown, kind, mirrored);
  const std::string png =
      PicturePng(best.BestLayout, wordCount, shown, kind, PngScale, mirrored);
  SetClipboardPicture(emf, png);
}

} // namespace lexi
