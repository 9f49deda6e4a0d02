// lexigrid-cli --format pdf, read back with poppler: its text with pdftotext, its pages rendered
// by pdftoppm and checked where the page layout puts the grid, the frames and the key's marks.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "output/sheet.h"
#include "puzzle/engine.h"
#include "tests/emf/png_reader.h"
#include "tests/test_util.h"

namespace lexi::test {
namespace {

namespace fs = std::filesystem;

std::string Shell(const std::string& command, int& exit) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  std::array<char, 4096> buffer;
  for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
    out.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

const char* const Words = "APPLE\nBANANA\nCHERRY\nGRAPE\nLEMON\nMANGO\nORANGE\nPEACH\nPEAR\nPLUM\n"
                          "KIWI\nMELON\nLIME\nAPRICOT\nFIG\n";
const char* const Clues =
    "APPLE\tKeeps the doctor away\nBANANA\tLong yellow fruit that monkeys are said to love more "
    "than anything else in the whole wide world\nCHERRY\tSmall red fruit on a stalk\nGRAPE\tGrows "
    "in bunches on a vine\nLEMON\tSour yellow citrus\nMANGO\tTropical stone fruit\nORANGE\tA "
    "colour and a fruit\nPEACH\tFuzzy-skinned summer fruit\nPEAR\tShaped like a bell\nPLUM\tDried, "
    "it becomes a prune\nKIWI\tBrown and hairy outside, green inside\nMELON\tBig, round, full of "
    "water\nLIME\tGreen citrus for drinks\nAPRICOT\tSmall orange stone fruit\nFIG\tSweet fruit "
    "with many tiny seeds\n";

constexpr int Dpi = 150;

class SheetPdf : public ::testing::Test {
protected:
  void SetUp() override {
    Dir = fs::temp_directory_path() / ("lexigrid-sheet-" + std::to_string(::getpid()));
    fs::create_directories(Dir);
    std::ofstream(Dir / "words.txt") << Words;
    std::ofstream(Dir / "clues.txt") << Clues;
  }
  void TearDown() override { fs::remove_all(Dir); }

  // Runs the tool, and the same search here, so that the page layout is known.
  void Make(const std::string& options, bool crossword) {
    int exit = 0;
    const std::string command = std::string(LEXIGRID_CLI) + " --seed 1 --trials 200 " + options +
                                " --format pdf --output '" + (Dir / "out.pdf").string() + "' '" +
                                (Dir / "words.txt").string() + "' 2>&1";
    const std::string err = Shell(command, exit);
    ASSERT_EQ(exit, 0) << err;
    Engine.Random.FixedReseed = 1;
    ASSERT_EQ(PressMake(Engine, Words), TWordListResult::Ok);
    RunClassic(Engine, crossword ? TPuzzleKind::Crossword : TPuzzleKind::Superword, 200);
    std::ifstream in(Dir / "clues.txt");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(ReadClueFile(text, Engine.Table, ClueList));
    Source = {&Engine.Best.BestLayout,
              &UnfilledBest(Engine.Best),
              &Engine.Table,
              &Engine.Best.CharMap,
              &ClueList,
              crossword,
              TLabels::Numbers,
              TPaper::A4,
              ""};
  }

  std::string Text(int page) {
    int exit = 0;
    return Shell("pdftotext -layout -f " + std::to_string(page) + " -l " + std::to_string(page) +
                     " '" + (Dir / "out.pdf").string() + "' -",
                 exit);
  }

  TImage Render(int page) {
    int exit = 0;
    const fs::path stem = Dir / ("page" + std::to_string(page));
    Shell("pdftoppm -r " + std::to_string(Dpi) + " -singlefile -png -f " + std::to_string(page) +
              " -l " + std::to_string(page) + " '" + (Dir / "out.pdf").string() + "' '" +
              stem.string() + "'",
          exit);
    TImage image;
    std::string error;
    EXPECT_TRUE(ReadPng(stem.string() + ".png", image, error)) << error;
    return image;
  }

  fs::path Dir;
  TEngine Engine;
  TClues ClueList;
  TSheetSource Source;
};

int Pixels(double units) {
  return static_cast<int>(std::lround(units * Dpi / 2540.0));
}

// Whether any pixel of the box from (x0, y0) to (x1, y1) is dark.
bool DarkIn(const TImage& image, int x0, int y0, int x1, int y1) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (IsDark(image.At(x, y))) return true;
  return false;
}

// The darkest pixel within two of (x, y): thin lines land between pixels.
bool DarkNear(const TImage& image, int x, int y) {
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx)
      if (IsDark(image.At(x + dx, y + dy))) return true;
  return false;
}

