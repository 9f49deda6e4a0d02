// Columns are filled in reading order, down one and on into the next; balancing looks for the
// shortest column height at which that filling still takes every entry.
#include "output/sheet_flow.h"

#include <algorithm>

namespace lexi {

namespace {

constexpr int HeadingGap = 150; // below a heading

// An entry set at a column's width: its lines relative to the column's left and the entry's top.
struct TSetEntry {
  std::vector<TSheetText> Lines;
  int Height = 0;
};

TSetEntry SetEntry(const TEntry& entry, int indent, int width, const TFont& font) {
  TSetEntry set;
  if (!entry.Label.empty()) set.Lines.push_back({0, 0, entry.Label, font});
  for (std::u32string& line : WrapText(entry.Text, width - indent, font)) {
    set.Lines.push_back({indent, set.Height, std::move(line), font, entry.Struck});
    set.Height += LinePitch(font);
  }
  return set;
}

// The room a label takes before its entry's text: the widest label and a space.
int LabelIndent(const TList& list) {
  int widest = 0;
  for (const TSection& section : list.Sections)
    for (const TEntry& entry : section.Entries)
      if (!entry.Label.empty()) widest = std::max(widest, TextWidth(entry.Label, list.Font));
  return widest == 0 ? 0 : widest + TextWidth(U"  ", list.Font);
}

struct TColumnFill {
  std::size_t Count = 0;
  int Height = 0;
};

// How many of the entries, in order, columns of the given height take; what each column took
// goes to filled (when given).
std::size_t Fill(const std::vector<TSetEntry>& entries, int gap, std::size_t columns, int height,
                 std::vector<TColumnFill>* filled = nullptr) {
  std::size_t taken = 0;
  for (std::size_t column = 0; column < columns && taken < entries.size(); ++column) {
    TColumnFill fill;
    while (taken + fill.Count < entries.size()) {
      const int next =
          fill.Height + (fill.Count > 0 ? gap : 0) + entries[taken + fill.Count].Height;
      if (next > height) break;
      fill.Height = next;
      ++fill.Count;
    }
    if (fill.Count == 0) break; // an entry taller than the column: nothing after it is set
    taken += fill.Count;
    if (filled) filled->push_back(fill);
  }
  return taken;
}

// The shortest column height, up to most, at which the columns still take every entry.
int BalancedHeight(const std::vector<TSetEntry>& entries, int gap, std::size_t columns, int most) {
  int low = 0, high = most;
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (Fill(entries, gap, columns, middle) == entries.size())
      high = middle;
    else
      low = middle + 1;
  }
  return high;
}

// Entries in columns of the given height, each column filled up to its share of what is left,
// so that none is much shorter than the one before it; the first ones are the longer. Empty
// when that leaves entries over, which filling each column to the bottom may not.
std::vector<TColumnFill> EvenFill(const std::vector<TSetEntry>& entries, int gap,
                                  std::size_t columns, int height) {
  long left = 0;
  for (const TSetEntry& e : entries)
    left += e.Height + gap;
  std::vector<TColumnFill> filled;
  std::size_t taken = 0;
  for (std::size_t column = 0; column < columns && taken < entries.size(); ++column) {
    const long share = left / static_cast<long>(columns - column);
    TColumnFill fill;
    while (taken < entries.size() && fill.Height + gap < share) {
      const int next = fill.Height + (fill.Count > 0 ? gap : 0) + entries[taken].Height;
      if (next > height) break;
      fill.Height = next;
      ++fill.Count;
      left -= entries[taken++].Height + gap;
    }
    if (fill.Count == 0) break;
    filled.push_back(fill);
  }
  if (taken < entries.size()) filled.clear();
  return filled;
}

// How the entries go into columns of at most room: balanced when all of them fit, else each
// column filled to the bottom; empty when not even the first fits.
std::vector<TColumnFill> ColumnsFor(const std::vector<TSetEntry>& entries, int gap,
                                    std::size_t columns, int room) {
  std::vector<TColumnFill> filled;
  if (room <= 0) return filled;
  if (Fill(entries, gap, columns, room) < entries.size()) {
    Fill(entries, gap, columns, room, &filled);
    return filled;
  }
  const int balanced = BalancedHeight(entries, gap, columns, room);
  filled = EvenFill(entries, gap, columns, balanced);
  if (filled.empty()) Fill(entries, gap, columns, balanced, &filled);
  return filled;
}

// The lines of the entries as the columns take them, columns width apart from x and from top.
void PlaceColumns(const std::vector<TSetEntry>& entries, const std::vector<TColumnFill>& filled,
                  int gap, int x, int top, int width, std::vector<TSheetText>& texts) {
  std::size_t e = 0;
  for (std::size_t column = 0; column < filled.size(); ++column) {
    const int left = x + static_cast<int>(column) * (width + ColumnGap);
    int y = top;
    for (std::size_t k = 0; k < filled[column].Count; ++k, ++e) {
      for (const TSheetText& line : entries[e].Lines)
        texts.push_back({left + line.X, y + line.Y, line.Text, line.Font, line.Struck});
      y += entries[e].Height + gap;
    }
  }
}

struct TSetSection {
  std::size_t Count = 0; // entries set
  int Bottom = 0;
};

// Sets the entries of section from `first` on in columns of the region under its heading, which
// starts at top.
TSetSection SetSection(const TList& list, const TSection& section, std::size_t first,
                       const TRegion& region, int top, int indent, std::vector<TSheetText>* texts) {
  // Columns as wide as the region's share gives them; a section with fewer entries than that
  // uses fewer of them, no wider.
  const int most = std::max(1, (region.Width + ColumnGap) / (list.ColumnWidth + ColumnGap));
  const std::size_t columns =
      std::min<std::size_t>(section.Entries.size() - first, static_cast<std::size_t>(most));
  const int width = (region.Width - (most - 1) * ColumnGap) / most;
  const std::u32string heading = first == 0 ? section.Heading : section.Heading + U", continued";
  const std::vector<std::u32string> headingLines = WrapText(heading, region.Width, list.Heading);
  const int entriesTop =
      top + static_cast<int>(headingLines.size()) * LinePitch(list.Heading) + HeadingGap;
  std::vector<TSetEntry> entries;
  for (std::size_t e = first; e < section.Entries.size(); ++e)
    entries.push_back(SetEntry(section.Entries[e], indent, width, list.Font));
  const std::vector<TColumnFill> filled =
      ColumnsFor(entries, list.EntryGap, columns, region.Bottom - entriesTop);
  TSetSection set{0, entriesTop};
  for (const TColumnFill& column : filled) {
    set.Count += column.Count;
    set.Bottom = std::max(set.Bottom, entriesTop + column.Height);
  }
  if (set.Count == 0 || !texts) return set;
  for (std::size_t k = 0; k < headingLines.size(); ++k)
    texts->push_back({region.X, top + static_cast<int>(k) * LinePitch(list.Heading),
                      headingLines[k], list.Heading});
  PlaceColumns(entries, filled, list.EntryGap, region.X, entriesTop, width, *texts);
  return set;
}

} // namespace

int ListColumnWidth(const std::vector<TSection>& sections, int narrowest, int widest,
                    const TFont& font) {
  TList list{sections, 0, 0, font};
  const int indent = LabelIndent(list);
  int needed = 0;
  for (const TSection& section : sections)
    for (const TEntry& entry : section.Entries)
      needed = std::max(needed, indent + TextWidth(entry.Text, font));
  return std::clamp(needed, narrowest, std::max(narrowest, widest));
}

TFlowPoint FlowList(const TList& list, TFlowPoint at, const TRegion& region,
                    std::vector<TSheetText>* texts) {
  if (region.Width < list.ColumnWidth) return at;
  const int indent = LabelIndent(list);
  int y = region.Y;
  for (; at.Section < list.Sections.size(); ++at.Section, at.Entry = 0) {
    const TSection& section = list.Sections[at.Section];
    if (at.Entry >= section.Entries.size()) continue;
    const int top = y == region.Y ? y : y + list.SectionGap;
    const TSetSection set = SetSection(list, section, at.Entry, region, top, indent, texts);
    if (set.Count == 0) return at;
    y = set.Bottom;
    at.Entry += set.Count;
    if (at.Entry < section.Entries.size()) return at;
  }
  return at;
}

} // namespace lexi
