// Page 1 is planned before it is set: for each way of turning the paper and each place for the
// list (beside the grid or below it), the largest cell with which the whole list still fits.
// The largest of those wins when it is not much smaller than the grid alone would get; else the
// grid takes its own largest cell and the list runs on to pages of its own before the key.
#include "output/sheet.h"

#include "puzzle/hidden_message.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "output/crossword_numbers.h"
#include "output/texts.h"
#include "output/word_label.h"
#include "puzzle/given_letters.h"
#include "support/text.h"

namespace lexi {

namespace {

constexpr TColor Ink{0, 0, 0};
// The key's bands: translucent, so that the letters stay black and readable, in four colours
// whose greys differ too (dark blue, green, orange, yellow: from dark to light), so that a band
// can be told from the one it crosses on a copier without colour; crossings show darker. The
// edge's width follows the cell.
constexpr std::array<TBandPaint, 4> KeyBands{{
    {{{20, 70, 210}, 80}, {{10, 40, 160}, 210}, 1},
    {{{20, 160, 60}, 80}, {{10, 110, 40}, 210}, 1},
    {{{250, 140, 0}, 80}, {{190, 95, 0}, 210}, 1},
    {{{240, 215, 0}, 90}, {{170, 150, 0}, 210}, 1},
}};
// A message's cell in the key: a ring of its own colour, crimson, which none of the bands has,
// and darker than their greys, so that it stands out from them in black and white too.
constexpr TBandPaint MessageRing{{{0, 0, 0}, 0}, {{190, 0, 60}, 235}, 1};
constexpr int TitleGap = 500;    // below the title
constexpr int NameLineGap = 250; // between the title and the name line
constexpr int GridGap = 700;     // between the grid and the list
constexpr int ClueGap = 100;     // between two clues, which may take more than a line each
constexpr int ClueColumnNarrowest = 4500;
constexpr int WordColumnNarrowest = 2500;
constexpr int ColumnWidest = 7000;
// The author under the title and the copyright at the foot: small, as puzzle pages print them.
const TFont CreditFont{"Arial", 300};
// The list's type grows with the grid's cells, so that neither looks lost beside the other: the
// body's 10 points up to 6.7 mm cells, 12 points at 8 mm, 14 points from 9.3 mm on.
constexpr int ListTypeLeast = 400, ListTypeMost = 560;

TFont ListFont(int cell) {
  return {BodyFont.Family, std::clamp(cell * 3 / 5, ListTypeLeast, ListTypeMost)};
}

TFont ListHeading(const TFont& list) {
  return {HeadingFont.Family, list.Height * HeadingFont.Height / BodyFont.Height};
}

// A column's narrowest and widest grow with the type set in it.
int ScaledWidth(int width, const TFont& font) {
  return width * font.Height / BodyFont.Height;
}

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

bool Indexed(const TSheetSource& s) {
  return s.Crossword && s.Labels == TPageLabels::Indexes;
}

std::u32string IndexLabel(int n) {
  return std::u32string(1, Cp1252Char(LabelOf(n)));
}

// A word of the list as the grid shows its letters: in capitals, or in lower case when the map
// says so, so that the solver looks for what the list shows.
std::u32string ListWord(const TSheetSource& s, int n) {
  std::u32string text = PageText(WordText(*s.Table, n));
  for (char32_t& c : text)
    c = s.Map && s.Map->Case == TLetterCase::Lower ? LowerOf(c) : CapitalOf(c);
  return text;
}

// The words that stand in the grid: in alphabetical order and each once, since a word the list
// holds twice is found as one; or, on an indexed page, each under its index in the list's order.
TSection WordsToFind(const TSheetSource& s, std::string_view heading) {
  TSection section{PageText(OutputText(s.Language, heading)), {}};
  const std::vector<TWordPlace> places = PlacesOf(s);
  for (int n = 1; n <= WordCountOf(s); ++n)
    if (places[static_cast<std::size_t>(n)].Length > 0)
      section.Entries.push_back({Indexed(s) ? IndexLabel(n) : std::u32string(), ListWord(s, n)});
  if (Indexed(s)) return section;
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
  std::u32string text = PageText(s.Clues ? s.Clues->ClueOf(*s.Table, n) : std::string());
  if (!text.empty()) text += U' ';
  const std::string lengths = LengthsOf(s.Clues, *s.Table, n);
  return text + PageText("(" + lengths + ")");
}

bool HasClues(const TSheetSource& s) {
  if (!s.Clues) return false;
  for (int n = 1; n <= WordCountOf(s); ++n)
    if (!s.Clues->ClueOf(*s.Table, n).empty()) return true;
  return false;
}

std::vector<TSection> ClueSections(const TSheetSource& s) {
  TSection across{PageText(OutputText(s.Language, "Across")), {}},
      down{PageText(OutputText(s.Language, "Down")), {}};
  if (Indexed(s)) {
    const TLayout& l = *s.Layout;
    for (int n = 1; n <= WordCountOf(s); ++n) {
      if (l.WordX[n] < 1 || l.WordY[n] < 1 || l.WordDir[n] > 1) continue;
      (l.WordDir[n] == 0 ? across : down).Entries.push_back({IndexLabel(n), ClueText(s, n)});
    }
  } else {
    for (const TNumberedWord& w : NumberCrossword(*s.Layout, s.Table->WordCount).Words)
      (w.Dir == 0 ? across : down)
          .Entries.push_back({PageText(std::to_string(w.Number)), ClueText(s, w.Word)});
  }
  std::vector<TSection> sections;
  for (TSection* section : {&across, &down})
    if (!section->Entries.empty()) sections.push_back(std::move(*section));
  return sections;
}

bool FillIn(const TSheetSource& s) {
  return SheetFillIn(s);
}

// A fill-in's words: a section for each length, shortest first ("3 letters"), each
// alphabetical, every word once.
std::vector<TSection> WordsByLength(const TSheetSource& s) {
  std::vector<TSection> sections;
  const std::vector<TWordPlace> places = PlacesOf(s);
  std::map<int, std::set<std::u32string>> seen;
  std::map<int, TSection> byLength;
  for (int n = 1; n <= WordCountOf(s); ++n) {
    const int length = places[static_cast<std::size_t>(n)].Length;
    if (length == 0) continue;
    const std::u32string text = ListWord(s, n);
    if (!seen[length].insert(text).second) continue;
    TSection& section = byLength[length];
    section.Heading = PageText(LettersText(s.Language, length));
    section.Entries.push_back({std::u32string(), text});
  }
  // The word the grid gives is struck out, as a solver strikes each word once it is placed.
  if (const int given = GivenWord(places); given > 0) {
    const std::u32string text = ListWord(s, given);
    for (TEntry& entry : byLength[places[static_cast<std::size_t>(given)].Length].Entries)
      entry.Struck = entry.Struck || entry.Text == text;
  }
  for (auto& [length, section] : byLength) {
    std::sort(section.Entries.begin(), section.Entries.end(),
              [](const TEntry& a, const TEntry& b) { return Alphabetical(a.Text, b.Text); });
    sections.push_back(std::move(section));
  }
  return sections;
}

// The hidden message as the puzzle gives it: a blank for each of its letters, a word of it to an
// entry, so that the solver sees how its letters group without reading any.
TSection MessageBlanks(const std::string& message) {
  TSection section{U"The letters left over spell a hidden message:", {}};
  std::istringstream words(message);
  for (std::string word; words >> word;) {
    std::u32string blanks;
    for (std::size_t k = 0, n = MessageLetters(word).size(); k < n; ++k)
      blanks += k == 0 ? U"_" : U" _";
    if (!blanks.empty()) section.Entries.push_back({std::u32string(), blanks});
  }
  return section;
}

// The list as it is set beside a grid of that cell.
TList ListOf(const TSheetSource& s, int cell) {
  TList list;
  list.Font = ListFont(cell);
  list.Heading = ListHeading(list.Font);
  const auto widths = [&](int narrowest) {
    return ListColumnWidth(list.Sections, ScaledWidth(narrowest, list.Font),
                           ScaledWidth(ColumnWidest, list.Font), list.Font);
  };
  if (FillIn(s)) {
    // Many short groups, whose headings would take more room than their words: each heading is
    // set a little larger than the words, close under the group before it.
    list.Sections = WordsByLength(s);
    list.ColumnWidth = widths(WordColumnNarrowest);
    list.Heading.Height = list.Font.Height * 5 / 4;
    list.SectionGap = list.Font.Height / 2;
    return list;
  }
  if (s.Crossword && HasClues(s)) {
    list.Sections = ClueSections(s);
    list.ColumnWidth = widths(ClueColumnNarrowest);
    list.EntryGap = ClueGap;
    return list;
  }
  list.Sections.push_back(WordsToFind(s, s.Crossword ? "Words" : "Find these words"));
  if (!s.Crossword && !s.Message.empty()) list.Sections.push_back(MessageBlanks(s.Message));
  list.ColumnWidth = widths(WordColumnNarrowest);
  return list;
}

struct TGridShape {
  int Columns = 0, Rows = 0;
};

TGridShape ShapeOf(const TLayout& l) {
  if (l.Inverted()) return {};
  return {l.MaxX - l.MinX + 1, l.MaxY - l.MinY + 1};
}

// The picture is cells * 16 + 1 pixels, so the last line adds a sixteenth of a cell.
int GridWidth(const TGridShape& g, int cell) {
  return g.Columns * cell + cell / 16;
}

int GridHeight(const TGridShape& g, int cell) {
  return g.Rows * cell + cell / 16;
}

// The largest cell up to LargestCell with which the grid fits width x height; 0 for no grid.
int FittingCell(const TGridShape& g, int width, int height) {
  if (g.Columns == 0 || width <= 0 || height <= 0) return 0;
  const int byWidth = width * 16 / (g.Columns * 16 + 1);
  const int byHeight = height * 16 / (g.Rows * 16 + 1);
  return std::max(1, std::min({LargestCell, byWidth, byHeight}));
}

TPaperSize Turned(TPaperSize upright, bool landscape) {
  return landscape ? TPaperSize{upright.Height, upright.Width} : upright;
}

// The title's characters as typed, line breaks and all: FitTitle knows what to do with them.
std::u32string TitleChars(const TSheetSource& s) {
  const std::string title = SheetTitle(s);
  std::u32string chars;
  if (!DecodeUtf8Text(title, chars)) chars = PageText(title);
  return chars;
}

// A credit as the page sets it on one line no wider than width, cut short with an ellipsis when
// it is wider (a credit is a name or a line, not a paragraph); empty when it has nothing but
// spaces.
std::u32string CreditLine(const std::string& credit, int width) {
  std::u32string text = PageText(credit);
  text.erase(0, text.find_first_not_of(U' '));
  text.erase(text.find_last_not_of(U' ') + 1);
  if (TextWidth(text, CreditFont) <= width) return text;
  const int room = width - TextWidth(U"\u2026", CreditFont);
  std::size_t keep = 0;
  for (int used = 0; keep < text.size(); ++keep) {
    used += TextWidth(std::u32string_view(text).substr(keep, 1), CreditFont);
    if (used > room) break;
  }
  text.erase(keep);
  text.erase(text.find_last_not_of(U' ') + 1);
  return text + U'\u2026';
}

// "Name ____  Date ____" across the width, the name's line about twice the date's.
std::u32string NameLine(std::string_view language, int width) {
  const int underscore = TextWidth(U"_", BodyFont);
  const auto rule = [&](int room) { return std::u32string(std::max(room / underscore, 4), U'_'); };
  const std::u32string name = PageText(OutputText(language, "Name") + " "),
                       date = PageText("   " + OutputText(language, "Date") + " ");
  const int rules = width - TextWidth(name + date, BodyFont);
  return name + rule(rules * 2 / 3) + date + rule(rules / 3);
}

// The title (and the name line) at the top of a page, and where what follows them starts.
struct THeader {
  std::vector<TSheetText> Texts;
  int Bottom = 0;
};

// The author goes under the title of the puzzle's page and the key's, not of the pages that
// continue a list.
THeader Header(const TSheetSource& s, std::u32string_view suffix, bool nameLine, TPaperSize size,
               bool author = true) {
  const int width = size.Width - 2 * PageMargin;
  const TFittedText title = FitTitle(TitleChars(s), suffix, width);
  THeader header;
  int y = PageMargin;
  for (const std::u32string& line : title.Lines) {
    header.Texts.push_back({PageMargin, y, line, title.Font});
    y += LinePitch(title.Font);
  }
  if (std::u32string line = author ? CreditLine(s.Credits.Author, width) : U""; !line.empty()) {
    header.Texts.push_back({PageMargin, y, std::move(line), CreditFont});
    y += LinePitch(CreditFont);
  }
  if (nameLine) {
    y += NameLineGap;
    header.Texts.push_back({PageMargin, y, NameLine(s.Language, width), BodyFont});
    y += LinePitch(BodyFont);
  }
  header.Bottom = y + TitleGap;
  return header;
}

// How page 1 is laid out: which way the paper is turned, where the list goes, and the cell.
struct TPlan {
  TPaperSize Size;
  bool Beside = false; // the list to the right of the grid, else below it
  int Cell = 0;
};

// Page 1 as far as the plan goes: the header, and where the grid and the list go.
struct TPuzzleFrame {
  THeader Header;
  TSheetGrid Grid;
  TRegion List;
};

TPuzzleFrame Frame(const TSheetSource& s, const THeader& header, const TPlan& plan) {
  const TGridShape shape = ShapeOf(*s.Layout);
  const int bodyWidth = plan.Size.Width - 2 * PageMargin;
  const int bottom = plan.Size.Height - PageMargin;
  const int top = header.Bottom;
  const int gridWidth = plan.Cell ? GridWidth(shape, plan.Cell) : 0;
  const int gridHeight = plan.Cell ? GridHeight(shape, plan.Cell) : 0;
  TPuzzleFrame frame{header, {}, {}};
  frame.Grid.Cell = plan.Cell;
  frame.Grid.Y = top;
  frame.Grid.Kind = !s.Crossword ? TPictureKind::CrosswordContents
                    : FillIn(s)  ? TPictureKind::CrosswordBlank
                    : Indexed(s) ? TPictureKind::CrosswordIndexes
                                 : TPictureKind::CrosswordNumbers;
  if (plan.Beside) {
    frame.Grid.X = PageMargin;
    const int left = PageMargin + gridWidth + GridGap;
    frame.List = {left, top, PageMargin + bodyWidth - left, bottom};
  } else {
    frame.Grid.X = PageMargin + (bodyWidth - gridWidth) / 2;
    frame.List = {PageMargin, plan.Cell ? top + gridHeight + GridGap : top, bodyWidth, bottom};
  }
  return frame;
}

bool AllSet(const TList& list, TFlowPoint point) {
  return point.Section >= list.Sections.size();
}

// The grid's largest cell on a page of that size with nothing beside or below it.
int AloneCell(const TSheetSource& s, const THeader& header, TPaperSize size) {
  return FittingCell(ShapeOf(*s.Layout), size.Width - 2 * PageMargin,
                     size.Height - PageMargin - header.Bottom);
}

// The list beside a grid of each cell the plan tries, made once for each size of its type.
class TListsByCell {
public:
  explicit TListsByCell(const TSheetSource& s) : Source(s) {}
  const TList& For(int cell) {
    const int height = ListFont(cell).Height;
    auto it = Made.find(height);
    if (it == Made.end()) it = Made.emplace(height, ListOf(Source, cell)).first;
    return it->second;
  }

private:
  const TSheetSource& Source;
  std::map<int, TList> Made;
};

// The largest cell, up to the grid's alone, with which the whole list fits in its place; 0 when
// it fits with none.
int CellWithList(const TSheetSource& s, TListsByCell& lists, const THeader& header, TPaperSize size,
                 bool beside) {
  const auto fits = [&](int cell) {
    const TList& list = lists.For(cell);
    return AllSet(list, FlowList(list, {}, Frame(s, header, {size, beside, cell}).List, nullptr));
  };
  int low = 0, high = AloneCell(s, header, size);
  while (low < high) {
    const int middle = low + (high - low + 1) / 2;
    if (fits(middle))
      low = middle;
    else
      high = middle - 1;
  }
  return low;
}

// The entries of the list that a flow has set up to point.
std::size_t EntriesBefore(const TList& list, TFlowPoint point) {
  std::size_t n = point.Entry;
  for (std::size_t k = 0; k < point.Section && k < list.Sections.size(); ++k)
    n += list.Sections[k].Entries.size();
  return n;
}

TPlan PlanPuzzlePage(const TSheetSource& s, TListsByCell& lists) {
  if (ShapeOf(*s.Layout).Columns == 0) return {PaperSize(s.Paper), false, 0};
  TPlan best{PaperSize(s.Paper), false, -1};
  int alone = 0;
  TPlan aloneBest = best;
  for (const bool landscape : {false, true}) {
    const TPaperSize size = Turned(PaperSize(s.Paper), landscape);
    const THeader header = Header(s, U"", s.NameLine, size);
    if (const int cell = AloneCell(s, header, size); cell > alone)
      alone = cell, aloneBest = {size, false, cell};
    for (const bool beside : {true, false})
      if (const int cell = CellWithList(s, lists, header, size, beside); cell > best.Cell)
        best = {size, beside, cell};
  }
  if (best.Cell >= std::min(SmallestCell, alone * 2 / 3)) return best;
  // The list runs on: the grid at its largest, and as much of the list as fits beside or below.
  const THeader header = Header(s, U"", s.NameLine, aloneBest.Size);
  const TList& list = lists.For(aloneBest.Cell);
  const auto taken = [&](bool beside) {
    aloneBest.Beside = beside;
    return EntriesBefore(list, FlowList(list, {}, Frame(s, header, aloneBest).List, nullptr));
  };
  aloneBest.Beside = taken(true) > taken(false);
  return aloneBest;
}

// Where the texts from `from` on reach: left, top, right and bottom.
TRect TextsBox(const std::vector<TSheetText>& texts, std::size_t from) {
  TRect box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (std::size_t k = from; k < texts.size(); ++k) {
    const TSheetText& t = texts[k];
    box = {std::min(box.Left, t.X), std::min(box.Top, t.Y),
           std::max(box.Right, t.X + TextWidth(t.Text, t.Font)),
           std::max(box.Bottom, t.Y + LinePitch(t.Font))};
  }
  return box;
}

// How far to move a box across to centre it between the page's margins, keeping it within them.
int CentringShift(const TRect& box, TPaperSize size) {
  const int left = PageMargin, right = size.Width - PageMargin;
  return std::clamp((left + right - box.Left - box.Right) / 2, left - box.Left,
                    std::max(left - box.Left, right - box.Right));
}

// Moves the grid and the list set after the header (texts from `list` on) to the middle of the
// page below the header, as one block: across always (a list below the grid centred under it),
// and down when the whole list is on the page (a list that runs on fills the page to its foot).
// The frame set them from the top left.
void CentreBlock(const TSheetSource& s, TSheetPage& page, std::size_t list, int top, bool whole,
                 bool beside) {
  TRect box = TextsBox(page.Texts, list);
  if (!beside && !IsEmpty(box)) {
    const int dx = CentringShift(box, page.Size);
    for (std::size_t k = list; k < page.Texts.size(); ++k)
      page.Texts[k].X += dx;
    box.Left += dx, box.Right += dx;
  }
  if (page.Grid.Cell > 0) {
    const TGridShape shape = ShapeOf(*s.Layout);
    box = {std::min(box.Left, page.Grid.X), std::min(box.Top, page.Grid.Y),
           std::max(box.Right, page.Grid.X + GridWidth(shape, page.Grid.Cell)),
           std::max(box.Bottom, page.Grid.Y + GridHeight(shape, page.Grid.Cell))};
  }
  if (IsEmpty(box)) return;
  const int bottom = page.Size.Height - PageMargin;
  const int dx = CentringShift(box, page.Size);
  // Two fifths of the room left over above the block and three below: the page's optical middle,
  // which a block at the true middle looks to have slipped below.
  const int dy =
      whole ? std::max(0, (bottom - top - (box.Bottom - box.Top)) * 2 / 5 - (box.Top - top)) : 0;
  page.Grid.X += dx, page.Grid.Y += dy;
  for (std::size_t k = list; k < page.Texts.size(); ++k)
    page.Texts[k].X += dx, page.Texts[k].Y += dy;
}

// The puzzle's page, then pages of their own for what of the list it could not hold.
void AddPuzzlePages(const TSheetSource& s, TSheet& sheet) {
  TListsByCell lists(s);
  const TPlan plan = PlanPuzzlePage(s, lists);
  const TList& list = lists.For(plan.Cell);
  const TPuzzleFrame frame = Frame(s, Header(s, U"", s.NameLine, plan.Size), plan);
  TSheetPage first{plan.Size, frame.Grid, frame.Header.Texts};
  // Only the page drawn shows them: the plan's many frames need no letters.
  if (s.Crossword && (FillIn(s) || s.Reveal > 0))
    first.Grid.Given = GivenCells(PlacesOf(s), FillIn(s), s.Reveal);
  TFlowPoint next = FlowList(list, {}, frame.List, &first.Texts);
  CentreBlock(s, first, frame.Header.Texts.size(), frame.Header.Bottom, AllSet(list, next),
              plan.Beside);
  sheet.Pages.push_back(std::move(first));
  while (!AllSet(list, next)) {
    const THeader header = Header(s, U" (continued)", false, plan.Size, false);
    TSheetPage page{plan.Size, {}, header.Texts};
    const TRegion body{PageMargin, header.Bottom, plan.Size.Width - 2 * PageMargin,
                       plan.Size.Height - PageMargin};
    const TFlowPoint from = next;
    next = FlowList(list, next, body, &page.Texts);
    sheet.Pages.push_back(std::move(page));
    if (next == from) break; // an entry taller than a page: nothing more can be set
  }
}

// The cells of a word search that no word of the list covers, which its message fills.
std::vector<std::pair<int, int>> MessageCells(const TSheetSource& s) {
  const TLayout& l = *s.Layout;
  std::set<std::pair<int, int>> covered;
  for (const TWordPlace& w : PlacesOf(s))
    for (int k = 0; k < w.Length; ++k)
      covered.insert({w.X + k * w.DX, w.Y + k * w.DY});
  std::vector<std::pair<int, int>> cells;
  for (int y = l.MinY; y <= l.MaxY; ++y)
    for (int x = l.MinX; x <= l.MaxX; ++x)
      if (l.Cell(x, y) != 0 && !covered.contains({x, y})) cells.emplace_back(x, y);
  return cells;
}

// The answer key: the grid alone, at its largest, on the paper turned as suits it.
void AddKeyPage(const TSheetSource& s, TSheet& sheet) {
  const TGridShape shape = ShapeOf(*s.Layout);
  TSheetPage key;
  int cell = -1;
  const std::u32string suffix = PageText(OutputText(s.Language, ": answers"));
  for (const bool landscape : {false, true}) {
    const TPaperSize size = Turned(PaperSize(s.Paper), landscape);
    const THeader header = Header(s, suffix, false, size);
    const int fitting = AloneCell(s, header, size);
    if (fitting <= cell) continue;
    cell = fitting;
    const int bodyWidth = size.Width - 2 * PageMargin;
    key = {size, {}, header.Texts};
    key.Grid = {PageMargin + (bodyWidth - (cell ? GridWidth(shape, cell) : 0)) / 2,
                header.Bottom,
                cell,
                TPictureKind::CrosswordContents,
                !s.Crossword,
                {}};
    // A fill-in's puzzle has no numbers for its key to repeat.
    if (s.Crossword && !FillIn(s))
      key.Grid.Kind =
          Indexed(s) ? TPictureKind::CrosswordKeyIndexes : TPictureKind::CrosswordKeyNumbers;
  }
  // The message the leftover letters spell, its cells ringed, and under the grid, centred below
  // it as the grid is on the page, wrapped to the page's width.
  if (!s.Crossword && !s.Message.empty() && key.Grid.Cell > 0) {
    key.Grid.Message = MessageCells(s);
    const int middle = key.Grid.X + GridWidth(shape, key.Grid.Cell) / 2;
    int y = key.Grid.Y + GridHeight(shape, key.Grid.Cell) + LinePitch(BodyFont);
    for (std::u32string& line : WrapText(PageText("The hidden message: " + s.Message),
                                         key.Size.Width - 2 * PageMargin, BodyFont)) {
      const int x = std::clamp(middle - TextWidth(line, BodyFont) / 2, PageMargin,
                               key.Size.Width - PageMargin - TextWidth(line, BodyFont));
      key.Texts.push_back({x, y, std::move(line), BodyFont});
      y += LinePitch(BodyFont);
    }
  }
  sheet.Pages.push_back(std::move(key));
}

// The copyright at the foot of a page, in the bottom margin, which nothing else of the page uses,
// and to the right: the left of the foot stays free for what a book prints there, the puzzle's
// seed.
void AddCopyright(const TSheetSource& s, TSheetPage& page) {
  const std::u32string line =
      CreditLine(s.Credits.Copyright, (page.Size.Width - 2 * PageMargin) * 2 / 3);
  if (line.empty()) return;
  page.Texts.push_back({page.Size.Width - PageMargin - TextWidth(line, CreditFont),
                        page.Size.Height - PageMargin + PageMargin / 3, line, CreditFont});
}

} // namespace

std::vector<int> BandColours(const std::vector<TWordPlace>& places) {
  const int count = static_cast<int>(KeyBands.size());
  std::map<std::pair<int, int>, std::vector<std::size_t>> byCell; // the earlier words there
  std::vector<int> colours(places.size(), 0);
  std::vector<int> used(static_cast<std::size_t>(count), 0);
  for (std::size_t n = 0; n < places.size(); ++n) {
    const TWordPlace& w = places[n];
    if (w.Length == 0) continue;
    std::vector<int> near(static_cast<std::size_t>(count), 0);
    for (int k = 0; k < w.Length; ++k)
      for (const std::size_t other : byCell[{w.X + k * w.DX, w.Y + k * w.DY}])
        ++near[static_cast<std::size_t>(colours[other])];
    // The colour no crossing word has, else the one fewest of them have; among equals the one
    // the key uses least so far, so that every colour has its share.
    int best = 0;
    for (int c = 1; c < count; ++c) {
      const auto k = static_cast<std::size_t>(c), b = static_cast<std::size_t>(best);
      if (near[k] < near[b] || (near[k] == near[b] && used[k] < used[b])) best = c;
    }
    colours[n] = best;
    ++used[static_cast<std::size_t>(best)];
    for (int k = 0; k < w.Length; ++k)
      byCell[{w.X + k * w.DX, w.Y + k * w.DY}].push_back(n);
  }
  return colours;
}

std::string SheetTitle(const TSheetSource& s) {
  if (s.Title.find_first_not_of(" \t\r\n") != std::string::npos) return s.Title;
  return OutputText(s.Language, !s.Crossword ? "Word Search" : FillIn(s) ? "Fill-In" : "Crossword");
}

bool SheetFillIn(const TSheetSource& s) {
  if (!s.Crossword) return false;
  return s.Variant.value_or(HasClues(s) ? TVariant::Clues : TVariant::FillIn) == TVariant::FillIn;
}

std::vector<std::string> WordsWithoutClues(const TSheetSource& s) {
  std::vector<std::string> words;
  if (!s.Crossword || FillIn(s) || !HasClues(s)) return words;
  const std::vector<TWordPlace> places = PlacesOf(s);
  for (int n = 1; n <= WordCountOf(s); ++n)
    if (places[static_cast<std::size_t>(n)].Length > 0 && s.Clues->ClueOf(*s.Table, n).empty())
      words.push_back(WordText(*s.Table, n));
  return words;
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

// A right-to-left puzzle's page is its left-to-right page in a mirror, as such pages are printed:
// each line set from the right as far in as it was from the left (the title at the right margin,
// the clues' columns from the right, each number to the right of its clue), the grid where the
// mirror puts it, and a crossword's grid mirrored too. A word search's letters stay as laid:
// its words read where the search laid them.
void MirrorPage(const TSheetSource& s, TSheetPage& page) {
  for (TSheetText& t : page.Texts)
    t.X = page.Size.Width - t.X, t.FromRight = true;
  if (page.Grid.Cell > 0)
    page.Grid.X = page.Size.Width - page.Grid.X - GridWidth(ShapeOf(*s.Layout), page.Grid.Cell);
  page.Grid.Mirrored = s.Crossword;
}

TSheet BuildSheet(const TSheetSource& s) {
  TSheet sheet;
  if (s.Part != TSheetPart::Key) AddPuzzlePages(s, sheet);
  if (s.Part != TSheetPart::Puzzle) AddKeyPage(s, sheet);
  for (TSheetPage& page : sheet.Pages)
    AddCopyright(s, page);
  for (TSheetPage& page : sheet.Pages)
    if (s.RightToLeft) MirrorPage(s, page);
  sheet.Places = PlacesOf(s);
  return sheet;
}

int PuzzleCell(const TSheetSource& s) {
  TListsByCell lists(s);
  return PlanPuzzlePage(s, lists).Cell;
}

int RevealedLetters(const TSheetSource& s) {
  if (!s.Crossword || s.Reveal <= 0) return 0;
  const std::vector<TWordPlace> places = PlacesOf(s);
  return static_cast<int>(GivenCells(places, FillIn(s), s.Reveal).size() -
                          GivenCells(places, FillIn(s), 0).size());
}

void DrawSheetGrid(TPageCanvas& canvas, const TSheetGrid& grid, const TLayout& l, int wordCount,
                   const TCharMap& map, const std::vector<TWordPlace>& places,
                   const TPlacedShape* outline) {
  if (grid.Cell <= 0) return;
  const TPictureSize size = PictureSize(l);
  TPlacedCanvas placed(canvas, {grid.X, grid.Y}, grid.Cell / 16.0, {0, 0, size.Width, size.Height});
  DrawPictureCells(placed, l, wordCount, map, grid.Kind, grid.Given.empty() ? nullptr : &grid.Given,
                   outline, grid.Mirrored);
  if (!grid.Marks) return;
  // Over the letters, which show through: the band is drawn last.
  const auto centre = [&](int x, int y) {
    return TPoint{placed.PageX(CellLeft(l, x) + 8.5), placed.PageY(CellTop(l, y) + 8.5)};
  };
  const std::vector<int> colours = BandColours(places);
  for (std::size_t n = 0; n < places.size(); ++n) {
    const TWordPlace& w = places[n];
    if (w.Length == 0) continue;
    const int k = w.Length - 1;
    TBandPaint paint = KeyBands[static_cast<std::size_t>(colours[n])];
    paint.EdgeWidth = std::max(1, grid.Cell / 20);
    canvas.Band(centre(w.X, w.Y), centre(w.X + k * w.DX, w.Y + k * w.DY), grid.Cell * 17 / 50,
                paint);
  }
  // A ring just inside the cell, around the letter, wider than a band is high.
  TBandPaint ring = MessageRing;
  ring.EdgeWidth = std::max(1, grid.Cell / 14);
  for (const auto& [x, y] : grid.Message)
    canvas.Band(centre(x, y), centre(x, y), grid.Cell * 2 / 5, ring);
}

void DrawSheetTexts(TPageCanvas& canvas, const std::vector<TSheetText>& texts) {
  for (const TSheetText& t : texts) {
    int width = 0;
    if (t.FromRight)
      width = canvas.TextRunFromRight(t.X, t.Y, t.Text, t.Font, Ink);
    else
      canvas.TextRun(t.X, t.Y, t.Text, t.Font, Ink);
    if (!t.Struck) continue;
    // Through the middle of the small letters and the capitals alike, a little past each end.
    const int height = t.Font.Height, rule = std::max(1, height / 14);
    if (!t.FromRight) width = TextWidth(t.Text, t.Font);
    const int left = t.FromRight ? t.X - width : t.X;
    canvas.FillRect({left - height / 8, t.Y + height * 52 / 100 - rule / 2,
                     left + width + height / 8, t.Y + height * 52 / 100 - rule / 2 + rule},
                    Ink);
  }
}

void DrawSheet(TPageCanvas& canvas, const TSheet& sheet, const TSheetSource& s) {
  for (std::size_t p = 0; p < sheet.Pages.size(); ++p) {
    const TSheetPage& page = sheet.Pages[p];
    if (p > 0) canvas.NewPage(page.Size);
    DrawSheetGrid(canvas, page.Grid, *s.Layout, s.Table->WordCount, *s.Map, sheet.Places,
                  s.Outline);
    DrawSheetTexts(canvas, page.Texts);
  }
}

std::string KeyFileName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t name = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = path.rfind('.');
  // A dot that starts the name (".puzzle") marks a hidden file, not an extension.
  if (dot == std::string::npos || dot <= name) return path + "-key";
  return path.substr(0, dot) + "-key" + path.substr(dot);
}

} // namespace lexi
