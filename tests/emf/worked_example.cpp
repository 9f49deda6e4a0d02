// The crossword that the picture tests share: CAT, TEA and EAT, with the cells it draws in order.
#include "tests/emf/worked_example.h"

namespace lexi::test {

namespace {

void Put(TLayout& l, const std::string& word, int x, int y, int dx, int dy) {
  for (std::size_t k = 0; k < word.size(); ++k)
    l.Cell(x + static_cast<int>(k) * dx, y + static_cast<int>(k) * dy) =
        static_cast<std::uint8_t>(word[k]);
}

TRecordingCanvas::TCall Shape(decltype(TRecordingCanvas::TCall::Kind) kind, TRect rect,
                              TColor colour) {
  TRecordingCanvas::TCall call{};
  call.Kind = kind;
  call.Rect = rect;
  call.Colour = colour;
  return call;
}

TRecordingCanvas::TCall Text(int x, int y, char c, int height) {
  return {TRecordingCanvas::TCall::Text,
          {},
          PictureBlack,
          x,
          y,
          static_cast<char32_t>(c),
          {"Arial", height},
          PictureWhite};
}

} // namespace

TLayout CatTeaEat() {
  TLayout l{};
  Put(l, "CAT", 50, 50, 1, 0);
  Put(l, "TEA", 51, 48, 0, 1);
  Put(l, "EAT", 49, 48, 1, 0);
  l.WordX[1] = 50, l.WordY[1] = 50, l.WordDir[1] = 0;
  l.WordX[2] = 51, l.WordY[2] = 48, l.WordDir[2] = 1;
  l.WordX[3] = 49, l.WordY[3] = 48, l.WordDir[3] = 0;
  l.MinX = 49, l.MinY = 48, l.MaxX = 52, l.MaxY = 50;
  return l;
}

// clang-format off
const std::vector<TWorkedCell> WorkedCells = {
  // cell      letter  px, py   face                frame               across down
  {49, 48,     'E',    0,  0,   {1, 1, 16, 16},     {0, 0, 17, 17},     '3',   0},
  {50, 48,     'A',    16, 0,   {17, 1, 32, 16},    {16, 0, 33, 17},    0,     0},
  {50, 50,     'C',    16, 32,  {17, 33, 32, 48},   {16, 32, 33, 49},   '1',   0},
  {51, 48,     'T',    32, 0,   {33, 1, 48, 16},    {32, 0, 49, 17},    0,     '2'},
  {51, 49,     'E',    32, 16,  {33, 17, 48, 32},   {32, 16, 49, 33},   0,     0},
  {51, 50,     'A',    32, 32,  {33, 33, 48, 48},   {32, 32, 49, 49},   0,     0},
  {52, 50,     'T',    48, 32,  {49, 33, 64, 48},   {48, 32, 65, 49},   0,     0},
};
// clang-format on

std::vector<TRecordingCanvas::TCall> WorkedCalls(TPictureKind kind) {
  using TCall = TRecordingCanvas::TCall;
  std::vector<TCall> calls{Shape(TCall::Fill, {0, 0, 65, 49}, PictureGrey)};
  for (const TWorkedCell& c : WorkedCells) {
    if (kind == TPictureKind::Superword) {
      calls.push_back(Text(c.Px + 2, c.Py + 2, c.Letter, 16));
      continue;
    }
    calls.push_back(Shape(TCall::Fill, c.Face, PictureWhite));
    if (kind == TPictureKind::CrosswordContents) {
      calls.push_back(Text(c.Px + 2, c.Py + 2, c.Letter, 16));
    } else {
      if (c.Across) calls.push_back(Text(c.Px + 2, c.Py + 4, c.Across, 8));
      if (c.Down) calls.push_back(Text(c.Px + 6, c.Py, c.Down, 8));
    }
    calls.push_back(Shape(TCall::Frame, c.Frame, PictureBlack));
  }
  return calls;
}

} // namespace lexi::test
