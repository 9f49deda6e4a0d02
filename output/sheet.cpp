// The list beside or below the puzzle flows through columns; an entry never splits across two,
// and what does not fit on the puzzle's page runs on to pages of its own before the key.
#include "output/sheet.h"

#include <algorithm>
#include <cmath>

#include "output/picture_font.h"
#include "output/word_label.h"
#include "support/text.h"

namespace lexi {

namespace {

constexpr TColor Ink{0, 0, 0};
constexpr TColor MarkInk{90, 90, 90};
constexpr int TitleGap = 500; // below the title
constexpr int GridGap = 700;  // between the grid and the list
constexpr int ColumnGap = 600;
constexpr int EntryGap = 80;     // between two entries of a list
constexpr int SectionGap = 350;  // above a heading that follows an entry
constexpr int ClueColumn = 7000; // a clue column is at least 70 mm wide
constexpr int WordColumn = 3800; // a column of words to find at least 38 mm

std::u32string Chars(const std::string& utf8) {
  std::u32string s;
  if (!DecodeUtf8Text(utf8, s)) {
    s.clear();
    for (const char c : utf8)
      s.push_back(Cp1252Char(static_cast<std::uint8_t>(c)));
  }
  return s;
}

int Pitch(const TFont& font) {
  return font.Height * 115 / 100;
}

struct TEntry {
  std::u32string Label; // the number or index; empty in a plain word list
  std::u32string Text;
};

struct TSection {
  std::u32string Heading;
  std::vector<TEntry> Entries;
};

struct TList {
  std::vector<TSection> Sections;
  int ColumnWidth = ClueColumn;
};

int WordCountOf(const TSheetSource& s) {
  return std::clamp(s.Table->WordCount, 0, MaxWords);
}

bool Alphabetical(const std::u32string& a, const std::u32string& b) {
  const auto up = [](char32_t c) { return c >= U'a' && c <= U'z' ? c - 32 : c; };
  const bool less =
      std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                   [&](char32_t x, char32_t y) { return up(x) < up(y); });
  const bool more =
      std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(),
                                   [&](char32_t x, char32_t y) { return up(x) < up(y); });
  return less || (!more && a < b);
}

std::vector<TWordPlace> PlacesOf(const TSheetSource& s) {
  return WordPlaces(*s.Layout, s.Unfilled ? *s.Unfilled : *s.Layout, *s.Table, s.Crossword);
}

// The words that stand in the grid, each once: a word left out cannot be found, and a word the
// list holds twice is found as one.
TSection WordsToFind(const TSheetSource& s, const char32_t* heading) {
  TSection section{heading, {}};
  const std::vector<TWordPlace> places = PlacesOf(s);
  for (int n = 1; n <= WordCountOf(s); ++n)
    if (places[static_cast<std::size_t>(n)].Length > 0)
      section.Entries.push_back({{}, Chars(WordText(*s.Table, n))});
  std::sort(section.Entries.begin(), section.Entries.end(),
            [](const TEntry& a, const TEntry& b) { return Alphabetical(a.Text, b.Text); });
  section.Entries.erase(
      std::unique(section.Entries.begin(), section.Entries.end(),
                  [](const TEntry& a, const TEntry& b) { return a.Text == b.Text; }),
      section.Entries.end());
  return section;
}

// A clue, then the length of its answer in brackets, as crosswords print it.
std::u32string ClueText(const TSheetSource& s, int n) {
  std::u32string text = Chars(s.Clues ? s.Clues->ClueOf(*s.Table, n) : std::string());
  if (!text.empty()) text += U' ';
  const std::u32string word = Chars(WordText(*s.Table, n));
  for (const char c : "(" + IntStr(static_cast<std::int32_t>(word.size())) + ")")
    if (c) text.push_back(static_cast<char32_t>(c));
  return text;
}

bool HasClues(const TSheetSource& s) {
  if (!s.Clues) return false;
  for (int n = 1; n <= WordCountOf(s); ++n)
    if (!s.Clues->ClueOf(*s.Table, n).empty()) return true;
  return false;
}

TList CrosswordList(const TSheetSource& s) {
  TList list;
  if (!HasClues(s)) {
    list.Sections.push_back(WordsToFind(s, U"Words"));
    list.ColumnWidth = WordColumn;
    return list;
  }
  TSection across{U"Across", {}}, down{U"Down", {}};
  if (s.Labels == TLabels::Indexes) {
    for (int n = 1; n <= WordCountOf(s); ++n) {
      const TLayout& l = *s.Layout;
      if (l.WordX[n] < 1 || l.WordY[n] < 1 || l.WordDir[n] > 1) continue;
      TEntry e{std::u32string(1, Cp1252Char(LabelOf(n))), ClueText(s, n)};
      (l.WordDir[n] == 0 ? across : down).Entries.push_back(std::move(e));
    }
  } else {
    for (const TNumberedWord& w : NumberCrossword(*s.Layout, s.Table->WordCount).Words) {
      std::u32string label;
      for (const char c : std::to_string(w.Number))
        label.push_back(static_cast<char32_t>(c));
      (w.Dir == 0 ? across : down).Entries.push_back({label, ClueText(s, w.Word)});
    }
  }
  for (TSection* section : {&across, &down})
    if (!section->Entries.empty()) list.Sections.push_back(std::move(*section));
  return list;
}

