// The header is 52 bytes, then the solution and the empty grid, then NUL-terminated strings.
// The checksums cover the header's last eight bytes, the two grids and the text, and four of
// them are masked with "ICHEATED" to make the file hard to edit by hand.
#include "output/across_lite.h"

#include <array>
#include <cstdio>
#include <tuple>
#include <vector>

#include "support/text.h"

namespace lexi {

namespace {

constexpr std::size_t HeaderSize = 0x34;
constexpr char Block = '.';
constexpr char Blank = '-';

// The text in ISO-8859-1, one byte a character; false at the first that it cannot hold.
bool Latin1(const std::u32string& chars, std::string& out, char32_t& refused) {
  out.clear();
  for (const char32_t c : chars) {
    if (c > 0xFF || c == 0) {
      refused = c;
      return false;
    }
    out.push_back(static_cast<char>(static_cast<std::uint8_t>(c)));
  }
  return true;
}

bool Latin1(const std::string& utf8, std::string& out, char32_t& refused) {
  std::u32string chars;
  if (!DecodeUtf8Text(utf8, chars)) {
    refused = 0xFFFD;
    return false;
  }
  return Latin1(chars, out, refused);
}

// A character as a message names it: itself where it shows as a mark of its own, else its code
// point (a line or paragraph separator, a control or a space printed raw shows as nothing, or
// breaks the message's line).
std::string Named(char32_t c) {
  const bool unseen = c < 0xA1 || (c >= 0x2000 && c <= 0x206F) || c == 0x3000 || c == 0xFEFF ||
                      (c >= 0xE000 && c <= 0xF8FF);
  if (!unseen) return Utf8Of(std::u32string(1, c));
  char point[16];
  std::snprintf(point, sizeof point, "U+%04X", static_cast<unsigned>(c));
  return point;
}

// A title, author or copyright line stands on one line in solver programs: a line break or another
// control character in it becomes a space, and a run of them one space.
void OneLine(std::string& latin1) {
  std::string out;
  for (const char ch : latin1) {
    const auto b = static_cast<std::uint8_t>(ch);
    const bool control = b < 0x20 || (b >= 0x7F && b <= 0x9F);
    if (!control)
      out.push_back(ch);
    else if (out.empty() || out.back() != ' ')
      out.push_back(' ');
  }
  latin1 = out;
}

void PutShort(std::string& bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>(value >> 8);
}

struct TText {
  std::string Title, Author, Copyright, Notes;
  std::vector<std::string> Clues;
};

// The checksum of the text as the format counts it: strings that are empty are left out, a clue
// without its NUL, the others with theirs.
std::uint16_t TextChecksum(const TText& t, std::uint16_t c) {
  for (const std::string* s : {&t.Title, &t.Author, &t.Copyright})
    if (!s->empty()) c = AcrossLiteChecksum(std::string_view(s->c_str(), s->size() + 1), c);
  for (const std::string& clue : t.Clues)
    c = AcrossLiteChecksum(clue, c);
  if (!t.Notes.empty())
    c = AcrossLiteChecksum(std::string_view(t.Notes.c_str(), t.Notes.size() + 1), c);
  return c;
}

std::string Header(const TSolverPuzzle& p, std::size_t clues) {
  std::string h(HeaderSize, '\0');
  h.replace(0x02, 12, std::string("ACROSS&DOWN\0", 12));
  h.replace(0x18, 4, std::string("1.3\0", 4));
  h[0x2C] = static_cast<char>(p.Width);
  h[0x2D] = static_cast<char>(p.Height);
  PutShort(h, 0x2E, static_cast<std::uint16_t>(clues));
  PutShort(h, 0x30, 0x0001); // a plain puzzle
  PutShort(h, 0x32, 0x0000); // not scrambled
  return h;
}

// Sets the four checksums of the finished file.
void Seal(std::string& file, const TText& text, std::size_t cells) {
  const std::string_view all(file);
  const std::uint16_t cib = AcrossLiteChecksum(all.substr(0x2C, 8), 0);
  const std::string_view solution = all.substr(HeaderSize, cells);
  const std::string_view grid = all.substr(HeaderSize + cells, cells);
  std::uint16_t whole = AcrossLiteChecksum(solution, cib);
  whole = AcrossLiteChecksum(grid, whole);
  whole = TextChecksum(text, whole);
  PutShort(file, 0x00, whole);
  PutShort(file, 0x0E, cib);
  const std::array<std::uint16_t, 4> parts{cib, AcrossLiteChecksum(solution, 0),
                                           AcrossLiteChecksum(grid, 0), TextChecksum(text, 0)};
  const char* const mask = "ICHEATED";
  for (std::size_t i = 0; i < 4; ++i) {
    file[0x10 + i] = static_cast<char>(mask[i] ^ (parts[i] & 0xFF));
    file[0x14 + i] = static_cast<char>(mask[4 + i] ^ (parts[i] >> 8));
  }
}

} // namespace

std::uint16_t AcrossLiteChecksum(std::string_view bytes, std::uint16_t c) {
  for (const char b : bytes) {
    c = (c & 1) ? static_cast<std::uint16_t>((c >> 1) | 0x8000)
                : static_cast<std::uint16_t>(c >> 1);
    c = static_cast<std::uint16_t>(c + static_cast<std::uint8_t>(b));
  }
  return c;
}

// The solution's and the blank grid's bytes, a cell each, row by row; false with error set at the
// first letter that a cell of the file cannot hold.
bool GridBytes(const TSolverPuzzle& p, std::string& solution, std::string& grid,
               std::string& error) {
  char32_t refused = 0;
  std::string row;
  for (const std::vector<std::u32string>& r : p.Rows) {
    // Solver programs compare the solution in capitals, whatever case the other outputs show.
    for (const std::u32string& letter : r) {
      // A cell holds one byte of the code page: a letter written with marks apart from its base
      // (बि, ช้) has no place in one.
      if (letter.size() > 1) {
        error = "the letter " + Utf8Of(letter) +
                " is more than one character, which an Across Lite file cannot hold in a cell";
        return false;
      }
      const char32_t shown = letter.empty() ? 0 : letter[0];
      // The file's letters are Latin-1, which has no dotted capital İ: the Turkish i is
      // written as the I its solvers type.
      const char32_t c = shown == U'İ' ? U'I' : CapitalOf(shown);
      if (c == 0) {
        solution.push_back(Block);
        grid.push_back(Block);
        continue;
      }
      if (!Latin1(std::u32string(1, c), row, refused)) {
        error = "the letter " + Named(c) +
                " cannot be written in an Across Lite file, whose text is ISO-8859-1";
        return false;
      }
      solution += row;
      grid.push_back(Blank);
    }
  }
  return true;
}

// The title, the credits and the clues in the file's code page; false with error set at the first
// that it cannot hold.
bool TextsOf(const TSolverPuzzle& p, TText& text, std::string& error) {
  char32_t refused = 0;
  // The kind's title in a language that ISO-8859-1 cannot write (Turkish's or Russian's) is the
  // English one: the solver gave no title to keep.
  std::string title = p.Title;
  if (std::string bytes; !Latin1(title, bytes, refused) && !p.EnglishTitle.empty())
    title = p.EnglishTitle;
  for (const auto& [from, to, name] :
       {std::tuple{static_cast<const std::string*>(&title), &text.Title, "title"},
        std::tuple{&p.Credits.Author, &text.Author, "author"},
        std::tuple{&p.Credits.Copyright, &text.Copyright, "copyright"},
        std::tuple{&p.Credits.Notes, &text.Notes, "notes"}})
    if (!Latin1(*from, *to, refused)) {
      error = std::string("the ") + name + (to == &text.Notes ? " hold " : " holds ") +
              Named(refused) + ", which an Across Lite file, in ISO-8859-1, cannot hold";
      return false;
    }
  for (std::string* line : {&text.Title, &text.Author, &text.Copyright})
    OneLine(*line);
  for (const TSolverPuzzle::TClue& c : p.Clues) {
    const std::string clue = SolverClueText(c);
    std::string bytes;
    if (!Latin1(clue, bytes, refused)) {
      error = "the clue of " + IntStr(c.Number) + (c.Across ? " Across" : " Down") + " holds " +
              Named(refused) + ", which an Across Lite file, in ISO-8859-1, cannot hold";
      return false;
    }
    text.Clues.push_back(std::move(bytes));
  }
  return true;
}

std::optional<std::string> AcrossLiteFile(const TSolverPuzzle& p, std::string& error) {
  if (!p.Crossword) {
    error = "an Across Lite file holds a crossword; a word search cannot be written as one";
    return std::nullopt;
  }
  if (p.Width < 1 || p.Height < 1 || p.Width > 255 || p.Height > 255) {
    error = "an Across Lite file holds a grid of 1 to 255 cells each way";
    return std::nullopt;
  }
  std::string solution, grid;
  TText text;
  if (!GridBytes(p, solution, grid, error) || !TextsOf(p, text, error)) return std::nullopt;
  std::string file = Header(p, text.Clues.size()) + solution + grid;
  for (const std::string& s : {text.Title, text.Author, text.Copyright})
    file += s + '\0';
  for (const std::string& clue : text.Clues)
    file += clue + '\0';
  file += text.Notes + '\0';
  Seal(file, text, solution.size());
  return file;
}

} // namespace lexi
