// Reads an EMF file through libUEMF, a parser this project did not write, and turns its records
// back into the fills and texts they draw.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "output/canvas.h"

namespace lexi::test {

// What a drawing record does, with the state it was drawn in.
struct TEmfOp {
  enum TKind { Fill, Text } Kind = Fill;
  TRect Rect;       // Fill: the rectangle blitted; Text: the clipping rectangle
  TColor Colour;    // Fill: the selected brush; Text: the text colour
  int X = 0, Y = 0; // Text: the reference point
  std::u16string Chars;
  std::int32_t FontHeight = 0; // Text: the selected font's height as written
  std::string Face;            // Text: the selected font's face name
  friend bool operator==(const TEmfOp&, const TEmfOp&) = default;
};

struct TEmfHeaderFields {
  TRect Bounds; // inclusive, as the file keeps it
  TRect Frame;
  std::uint32_t Signature = 0, Version = 0, Bytes = 0, Records = 0;
  std::uint16_t Handles = 0;
  std::uint32_t Description = 0, PalEntries = 0, PixelFormat = 0, OpenGl = 0;
  std::int32_t DevicePixels[2] = {}, DeviceMillimetres[2] = {}, DeviceMicrometres[2] = {};
  std::uint32_t HeaderSize = 0;
};

struct TEmfContents {
  TEmfHeaderFields Header;
  std::vector<std::uint32_t> Types; // every record's type, in order
  std::vector<TEmfOp> Ops;
};

// Walks every record with libUEMF. Fails, with a message naming the record, on a size that does
// not fit, a type libUEMF does not know or a record it finds unsafe, a header or end record out
// of place, a header whose byte or record count is wrong, a use of an object that does not exist,
// and on a blit or a text that is not the plain kind this project writes.
bool ReadEmf(std::string_view file, TEmfContents& contents, std::string& error);

} // namespace lexi::test
