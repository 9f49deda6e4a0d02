// A canvas that writes down every call, so that tests can read a picture call by call.
#pragma once

#include <string>
#include <vector>

#include "output/canvas.h"

namespace lexi::test {

class TRecordingCanvas final : public TCanvas {
public:
  struct TCall {
    enum { Fill, Frame, Text } Kind;
    TRect Rect;       // Fill, Frame
    TColor Colour;    // Fill, Frame: the colour; Text: the text colour
    int X = 0, Y = 0; // Text
    char32_t Char = 0;
    TFont Font;
    TColor Background;
  };

  void FillRect(const TRect& r, TColor c) override { Calls.push_back(Shape(TCall::Fill, r, c)); }
  void FrameRect(const TRect& r, TColor c) override { Calls.push_back(Shape(TCall::Frame, r, c)); }
  void TextOut(int x, int y, char32_t ch, const TFont& f, TColor text, TColor bg) override {
    Calls.push_back({TCall::Text, {}, text, x, y, ch, f, bg});
  }

  std::vector<TCall> Calls;

private:
  static TCall Shape(decltype(TCall::Kind) kind, const TRect& r, TColor c) {
    TCall call{};
    call.Kind = kind;
    call.Rect = r;
    call.Colour = c;
    return call;
  }
};

} // namespace lexi::test
