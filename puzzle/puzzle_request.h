// What the user asked for, in two values: the search's request (the kind of puzzle, what makes a
// layout best, the search, and how the puzzle is made to measure), which is everything that
// changes the layout, and the presentation, which changes only how it shows. The table of the
// request's fields (request_fields.h) reads and writes both for every front end and file; the
// searches and the outputs read them. The defaults are the puzzle as the program has always made
// it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "puzzle/directions.h"
#include "puzzle/presentation.h"
#include "puzzle/search_steps.h"
#include "puzzle/shape.h"
#include "puzzle/word_table.h"

namespace lexi {

enum class TSearchKind { Classic, Compact };

struct TPuzzleRequest {
  TPuzzleKind Kind = TPuzzleKind::Crossword;
  TGoal Goal = TGoal::Size;
  // None: the classic search, or the compact one where the request asks for what only it makes
  // (SearchFor).
  std::optional<TSearchKind> Search;
  // A word search's directions; a crossword's words run across and down.
  TDirections Directions = AllDirections;
  // The puzzle's cells: 0 × 0 lets the search choose; a word search then fills exactly this
  // many, a crossword stays within them.
  int Width = 0, Height = 0;
  // The outline the puzzle stays inside: a drawn shape, or one read from a file, whose name is
  // kept beside its cells so that it can be shown again (and read, while the cells are missing).
  std::optional<TShapeName> ShapeName;
  std::optional<TShape> ShapeCells;
  std::string ShapeFile;
  // A word search's fill: words that must not be readable anywhere (UTF-8), read from a file the
  // request may name, the program's own short list of offensive words besides, and a message the
  // cells that no word uses spell.
  std::vector<std::string> Avoid;
  std::string AvoidFile;
  bool BuiltInAvoid = true;
  std::string Message;
  // A word search of the compact search: true, the smallest box its words pack into; false, a
  // fair one (puzzle/fair_measure.h) that is not solved at a glance. None: the smallest, but
  // the pages and books make it fair.
  std::optional<bool> Dense;

  bool FixedSize() const { return Width > 0 && Height > 0; }
  bool Shaped() const { return ShapeName.has_value() || ShapeCells.has_value(); }
  friend bool operator==(const TPuzzleRequest&, const TPuzzleRequest&) = default;
};

// The most cells either side of a puzzle of a fixed size can have: it is laid inside the grid's
// border, where every word of a crossword has a cell free before and after it.
inline constexpr int FixedSideMost = 98;

// No puzzle has more cells than a message could fill, and a fill checks every word to avoid at
// every cell it draws: longer lists are refused rather than left to slow the search down.
inline constexpr std::size_t MessageMost = FixedSideMost * FixedSideMost;
inline constexpr std::size_t AvoidMost = 10000;
inline constexpr int RevealMost = 10000;

// Everything a puzzle can be asked: how it is searched for, and how it is shown.
struct TPuzzleChoices {
  TPuzzleRequest Request;
  TPresentation Presentation;
  friend bool operator==(const TPuzzleChoices&, const TPuzzleChoices&) = default;
};

// Whether the request asks the search for more than the classic search gives: a level, a size, a
// shape, a message or words of its own to avoid. Such a request is made by the compact search.
bool NeedsCompactSearch(const TPuzzleRequest& request);

// Whether the compact search lays the request's word search to the fair measure: asked not to be
// dense (as the pages ask), and of no size or shape of its own, which are laid as asked; or with
// a hidden message, in a box of its own or not (unless asked to be dense), whose overlaps the
// fair layout sets so that the free cells are the message's letters.
bool FairWordSearch(const TPuzzleRequest& request);

// The search that makes the request: the one it names, or else the classic search unless it asks
// for what only the compact search makes.
TSearchKind SearchFor(const TPuzzleRequest& request);

// The shape the puzzle is laid inside, at the request's size (a shape from a file is scaled to it),
// or, without one, at the given size; nothing when the request has no shape.
std::optional<TShape> RequestShape(const TPuzzleRequest& request, int width, int height);

// The longest straight run of the shape's cells along the ways a word may run: across and down
// for a crossword, the allowed directions for a word search.
int LongestRunAlong(const TShape& shape, TPuzzleKind kind, TDirections directions);

// The shape the puzzle of this list is laid inside: the request's shape at its size; a drawn
// shape with no size given is drawn at the smallest square that holds the longest word and has
// room for the list's letters (and a word search's message); a shape from a file keeps its own
// size. Nothing when the request has no shape.
std::optional<TShape> ShapeForList(const TPuzzleRequest& request, const TWordTable& table);

// The words a compact word search keeps unreadable: the program's own list unless the request
// leaves it out, and the request's, each once.
std::vector<std::u32string> RequestAvoidWords(const TPuzzleRequest& request);

// Everything wrong with the choices, one message for each fault, in the order of the request's
// fields; empty when the puzzle can be made. Every rule of a choice lives here, so that the
// command line, the window and the files say the same. Without a word list, the rules that need
// none: what a choice is for, and what a named search cannot make.
std::vector<std::string> RequestFaults(const TPuzzleChoices& choices,
                                       const TWordTable* table = nullptr);
// The faults of choices kept for a puzzle of either kind, as the window keeps them beside its
// kind: a word search's choices checked as a word search's, a crossword's as a crossword's.
std::vector<std::string> EitherKindFaults(const TPuzzleChoices& choices);

} // namespace lexi
