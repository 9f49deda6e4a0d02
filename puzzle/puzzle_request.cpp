#include "puzzle/puzzle_request.h"

#include <algorithm>
#include <unordered_set>

#include "puzzle/avoid_words.h"
#include "puzzle/hidden_message.h"
#include "puzzle/message_box.h"
#include "puzzle/readable_words.h"

namespace lexi {
namespace {

std::string SizeText(int width, int height) {
  return std::to_string(width) + " × " + std::to_string(height);
}

// The longest word of the table in letters (characters, not bytes: the table holds one byte a
// character), with its number.
std::pair<int, int> LongestWord(const TWordTable& table) {
  int longest = 0, number = 0;
  for (int n = 1; n <= table.WordCount; ++n) {
    const int length = static_cast<int>(table.Words[static_cast<std::size_t>(n)].size());
    if (length > longest) longest = length, number = n;
  }
  return {longest, number};
}

// The longest word that fits a width × height box along one of the directions.
int LongestFit(TDirections directions, int width, int height) {
  int longest = 0;
  for (int d = 0; d < 8; ++d) {
    if (!Allows(directions, d)) continue;
    const int dx = SuperDelta.DX[static_cast<std::size_t>(d)];
    const int dy = SuperDelta.DY[static_cast<std::size_t>(d)];
    longest = std::max(longest, dx == 0 ? height : dy == 0 ? width : std::min(width, height));
  }
  return longest;
}

// Whether every letter a word search's fill could write (A to Z, and the capitals of the list's
// own characters) is itself a word to avoid: then no free cell could be filled with a letter.
bool EveryFillLetterAvoided(const TPuzzleRequest& request, const TWordTable& table) {
  std::u32string single;
  for (const std::u32string& word : RequestAvoidWords(request))
    if (word.size() == 1) single += word;
  const auto avoided = [&](char32_t c) { return single.find(c) != std::u32string::npos; };
  for (char32_t c = U'A'; c <= U'Z'; ++c)
    if (!avoided(c)) return false;
  for (int n = 1; n <= table.WordCount; ++n)
    for (const char b : table.Words[static_cast<std::size_t>(n)])
      if (!avoided(CapitalOf(table.CharMap.CharOf(static_cast<std::uint8_t>(b))))) return false;
  return true;
}

} // namespace

bool NeedsCompactSearch(const TPuzzleRequest& request) {
  return request.Directions != AllDirections || request.FixedSize() || request.Shaped() ||
         !request.ShapeFile.empty() || !request.Message.empty() || !request.Avoid.empty() ||
         !request.AvoidFile.empty();
}

bool FairWordSearch(const TPuzzleRequest& request) {
  if (request.Kind != TPuzzleKind::Superword) return false;
  const bool ownBox = request.FixedSize() || request.Shaped() || !request.ShapeFile.empty();
  // A message in a box of its own: only the fair layout sets how much its words overlap, which
  // makes the free cells exactly the message's letters where packing tight would leave spare ones.
  if (ownBox) return !request.Message.empty();
  // A message anywhere is what is left over, and only the fair layout leaves exactly that: the
  // smallest box is for a message only when asked for (--dense).
  if (!request.Message.empty()) return request.Dense != true;
  return request.Dense == false;
}

TSearchKind SearchFor(const TPuzzleRequest& request) {
  if (request.Search) return *request.Search;
  return NeedsCompactSearch(request) ? TSearchKind::Compact : TSearchKind::Classic;
}

std::optional<TShape> RequestShape(const TPuzzleRequest& request, int width, int height) {
  if (request.FixedSize()) width = request.Width, height = request.Height;
  if (request.ShapeCells) {
    if (!request.FixedSize()) return request.ShapeCells;
    return ScaleShape(*request.ShapeCells, width, height);
  }
  if (request.ShapeName) return DrawShape(*request.ShapeName, width, height);
  return std::nullopt;
}

int LongestRunAlong(const TShape& shape, TPuzzleKind kind, TDirections directions) {
  int longest = 0;
  for (int d = 0; d < 8; ++d) {
    const int dx = SuperDelta.DX[static_cast<std::size_t>(d)];
    const int dy = SuperDelta.DY[static_cast<std::size_t>(d)];
    const bool allowed = kind == TPuzzleKind::Crossword
                             ? (dx == 1 && dy == 0) || (dx == 0 && dy == 1)
                             : Allows(directions, d);
    if (!allowed) continue;
    for (int y = 0; y < shape.Height(); ++y)
      for (int x = 0; x < shape.Width(); ++x) {
        if (!shape.Has(x, y) || shape.Has(x - dx, y - dy)) continue; // not the start of a run
        int run = 0;
        while (shape.Has(x + run * dx, y + run * dy))
          ++run;
        longest = std::max(longest, run);
      }
  }
  return longest;
}

std::optional<TShape> ShapeForList(const TPuzzleRequest& request, const TWordTable& table) {
  if (!request.Shaped()) return std::nullopt;
  if (request.FixedSize() || request.ShapeCells) return RequestShape(request, 0, 0);
  int letters = 0;
  for (int n = 1; n <= table.WordCount; ++n)
    letters += static_cast<int>(table.Words[static_cast<std::size_t>(n)].size());
  const int longest = LongestWord(table).first;
  // A word search shares letters where its words cross, and packs 40 words into about as many
  // cells of a heart or a circle as they have letters; a tenth more leaves room to spare, a
  // star's thin points a quarter more, and a long list a little more again (measured on the
  // samples at 3 s on two cores). A crossword's words stand apart, with empty cells between them.
  const bool crossword = request.Kind == TPuzzleKind::Crossword;
  // A message is the whole fill: the shape that its letters and the words fill exactly.
  if (!crossword && !request.Message.empty())
    if (const auto size = MessageSize(request, table, 1, 1))
      return DrawShape(*request.ShapeName, size->first, size->second);
  const int room =
      (*request.ShapeName == TShapeName::Star ? 125 : 110) + std::max(0, table.WordCount - 40) / 6;
  const int cells =
      crossword ? letters * 5 / 2
                : letters * room / 100 + static_cast<int>(MessageLetters(request.Message).size());
  for (int side = std::max(2, longest); side < FixedSideMost; ++side) {
    TShape shape = DrawShape(*request.ShapeName, side, side);
    if (LongestRunAlong(shape, request.Kind, request.Directions) >= longest &&
        shape.CellCount() >= cells)
      return shape;
  }
  return DrawShape(*request.ShapeName, FixedSideMost, FixedSideMost);
}

std::vector<std::u32string> RequestAvoidWords(const TPuzzleRequest& request) {
  std::vector<std::u32string> avoid;
  if (request.BuiltInAvoid) avoid = BuiltInAvoidWords();
  // Hashed, so that many words are taken in linear time.
  std::unordered_set<std::u32string> seen(avoid.begin(), avoid.end());
  for (const std::string& word : request.Avoid) {
    std::u32string chars;
    if (!DecodeUtf8Text(word, chars) || chars.empty()) continue;
    std::u32string capitals = Capitals(chars);
    if (seen.insert(capitals).second) avoid.push_back(std::move(capitals));
  }
  return avoid;
}

namespace {

// The rules of the choices that hold whatever the list: what each choice is for, and what the
// search named can make.
void ChoiceFaults(const TPuzzleChoices& choices, std::vector<std::string>& faults) {
  const TPuzzleRequest& request = choices.Request;
  const TPresentation& page = choices.Presentation;
  const bool crossword = request.Kind == TPuzzleKind::Crossword;
  if (request.Directions == 0) faults.push_back("no direction is allowed for the words");
  if (crossword && request.Directions != AllDirections && request.Directions != 0)
    faults.push_back("the directions are for a word search: a crossword's words run across and "
                     "down");
  if (request.Search == TSearchKind::Classic) {
    const char* what = request.Directions != AllDirections ? "fewer directions than all eight"
                       : request.FixedSize()               ? "a fixed size"
                       : request.Shaped() || !request.ShapeFile.empty() ? "a shape"
                       : !request.Message.empty()                       ? "a hidden message"
                       : !request.Avoid.empty() || !request.AvoidFile.empty()
                           ? "words of its own to avoid"
                           : nullptr;
    if (what != nullptr)
      faults.push_back(std::string("the classic search lays its words wherever they fit: ") + what +
                       " is made by the compact search");
  }
  if (request.ShapeFile == "-") faults.push_back("the shape must be a file, not standard input");
  if (request.AvoidFile == "-")
    faults.push_back("the words to avoid must be a file, not standard input");
  if (crossword && (!request.Avoid.empty() || !request.AvoidFile.empty()))
    faults.push_back("words to avoid are for a word search: a crossword's cells all belong to its "
                     "words");
  if (!request.Message.empty() && crossword)
    faults.push_back("a hidden message is for a word search: a crossword has no free cells");
  if (page.Variant == TVariant::FillIn && !crossword)
    faults.push_back("the fill-in variant is a crossword's; a word search lists its words anyway");
  if (page.Reveal < 0) faults.push_back("the letters to give cannot be fewer than none");
  if (page.Reveal > RevealMost)
    faults.push_back("at most " + std::to_string(RevealMost) + " letters can be given");
  if (page.Reveal > 0 && !crossword)
    faults.push_back("given letters are for a crossword's blank grid");
  for (const std::string* text : {&page.Title, &page.Author, &page.Copyright, &page.Notes})
    if (std::u32string chars; !DecodeUtf8Text(*text, chars)) {
      faults.push_back(text == &page.Title       ? "the title is not UTF-8 text"
                       : text == &page.Author    ? "the author is not UTF-8 text"
                       : text == &page.Copyright ? "the copyright is not UTF-8 text"
                                                 : "the notes are not UTF-8 text");
    }
}

} // namespace

std::vector<std::string> RequestFaults(const TPuzzleChoices& choices, const TWordTable* table) {
  std::vector<std::string> faults;
  const TPuzzleRequest& request = choices.Request;
  const bool crossword = request.Kind == TPuzzleKind::Crossword;
  const auto [longest, number] = table ? LongestWord(*table) : std::pair(0, 0);
  const std::string longestName =
      number > 0
          ? "\"" + BytesToUtf8(table->Words[static_cast<std::size_t>(number)], table->CharMap) +
                "\""
          : std::string();
  ChoiceFaults(choices, faults);
  bool sizeSaid = false;
  if (request.Width != 0 || request.Height != 0) {
    const int largest = FixedSideMost;
    if (request.Width < 1 || request.Height < 1 || request.Width > largest ||
        request.Height > largest) {
      faults.push_back("the size " + SizeText(request.Width, request.Height) +
                       " is outside 1 × 1 to " + SizeText(largest, largest));
      sizeSaid = true;
    } else {
      const int fit = crossword ? std::max(request.Width, request.Height)
                                : LongestFit(request.Directions, request.Width, request.Height);
      if (longest > fit) {
        faults.push_back("the size " + SizeText(request.Width, request.Height) +
                         " is too small for " + longestName + ", which has " +
                         std::to_string(longest) + " letters; the longest word that fits has " +
                         std::to_string(fit));
        sizeSaid = true;
      }
    }
  }
  if (request.ShapeCells && request.ShapeCells->CellCount() == 0) {
    faults.push_back("the shape has no cell");
  } else if (table != nullptr && !sizeSaid) {
    if (const std::optional<TShape> shape = ShapeForList(request, *table); shape && number > 0) {
      const int run = LongestRunAlong(*shape, request.Kind, request.Directions);
      if (shape->CellCount() == 0)
        faults.push_back("the shape has no cell at this size");
      else if (run < longest)
        faults.push_back("the shape's longest line of cells that a word may run along has " +
                         std::to_string(run) + ", too few for " + longestName + ", which has " +
                         std::to_string(longest) + " letters");
    }
  }
  const std::size_t letters = MessageLetters(request.Message).size();
  if (!request.Message.empty() && letters == 0) faults.push_back("the message has no letters");
  if (letters > MessageMost)
    faults.push_back("the message has " + std::to_string(letters) +
                     " letters; no puzzle has more than " + std::to_string(MessageMost) + " cells");
  if (request.Avoid.size() > AvoidMost)
    faults.push_back("there are " + std::to_string(request.Avoid.size()) +
                     " words to avoid; at most " + std::to_string(AvoidMost) + " are kept apart");
  for (const std::string& word : request.Avoid) {
    std::u32string chars;
    if (!DecodeUtf8Text(word, chars)) {
      faults.push_back("a word to avoid is not UTF-8 text");
      break;
    }
  }
  if (table != nullptr && !crossword && !request.Avoid.empty() &&
      EveryFillLetterAvoided(request, *table))
    faults.push_back("every letter the fill could use is a word to avoid, so the cells that no "
                     "word uses could not be filled: avoid fewer single letters");
  return faults;
}

std::vector<std::string> EitherKindFaults(const TPuzzleChoices& choices) {
  TPuzzleChoices superword = choices, crossword = choices;
  superword.Request.Kind = TPuzzleKind::Superword;
  superword.Presentation.Variant = TVariant::Clues;
  superword.Presentation.Reveal = 0;
  crossword.Request.Kind = TPuzzleKind::Crossword;
  crossword.Request.Directions = AllDirections;
  crossword.Request.Message.clear();
  crossword.Request.Avoid.clear();
  crossword.Request.AvoidFile.clear();
  std::vector<std::string> faults = RequestFaults(superword);
  for (std::string& fault : RequestFaults(crossword))
    if (std::find(faults.begin(), faults.end(), fault) == faults.end())
      faults.push_back(std::move(fault));
  return faults;
}

} // namespace lexi
