// The picture as an SVG document, drawn through the same canvas as the EMF writer.
#include "output/svg_canvas.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <version>

#include "output/picture_font.h"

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
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  const auto [end, ec] = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, 2);
  assert(ec == std::errc());
  std::string s(text, end);
#else
  // The WebAssembly build's library has no floating-point to_chars; its printf rounds the same
  // way and, with no locale set there, writes a point.
  const int length = std::snprintf(text, sizeof text, "%.2f", v);
  assert(length > 0 && length < static_cast<int>(sizeof text));
  std::string s(text, static_cast<std::size_t>(length));
#endif
  while (s.back() == '0')
    s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

// The position and size of r as SVG attributes.
std::string Place(const TRect& r) {
  return "x=\"" + std::to_string(r.Left) + "\" y=\"" + std::to_string(r.Top) + "\" width=\"" +
         std::to_string(r.Right - r.Left) + "\" height=\"" + std::to_string(r.Bottom - r.Top) +
         "\"";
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

std::string FontAttributes(const TFont& font, int characterHeight) {
  return "font-family=\"" + XmlAttribute(font.Family) + ", sans-serif\" font-size=\"" +
         std::to_string(characterHeight) + "\"";
}

// A filled rectangle, as both canvases paint it.
std::string SvgRect(const TRect& rect, TColor colour) {
  return "<rect " + Place(rect) + " fill=\"" + Hex(colour) + "\"/>\n";
}

// One character cut to clip: a clip path named id, and the text that uses it.
std::string SvgClippedChar(const std::string& id, int x, int y, std::u32string_view character,
                           const TFont& font, TColor colour, const TRect& clip) {
  const int height = CharacterHeight(font.Height);
  std::string chars;
  for (const char32_t c : character)
    chars += XmlChar(c);
  return "<clipPath id=\"" + id + "\"><rect " + Place(clip) + "/></clipPath>\n<text x=\"" +
         std::to_string(x) + "\" y=\"" + Number(y + AscentPixels(height)) + "\" " +
         FontAttributes(font, height) + " fill=\"" + Hex(colour) + "\" clip-path=\"url(#" + id +
         ")\">" + chars + "</text>\n";
}

// A tint as SVG paint attributes: fill="#RRGGBB" fill-opacity="0.35" for attribute "fill".
std::string Paint(const std::string& attribute, const TTint& tint) {
  std::string paint = attribute + "=\"" + Hex(tint.Colour) + "\"";
  if (tint.Opacity < 255)
    paint += " " + attribute + "-opacity=\"" + Number(tint.Opacity / 255.0) + "\"";
  return paint;
}

} // namespace

TSvgCanvas::TSvgCanvas(int width, int height)
    : TCanvas({0, 0, width, height}), Width(width), Height(height) {
  assert(width >= 1 && height >= 1);
}

void TSvgCanvas::PaintRect(const TRect& rect, TColor colour) {
  Body += SvgRect(rect, colour);
}

TCharCell TSvgCanvas::MeasureChar(std::u32string_view character, const TFont& font) {
  return PictureCharCell(character[0], font);
}

void TSvgCanvas::PaintChar(int x, int y, std::u32string_view character, const TFont& font,
                           TColor colour, const TRect& clip) {
  Body += SvgClippedChar("c" + std::to_string(++Clips), x, y, character, font, colour, clip);
}

std::string TSvgCanvas::Document() const {
  const std::string w = std::to_string(Width), h = std::to_string(Height);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
         w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h +
         "\" shape-rendering=\"crispEdges\">\n" + Body + "</svg>\n";
}

std::string PictureSvg(const TLayout& layout, std::int32_t wordCount, const TCharMap& map,
                       TPictureKind kind, bool mirrored) {
  const TPictureSize size = PictureSize(layout);
  TSvgCanvas canvas(size.Width, size.Height);
  DrawPicture(canvas, layout, wordCount, map, kind, mirrored);
  return canvas.Document();
}

TSvgPageCanvas::TSvgPageCanvas(TPaperSize first) : TPageCanvas(first) {
  StartPage(first);
}

