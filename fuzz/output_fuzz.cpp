// The text export, the labels, both pictures, the view and the pages on arbitrary layouts,
// including the empty and the inverted bounds and letters on the grid's edge rows and columns.
#include <fuzzer/FuzzedDataProvider.h>

#include <memory>

#include "fuzz/fuzz_check.h"
#include "output/emf_canvas.h"
#include "output/picture_font.h"
#include "output/pictures.h"
#include "output/sheet.h"
#include "output/svg_canvas.h"
#include "output/text_export.h"
#include "output/word_label.h"
#include "puzzle/word_table.h"

using namespace lexi;

namespace {

// Checks that everything a back end is asked to draw is non-empty and inside the picture.
class TBoundedCanvas final : public TCanvas {
public:
  TBoundedCanvas(int w, int h) : TCanvas({0, 0, w, h}), W(w), H(h) {}

protected:
  void PaintRect(const TRect& r, TColor) override { Inside(r); }
  TCharCell MeasureChar(std::u32string_view c, const TFont& f) override {
    return PictureCharCell(c[0], f);
  }
  void PaintChar(int, int, std::u32string_view, const TFont&, TColor, const TRect& clip) override {
    Inside(clip);
  }

private:
  void Inside(const TRect& r) {
    FUZZ_CHECK(r.Left >= 0 && r.Top >= 0 && r.Right <= W && r.Bottom <= H);
    FUZZ_CHECK(r.Left < r.Right && r.Top < r.Bottom);
  }
  int W, H;
};

TLayout LayoutFrom(FuzzedDataProvider& in) {
  TLayout l{};
  switch (in.ConsumeIntegralInRange(0, 2)) {
  case 0: // before any layout, or an empty crossword
    break;
  case 1: // an empty word search
    l.MinX = l.MinY = 9999;
    break;
  default:
    l.MinX = in.ConsumeIntegralInRange(1, 100);
    l.MaxX = in.ConsumeIntegralInRange(l.MinX, 100);
    l.MinY = in.ConsumeIntegralInRange(1, 100);
    l.MaxY = in.ConsumeIntegralInRange(l.MinY, 100);
    break;
  }
  const int letters = in.ConsumeIntegralInRange(0, 300);
  for (int i = 0; i < letters && in.remaining_bytes() > 0; ++i) {
    const int x = in.ConsumeIntegralInRange(1, 100), y = in.ConsumeIntegralInRange(1, 100);
    l.Cell(x, y) = in.ConsumeIntegralInRange<std::uint8_t>(33, 254);
  }
  for (int w = 1; w <= MaxWords && in.remaining_bytes() > 0; ++w) {
    l.WordX[w] = in.ConsumeIntegralInRange(-2, 102);
    l.WordY[w] = in.ConsumeIntegralInRange(-2, 102);
    l.WordDir[w] = in.ConsumeIntegralInRange<std::uint8_t>(0, 1);
  }
  return l;
}

std::uint32_t U32(const std::string& b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i)
    v = (v << 8) | static_cast<std::uint8_t>(b[at + i]);
  return v;
}

