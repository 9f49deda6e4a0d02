// A canvas that writes down what reaches its back end, so that tests can read a picture fill by
// fill and character by character. It measures with the picture's font metrics.
#pragma once

#include <climits>
#include <vector>

#include "output/canvas.h"
#include "output/picture_font.h"

namespace lexi::test {

class TRecordingCanvas final : public TCanvas {
public:
  struct TCall {
    enum { Fill, Text } Kind;
    TRect Rect;       // Fill: the rectangle; Char: the clip
    TColor Colour;    // the fill's or the character's
    int X = 0, Y = 0; // Char: its character cell's top-left corner
    char32_t Char = 0;
    TFont Font;
    friend bool operator==(const TCall&, const TCall&) = default;
  };

  explicit TRecordingCanvas(const TRect& bounds = {INT_MIN / 2, INT_MIN / 2, INT_MAX / 2,
                                                   INT_MAX / 2})
      : TCanvas(bounds) {}

  static TCall Fill(const TRect& r, TColor c) { return {TCall::Fill, r, c, 0, 0, 0, {}}; }
  static TCall Char(int x, int y, char32_t ch, const TFont& f, TColor c, const TRect& clip) {
    return {TCall::Text, clip, c, x, y, ch, f};
  }

  std::vector<TCall> Calls;

protected:
  void PaintRect(const TRect& r, TColor c) override { Calls.push_back(Fill(r, c)); }
  TCharCell MeasureChar(std::u32string_view ch, const TFont& f) override {
    return PictureCharCell(ch[0], f);
  }
  void PaintChar(int x, int y, std::u32string_view ch, const TFont& f, TColor c,
                 const TRect& clip) override {
    Calls.push_back(Char(x, y, ch[0], f, c, clip));
  }
};

} // namespace lexi::test