TList ListOf(const TSheetSource& s) {
  if (s.Crossword) return CrosswordList(s);
  TList list;
  list.Sections.push_back(WordsToFind(s, U"Find these words"));
  list.ColumnWidth = WordColumn;
  return list;
}

struct TRegion {
  int X, Y, Width, Bottom;
};

struct TColumn {
  int X, Y, Width, Bottom;
};

std::vector<TColumn> Columns(const TRegion& r, int smallest) {
  if (r.Width < smallest || r.Bottom <= r.Y) return {};
  const int n = std::max(1, (r.Width + ColumnGap) / (smallest + ColumnGap));
  const int width = (r.Width - (n - 1) * ColumnGap) / n;
  std::vector<TColumn> columns;
  for (int k = 0; k < n; ++k)
    columns.push_back({r.X + k * (width + ColumnGap), r.Y, width, r.Bottom});
  return columns;
}

// One item of the flow: a heading (Entry < 0) or an entry of a section.
struct TItem {
  int Section;
  int Entry;
};

std::vector<TItem> Items(const TList& list) {
  std::vector<TItem> items;
  for (int s = 0; s < static_cast<int>(list.Sections.size()); ++s) {
    items.push_back({s, -1});
    for (int e = 0; e < static_cast<int>(list.Sections[s].Entries.size()); ++e)
      items.push_back({s, e});
  }
  return items;
}

// The lines of an item set in a column, relative to the column's left edge and the item's top.
std::vector<TSheetText> SetItem(const TList& list, const TItem& item, int width) {
  const TSection& section = list.Sections[static_cast<std::size_t>(item.Section)];
  if (item.Entry < 0) return {{0, 0, section.Heading, HeadingFont}};
  const TEntry& entry = section.Entries[static_cast<std::size_t>(item.Entry)];
  std::vector<TSheetText> lines;
  int indent = 0;
  if (!entry.Label.empty()) {
    indent = TextWidth(U"100 ", BodyFont);
    lines.push_back({0, 0, entry.Label, BodyFont});
  }
  int y = 0;
  for (std::u32string& line : WrapText(entry.Text, width - indent, BodyFont)) {
    lines.push_back({indent, y, std::move(line), BodyFont});
    y += Pitch(BodyFont);
  }
  return lines;
}

int ItemHeight(const std::vector<TSheetText>& lines) {
  int bottom = 0;
  for (const TSheetText& t : lines)
    bottom = std::max(bottom, t.Y + Pitch(t.Font));
  return bottom;
}

// Sets items from `next` on into the columns, onto page; returns the first item left over.
std::size_t Flow(const TList& list, const std::vector<TItem>& items, std::size_t next,
                 const std::vector<TColumn>& columns, TSheetPage& page) {
  for (const TColumn& column : columns) {
    int y = column.Y;
    while (next < items.size()) {
      const TItem& item = items[next];
      const bool heading = item.Entry < 0;
      const int gapAbove = y == column.Y ? 0 : heading ? SectionGap : EntryGap;
      std::vector<TSheetText> lines = SetItem(list, item, column.Width);
      int needed = ItemHeight(lines);
      // A heading stays with the first entry under it.
      if (heading && next + 1 < items.size())
        needed += ItemHeight(SetItem(list, items[next + 1], column.Width));
      if (y + gapAbove + needed > column.Bottom && y != column.Y) break;
      y += gapAbove;
      for (TSheetText& t : lines) {
        t.X += column.X;
        t.Y += y;
        page.Texts.push_back(std::move(t));
      }
      y += ItemHeight(SetItem(list, item, column.Width));
      ++next;
    }
  }
  return next;
}

struct TGridShape {
  int Columns = 0, Rows = 0;
};

TGridShape ShapeOf(const TLayout& l) {
  if (l.Inverted()) return {};
  return {l.MaxX - l.MinX + 1, l.MaxY - l.MinY + 1};
}

// The largest cell up to LargestCell with which the grid fits width x height.
int FittingCell(const TGridShape& g, int width, int height) {
  if (g.Columns == 0) return 0;
  // The picture is cells * 16 + 1 pixels, so the last line adds a sixteenth of a cell.
  const int byWidth = width * 16 / (g.Columns * 16 + 1);
  const int byHeight = height * 16 / (g.Rows * 16 + 1);
  return std::max(1, std::min({LargestCell, byWidth, byHeight}));
}

