// The exported picture: its canvas calls, its EMF records as libUEMF reads them, and its SVG.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "output/emf_canvas.h"
#include "output/picture_font.h"
#include "output/svg_canvas.h"
#include "tests/emf/uemf_reader.h"
#include "tests/emf/worked_example.h"

namespace lexi {

void PrintTo(const TRect& r, std::ostream* os) {
  *os << "(" << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom << ")";
}

} // namespace lexi

namespace lexi::test {

void PrintTo(const TEmfOp& op, std::ostream* os) {
  const TRect& r = op.Rect;
  *os << (op.Kind == TEmfOp::Fill ? "fill " : "text ") << "(" << r.Left << "," << r.Top << ","
      << r.Right << "," << r.Bottom << ") rgb(" << int(op.Colour.R) << "," << int(op.Colour.G)
      << "," << int(op.Colour.B) << ")";
  if (op.Kind == TEmfOp::Text) {
    *os << " at " << op.X << "," << op.Y << " U+" << std::hex;
    for (char16_t u : op.Chars)
      *os << int(u) << " ";
    *os << std::dec << op.Face << " " << op.FontHeight;
  }
}

namespace {

using TCall = TRecordingCanvas::TCall;

const TPictureKind Kinds[] = {TPictureKind::CrosswordIndexes, TPictureKind::CrosswordContents,
                              TPictureKind::Superword};

const char* KindName(TPictureKind kind) {
  switch (kind) {
  case TPictureKind::CrosswordIndexes:
    return "crossword, indexes";
  case TPictureKind::CrosswordContents:
    return "crossword, contents";
  case TPictureKind::Superword:
    return "superword";
  case TPictureKind::CrosswordNumbers:
    return "crossword, numbers";
  case TPictureKind::CrosswordKeyNumbers:
    return "crossword key, numbers";
  case TPictureKind::CrosswordBlank:
    return "crossword, blank";
  case TPictureKind::CrosswordKeyIndexes:
    return "crossword key, indexes";
  }
  return "?";
}

std::string Describe(const TCall& c) {
  const std::string rect = std::to_string(c.Rect.Left) + "," + std::to_string(c.Rect.Top) + "," +
                           std::to_string(c.Rect.Right) + "," + std::to_string(c.Rect.Bottom);
  if (c.Kind == TCall::Text)
    return "char " + std::to_string(c.X) + "," + std::to_string(c.Y) + " U+" +
           std::to_string(static_cast<unsigned>(c.Char)) + " " + c.Font.Family + " " +
           std::to_string(c.Font.Height) + " colour " + std::to_string(c.Colour.R) + " clip " +
           rect;
  return "fill " + rect + " colour " + std::to_string(c.Colour.R);
}

std::vector<std::string> Describe(const std::vector<TCall>& calls) {
  std::vector<std::string> out;
  for (const TCall& c : calls)
    out.push_back(Describe(c));
  return out;
}

// Arial at the two cell heights the picture uses: the character height written for the font.
const std::map<int, int> CharacterHeights{{16, 14}, {8, 7}};

// What the back end's calls must become in a vector picture: a fill as itself, a character as
// a transparent text clipped to its rectangle, in the font's character height.
std::vector<TEmfOp> Lowered(const std::vector<TCall>& calls) {
  std::vector<TEmfOp> ops;
  for (const TCall& c : calls) {
    TEmfOp op;
    op.Rect = c.Rect;
    op.Colour = c.Colour;
    if (c.Kind == TCall::Text) {
      op.Kind = TEmfOp::Text;
      op.X = c.X;
      op.Y = c.Y;
      op.Chars = std::u16string(1, static_cast<char16_t>(c.Char));
      op.FontHeight = -CharacterHeights.at(c.Font.Height);
      op.Face = c.Font.Family;
    }
    ops.push_back(op);
  }
  return ops;
}

TEmfContents MustRead(const std::string& file) {
  TEmfContents contents;
  std::string error;
  EXPECT_TRUE(ReadEmf(file, contents, error)) << error;
  return contents;
}

int Count(const std::vector<std::uint32_t>& types, std::uint32_t type) {
  return static_cast<int>(std::count(types.begin(), types.end(), type));
}

constexpr std::uint32_t Header = 1, Eof = 14, SetBkMode = 18, SetTextAlign = 22, SetTextColor = 24,
                        SelectObject = 37, CreateBrush = 39, DeleteObject = 40, BitBlt = 76,
                        CreateFont = 82, TextOutW = 84;

TEST(PictureCalls, WorkedExampleCellByCellInDrawingOrder) {
  const TLayout l = CatTeaEat();
  for (TPictureKind kind : Kinds) {
    TRecordingCanvas canvas;
    DrawPicture(canvas, l, 3, TCharMap{}, kind);
    EXPECT_EQ(Describe(canvas.Calls), Describe(WorkedCalls(kind))) << KindName(kind);
  }
}

TEST(PictureEmf, WorkedExampleRecordByRecord) {
  const TLayout l = CatTeaEat();
  struct Case {
    TPictureKind Kind;
    int Blits, Texts;
  } cases[] = {
      // background + 7 faces + 7 frames of 4 strips, and a background behind each text: the
      // labels 3, 1, 2 or the 7 letters
      {TPictureKind::CrosswordIndexes, 1 + 7 + 28 + 3, 3},
      {TPictureKind::CrosswordContents, 1 + 7 + 28 + 7, 7},
      {TPictureKind::Superword, 1 + 7, 7},
  };
  for (const Case& c : cases) {
    const TEmfContents emf = MustRead(PictureEmf(l, 3, TCharMap{}, c.Kind));
    EXPECT_EQ(emf.Ops, Lowered(WorkedCalls(c.Kind))) << KindName(c.Kind);
    EXPECT_EQ(Count(emf.Types, BitBlt), c.Blits) << KindName(c.Kind);
    EXPECT_EQ(Count(emf.Types, TextOutW), c.Texts) << KindName(c.Kind);
  }
}

TEST(PictureEmf, FirstCellOfTheBlankPuzzleRecordByRecord) {
  // The grey background, then cell (49, 48): its face, the across label "3" 4 pixels down on
  // its white background, and the frame in four strips with a black brush.
  const TEmfContents emf =
      MustRead(PictureEmf(CatTeaEat(), 3, TCharMap{}, TPictureKind::CrosswordIndexes));
  // clang-format off
  const std::vector<std::uint32_t> opening{
      Header,
      CreateBrush, SelectObject, BitBlt,                        // grey background
      CreateBrush, SelectObject, BitBlt,                        // white face
      BitBlt,                                                   // the label's background
      CreateFont, SelectObject, SetBkMode, SetTextAlign,        // the label's font and mode
      SetTextColor, TextOutW,                                   // the label
      CreateBrush, SelectObject, BitBlt, BitBlt, BitBlt, BitBlt, // black frame
      SelectObject, BitBlt};                                    // white again: the next face
  // clang-format on
  ASSERT_GE(emf.Types.size(), opening.size());
  EXPECT_EQ(std::vector<std::uint32_t>(emf.Types.begin(), emf.Types.begin() + opening.size()),
            opening);
  const std::vector<TEmfOp> firstCell(emf.Ops.begin() + 1, emf.Ops.begin() + 8);
  EXPECT_EQ(firstCell[0].Rect, (TRect{1, 1, 16, 16}));
  EXPECT_EQ(firstCell[1].Rect, (TRect{2, 4, 6, 12}));
  EXPECT_EQ(firstCell[1].Colour, PictureWhite);
  EXPECT_EQ(firstCell[2].Chars, u"3");
  EXPECT_EQ(firstCell[2].X, 2);
  EXPECT_EQ(firstCell[2].Y, 4);
  EXPECT_EQ(firstCell[2].Rect, (TRect{2, 4, 6, 12}));
  const TRect strips[] = {{0, 0, 17, 1}, {0, 1, 1, 16}, {16, 1, 17, 16}, {0, 16, 17, 17}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(firstCell[3 + i].Rect, strips[i]) << "strip " << i;
    EXPECT_EQ(firstCell[3 + i].Colour, PictureBlack) << "strip " << i;
  }
}

TEST(PictureEmf, HeaderFields) {
  struct Case {
    const char* Name;
    TLayout Layout;
    TPictureKind Kind;
    TRect Bounds, Frame;
    int Handles; // the reserved slot and one per brush and font
  } cases[] = {
      {"blank puzzle",
       CatTeaEat(),
       TPictureKind::CrosswordIndexes,
       {0, 0, 64, 48},
       {0, 0, 1719, 1295},
       1 + 3 + 1},
      {"crossword letters",
       CatTeaEat(),
       TPictureKind::CrosswordContents,
       {0, 0, 64, 48},
       {0, 0, 1719, 1295},
       1 + 3 + 1},
      {"word search", // the letters' white backgrounds need a brush too
       CatTeaEat(),
       TPictureKind::Superword,
       {0, 0, 64, 48},
       {0, 0, 1719, 1295},
       1 + 2 + 1},
      {"before any layout",
       TLayout{},
       TPictureKind::CrosswordIndexes,
       {0, 0, 16, 16},
       {0, 0, 449, 449},
       1 + 1},
  };
  for (const Case& c : cases) {
    const std::string file = PictureEmf(c.Layout, 3, TCharMap{}, c.Kind);
    const TEmfContents emf = MustRead(file);
    const TEmfHeaderFields& h = emf.Header;
    EXPECT_EQ(h.HeaderSize, 108u) << c.Name;
    EXPECT_EQ(h.Bounds, c.Bounds) << c.Name;
    EXPECT_EQ(h.Frame, c.Frame) << c.Name;
    EXPECT_EQ(h.Signature, 0x464D4520u) << c.Name;
    EXPECT_EQ(h.Version, 0x10000u) << c.Name;
    EXPECT_EQ(h.Bytes, file.size()) << c.Name;
    EXPECT_EQ(h.Records, emf.Types.size()) << c.Name;
    EXPECT_EQ(h.Handles, c.Handles) << c.Name;
    EXPECT_EQ(h.Description, 0u) << c.Name;
    EXPECT_EQ(h.PalEntries, 0u) << c.Name;
    EXPECT_EQ(h.PixelFormat, 0u) << c.Name;
    EXPECT_EQ(h.OpenGl, 0u) << c.Name;
    // A reference device of exactly 96 dpi, in whole millimetres as in micrometres.
    EXPECT_EQ(h.DevicePixels[0], 1920) << c.Name;
    EXPECT_EQ(h.DevicePixels[1], 1440) << c.Name;
    EXPECT_EQ(h.DeviceMillimetres[0], 508) << c.Name;
    EXPECT_EQ(h.DeviceMillimetres[1], 381) << c.Name;
    EXPECT_EQ(h.DeviceMicrometres[0], 508000) << c.Name;
    EXPECT_EQ(h.DeviceMicrometres[1], 381000) << c.Name;
    EXPECT_EQ(emf.Types.back(), Eof) << c.Name;
    EXPECT_EQ(Count(emf.Types, DeleteObject), c.Handles - 1) << c.Name << ": all released";
  }
}

TEST(PictureEmf, NoCellsGiveOnlyTheGreyBackground) {
  TLayout inverted{};
  inverted.MinX = inverted.MinY = 9999; // a word search of an empty list
  TLayout outside{};                    // before any layout: cell (0, 0) lies off the grid
  TLayout fromEmptyList{};
  fromEmptyList.Cell(1, 1) = 'Q'; // a letter outside the bounds is not drawn
  struct Case {
    const char* Name;
    TLayout Layout;
    int Size;
    std::int32_t FrameEdge;
  } cases[] = {{"inverted bounds: the smallest picture", inverted, 1, 25},
               {"bounds 0, 0, 0, 0", outside, 17, 449},
               {"bounds 0, 0, 0, 0 with a letter beside them", fromEmptyList, 17, 449}};
  for (const Case& c : cases)
    for (TPictureKind kind : Kinds) {
      const TEmfContents emf = MustRead(PictureEmf(c.Layout, 0, TCharMap{}, kind));
      TEmfOp grey;
      grey.Rect = {0, 0, c.Size, c.Size};
      grey.Colour = PictureGrey;
      EXPECT_EQ(emf.Ops, std::vector<TEmfOp>{grey}) << c.Name << ", " << KindName(kind);
      EXPECT_EQ(emf.Header.Bounds, (TRect{0, 0, c.Size - 1, c.Size - 1})) << c.Name;
      EXPECT_EQ(emf.Header.Frame, (TRect{0, 0, c.FrameEdge, c.FrameEdge})) << c.Name;
    }
}

TEST(EmfCanvas, CharactersAsUtf16) {
  struct Case {
    const char* Name;
    char32_t Char;
    std::u16string Units;
  } cases[] = {
      {"ASCII letter", U'Q', u"Q"},
      {"label past z", U'{', u"{"},
      {"code page 1252 label", U'\u20AC', u"\u20AC"},
      {"Latin-1 letter", U'\u00C9', u"\u00C9"},
      {"beyond the BMP: a surrogate pair", U'\U0001D11E', {0xD834, 0xDD1E}},
      {"the last code point", U'\U0010FFFD', {0xDBFF, 0xDFFD}},
      {"a lone surrogate is replaced", static_cast<char32_t>(0xD800), u"\uFFFD"},
  };
  for (const Case& c : cases) {
    TEmfCanvas canvas(40, 40);
    canvas.TextOut(3, 5, c.Char, {"Arial", 16}, PictureBlack, PictureWhite, {0, 0, 40, 40});
    const TEmfContents emf = MustRead(canvas.FileBytes());
    ASSERT_EQ(emf.Ops.size(), 2u) << c.Name; // the background, then the character
    EXPECT_EQ(emf.Ops[1].Chars, c.Units) << c.Name;
    EXPECT_EQ(emf.Ops[1].X, 3) << c.Name;
    EXPECT_EQ(emf.Ops[1].FontHeight, -14) << c.Name;
  }
}

TEST(EmfCanvas, ObjectsAreMadeOnceSelectedWhenNeededAndReleasedAtTheEnd) {
  TEmfCanvas canvas(20, 20);
  for (TColor c : {PictureGrey, PictureWhite, PictureWhite, PictureGrey, PictureWhite})
    canvas.FillRect({1, 1, 5, 5}, c);
  for (int height : {16, 8, 16})
    canvas.TextOut(1, 1, U'A', {"Arial", height}, PictureBlack, PictureWhite, {0, 0, 20, 20});
  const TEmfContents emf = MustRead(canvas.FileBytes());
  EXPECT_EQ(Count(emf.Types, CreateBrush), 2);
  EXPECT_EQ(Count(emf.Types, CreateFont), 2);
  // grey, white, grey, white (and white again behind the texts); 16, 8, 16; then the stock
  // brush and font before the deletes
  EXPECT_EQ(Count(emf.Types, SelectObject), 4 + 3 + 2);
  EXPECT_EQ(Count(emf.Types, DeleteObject), 4);
  EXPECT_EQ(emf.Header.Handles, 5);
  EXPECT_EQ(Count(emf.Types, SetTextColor), 1) << "the colour is set once";
  EXPECT_EQ(Count(emf.Types, SetBkMode), 1) << "the mode is set once";
}

TEST(EmfCanvas, DrawingStaysInsideThePicture) {
  TEmfCanvas canvas(10, 10);
  canvas.FillRect({-5, -5, 100, 3}, PictureGrey);
  canvas.FillRect({10, 0, 20, 5}, PictureGrey); // wholly outside
  canvas.FillRect({4, 4, 4, 8}, PictureGrey);   // empty
  canvas.FrameRect({8, 8, 12, 12}, PictureBlack);
  const TRect everywhere{-100, -100, 100, 100};
  canvas.TextOut(6, 2, U'W', {"Arial", 16}, PictureBlack, PictureWhite, everywhere);
  canvas.TextOut(12, 2, U'W', {"Arial", 16}, PictureBlack, PictureWhite, everywhere);  // outside
  canvas.TextOut(1, 1, U'W', {"Arial", 16}, PictureBlack, PictureWhite, {0, 2, 4, 5}); // its box
  canvas.TextOut(1, 1, U'W', {"Arial", 16}, PictureBlack, PictureWhite, {2, 2, 2, 5}); // empty
  const TEmfContents emf = MustRead(canvas.FileBytes());
  std::vector<std::pair<TEmfOp::TKind, TRect>> ops;
  for (const TEmfOp& op : emf.Ops)
    ops.emplace_back(op.Kind, op.Rect);
  const auto fill = TEmfOp::Fill, text = TEmfOp::Text;
  const std::vector<std::pair<TEmfOp::TKind, TRect>> expected{
      {fill, {0, 0, 10, 3}},  {fill, {8, 8, 10, 9}},  {fill, {8, 9, 9, 10}}, // the frame's corner
      {fill, {6, 2, 10, 10}}, {text, {6, 2, 10, 10}}, {fill, {1, 2, 4, 5}},  {text, {1, 2, 4, 5}}};
  EXPECT_EQ(ops, expected);
}

TEST(FrameStrips, TopLeftRightBottom) {
  struct Case {
    const char* Name;
    TRect Rect;
    std::array<TRect, 4> Strips;
  } cases[] = {
      {"a cell's frame",
       {16, 32, 33, 49},
       {{{16, 32, 33, 33}, {16, 33, 17, 48}, {32, 33, 33, 48}, {16, 48, 33, 49}}}},
      {"two pixels high: no sides",
       {0, 0, 5, 2},
       {{{0, 0, 5, 1}, {0, 1, 1, 1}, {4, 1, 5, 1}, {0, 1, 5, 2}}}},
      {"one pixel high: the top alone",
       {0, 0, 5, 1},
       {{{0, 0, 5, 1}, {0, 1, 1, 0}, {4, 1, 5, 0}, {0, 1, 5, 1}}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FrameStrips(c.Rect), c.Strips) << c.Name;
}

TEST(FontMetrics, CellHeightsAndAdvances) {
  EXPECT_EQ(CharacterHeight(16), 14);
  EXPECT_EQ(CharacterHeight(8), 7);
  EXPECT_EQ(CharacterHeight(11), 10);
  struct Case {
    char32_t Char;
    int Height, Advance;
  } cases[] =
      {
          {U'W', 14, 13},      {U'I', 14, 4},     {U'M', 14, 12},
          {U'1', 7, 4},        {U'z', 7, 4},      {U'{', 7, 2},
          {U'\u00C6', 14, 14}, {U'\u20AC', 7, 4}, {U'\u4E2D', 14, 14}, // wide: a full em
          {U'\u0416', 14, 8}, // not in the table: a digit's width
      };
  for (const Case& c : cases)
    EXPECT_EQ(AdvanceWidth(c.Char, c.Height), c.Advance) << static_cast<unsigned>(c.Char);
}

// The SVG's rectangles and texts as the same ops, a text taking its clip path's rectangle and
// the top of its character cell from its baseline, which lies the font's ascent (1854 of 2048
// units of the em) below; offBy collects how far each top lies from a whole pixel.
std::vector<TEmfOp> SvgOps(const std::string& svg, std::vector<double>& offBy) {
  static const std::regex element(
      R"re(<rect x="(-?\d+)" y="(-?\d+)" width="(\d+)" height="(\d+)"( fill="#(\w\w)(\w\w)(\w\w)")?/>)re"
      R"re(|<text x="(-?\d+)" y="([-\d.]+)" font-family="([^",]*), sans-serif" font-size="(\d+)")re"
      R"re( fill="#(\w\w)(\w\w)(\w\w)" clip-path="url\(#c\d+\)">([^<]*)</text>)re");
  auto byteOf = [](const std::string& s) {
    return static_cast<std::uint8_t>(std::stoi(s, nullptr, 16));
  };
  std::vector<TEmfOp> ops;
  TRect clip;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), element);
       it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    if (m[1].matched) {
      const int x = std::stoi(m[1]), y = std::stoi(m[2]);
      const TRect rect{x, y, x + std::stoi(m[3]), y + std::stoi(m[4])};
      if (!m[5].matched) { // a clip path's
        clip = rect;
        continue;
      }
      TEmfOp op;
      op.Rect = rect;
      op.Colour = {byteOf(m[6]), byteOf(m[7]), byteOf(m[8])};
      ops.push_back(op);
      continue;
    }
    TEmfOp op;
    op.Kind = TEmfOp::Text;
    op.Rect = clip;
    op.Colour = {byteOf(m[13]), byteOf(m[14]), byteOf(m[15])};
    op.X = std::stoi(m[9]);
    op.Face = m[11];
    op.FontHeight = -std::stoi(m[12]);
    for (char ch : std::string(m[16]))
      op.Chars.push_back(static_cast<unsigned char>(ch));
    const double top = std::stod(m[10]) + op.FontHeight * 1854.0 / 2048;
    op.Y = static_cast<int>(std::lround(top));
    offBy.push_back(top - op.Y);
    ops.push_back(op);
  }
  return ops;
}

TEST(PictureSvg, WorkedExampleElementByElement) {
  const TLayout l = CatTeaEat();
  for (TPictureKind kind : Kinds) {
    const std::string svg = PictureSvg(l, 3, TCharMap{}, kind);
    EXPECT_NE(svg.find(R"(width="65" height="49" viewBox="0 0 65 49")"), std::string::npos);
    std::vector<double> offBy;
    EXPECT_EQ(SvgOps(svg, offBy), Lowered(WorkedCalls(kind))) << KindName(kind);
    for (double d : offBy)
      EXPECT_NEAR(d, 0, 0.006) << KindName(kind);
  }
}

TEST(PictureSvg, MarkupAndUnusableCharactersAreEscaped) {
  struct Case {
    char32_t Char;
    const char* Text;
  } cases[] = {{U'&', "&amp;"},
               {U'<', "&lt;"},
               {U'"', "&quot;"},
               {U'\u00E9', "\xC3\xA9"},
               {U'\u0001', "\xEF\xBF\xBD"}};
  for (const Case& c : cases) {
    TSvgCanvas canvas(20, 20);
    canvas.TextOut(2, 2, c.Char, {"Arial", 16}, PictureBlack, PictureWhite, {0, 0, 20, 20});
    EXPECT_NE(canvas.Document().find(std::string(">") + c.Text + "</text>"), std::string::npos)
        << c.Text;
  }
}

} // namespace
} // namespace lexi::test
