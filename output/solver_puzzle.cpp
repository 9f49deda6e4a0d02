// Everything is read through the functions the pages use (numbers, places, capitals), so that a
// solver program shows the puzzle the printed page shows.
#include "output/solver_puzzle.h"

#include <algorithm>

#include "output/crossword_numbers.h"
#include "puzzle/clues.h"
#include "puzzle/word_places.h"

namespace lexi {

namespace {

// Capitals whatever case the pages show: solver programs turn what is typed into capitals and
// compare it with the solution exactly, so a solution in lower case could never be finished.
std::u32string Capital(std::uint8_t b, const TCharMap& map) {
  return CapitalCluster(b, map, map.Rules);
}

std::u32string Capitals(const TSheetSource& s, int n) {
  std::u32string out;
  for (const char b : s.Table->Words[static_cast<std::size_t>(n)])
    out += Capital(static_cast<std::uint8_t>(b), *s.Map);
  return out;
}

void AddClues(const TSheetSource& s, TSolverPuzzle& p) {
  const TLayout& l = *s.Layout;
  const TCrosswordNumbers numbers = NumberCrossword(l, s.Table->WordCount);
  p.Numbers.assign(static_cast<std::size_t>(p.Height), std::vector<int>(p.Width));
  for (int y = 0; y < p.Height; ++y)
    for (int x = 0; x < p.Width; ++x)
      p.Numbers[y][x] = numbers.NumberAt(l.MinX + x, l.MinY + y);
  for (const TNumberedWord& w : numbers.Words)
    p.Clues.push_back({w.Number, w.Dir == 0,
                       s.Clues ? s.Clues->ClueOf(*s.Table, w.Word) : std::string(),
                       Capitals(s, w.Word),
                       static_cast<int>(s.Table->Words[static_cast<std::size_t>(w.Word)].size()),
                       LengthsOf(s.Clues, *s.Table, w.Word),
                       s.Clues && s.Clues->Answers.count(WordText(*s.Table, w.Word)) > 0});
  std::stable_sort(p.Clues.begin(), p.Clues.end(), [](const auto& a, const auto& b) {
    return a.Number != b.Number ? a.Number < b.Number : a.Across > b.Across;
  });
}

void AddWords(const TSheetSource& s, TSolverPuzzle& p) {
  const std::vector<TWordPlace> places =
      WordPlaces(*s.Layout, s.Unfilled ? *s.Unfilled : *s.Layout, *s.Table, false);
  for (int n = 1; n <= std::clamp(s.Table->WordCount, 0, MaxWords); ++n) {
    if (places[static_cast<std::size_t>(n)].Length == 0) continue;
    const std::u32string word = Capitals(s, n);
    if (std::find(p.Words.begin(), p.Words.end(), word) == p.Words.end()) p.Words.push_back(word);
  }
}

} // namespace

std::string SolverClueText(const TSolverPuzzle::TClue& c) {
  if (c.Text.empty()) return "(" + c.Lengths + ")";
  // A phrase's lengths go with its clue, as a solver cannot tell them from the grid.
  return c.Phrase ? c.Text + " (" + c.Lengths + ")" : c.Text;
}

TSolverPuzzle SolverPuzzleOf(const TSheetSource& s) {
  TSolverPuzzle p;
  p.Crossword = s.Crossword;
  p.Title = SheetTitle(s);
  if (s.Title.find_first_not_of(" \t\r\n") == std::string::npos) {
    TSheetSource english = s;
    english.Language.clear();
    p.EnglishTitle = SheetTitle(english);
  }
  p.Credits = s.Credits;
  const TLayout& l = *s.Layout;
  if (l.Inverted()) return p;
  p.Width = l.MaxX - l.MinX + 1;
  p.Height = l.MaxY - l.MinY + 1;
  for (int y = l.MinY; y <= l.MaxY; ++y) {
    std::vector<std::u32string> row;
    for (int x = l.MinX; x <= l.MaxX; ++x) {
      const std::uint8_t b = l.CellOrEmpty(x, y);
      row.push_back(b == 0 ? std::u32string() : Capital(b, *s.Map));
    }
    p.Rows.push_back(std::move(row));
  }
  if (s.Crossword) {
    AddClues(s, p);
  } else {
    AddWords(s, p);
  }
  return p;
}

} // namespace lexi
