// A finished puzzle as the files of solver programs hold it: a rectangle of capitals, the numbers
// of a crossword's start cells with its clues, or a word search's words to find.
#pragma once

#include <string>
#include <vector>

#include "output/sheet.h"

namespace lexi {

struct TSolverPuzzle {
  bool Crossword = true;
  std::string Title; // UTF-8: the pages' title
  // The kind's English title where Title is the kind's own in another language, for a format
  // whose letters cannot hold that language's; empty where the user gave the title.
  std::string EnglishTitle;
  TCredits Credits = {}; // for the files' own author, copyright and notes
  int Width = 0, Height = 0;
  // Rows from the top, each Width cells: the letter each cell shows in capitals (a word search's
  // after its fill), one character or a base with its marks; empty where a crossword has no
  // cell.
  std::vector<std::vector<std::u32string>> Rows;
  // Crossword: the number of each start cell by row and column, 0 elsewhere.
  std::vector<std::vector<int>> Numbers;

  struct TClue {
    int Number = 0;
    bool Across = true;
    std::string Text;      // UTF-8 as typed; empty when the word has no clue
    std::u32string Answer; // in capitals
    int Cells = 0;         // how many letters the answer has, one a cell
    std::string Lengths;   // as crosswords print them: "3,5" for "ice cream", "8" for a word
    bool Phrase = false;   // the answer is written with more than its letters
  };
  // Crossword: every word placed, by number, an across clue before the down clue of its number.
  std::vector<TClue> Clues;
  // Word search: the words placed, in capitals, each once, in the order of the list.
  std::vector<std::u32string> Words;
};

TSolverPuzzle SolverPuzzleOf(const TSheetSource& source);

// A clue as a solver program shows it: its text, with the lengths after a phrase's, or the
// lengths alone when it has no text, so that the puzzle stays solvable.
std::string SolverClueText(const TSolverPuzzle::TClue& clue);

} // namespace lexi
