// The picture as an SVG document, drawn through the same canvas as the EMF writer.
#include "output/svg_canvas.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cstdio>

#include "output/emf_canvas.h"
#include "output/emf_font.h"

namespace lexi {

namespace {

std::string Hex(TColor c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", c.R, c.G, c.B);
  return text;
}

// At most two decimals, no trailing zeros.
std::string Number(double v) {
  char text[32];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, 2);
  assert(ec == std::errc());
  std::string s(text, end);
  while (s.back() == '0')
    s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

// The part of rect inside a width x height picture, as an SVG rectangle; nothing when empty.
void AppendRect(std::string& out, const TRect& rect, int width, int height, TColor colour) {
  const TRect r{std::max(rect.Left, 0), std::max(rect.Top, 0), std::min(rect.Right, width),
                std::min(rect.Bottom, height)};
  if (r.Right <= r.Left || r.Bottom <= r.Top) return;
  out += "<rect x=\"" + std::to_string(r.Left) + "\" y=\"" + std::to_string(r.Top) + "\" width=\"" +
         std::to_string(r.Right - r.Left) + "\" height=\"" + std::to_string(r.Bottom - r.Top) +
         "\" fill=\"" + Hex(colour) + "\"/>\n";
}

// One character as XML text: markup characters as entities, characters that XML cannot carry
// (controls, lone surrogates) as U+FFFD.
std::string XmlChar(char32_t c) {
  switch (c) {
  case U'&':
    return "&amp;";
  case U'<':
    return "&lt;";
  case U'>':
    return "&gt;";
  case U'"':
    return "&quot;";
  default:
    break;
  }
  const bool allowed = c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
                       (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
  if (!allowed) c = 0xFFFD;
  std::string out;
  AppendUtf8(out, c);
  return out;
}

std::string XmlAttribute(const std::string& text) {
  std::string out;
  for (char ch : text) {
    if (ch == '&')
      out += "&amp;";
    else if (ch == '<')
      out += "&lt;";
    else if (ch == '"')
      out += "&quot;";
    else
      out += ch;
  }
  return out;
}

} // namespace

TSvgCanvas::TSvgCanvas(int width, int height) : Width(width), Height(height) {
  assert(width >= 1 && height >= 1);
}

void TSvgCanvas::FillRect(const TRect& rect, TColor colour) {
  AppendRect(Body, rect, Width, Height, colour);
}

void TSvgCanvas::FrameRect(const TRect& rect, TColor colour) {
  if (rect.Right <= rect.Left || rect.Bottom <= rect.Top) return;
  for (const TRect& strip : FrameStrips(rect))
    AppendRect(Body, strip, Width, Height, colour);
}

void TSvgCanvas::TextOut(int x, int y, char32_t character, const TFont& font, TColor text,
                         TColor background) {
  const int height = CharacterHeight(font.Height);
  AppendRect(Body, {x, y, x + AdvanceWidth(character, height), y + font.Height}, Width, Height,
             background);
  Body += "<text x=\"" + std::to_string(x) + "\" y=\"" + Number(y + AscentPixels(height)) +
          "\" font-family=\"" + XmlAttribute(font.Family) + ", sans-serif\" font-size=\"" +
          std::to_string(height) + "\" fill=\"" + Hex(text) + "\">" + XmlChar(character) +
          "</text>\n";
}

std::string TSvgCanvas::Document() const {
  const std::string w = std::to_string(Width), h = std::to_string(Height);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
         w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h +
         "\" shape-rendering=\"crispEdges\">\n" + Body + "</svg>\n";
}

std::string PictureSvg(const TLayout& layout, std::int32_t wordCount, const TCharMap& map,
                       TPictureKind kind) {
  const TPictureSize size = PictureSize(layout);
  TSvgCanvas canvas(size.Width, size.Height);
  DrawPicture(canvas, layout, wordCount, map, kind);
  return canvas.Document();
}

} // namespace lexi
