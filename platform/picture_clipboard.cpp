// The exported picture on the clipboard, in the forms other programs take a picture in.
#include "platform/picture_clipboard.h"

#include "platform/clipboard.h"

namespace lexi {

void SetClipboardPicture(const std::string& emf, const std::string& png) {
  std::vector<TClipboardFormat> formats = {{EmfMimeTypeOffice, emf}, {EmfMimeType, emf}};
  if (!png.empty()) formats.push_back({PngMimeType, png});
  SetClipboardFormats(formats);
}

} // namespace lexi
