// The crossword that the picture tests share: CAT, TEA and EAT, with the cells it draws in order.
#include "tests/emf/worked_example.h"

namespace lexi::test {

namespace {

void Put(TLayout& l, const std::string& word, int x, int y, int dx, int dy) {
  for (std::size_t k = 0; k < word.size(); ++k)
    l.Cell(x + static_cast<int>(k) * dx, y + static_cast<int>(k) * dy) =
        static_cast<std::uint8_t>(word[k]);
}

using TCall = TRecordingCanvas::TCall;

const TFont LetterFont{"Arial", 16}, LabelFont{"Arial", 8};

// A character with its opaque background, both cut to the clip.
void Text(std::vector<TCall>& calls, int x, int y, char c, const TFont& font, const TRect& clip) {
  calls.push_back(TRecordingCanvas::Fill(clip, PictureWhite));
  calls.push_back(TRecordingCanvas::Char(x, y, static_cast<char32_t>(c), font, PictureBlack, clip));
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
  // cell      letter  px, py   face                frame               across down  letter left
  {49, 48,     'E',    0,  0,   {1, 1, 16, 16},     {0, 0, 17, 17},     '3',   0,    4},
  {50, 48,     'A',    16, 0,   {17, 1, 32, 16},    {16, 0, 33, 17},    0,     0,    20},
  {50, 50,     'C',    16, 32,  {17, 33, 32, 48},   {16, 32, 33, 49},   '1',   0,    19},
  {51, 48,     'T',    32, 0,   {33, 1, 48, 16},    {32, 0, 49, 17},    0,     '2',  36},
  {51, 49,     'E',    32, 16,  {33, 17, 48, 32},   {32, 16, 49, 33},   0,     0,    36},
  {51, 50,     'A',    32, 32,  {33, 33, 48, 48},   {32, 32, 49, 49},   0,     0,    36},
  {52, 50,     'T',    48, 32,  {49, 33, 64, 48},   {48, 32, 65, 49},   0,     0,    52},
};
// clang-format on

std::vector<TCall> WorkedCalls(TPictureKind kind) {
  std::vector<TCall> calls{TRecordingCanvas::Fill({0, 0, 65, 49}, PictureGrey)};
  for (const TWorkedCell& c : WorkedCells) {
    // The letter's cell is 16 high, one more than the face: it starts at the face's top and its
    // background stops at the face's bottom, as wide as the letter's advance.
    const TRect letterBox{c.LetterLeft, c.Face.Top, c.LetterLeft + (c.Letter == 'C' ? 10 : 9),
                          c.Face.Bottom};
    if (kind == TPictureKind::Superword) {
      Text(calls, c.LetterLeft, c.Face.Top, c.Letter, LetterFont, letterBox);
      continue;
    }
    calls.push_back(TRecordingCanvas::Fill(c.Face, PictureWhite));
    if (kind == TPictureKind::CrosswordContents) {
      Text(calls, c.LetterLeft, c.Face.Top, c.Letter, LetterFont, letterBox);
    } else {
      // Labels are 4 pixels wide and 8 high; the down label's top row is the frame's, so it is
      // cut off.
      if (c.Across)
        Text(calls, c.Px + 2, c.Py + 4, c.Across, LabelFont,
             {c.Px + 2, c.Py + 4, c.Px + 6, c.Py + 12});
      if (c.Down)
        Text(calls, c.Px + 6, c.Py, c.Down, LabelFont, {c.Px + 6, c.Py + 1, c.Px + 10, c.Py + 8});
    }
    for (const TRect& strip : FrameStrips(c.Frame))
      calls.push_back(TRecordingCanvas::Fill(strip, PictureBlack));
  }
  return calls;
}

} // namespace lexi::test
