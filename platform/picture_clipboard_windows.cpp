// The exported picture on the Windows clipboard: the system's own enhanced metafile format, the
// only one placed, as Windows programs expect. Built only for Windows.
#include "platform/picture_clipboard.h"

#include <stdexcept>

#include <windows.h>

namespace lexi {

void SetClipboardPicture(const std::string& emf, const std::string& /*png*/) {
  HENHMETAFILE picture =
      SetEnhMetaFileBits(static_cast<UINT>(emf.size()), reinterpret_cast<const BYTE*>(emf.data()));
  if (picture == nullptr) throw std::runtime_error("the picture could not be made");
  if (!OpenClipboard(nullptr)) {
    DeleteEnhMetaFile(picture);
    throw std::runtime_error("the clipboard could not be opened");
  }
  EmptyClipboard();
  // The clipboard owns the picture once it is placed.
  if (SetClipboardData(CF_ENHMETAFILE, picture) == nullptr) DeleteEnhMetaFile(picture);
  CloseClipboard();
}

} // namespace lexi