TEST_F(SheetPdf, CrosswordTextAndGrid) {
  Make("--labels numbers --clues '" + (Dir / "clues.txt").string() +
           "' --title 'Fruit Crossword' --paper a4",
       true);
  int exit = 0;
  const std::string info = Shell("pdfinfo '" + (Dir / "out.pdf").string() + "'", exit);
  const TSheet sheet = BuildSheet(Source);
  EXPECT_TRUE(
      std::regex_search(info, std::regex("Pages:\\s+" + std::to_string(sheet.Pages.size()) + "\n")))
      << info;
  EXPECT_NE(info.find("pts (A4)"), std::string::npos) << info;

  const std::string page1 = Text(1);
  for (const char* heading : {"Fruit Crossword", "Across", "Down"})
    EXPECT_NE(page1.find(heading), std::string::npos) << heading << " in\n" << page1;
  // Every clue after its number; a clue that wraps is read up to its first line's end.
  const std::string flat = std::regex_replace(page1, std::regex("\\s+"), " ");
  for (const TNumberedWord& w : NumberCrossword(Engine.Best.BestLayout, 15).Words) {
    std::string clue = ClueList.ClueOf(Engine.Table, w.Word);
    clue = clue.substr(0, std::min<std::size_t>(clue.size(), 20));
    EXPECT_NE(flat.find(" " + std::to_string(w.Number) + " " + clue), std::string::npos)
        << w.Number << " " << clue << " in\n"
        << page1;
  }
  EXPECT_NE(page1.find("wide world (6)"), std::string::npos) << "wrapped, not cut";
  EXPECT_NE(Text(static_cast<int>(sheet.Pages.size())).find("Fruit Crossword: answers"),
            std::string::npos);

  // Each letter cell: its frame's top-left corner is dark, its middle white on the puzzle and
  // dark (its letter) on the key; an empty cell of the grid is white on both, not grey.
  const TLayout& l = Engine.Best.BestLayout;
  const TImage puzzle = Render(1), key = Render(static_cast<int>(sheet.Pages.size()));
  for (const auto& [image, grid, solved] : {std::tuple{&puzzle, sheet.Pages.front().Grid, false},
                                            std::tuple{&key, sheet.Pages.back().Grid, true}}) {
    ASSERT_GE(grid.Cell, SmallestCell);
    for (int y = l.MinY; y <= l.MaxY; ++y)
      for (int x = l.MinX; x <= l.MaxX; ++x) {
        const double left = grid.X + (x - l.MinX) * grid.Cell;
        const double top = grid.Y + (y - l.MinY) * grid.Cell;
        const auto at = [&](double fx, double fy) {
          return std::pair{Pixels(left + grid.Cell * fx), Pixels(top + grid.Cell * fy)};
        };
        // The lower right of the face, clear of the number in its top left corner.
        const auto [cx, cy] = at(0.7, 0.75);
        const auto [ix0, iy0] = at(0.6, 0.6);
        const auto [ix1, iy1] = at(0.85, 0.85);
        const auto [lx0, ly0] = at(0.2, 0.2);
        const auto [lx1, ly1] = at(0.8, 0.8);
        const bool letter = l.Cell(x, y) != 0;
        if (letter) {
          EXPECT_TRUE(IsDark(image->At(Pixels(left + 10), Pixels(top + 10))))
              << x << "," << y << (solved ? " key" : " puzzle");
        } else {
          EXPECT_TRUE(IsWhite(image->At(cx, cy))) << x << "," << y;
        }
        if (solved) {
          EXPECT_EQ(DarkIn(*image, lx0, ly0, lx1, ly1), letter) << x << "," << y << " key";
        } else {
          EXPECT_FALSE(DarkIn(*image, ix0, iy0, ix1, iy1)) << x << "," << y << " puzzle";
        }
      }
  }
}

TEST_F(SheetPdf, WordSearchKeyMarksEachWord) {
  Make("--kind superword", false);
  const TSheet sheet = BuildSheet(Source);
  const std::string page1 = Text(1);
  EXPECT_NE(page1.find("Word Search"), std::string::npos);
  std::size_t last = 0;
  for (const char* word : {"APPLE", "APRICOT", "BANANA", "CHERRY", "FIG", "GRAPE", "KIWI", "LEMON",
                           "LIME", "MANGO", "MELON", "ORANGE", "PEACH", "PEAR", "PLUM"}) {
    const std::size_t at = page1.find(std::string(word) + "\n");
    EXPECT_NE(at, std::string::npos) << word;
    EXPECT_GT(at, last) << word << " in alphabetical order";
    last = at;
  }
  // Above the letter, inside the face, only a mark is drawn: a word running across is outlined
  // along its top, one running up or down round the top of its upper end.
  const TLayout& l = Engine.Best.BestLayout;
  const TImage puzzle = Render(1), key = Render(2);
  int checked = 0;
  for (const TWordPlace& w : sheet.Places) {
    if (w.Length == 0 || (w.DX != 0 && w.DY != 0)) continue;
    const int k = w.DY < 0 ? w.Length - 1 : 0;
    const int x = w.X + k * w.DX, y = w.Y + k * w.DY;
    for (const auto& [image, grid, marked] : {std::tuple{&puzzle, sheet.Pages[0].Grid, false},
                                              std::tuple{&key, sheet.Pages[1].Grid, true}}) {
      const double cx = grid.X + (x - l.MinX + 17.0 / 32) * grid.Cell;
      const double cy = grid.Y + (y - l.MinY + 17.0 / 32) * grid.Cell - grid.Cell * 2 / 5;
      EXPECT_EQ(DarkNear(*image, Pixels(cx), Pixels(cy)), marked)
          << x << "," << y << (marked ? " key" : " puzzle");
    }
    ++checked;
  }
  EXPECT_GE(checked, 3);
}

} // namespace
} // namespace lexi::test
