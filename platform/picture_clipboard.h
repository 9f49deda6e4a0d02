// The exported picture on the clipboard, in the forms other programs take a picture in.
#pragma once

#include <string>

namespace lexi {

// Where the desktop has no metafile format of its own, programs take an EMF under these types:
// the first is the office suite's, the second the drawing programs'.
inline constexpr const char* EmfMimeTypeOffice =
    "application/x-openoffice-emf;windows_formatname=\"Image EMF\"";
inline constexpr const char* EmfMimeType = "image/x-emf";
inline constexpr const char* PngMimeType = "image/png";

// Replaces the clipboard's contents with one picture: the EMF (under both types above, or as the
// system's enhanced metafile where there is one) and a PNG of it for programs that take only
// bitmaps. An empty png is left out.
void SetClipboardPicture(const std::string& emf, const std::string& png);

} // namespace lexi
