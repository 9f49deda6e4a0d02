// An enhanced metafile (EMF) recorded through the picture canvas, and the finished file's bytes.
#include "output/emf_canvas.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <string_view>

#include "output/picture_font.h"

namespace lexi {

namespace {

// Record types, from the EMF format.
enum : std::uint32_t {
  EmrHeader = 1,
  EmrEof = 14,
  EmrSetBkMode = 18,
  EmrSetTextAlign = 22,
  EmrSetTextColor = 24,
  EmrSelectObject = 37,
  EmrCreateBrushIndirect = 39,
  EmrDeleteObject = 40,
  EmrBitBlt = 76,
  EmrExtCreateFontIndirectW = 82,
  EmrExtTextOutW = 84,
};

constexpr std::uint32_t HeaderSize = 108;
constexpr std::uint32_t EofSize = 20;
constexpr std::uint32_t Signature = 0x464D4520; // " EMF"
constexpr std::uint32_t Version = 0x00010000;
constexpr std::uint32_t PatCopy = 0x00F00021;
constexpr std::uint32_t BkModeTransparent = 1;
constexpr std::uint32_t AlignTopLeft = 0;
constexpr std::uint32_t BrushSolid = 0;
constexpr std::uint32_t GraphicsModeCompatible = 1;
constexpr std::uint32_t TextOptionClipped = 0x0004;
constexpr std::uint32_t TextStringOffset = 76; // the fixed part of EMR_EXTTEXTOUTW
constexpr std::int32_t WeightRegular = 400;
constexpr std::uint8_t CharSetDefault = 1;
constexpr std::uint32_t StockWhiteBrush = 0x80000000;
constexpr std::uint32_t StockSystemFont = 0x8000000D;
constexpr int FaceNameUnits = 32;
constexpr int FullNameUnits = 64;
constexpr int StyleUnits = 32;

// One record in little-endian order, its size filled in by Take.
class TRecordBytes {
public:
  explicit TRecordBytes(std::uint32_t type) {
    U32(type);
    U32(0);
  }
  void U8(std::uint8_t v) { Data.push_back(static_cast<char>(v)); }
  void U16(std::uint16_t v) {
    U8(static_cast<std::uint8_t>(v));
    U8(static_cast<std::uint8_t>(v >> 8));
  }
  void U32(std::uint32_t v) {
    U16(static_cast<std::uint16_t>(v));
    U16(static_cast<std::uint16_t>(v >> 16));
  }
  void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
  // memcpy rather than std::bit_cast, which the WebAssembly build's library lacks.
  void F32(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    U32(bits);
  }
  void Zeros(std::size_t n) { Data.append(n, '\0'); }
  // A rectangle as the format keeps it: left, top, right, bottom.
  void Rect(const TRect& r) {
    I32(r.Left);
    I32(r.Top);
    I32(r.Right);
    I32(r.Bottom);
  }
  // The bounds of a drawing record, whose right and bottom edges are included.
  void Bounds(const TRect& r) { Rect({r.Left, r.Top, r.Right - 1, r.Bottom - 1}); }
  std::size_t Size() const { return Data.size(); }
  std::string Take() {
    Data.append((4 - Data.size() % 4) % 4, '\0');
    const auto size = static_cast<std::uint32_t>(Data.size());
    for (int i = 0; i < 4; ++i)
      Data[4 + i] = static_cast<char>(size >> (8 * i));
    return std::move(Data);
  }

private:
  std::string Data;
};

std::uint32_t ColorRef(TColor c) {
  return static_cast<std::uint32_t>(c.R) | static_cast<std::uint32_t>(c.G) << 8 |
         static_cast<std::uint32_t>(c.B) << 16;
}

std::u16string Utf16(char32_t c) {
  if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;
  if (c < 0x10000) return std::u16string(1, static_cast<char16_t>(c));
  if (c > 0x10FFFF) return std::u16string(1, u'\uFFFD');
  c -= 0x10000;
  return {static_cast<char16_t>(0xD800 + (c >> 10)), static_cast<char16_t>(0xDC00 + (c & 0x3FF))};
}

// The face name as the format keeps it: UTF-16 in 32 units, always ending in a zero.
void FaceName(TRecordBytes& rec, std::string_view family) {
  std::u16string units;
  for (char ch : family)
    units.push_back(static_cast<unsigned char>(ch)); // names are ASCII here
  if (units.size() > FaceNameUnits - 1) units.resize(FaceNameUnits - 1);
  for (char16_t u : units)
    rec.U16(u);
  rec.Zeros(2 * (FaceNameUnits - units.size()));
}

std::string SimpleRecord(std::uint32_t type, std::uint32_t value) {
  TRecordBytes rec(type);
  rec.U32(value);
  return rec.Take();
}

} // namespace

std::int32_t EmfFrameEdge(int pixels) {
  const std::int64_t hundredths =
      (static_cast<std::int64_t>(pixels) * 2540 + EmfDevicePixelsPerInch / 2) /
      EmfDevicePixelsPerInch;
  return static_cast<std::int32_t>(hundredths - 1);
}

TEmfCanvas::TEmfCanvas(int width, int height)
    : TCanvas({0, 0, width, height}), Width(width), Height(height) {
  assert(width >= 1 && height >= 1);
}

void TEmfCanvas::Add(std::string record) {
  Records += record;
  ++RecordCount;
}

std::uint32_t TEmfCanvas::SlotOf(const TObject& object, bool& isNew) {
  const auto index = std::find(Objects.begin(), Objects.end(), object) - Objects.begin();
  isNew = index == static_cast<std::ptrdiff_t>(Objects.size());
  if (isNew) Objects.push_back(object);
  return static_cast<std::uint32_t>(index) + 1;
}

void TEmfCanvas::SelectBrush(TColor colour) {
  bool isNew = false;
  const std::uint32_t slot = SlotOf({false, colour, {}}, isNew);
  if (slot == SelectedBrush) return;
  if (isNew) {
    TRecordBytes rec(EmrCreateBrushIndirect);
    rec.U32(slot);
    rec.U32(BrushSolid);
    rec.U32(ColorRef(colour));
    rec.U32(0); // hatch, unused for a solid brush
    Add(rec.Take());
  }
  Add(SimpleRecord(EmrSelectObject, slot));
  SelectedBrush = slot;
}

void TEmfCanvas::SelectFont(const TFont& font) {
  bool isNew = false;
  const std::uint32_t slot = SlotOf({true, {}, font}, isNew);
  if (slot == SelectedFont) return;
  if (isNew) {
    TRecordBytes rec(EmrExtCreateFontIndirectW);
    rec.U32(slot);
    // Readers disagree about a positive (cell) height, so the cell is written as the negative
    // character height that fills it.
    rec.I32(-CharacterHeight(font.Height));
    rec.I32(0); // width: the font's own
    rec.I32(0); // escapement
    rec.I32(0); // orientation
    rec.I32(WeightRegular);
    rec.U8(0); // italic
    rec.U8(0); // underline
    rec.U8(0); // strike-out
    rec.U8(CharSetDefault);
    rec.U8(0); // output precision: default
    rec.U8(0); // clip precision: default
    rec.U8(0); // quality: default
    rec.U8(0); // pitch and family: default
    FaceName(rec, font.Family);
    rec.Zeros(2 * (FullNameUnits + StyleUnits)); // full name, style
    rec.Zeros(4 * 4);                            // version, style size, match, reserved
    rec.Zeros(4);                                // vendor
    rec.U32(0);                                  // culture
    rec.Zeros(10);                               // PANOSE, all zero: ignored
    rec.U16(0);                                  // padding
    Add(rec.Take());
  }
  Add(SimpleRecord(EmrSelectObject, slot));
  SelectedFont = slot;
}

void TEmfCanvas::SetTextState(TColor text) {
  if (!TextModeSet) {
    Add(SimpleRecord(EmrSetBkMode, BkModeTransparent));
    Add(SimpleRecord(EmrSetTextAlign, AlignTopLeft));
    TextModeSet = true;
  }
  if (TextColour != text) {
    Add(SimpleRecord(EmrSetTextColor, ColorRef(text)));
    TextColour = text;
  }
}

// A fill with the selected brush: a blit of the pattern alone, which readers agree on to the
// pixel, unlike a rectangle drawn with a null pen.
void TEmfCanvas::PatBlt(const TRect& r) {
  TRecordBytes rec(EmrBitBlt);
  rec.Bounds(r);
  rec.I32(r.Left);
  rec.I32(r.Top);
  rec.I32(r.Right - r.Left);
  rec.I32(r.Bottom - r.Top);
  rec.U32(PatCopy);
  rec.I32(0); // source x, y: no source
  rec.I32(0);
  for (float m : {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f})
    rec.F32(m);     // identity source transform
  rec.U32(0);       // source background colour
  rec.U32(0);       // source colour usage
  rec.Zeros(4 * 4); // no bitmap: its offsets and sizes are zero
  Add(rec.Take());
}

void TEmfCanvas::PaintRect(const TRect& rect, TColor colour) {
  SelectBrush(colour);
  PatBlt(rect);
}

TCharCell TEmfCanvas::MeasureChar(std::u32string_view character, const TFont& font) {
  return PictureCharCell(character[0], font);
}

void TEmfCanvas::PaintChar(int x, int y, std::u32string_view character, const TFont& font,
                           TColor colour, const TRect& clip) {
  const int advance = PictureCharCell(character[0], font).Width;
  SelectFont(font);
  SetTextState(colour);

  std::u16string units;
  for (const char32_t c : character)
    units += Utf16(c);
  TRecordBytes rec(EmrExtTextOutW);
  rec.Bounds(clip);
  rec.U32(GraphicsModeCompatible);
  const float hundredthsPerPixel = 2540.0f / EmfDevicePixelsPerInch;
  rec.F32(hundredthsPerPixel);
  rec.F32(hundredthsPerPixel);
  rec.I32(x);
  rec.I32(y);
  rec.U32(static_cast<std::uint32_t>(units.size()));
  rec.U32(TextStringOffset);
  rec.U32(TextOptionClipped);
  rec.Rect(clip);
  const std::uint32_t stringBytes = ((2 * units.size() + 3) / 4) * 4;
  rec.U32(TextStringOffset + stringBytes);
  assert(rec.Size() == TextStringOffset);
  for (char16_t u : units)
    rec.U16(u);
  rec.Zeros(stringBytes - 2 * units.size());
  // One spacing per UTF-16 unit; the second half of a surrogate pair, and a letter's marks, add
  // nothing.
  for (std::size_t i = 0; i < units.size(); ++i)
    rec.I32(i == 0 ? advance : 0);
  Add(rec.Take());
}

std::string TEmfCanvas::FileBytes() const {
  // Hand the selected objects back before deleting ours, so no player deletes one in use.
  std::string tail;
  std::uint32_t tailCount = 0;
  auto add = [&](std::string record) {
    tail += record;
    ++tailCount;
  };
  if (SelectedBrush != 0) add(SimpleRecord(EmrSelectObject, StockWhiteBrush));
  if (SelectedFont != 0) add(SimpleRecord(EmrSelectObject, StockSystemFont));
  for (std::uint32_t slot = 1; slot <= Objects.size(); ++slot)
    add(SimpleRecord(EmrDeleteObject, slot));
  TRecordBytes eof(EmrEof);
  eof.U32(0);  // no palette
  eof.U32(16); // where a palette would start
  eof.U32(EofSize);
  add(eof.Take());

  const auto total = static_cast<std::uint32_t>(HeaderSize + Records.size() + tail.size());
  TRecordBytes h(EmrHeader);
  h.Rect({0, 0, Width - 1, Height - 1});
  h.Rect({0, 0, EmfFrameEdge(Width), EmfFrameEdge(Height)});
  h.U32(Signature);
  h.U32(Version);
  h.U32(total);
  h.U32(1 + RecordCount + tailCount);
  h.U16(static_cast<std::uint16_t>(Objects.size() + 1)); // slot 0 is reserved
  h.U16(0);
  h.U32(0); // no description
  h.U32(0);
  h.U32(0); // no palette
  h.I32(EmfDeviceWidth);
  h.I32(EmfDeviceHeight);
  h.I32(EmfDeviceMicrometresX / 1000);
  h.I32(EmfDeviceMicrometresY / 1000);
  h.U32(0); // no pixel format
  h.U32(0);
  h.U32(0); // no OpenGL
  h.I32(EmfDeviceMicrometresX);
  h.I32(EmfDeviceMicrometresY);
  std::string file = h.Take();
  assert(file.size() == HeaderSize);
  file += Records;
  file += tail;
  return file;
}

std::string PictureEmf(const TLayout& layout, std::int32_t wordCount, const TCharMap& map,
                       TPictureKind kind, bool mirrored) {
  const TPictureSize size = PictureSize(layout);
  TEmfCanvas canvas(size.Width, size.Height);
  DrawPicture(canvas, layout, wordCount, map, kind, mirrored);
  return canvas.FileBytes();
}

} // namespace lexi
