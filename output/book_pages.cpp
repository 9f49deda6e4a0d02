// The answers are planned a page at a time: of the ways to lay out the next keys, the one that
// gives the smallest of them the largest cells wins, and six to a page wins a tie, since it takes
// fewer pages for keys of the same size.
#include "output/book_pages.h"
#include "output/texts.h"

#include <algorithm>

#include "puzzle/char_map.h"
#include "support/text.h"

namespace lexi {

namespace {

constexpr int TitleGap = 500;      // below the page's heading
constexpr int SlotGap = 800;       // between two keys, across and down
constexpr int KeyHeadingGap = 150; // between a key's heading and its grid
const TFont KeyHeadingFont = HeadingFont;

std::u32string Chars(const std::string& utf8) {
  std::u32string chars;
  if (!DecodeUtf8Text(utf8, chars)) return PageText(utf8);
  for (char32_t& c : chars)
    if (c < 32) c = U' ';
  return chars;
}

// The text on one line no wider than width, cut short with an ellipsis when it is wider.
std::u32string OneLine(std::u32string text, int width, const TFont& font) {
  if (TextWidth(text, font) <= width) return text;
  while (!text.empty() && TextWidth(text + U"\u2026", font) > width)
    text.pop_back();
  return text + U"\u2026";
}

// The keys, four or six to a page, are looked at and not written in: 10 mm cells are enough.
constexpr int KeyLargestCell = 1000;

// The largest cell up to KeyLargestCell with which a grid fits width x height, as the puzzle's
// pages size it (a grid is cells * 16 + 1 picture pixels).
int FittingCell(const TBookKey& key, int width, int height) {
  if (key.Columns <= 0 || key.Rows <= 0 || width <= 0 || height <= 0) return 0;
  const int byWidth = width * 16 / (key.Columns * 16 + 1);
  const int byHeight = height * 16 / (key.Rows * 16 + 1);
  return std::max(1, std::min({KeyLargestCell, byWidth, byHeight}));
}

struct TArrangement {
  bool Landscape = false;
  int Columns = 2, Rows = 2;
  int Slots() const { return Columns * Rows; }
};

constexpr TArrangement Arrangements[] = {{false, 2, 2}, {true, 2, 2}, {false, 2, 3}, {true, 3, 2}};

struct TSlotBox {
  int X = 0, Y = 0, Width = 0, Height = 0;
};

TPaperSize SizeOf(TPaper paper, const TArrangement& a) {
  const TPaperSize upright = PaperSize(paper);
  return a.Landscape ? TPaperSize{upright.Height, upright.Width} : upright;
}

int BodyTop() {
  return PageMargin + LinePitch(TitleFont) + TitleGap;
}

TSlotBox SlotOf(TPaperSize size, const TArrangement& a, int slot) {
  const int width = (size.Width - 2 * PageMargin - (a.Columns - 1) * SlotGap) / a.Columns;
  const int height = (size.Height - PageMargin - BodyTop() - (a.Rows - 1) * SlotGap) / a.Rows;
  const int column = slot % a.Columns, row = slot / a.Columns;
  return {PageMargin + column * (width + SlotGap), BodyTop() + row * (height + SlotGap), width,
          height};
}

int GridRoom(const TSlotBox& box) {
  return box.Height - LinePitch(KeyHeadingFont) - KeyHeadingGap;
}

// The smallest cell of the keys from first on, as many as the arrangement holds.
int SmallestKeyCell(const std::vector<TBookKey>& keys, std::size_t first, TPaper paper,
                    const TArrangement& a) {
  const TPaperSize size = SizeOf(paper, a);
  const TSlotBox box = SlotOf(size, a, 0);
  int smallest = KeyLargestCell;
  for (std::size_t k = first; k < keys.size() && k < first + a.Slots(); ++k)
    smallest = std::min(smallest, FittingCell(keys[k], box.Width, GridRoom(box)));
  return smallest;
}

TBookAnswerPage PageOf(const std::vector<TBookKey>& keys, std::size_t first, TPaper paper,
                       const TArrangement& a, bool continued, std::string_view language) {
  TBookAnswerPage page;
  page.Size = SizeOf(paper, a);
  page.Texts.push_back(
      {PageMargin, PageMargin,
       OneLine(PageText(OutputText(language, continued ? "Answers, continued" : "Answers")),
               page.Size.Width - 2 * PageMargin, TitleFont),
       TitleFont});
  for (int slot = 0; slot < a.Slots() && first + slot < keys.size(); ++slot) {
    const std::size_t k = first + static_cast<std::size_t>(slot);
    const TBookKey& key = keys[k];
    const TSlotBox box = SlotOf(page.Size, a, slot);
    const int cell = FittingCell(key, box.Width, GridRoom(box));
    const int gridWidth = key.Columns * cell + cell / 16;
    const int left = box.X + (box.Width - gridWidth) / 2;
    page.Texts.push_back({left, box.Y,
                          OneLine(Chars(key.Heading), box.X + box.Width - left, KeyHeadingFont),
                          KeyHeadingFont});
    TSheetGrid grid;
    grid.X = left;
    grid.Y = box.Y + LinePitch(KeyHeadingFont) + KeyHeadingGap;
    grid.Cell = cell;
    grid.Kind = !key.Crossword || key.FillIn ? TPictureKind::CrosswordContents
                : key.Indexed                ? TPictureKind::CrosswordKeyIndexes
                                             : TPictureKind::CrosswordKeyNumbers;
    grid.Marks = !key.Crossword;
    grid.Mirrored = key.Mirrored;
    page.Keys.push_back({k, grid});
  }
  return page;
}

} // namespace

std::string BookPuzzleTitle(int number, const std::string& title, std::string_view language) {
  const std::string numbered = OutputText(language, "Puzzle %1", IntStr(number));
  if (title.find_first_not_of(" \t\r\n") == std::string::npos) return numbered;
  return numbered + ": " + title;
}

std::string BookKeyTitle(int number, const std::string& title, std::string_view language) {
  if (title.find_first_not_of(" \t\r\n") == std::string::npos)
    return OutputText(language, "Puzzle %1", IntStr(number));
  return IntStr(number) + ": " + title;
}

std::string BookSeedText(std::uint32_t seed, std::string_view language) {
  return OutputText(language, "Seed %1", CardStr(seed));
}

TSheet BookPuzzleSheet(TSheetSource source, int number, const std::string& title,
                       std::uint32_t seed) {
  source.Title = BookPuzzleTitle(number, title, source.Language);
  source.Part = TSheetPart::Puzzle;
  TSheet sheet = BuildSheet(source);
  TSheetPage& first = sheet.Pages.front();
  // In the bottom margin, which nothing else of the page uses.
  first.Texts.push_back({PageMargin, first.Size.Height - PageMargin + PageMargin / 3,
                         PageText(BookSeedText(seed, source.Language)), FootFont});
  return sheet;
}

std::vector<TBookAnswerPage> BookAnswerPages(const std::vector<TBookKey>& keys, TPaper paper,
                                             std::string_view language) {
  std::vector<TBookAnswerPage> pages;
  for (std::size_t first = 0; first < keys.size();) {
    TArrangement best = Arrangements[0];
    int bestCell = -1;
    // Fewer slots first, so that six to a page must give cells as large to win.
    for (const TArrangement& a : Arrangements) {
      const int cell = SmallestKeyCell(keys, first, paper, a);
      const bool more = a.Slots() > best.Slots();
      if (cell > bestCell || (more && cell == bestCell)) best = a, bestCell = cell;
    }
    pages.push_back(PageOf(keys, first, paper, best, !pages.empty(), language));
    first += static_cast<std::size_t>(best.Slots());
  }
  return pages;
}

} // namespace lexi