int GridWidth(const TGridShape& g, int cell) {
  return g.Columns * cell + cell / 16;
}

int GridHeight(const TGridShape& g, int cell) {
  return g.Rows * cell + cell / 16;
}

TSheetText Title(const std::u32string& text, int x, int y) {
  return {x, y, text, TitleFont};
}

// Page 1 with a grid of the given cell; returns the first item that did not fit.
std::size_t PuzzlePage(const TSheetSource& s, const TList& list, const std::vector<TItem>& items,
                       const std::u32string& title, int cell, TSheetPage& page) {
  const TPaperSize paper = PaperSize(s.Paper);
  const int bodyWidth = paper.Width - 2 * PageMargin, bottom = paper.Height - PageMargin;
  const TGridShape shape = ShapeOf(*s.Layout);
  page = {};
  page.Texts.push_back(Title(title, PageMargin, PageMargin));
  const int top = PageMargin + Pitch(TitleFont) + TitleGap;
  page.Grid.Cell = cell;
  page.Grid.Kind =
      s.Crossword
          ? PictureKindFor(true, s.Labels == TLabels::Indexes ? TLabels::Indexes : TLabels::Numbers)
          : TPictureKind::CrosswordContents;
  const int gridWidth = cell ? GridWidth(shape, cell) : 0;
  const int gridBottom = top + (cell ? GridHeight(shape, cell) : 0);
  const int besideWidth = bodyWidth - gridWidth - GridGap;
  // A narrow grid keeps to the left with the list in columns beside it down the page, and more
  // columns under it; a wide one is centred with the columns under it.
  std::vector<TColumn> columns;
  int belowWidth = bodyWidth;
  if (cell && besideWidth >= list.ColumnWidth) {
    page.Grid.X = PageMargin;
    columns =
        Columns({PageMargin + gridWidth + GridGap, top, besideWidth, bottom}, list.ColumnWidth);
    belowWidth = gridWidth;
  } else {
    page.Grid.X = PageMargin + (bodyWidth - gridWidth) / 2;
  }
  page.Grid.Y = top;
  const TSheetPage empty = page;
  // A list that fits beside the grid stays there, in one block.
  if (!columns.empty() && Flow(list, items, 0, columns, page) == items.size()) return items.size();
  page = empty;
  const int belowTop = cell ? gridBottom + GridGap : top;
  for (const TColumn& c : Columns({PageMargin, belowTop, belowWidth, bottom}, list.ColumnWidth))
    columns.push_back(c);
  // Balance the columns: the highest common bottom at which everything still fits.
  const auto flowTo = [&](int limit, TSheetPage& into) {
    std::vector<TColumn> cut = columns;
    for (TColumn& c : cut)
      c.Bottom = std::min(c.Bottom, limit);
    into = empty;
    return Flow(list, items, 0, cut, into);
  };
  if (flowTo(bottom, page) < items.size()) return flowTo(bottom, page);
  int low = top, high = bottom;
  while (low < high) {
    const int middle = low + (high - low) / 2;
    TSheetPage probe;
    if (flowTo(middle, probe) == items.size())
      high = middle;
    else
      low = middle + 1;
  }
  return flowTo(high, page);
}

} // namespace

std::string SheetTitle(const TSheetSource& s) {
  if (!s.Title.empty()) return s.Title;
  return s.Crossword ? "Crossword" : "Word Search";
}

TPaper PaperForLocale(std::string_view name) {
  // language_TERRITORY.codeset@modifier: the territory decides.
  const std::size_t underscore = name.find('_');
  if (underscore == std::string_view::npos) return TPaper::A4;
  const std::string_view territory = name.substr(underscore + 1, 2);
  static constexpr std::string_view LetterTerritories[] = {
      "US", "CA", "MX", "PH", "CL", "CO", "VE", "CR", "GT", "PA", "PR", "SV", "DO", "NI", "BZ"};
  for (const std::string_view t : LetterTerritories)
    if (t == territory) return TPaper::Letter;
  return TPaper::A4;
}

TPaperSize PaperSize(TPaper paper) {
  return paper == TPaper::Letter ? TPaperSize{21590, 27940} : TPaperSize{21000, 29700};
}

int TextWidth(std::u32string_view text, const TFont& font) {
  // Whole-unit advances per character, as the writers place them; the units are so small that
  // rounding adds at most a hundredth of a millimetre a character.
  const int em = CharacterHeight(font.Height);
  int width = 0;
  for (const char32_t c : text)
    width += AdvanceWidth(c, em);
  return width;
}

