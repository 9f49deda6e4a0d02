// Copy Image: the best layout as a picture on the clipboard.
#include "app/copy_image.h"

namespace lexi {

void CopyImage(const TBest& /*best*/, std::int32_t /*wordCount*/, bool /*crossword*/,
               bool /*indexes*/) {
  // Deliberately empty until the picture export lands; platform/clipboard.h already offers
  // SetClipboardFormats for the picture's formats.
}

} // namespace lexi
