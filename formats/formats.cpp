// Each writer reads the layout's kind from the best-layout record, so the output always matches
// the layout that was found.
#include "formats/formats.h"

#include <array>

#include "formats/json_output.h"
#include "output/across_lite.h"
#include "output/emf_canvas.h"
#include "output/ipuz.h"
#include "output/jpz.h"
#include "output/svg_canvas.h"
#include "output/text_export.h"
#include "output/web_page.h"
#include "puzzle/word_places.h"
#ifdef LEXIGRID_QT_FORMATS
#include "formats/pdf_output.h"
#include "formats/png_output.h"
#endif

namespace lexi {

namespace {

bool IsCrossword(const TResult& r) {
  return r.Engine.Best.Kind == TPuzzleKind::Crossword;
}

const TCharMap& ShownMapOf(const TResult& r) {
  return r.Shown ? *r.Shown : r.Engine.Best.CharMap;
}

TPictureKind KindOf(const TResult& r) {
  return PictureKindFor(IsCrossword(r), r.Labels);
}

// A right-to-left crossword's picture is its layout's mirror; a word search's stays as laid.
bool Mirrored(const TResult& r) {
  return r.RightToLeft && IsCrossword(r);
}

std::optional<std::string> WriteText(const TResult& r, std::string&) {
  const TBest& best = r.Engine.Best;
  return CopyText(best.BestLayout, r.Engine.Table.WordCount, ShownMapOf(r), IsCrossword(r), r.Labels,
                  r.RightToLeft);
}

std::optional<std::string> WriteJson(const TResult& r, std::string&) {
  return ResultJson(r.Engine, IsCrossword(r), r.Choices);
}

std::optional<std::string> WriteEmf(const TResult& r, std::string&) {
  const TBest& best = r.Engine.Best;
  return PictureEmf(best.BestLayout, r.Engine.Table.WordCount, ShownMapOf(r), KindOf(r),
                    Mirrored(r));
}

std::optional<std::string> WriteSvg(const TResult& r, std::string&) {
  const TBest& best = r.Engine.Best;
  return PictureSvg(best.BestLayout, r.Engine.Table.WordCount, ShownMapOf(r), KindOf(r),
                    Mirrored(r));
}

std::optional<std::string> WriteSheetSvg(const TResult& r, std::string&) {
  return SheetSvg(SheetSource(r));
}

std::optional<std::string> WriteIpuz(const TResult& r, std::string&) {
  return IpuzText(SolverPuzzleOf(SheetSource(r)), r.Ipuz);
}

std::optional<std::string> WriteJpz(const TResult& r, std::string& error) {
  const TSolverPuzzle puzzle = SolverPuzzleOf(SheetSource(r));
  if (!puzzle.Crossword || puzzle.Width < 1) {
    error = "a JPZ file holds a crossword of one cell or more";
    return std::nullopt;
  }
  return JpzText(puzzle);
}

std::optional<std::string> WritePuz(const TResult& r, std::string& error) {
  return AcrossLiteFile(SolverPuzzleOf(SheetSource(r)), error);
}

std::optional<std::string> WriteHtml(const TResult& r, std::string&) {
  return WebPage(SheetSource(r));
}

#ifdef LEXIGRID_QT_FORMATS
std::optional<std::string> WritePdf(const TResult& r, std::string& error) {
  return SheetPdfOffscreen(SheetSource(r), error);
}

std::optional<std::string> WritePng(const TResult& r, std::string& error) {
  const TBest& best = r.Engine.Best;
  return PicturePngOffscreen(best.BestLayout, r.Engine.Table.WordCount, ShownMapOf(r), KindOf(r),
                             error, Mirrored(r));
}
#else
constexpr TFormatWriter WritePng = nullptr;
constexpr TFormatWriter WritePdf = nullptr;
#endif

// The window's Export menu offers the rows that have a menu entry, in this order.
constexpr std::array<TOutputFormat, 11> Formats{{
    // The printable pages: the puzzle with its clues or words, and the answer key.
    {"pdf", true, true, true, WritePdf,
     "this build has no Qt to write PDF with; use --format sheet-svg", false, "&PDF Pages…",
     "PDF files", "pdf"},
    {"sheet-svg", true, true, true, WriteSheetSvg, "", false, {}, {}, "svg"},
    // The puzzle to solve in a browser, one file that needs nothing else.
    {"html", true, false, true, WriteHtml, "", false, "&Web Page to Solve…", "Web pages", "html"},
    // For solver programs: ipuz (JSON, both kinds), Across Lite (binary, crosswords) and JPZ
    // (XML, crosswords).
    {"ipuz", false, false, true, WriteIpuz, "", false, "&ipuz…", "ipuz files", "ipuz"},
    {"puz", true, false, true, WritePuz, "", true, "Across &Lite (.puz)…", "Across Lite files",
     "puz"},
    {"jpz", false, false, true, WriteJpz, "", true, "&JPZ…", "JPZ files", "jpz"},
    // The picture that Copy Image copies.
    {"svg", true, false, false, WriteSvg, "", false, "&SVG Picture…", "SVG pictures", "svg"},
    {"png", true, false, false, WritePng,
     "this build has no Qt to paint PNG with; use --format emf or svg", false, "P&NG Picture…",
     "PNG pictures", "png"},
    {"emf", true, false, false, WriteEmf, "", false, "&EMF Picture…", "EMF pictures", "emf"},
    {"text", false, false, false, WriteText, "", false, {}, {}, "txt"},
    {"json", false, false, false, WriteJson, "", false, {}, {}, "json"},
}};

} // namespace

TSheetSource SheetSource(const TResult& r) {
  const TBest& best = r.Engine.Best;
  TSheetSource source;
  source.Layout = &best.BestLayout;
  source.Unfilled = &UnfilledBest(best);
  source.Table = &r.Engine.Table;
  source.Map = &ShownMapOf(r);
  source.Clues = r.Clues;
  source.Crossword = IsCrossword(r);
  source.Labels = r.PageLabels;
  source.Paper = r.Paper;
  source.Title = r.Title;
  source.Language = r.Language;
  source.RightToLeft = r.RightToLeft;
  source.NameLine = r.NameLine;
  source.Part = r.Part;
  source.Variant = r.Variant;
  source.Outline = best.Outline ? &*best.Outline : nullptr;
  source.Reveal = r.Reveal;
  source.Credits = r.Credits;
  if (r.Choices != nullptr && !source.Crossword) source.Message = r.Choices->Request.Message;
  return source;
}

std::optional<TFormatFiles> MakeFormatFiles(const TOutputFormat& format, TResult result,
                                            TKeyPlace key, std::string& error) {
  if (!format.Pages || key == TKeyPlace::Last) {
    std::optional<std::string> out = format.Write(result, error);
    if (!out) return std::nullopt;
    return TFormatFiles{std::move(*out), std::nullopt};
  }
  result.Part = TSheetPart::Puzzle;
  std::optional<std::string> puzzle = format.Write(result, error);
  if (!puzzle || key == TKeyPlace::None) {
    if (!puzzle) return std::nullopt;
    return TFormatFiles{std::move(*puzzle), std::nullopt};
  }
  result.Part = TSheetPart::Key;
  std::optional<std::string> answers = format.Write(result, error);
  if (!answers) return std::nullopt;
  return TFormatFiles{std::move(*puzzle), std::move(answers)};
}

std::span<const TOutputFormat> OutputFormats() {
  return Formats;
}

const TOutputFormat* FindOutputFormat(std::string_view name) {
  for (const TOutputFormat& f : Formats)
    if (f.Name == name) return &f;
  return nullptr;
}

const TOutputFormat* FormatOfFile(std::string_view path, const TOutputFormat* given) {
  const std::size_t slash = path.rfind('/');
  const std::size_t name = slash == std::string_view::npos ? 0 : slash + 1;
  const std::size_t dot = path.rfind('.');
  // A dot that starts the name (".puzzle") marks a hidden file, not an extension.
  if (dot == std::string_view::npos || dot <= name) return nullptr;
  std::string extension(path.substr(dot + 1));
  for (char& c : extension)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (given && given->Extension == extension) return given;
  for (const bool menu : {true, false})
    for (const TOutputFormat& f : Formats)
      if (f.Extension == extension && f.MenuEntry.empty() != menu) return &f;
  return nullptr;
}

} // namespace lexi