void TSvgPageCanvas::StartPage(TPaperSize size) {
  if (Pages > 0) Body += "</g>\n";
  ++Pages;
  Body += "<g id=\"page-" + std::to_string(Pages) + "\" transform=\"translate(0 " +
          std::to_string(Top) + ")\">\n";
  Body += "<rect x=\"0\" y=\"0\" width=\"" + std::to_string(size.Width) + "\" height=\"" +
          std::to_string(size.Height) + "\" fill=\"#FFFFFF\"/>\n";
  Top += size.Height + SvgPageGap;
  Width = std::max(Width, size.Width);
}

void TSvgPageCanvas::PaintRect(const TRect& rect, TColor colour) {
  Body += SvgRect(rect, colour);
}

TCharCell TSvgPageCanvas::MeasureChar(std::u32string_view character, const TFont& font) {
  return PictureCharCell(character[0], font);
}

void TSvgPageCanvas::PaintChar(int x, int y, std::u32string_view character, const TFont& font,
                               TColor colour, const TRect& clip) {
  Body += SvgClippedChar("p" + std::to_string(++Clips), x, y, character, font, colour, clip);
}

namespace {

// A line of text whose anchor is at (x, y), the top of its line; attributes go on the element
// beside its font and colour.
std::string TextElement(int x, int y, std::u32string_view text, const TFont& font, TColor colour,
                        std::string_view attributes) {
  const int height = CharacterHeight(font.Height);
  std::string chars;
  for (const char32_t c : text)
    chars += XmlChar(c);
  return "<text x=\"" + std::to_string(x) + "\" y=\"" + Number(y + AscentPixels(height)) + "\" " +
         FontAttributes(font, height) + " fill=\"" + Hex(colour) + "\"" + std::string(attributes) +
         " xml:space=\"preserve\">" + chars + "</text>\n";
}

} // namespace

void TSvgPageCanvas::TextRun(int x, int y, std::u32string_view text, const TFont& font,
                             TColor colour) {
  Body += TextElement(x, y, text, font, colour, "");
}

// The viewer sets it: a text read right to left starts, and so is anchored, at its right end.
int TSvgPageCanvas::TextRunFromRight(int x, int y, std::u32string_view text, const TFont& font,
                                     TColor colour) {
  Body += TextElement(x, y, text, font, colour, " direction=\"rtl\"");
  return TextWidth(text, font);
}

void TSvgPageCanvas::Band(TPoint a, TPoint b, int halfWidth, const TBandPaint& paint) {
  const double dx = b.X - a.X, dy = b.Y - a.Y;
  const double length = std::hypot(dx, dy);
  const double degrees = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
  const std::string r = std::to_string(halfWidth);
  const std::string edge = paint.EdgeWidth > 0 ? Paint("stroke", paint.Edge) + " stroke-width=\"" +
                                                     std::to_string(paint.EdgeWidth) + "\""
                                               : "stroke=\"none\"";
  Body += "<rect x=\"-" + r + "\" y=\"-" + r + "\" width=\"" + Number(length + 2.0 * halfWidth) +
          "\" height=\"" + std::to_string(2 * halfWidth) + "\" rx=\"" + r + "\" ry=\"" + r +
          "\" transform=\"translate(" + std::to_string(a.X) + " " + std::to_string(a.Y) +
          ") rotate(" + Number(degrees) + ")\" " + Paint("fill", paint.Fill) + " " + edge +
          " shape-rendering=\"auto\"/>\n";
}

std::string TSvgPageCanvas::Document() const {
  const int height = Top - SvgPageGap;
  const auto mm = [](int units) { return Number(units / 100.0) + "mm"; };
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
         mm(Width) + "\" height=\"" + mm(height) + "\" viewBox=\"0 0 " + std::to_string(Width) +
         " " + std::to_string(height) + "\" shape-rendering=\"crispEdges\">\n" + Body +
         "</g>\n</svg>\n";
}

std::string SheetSvg(const TSheetSource& source) {
  const TSheet sheet = BuildSheet(source);
  TSvgPageCanvas canvas(sheet.Pages.front().Size);
  DrawSheet(canvas, sheet, source);
  return canvas.Document();
}

} // namespace lexi
