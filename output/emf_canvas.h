// An enhanced metafile (EMF) recorded through the picture canvas, and the finished file's bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "output/canvas.h"
#include "output/pictures.h"

namespace lexi {

// The reference device every picture is recorded for, since there is no screen to ask: a screen
// of exactly 96 dpi, so that one logical unit of the picture is one pixel. Its size in whole
// millimetres is what some readers scale by, and 1920 x 1440 pixels are 508 x 381 mm to the
// micrometre, where 1024 x 768 (270 x 203 mm) made Inkscape import 225 pixels as 224.46.
inline constexpr int EmfDeviceWidth = 1920;
inline constexpr int EmfDeviceHeight = 1440;
inline constexpr int EmfDeviceMicrometresX = 508000;
inline constexpr int EmfDeviceMicrometresY = 381000;
inline constexpr int EmfDevicePixelsPerInch = 96;

// The inclusive right or bottom edge, in hundredths of a millimetre, of a frame `pixels` wide.
// pixels >= 1
std::int32_t EmfFrameEdge(int pixels);

// Records the canvas as EMF records: fills as pattern blits with the brush of their colour, a
// character as one transparent EMR_EXTTEXTOUTW clipped to its rectangle, measured with the
// picture's font metrics (a cell height >= 1). Brushes and fonts are created once and selected
// again when they come back; a family name is ASCII.
class TEmfCanvas final : public TCanvas {
public:
  // 1 <= width, height: the picture's size in pixels. Drawing is clipped to it.
  TEmfCanvas(int width, int height);

  // The complete file: the header, every record so far, the release of the objects, the end.
  std::string FileBytes() const;

protected:
  void PaintRect(const TRect& rect, TColor colour) override;
  TCharCell MeasureChar(std::u32string_view character, const TFont& font) override;
  void PaintChar(int x, int y, std::u32string_view character, const TFont& font, TColor colour,
                 const TRect& clip) override;

private:
  struct TObject {
    bool IsFont = false;
    TColor Colour;
    TFont Font;
    friend bool operator==(const TObject&, const TObject&) = default;
  };

  void PatBlt(const TRect& rect);
  void SelectBrush(TColor colour);
  void SelectFont(const TFont& font);
  std::uint32_t SlotOf(const TObject& object, bool& isNew);
  void SetTextState(TColor text);
  void Add(std::string record);

  int Width;
  int Height;
  std::string Records;
  std::uint32_t RecordCount = 0;
  std::vector<TObject> Objects; // Objects[i] lives in slot i + 1 of the handle table
  std::uint32_t SelectedBrush = 0;
  std::uint32_t SelectedFont = 0;
  std::optional<TColor> TextColour;
  bool TextModeSet = false;
};

// The exported picture of a layout as an EMF file; mirrored, a right-to-left crossword's.
std::string PictureEmf(const TLayout& layout, std::int32_t wordCount, const TCharMap& map,
                       TPictureKind kind, bool mirrored = false);

} // namespace lexi
