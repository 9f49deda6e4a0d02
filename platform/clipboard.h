// The desktop clipboard: plain text now, and any set of formats for pictures.
#pragma once

#include <string>
#include <vector>

namespace lexi {

// Replaces the clipboard's contents with UTF-8 text.
void SetClipboardText(const std::string& utf8);

// The clipboard's text as UTF-8 (empty when it holds none).
std::string ClipboardText();

// One representation of a clipboard entry: a MIME type and its bytes.
struct TClipboardFormat {
  std::string MimeType; // e.g. "image/png"
  std::string Bytes;
};

// Replaces the clipboard's contents with one entry offered in several formats at once, so that
// each reader takes the one it understands.
void SetClipboardFormats(const std::vector<TClipboardFormat>& formats);

} // namespace lexi
