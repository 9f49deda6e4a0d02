// The list beside or below a puzzle (its clues, or its words to find) set in columns: each
// section under a heading that spans its columns, its entries down one column and on into the
// next, and what does not fit left for the next page, where its heading is repeated.
#pragma once

#include <string>
#include <vector>

#include "output/sheet_text.h"

namespace lexi {

// A line of text placed on a page.
struct TSheetText {
  int X = 0, Y = 0; // top-left of the first character cell
  std::u32string Text;
  TFont Font;
  bool Struck = false; // ruled through: a fill-in's word given in the grid
  // Set from the right: X is where the line ends on the right, and it reads right to left.
  bool FromRight = false;
  friend bool operator==(const TSheetText&, const TSheetText&) = default;
};

struct TEntry {
  std::u32string Label; // a number or an index, set in a column of its own; empty: none
  std::u32string Text;
  bool Struck = false; // its text ruled through, as a word the solver need not place
};

struct TSection {
  std::u32string Heading;
  std::vector<TEntry> Entries;
};

struct TList {
  std::vector<TSection> Sections;
  int ColumnWidth = 0; // the narrowest a column may be, in page units
  int EntryGap = 0;    // between two entries of a column: clues that wrap need one, words not
  // The entries' type and the headings', sized to the grid beside them.
  TFont Font = BodyFont, Heading = HeadingFont;
  int SectionGap = 450; // above a heading that follows a section
};

// Where the list stands: the next entry to set. Section == Sections.size() when all are set.
struct TFlowPoint {
  std::size_t Section = 0, Entry = 0;
  friend bool operator==(const TFlowPoint&, const TFlowPoint&) = default;
};

// A rectangle of a page to set the list in: its left, top, width and bottom.
struct TRegion {
  int X = 0, Y = 0, Width = 0, Bottom = 0;
};

inline constexpr int ColumnGap = 600;

// The widest the list's columns need to be: wide enough for every entry on one line, or for a
// clue column of the given width, whichever is less, but at least narrowest.
int ListColumnWidth(const std::vector<TSection>& sections, int narrowest, int widest,
                    const TFont& font = BodyFont);

// Sets the list from `from` on into region and returns where it stopped. A section takes as many
// columns as the region's width allows at list.ColumnWidth, and never more than it has entries;
// they share the width evenly, whatever number of them a section uses.
// A section that ends in the region is balanced, its columns as short as they can be; one that
// does not fills them to the bottom and stops there. A section begun on an earlier page heads
// its continuation "Heading, continued"; a heading is never left without an entry under it.
// texts (may be nullptr, to measure alone) receives the lines set.
TFlowPoint FlowList(const TList& list, TFlowPoint from, const TRegion& region,
                    std::vector<TSheetText>* texts);

} // namespace lexi