std::vector<std::u32string> WrapText(std::u32string_view text, int width, const TFont& font) {
  std::vector<std::u32string> lines;
  std::u32string line;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == U' ' && line.empty() && !lines.empty()) { // a break's space is dropped
      ++i;
      continue;
    }
    const std::size_t wordEnd = std::min(text.find(U' ', i + 1), text.size());
    const std::u32string_view word = text.substr(i, wordEnd - i);
    if (TextWidth(line + std::u32string(word), font) <= width) {
      line += word;
      i = wordEnd;
      continue;
    }
    if (!line.empty()) {
      lines.push_back(std::move(line));
      line.clear();
      continue;
    }
    // A word wider than a line: as many characters as fit, at least one, then the rest.
    std::size_t take = 1;
    while (take < word.size() && TextWidth(word.substr(0, take + 1), font) <= width)
      ++take;
    lines.emplace_back(word.substr(0, take));
    i += take;
  }
  if (!line.empty() || lines.empty()) lines.push_back(std::move(line));
  return lines;
}

TSheet BuildSheet(const TSheetSource& s) {
  TSheet sheet;
  sheet.Paper = PaperSize(s.Paper);
  const int bodyWidth = sheet.Paper.Width - 2 * PageMargin;
  const int bottom = sheet.Paper.Height - PageMargin;
  const int top = PageMargin + Pitch(TitleFont) + TitleGap;
  const std::u32string title = Chars(SheetTitle(s));
  const TList list = ListOf(s);
  const std::vector<TItem> items = Items(list);
  const TGridShape shape = ShapeOf(*s.Layout);

  // The largest cell that leaves room for the whole list; failing that, cells of 7 mm (or what
  // the page allows) and the list runs on.
  const int largest = FittingCell(shape, bodyWidth, bottom - top);
  const int fallback = std::min(largest, SmallestCell);
  TSheetPage first;
  std::size_t next = 0;
  int cell = largest;
  for (; cell > fallback; cell = std::max(fallback, cell - 25)) {
    next = PuzzlePage(s, list, items, title, cell, first);
    if (next == items.size()) break;
  }
  if (cell <= fallback) next = PuzzlePage(s, list, items, title, fallback, first);
  sheet.Pages.push_back(std::move(first));

  std::u32string continued = title + U" (continued)";
  while (next < items.size()) {
    TSheetPage page;
    page.Texts.push_back({PageMargin, PageMargin, continued, HeadingFont});
    const int pageTop = PageMargin + Pitch(HeadingFont) + TitleGap;
    next = Flow(list, items, next,
                Columns({PageMargin, pageTop, bodyWidth, bottom}, list.ColumnWidth), page);
    sheet.Pages.push_back(std::move(page));
  }

  TSheetPage key;
  key.Texts.push_back(Title(title + U": answers", PageMargin, PageMargin));
  const int keyCell = FittingCell(shape, bodyWidth, bottom - top);
  key.Grid = {PageMargin + (bodyWidth - (keyCell ? GridWidth(shape, keyCell) : 0)) / 2, top,
              keyCell, TPictureKind::CrosswordContents, !s.Crossword};
  sheet.Pages.push_back(std::move(key));

  sheet.Places = PlacesOf(s);
  return sheet;
}

void DrawSheet(TPageCanvas& canvas, const TSheet& sheet, const TSheetSource& s) {
  for (std::size_t p = 0; p < sheet.Pages.size(); ++p) {
    if (p > 0) canvas.NewPage(sheet.Paper);
    const TSheetPage& page = sheet.Pages[p];
    if (page.Grid.Cell > 0) {
      const TLayout& l = *s.Layout;
      const TPictureSize size = PictureSize(l);
      TPlacedCanvas placed(canvas, {page.Grid.X, page.Grid.Y}, page.Grid.Cell / 16.0,
                           {0, 0, size.Width, size.Height});
      DrawPictureCells(placed, l, s.Table->WordCount, *s.Map, page.Grid.Kind);
      if (page.Grid.Marks) {
        const auto centre = [&](int x, int y) {
          return TPoint{placed.PageX(CellLeft(l, x) + 8.5), placed.PageY(CellTop(l, y) + 8.5)};
        };
        for (const TWordPlace& w : sheet.Places) {
          if (w.Length == 0) continue;
          const int k = w.Length - 1;
          const TBandPaint outline{{MarkInk, 0}, {MarkInk, 255}, std::max(1, page.Grid.Cell / 28)};
          canvas.Band(centre(w.X, w.Y), centre(w.X + k * w.DX, w.Y + k * w.DY),
                      page.Grid.Cell * 2 / 5, outline);
        }
      }
    }
    for (const TSheetText& t : page.Texts)
      canvas.TextRun(t.X, t.Y, t.Text, t.Font, Ink);
  }
}

} // namespace lexi