// The file's records: each at least 8 bytes, a multiple of 4, inside the file; the header's byte
// and record counts agree; the last record is the end of the file.
void CheckEmf(const std::string& emf) {
  FUZZ_CHECK(emf.size() >= 108 && U32(emf, 0) == 1 && U32(emf, 48) == emf.size());
  std::size_t at = 0;
  std::uint32_t records = 0, type = 0;
  while (at < emf.size()) {
    FUZZ_CHECK(emf.size() - at >= 8);
    type = U32(emf, at);
    const std::uint32_t size = U32(emf, at + 4);
    FUZZ_CHECK(size >= 8 && size % 4 == 0 && size <= emf.size() - at);
    at += size;
    ++records;
  }
  FUZZ_CHECK(records == U32(emf, 52) && type == 14);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const int wordCount = in.ConsumeIntegralInRange(0, MaxWords);
  std::string mapped = in.ConsumeBytesAsString(in.ConsumeIntegralInRange(0, 200));
  TCharMap map;
  std::string ignored;
  MapText(mapped, ignored, map);
  const auto layout = std::make_unique<TLayout>(LayoutFrom(in));
  const TLayout& l = *layout;

  std::string text;
  CrosswordText(text, l, wordCount);
  if (!l.Inverted()) {
    const std::size_t lines = static_cast<std::size_t>(2 * (l.MaxY - l.MinY + 1) + 1);
    const std::size_t width = static_cast<std::size_t>(3 * (l.MaxX - l.MinX + 1) + 1);
    FUZZ_CHECK(text.size() == lines * (width + 2));
  }
  FUZZ_CHECK(text.find('\0') == std::string::npos);
  const std::string grid = LetterGrid(l);
  FUZZ_CHECK(grid.find('\0') == std::string::npos);
  std::string numbered;
  CrosswordText(numbered, l, wordCount, TLabels::Numbers);
  FUZZ_CHECK(numbered.size() == text.size());
  CopyText(l, wordCount, map, true);
  CopyText(l, wordCount, map, false);

  for (int i = 0; i < 8 && in.remaining_bytes() > 0; ++i) {
    const std::uint8_t label =
        WordLabel(l, wordCount, in.ConsumeIntegralInRange(-5, 105),
                  in.ConsumeIntegralInRange(-5, 105), in.ConsumeIntegral<std::uint8_t>());
    FUZZ_CHECK(label == 0 || (label >= '1' && label <= 161));
  }

  const TPictureSize picture = PictureSize(l);
  for (TPictureKind kind : {TPictureKind::CrosswordIndexes, TPictureKind::CrosswordContents,
                            TPictureKind::Superword, TPictureKind::CrosswordNumbers}) {
    TBoundedCanvas canvas(picture.Width, picture.Height);
    DrawPicture(canvas, l, wordCount, map, kind);
  }
  for (TPictureKind kind : {TPictureKind::CrosswordIndexes, TPictureKind::Superword}) {
    CheckEmf(PictureEmf(l, wordCount, map, kind));
    const std::string svg = PictureSvg(l, wordCount, map, kind);
    FUZZ_CHECK(svg.find("</svg>") != std::string::npos);
  }
  TBoundedCanvas view(std::max(picture.Width, 109), std::max(picture.Height, 93));
  PaintView(view, l, map, {0, 0, 109, 93}, {});
  const TCrosswordNumbers numbers = NumberCrossword(l, wordCount);
  TViewStyle zoomed{};
  zoomed.Cell = 16 * in.ConsumeIntegralInRange(1, 4);
  TBoundedCanvas numberedView(std::max(picture.Width * zoomed.Cell / 16, 109),
                              std::max(picture.Height * zoomed.Cell / 16, 93));
  PaintView(numberedView, l, map, {0, 0, 109, 93}, zoomed, &numbers);

  // The pages, for a word list of their own: nothing ties the layout to its words.
  TWordTable table;
  if (ReadWordList(in.ConsumeRandomLengthString(600), table) == TWordListResult::Ok) {
    for (const bool crossword : {true, false}) {
      TSheetSource source;
      source.Layout = source.Unfilled = &l;
      source.Table = &table;
      source.Map = &map;
      source.Crossword = crossword;
      source.Labels = in.ConsumeBool() ? TPageLabels::Numbers : TPageLabels::Indexes;
      source.Paper = in.ConsumeBool() ? TPaper::Letter : TPaper::A4;
      source.Title = in.ConsumeRandomLengthString(80);
      source.NameLine = in.ConsumeBool();
      source.Part = in.PickValueInArray({TSheetPart::Whole, TSheetPart::Puzzle, TSheetPart::Key});
      FUZZ_CHECK(SheetSvg(source).find("</svg>") != std::string::npos);
    }
  }
  return 0;
}
