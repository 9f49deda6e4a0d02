// The crossword that the picture tests share: CAT, TEA and EAT, with the cells it draws in order.
#pragma once

#include <string>
#include <vector>

#include "output/pictures.h"
#include "tests/recording_canvas.h"

namespace lexi::test {

// CAT across from (50, 50), TEA down from (51, 48), EAT across from (49, 48); bounds 49, 48,
// 52, 50, so the picture is 65 x 49.
TLayout CatTeaEat();

// One letter cell of the picture, in drawing order, with the labels that Indexes shows and the
// left edge of its centred letter: Arial's advance (9 pixels for E, A and T at a 16-pixel cell,
// 10 for C) centred in the 15 pixels of the face.
struct TWorkedCell {
  int X, Y;
  char Letter;
  int Px, Py;
  TRect Face, Frame;
  char Across, Down; // label, or 0
  int LetterLeft;
};
extern const std::vector<TWorkedCell> WorkedCells;

// What the picture of kind must hand its back end, written out from the cells above.
std::vector<TRecordingCanvas::TCall> WorkedCalls(TPictureKind kind);

} // namespace lexi::test
