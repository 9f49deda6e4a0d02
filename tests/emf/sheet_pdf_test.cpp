// lexigrid-cli --format pdf, read back with poppler: its text with pdftotext, its pages rendered
// by pdftoppm and checked where the page layout puts the grid, the frames and the key's marks,
// and what the defaults give a user who asks for nothing but the PDF.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

#include "output/sheet.h"
#include "puzzle/engine.h"
#include "tests/emf/png_reader.h"
#include "tests/shell_run.h"
#include "tests/test_util.h"

namespace lexi::test {
namespace {

namespace fs = std::filesystem;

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
    const std::string command = std::string(LEXIGRID_CLI) +
                                " --seed 1 --search classic --trials 200 " + options +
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
    Source = {};
    Source.Layout = &Engine.Best.BestLayout;
    Source.Unfilled = &UnfilledBest(Engine.Best);
    Source.Table = &Engine.Table;
    Source.Map = &Engine.Best.CharMap;
    Source.Clues = &ClueList;
    Source.Crossword = crossword;
  }

  // The text of a page as pdftotext reads it: laid out as on the page, or with "-raw" in the
  // order it was drawn.
  std::string Text(int page, const fs::path& pdf = {}, const std::string& order = "-layout") {
    int exit = 0;
    return Shell("pdftotext " + order + " -f " + std::to_string(page) + " -l " +
                     std::to_string(page) + " '" + (pdf.empty() ? Dir / "out.pdf" : pdf).string() +
                     "' -",
                 exit);
  }

  // The tool as a user runs it, on the word list in words.txt or the file named; its exit code,
  // with what it said going to Said.
  int Run(const std::string& options, const std::string& list = "") {
    int exit = 0;
    Said = Shell(std::string(LEXIGRID_CLI) + " " + options + " '" +
                     (list.empty() ? (Dir / "words.txt").string() : list) + "' 2>&1",
                 exit);
    return exit;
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
  std::string Said;
  TEngine Engine;
  TClues ClueList;
  TSheetSource Source;
};

// The page sizes pdfinfo gives, in points: "842 x 595" for each page.
std::vector<std::string> PageSizes(const fs::path& pdf) {
  int exit = 0;
  const std::string info = Shell("pdfinfo -f 1 -l 99 '" + pdf.string() + "'", exit);
  std::vector<std::string> sizes;
  const std::regex size("Page +\\d+ size: +(\\d+) x (\\d+) pts");
  for (auto it = std::sregex_iterator(info.begin(), info.end(), size); it != std::sregex_iterator();
       ++it)
    sizes.push_back((*it)[1].str() + " x " + (*it)[2].str());
  return sizes;
}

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

// Whether the box is tinted by the key's bands: none of its pixels is the paper's white, which
// shows between the strokes of a letter where no band lies over it. (Bands of two colours that
// cross may mix to a grey, so the tint is not told by its colour.)
bool TintedIn(const TImage& image, int x0, int y0, int x1, int y1) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const auto p = image.At(x, y);
      if (std::min({p.R, p.G, p.B}) > 245) return false;
    }
  return true;
}

// Whether any pixel of the box has a colour, which neither the ink nor the paper has.
bool ColouredIn(const TImage& image, int x0, int y0, int x1, int y1) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const auto p = image.At(x, y);
      if (std::max({p.R, p.G, p.B}) - std::min({p.R, p.G, p.B}) > 30) return true;
    }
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
  // Every clue after its number, read in the order the page was drawn; a clue that wraps is read
  // up to its first line's end.
  const std::string flat = std::regex_replace(Text(1, {}, "-raw"), std::regex("\\s+"), " ");
  for (const TNumberedWord& w : NumberCrossword(Engine.Best.BestLayout, 15).Words) {
    std::string clue = ClueList.ClueOf(Engine.Table, w.Word);
    clue = clue.substr(0, std::min<std::size_t>(clue.size(), 20));
    EXPECT_NE(flat.find(" " + std::to_string(w.Number) + " " + clue), std::string::npos)
        << w.Number << " " << clue << " in\n"
        << page1;
  }
  EXPECT_NE(flat.find("in the whole wide world (6)"), std::string::npos) << "wrapped, not cut";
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
  const std::string page1 = Text(1, {}, "-raw");
  EXPECT_NE(page1.find("Word Search"), std::string::npos);
  std::size_t last = 0;
  for (const char* word : {"APPLE", "APRICOT", "BANANA", "CHERRY", "FIG", "GRAPE", "KIWI", "LEMON",
                           "LIME", "MANGO", "MELON", "ORANGE", "PEACH", "PEAR", "PLUM"}) {
    const std::size_t at = page1.find(std::string(word) + "\n");
    EXPECT_NE(at, std::string::npos) << word;
    EXPECT_GT(at, last) << word << " in alphabetical order";
    last = at;
  }
  // The key tints the middle of each cell of a word, the letter's background around it, and no
  // other: a band does not spill into the cells beside it, even on a diagonal. The puzzle's
  // page has no tint at all.
  const TLayout& l = Engine.Best.BestLayout;
  std::set<std::pair<int, int>> inWords;
  for (const TWordPlace& w : sheet.Places)
    for (int k = 0; k < w.Length; ++k)
      inWords.insert({w.X + k * w.DX, w.Y + k * w.DY});
  const TImage puzzle = Render(1), key = Render(2);
  const TSheetGrid& grid = sheet.Pages[1].Grid;
  for (int y = l.MinY; y <= l.MaxY; ++y)
    for (int x = l.MinX; x <= l.MaxX; ++x) {
      const double left = grid.X + (x - l.MinX) * grid.Cell,
                   top = grid.Y + (y - l.MinY) * grid.Cell;
      const bool tinted =
          TintedIn(key, Pixels(left + 0.35 * grid.Cell), Pixels(top + 0.35 * grid.Cell),
                   Pixels(left + 0.65 * grid.Cell), Pixels(top + 0.65 * grid.Cell));
      EXPECT_EQ(tinted, inWords.count({x, y}) == 1) << x << "," << y;
    }
  EXPECT_FALSE(ColouredIn(puzzle, 0, 0, puzzle.Width - 1, puzzle.Height - 1));
  EXPECT_TRUE(ColouredIn(key, 0, 0, key.Width - 1, key.Height - 1));
}

// Clues that run on below the grid and on to a page of their own say which list they are.
TEST_F(SheetPdf, ContinuedCluesRepeatTheirHeading) {
  std::string clues;
  for (const char* word : {"APPLE", "BANANA", "CHERRY", "GRAPE", "LEMON", "MANGO", "ORANGE",
                           "PEACH", "PEAR", "PLUM", "KIWI", "MELON", "LIME", "APRICOT", "FIG"}) {
    clues += std::string(word) + "\t";
    for (int k = 0; k < 20; ++k)
      clues += "a long clue ";
    clues += "\n";
  }
  std::ofstream(Dir / "long-clues.txt") << clues;
  ASSERT_EQ(Run("--seed 1 --search classic --trials 50 --clues '" +
                (Dir / "long-clues.txt").string() + "' --format pdf --output '" +
                (Dir / "out.pdf").string() + "'"),
            0)
      << Said;
  const std::vector<std::string> pages = PageSizes(Dir / "out.pdf");
  ASSERT_GE(pages.size(), 3u);
  const std::string second = Text(2);
  EXPECT_NE(second.find("Crossword (continued)"), std::string::npos) << second;
  EXPECT_TRUE(std::regex_search(
      second, std::regex("^ *(Across|Down), continued *$", std::regex::multiline)))
      << second;
  // Whichever list a page's clues belong to, a heading above them says so.
  for (std::size_t page = 1; page < pages.size(); ++page) {
    const std::string text = Text(static_cast<int>(page));
    const std::size_t heading = std::min(text.find("Across"), text.find("Down"));
    EXPECT_LT(heading, text.find("a long clue")) << "page " << page << ":\n" << text;
  }
}

// The 100-word list, asked for with no options but the PDF and a seed, stays on the puzzle's page
// with its grid; so does the long, low crossword the classic search makes of it, on the paper's
// side. One trial of a seed makes the same layout on any machine: a search bound by the clock
// keeps whatever a busy machine let it reach, and that first trial's crossword is one whose list
// needs the grid's cells to shrink by three tenths.
TEST_F(SheetPdf, AHundredWordsStayOnThePuzzlesPage) {
  const std::string words100 = std::string(LEXIGRID_SAMPLES) + "/words100.txt";
  std::ifstream in(words100);
  std::vector<std::string> words;
  for (std::string word; std::getline(in, word);)
    words.push_back(word);
  ASSERT_EQ(words.size(), 100u);
  struct Case {
    const char* Name;
    std::string Options;
    bool Landscape;
  } cases[] = {
      // A compact trial on a hundred words goes on for as long as it finds smaller layouts:
      // these take what two seconds reach, which any layout they could give must satisfy.
      // Numbered with the words beside: a fill-in's list of a hundred words, under a heading for
      // each length, runs on to a page of its own.
      {"crossword", "--seed 1 --seconds 2 --variant clues", false},
      {"word search", "--kind superword --seed 1 --seconds 2", false},
      {"classic crossword", "--seed 1 --search classic --trials 200 --variant clues", true},
  };
  for (const Case& c : cases) {
    const fs::path pdf = Dir / "out.pdf";
    ASSERT_EQ(Run(c.Options + " --format pdf --output '" + pdf.string() + "'", words100), 0)
        << c.Name << ": " << Said;
    const std::vector<std::string> pages = PageSizes(pdf);
    ASSERT_EQ(pages.size(), 2u) << c.Name << ": the puzzle and its key";
    if (c.Landscape) {
      EXPECT_EQ(pages[0], "842 x 595") << c.Name;
    }
    const std::string first = Text(1, pdf);
    for (std::string word : words) {
      // A word that the time-bound search had not placed yet, on a loaded machine, is named as
      // left out, and has no place on the page to be listed by.
      if (Said.find("\"" + word + "\"") != std::string::npos) continue;
      // In the list, in capitals as the grid shows them.
      std::transform(word.begin(), word.end(), word.begin(), [](char ch) {
        return static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      });
      EXPECT_TRUE(std::regex_search(first, std::regex("\\b" + word + "\\b")))
          << c.Name << ": " << word;
    }
    EXPECT_NE(Text(2, pdf).find("answers"), std::string::npos) << c.Name;
  }
}

// The box pdftotext -bbox gives the first word of page 1 that is text, in points; none when no
// word is.
std::optional<std::array<double, 4>> WordBox(const fs::path& pdf, const std::string& text) {
  int exit = 0;
  const std::string boxes = Shell("pdftotext -f 1 -l 1 -bbox '" + pdf.string() + "' -", exit);
  const std::regex word("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                        "yMax=\"([0-9.]+)\">" +
                        text + "</word>");
  std::smatch m;
  if (!std::regex_search(boxes, m, word)) return std::nullopt;
  return std::array<double, 4>{std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])};
}

// Whether some row of pixels across the box is dark from end to end: a rule through it.
bool RuledThrough(const TImage& image, const std::array<double, 4>& box) {
  const auto px = [](double points) { return static_cast<int>(std::lround(points * Dpi / 72)); };
  for (int y = px(box[1]); y <= px(box[3]); ++y) {
    bool dark = true;
    for (int x = px(box[0]) + 1; x < px(box[2]) && dark; ++x)
      dark = IsDark(image.At(x, y));
    if (dark) return true;
  }
  return false;
}

// Asked for nothing but the pages, a crossword follows its clues: numbered with them when the
// list has them, filled in when it has none, with the word it gives struck out of its list;
// numbered without clues only when asked.
TEST_F(SheetPdf, AFillInIsTheDefaultWithoutClues) {
  std::ofstream(Dir / "fill.txt") << "cat\ndog\nhorse\nelephant\nmouse\ngoat\n";
  struct Case {
    const char* Name;
    std::string Options;
    std::string List;
    std::vector<const char*> Has, Lacks;
  } cases[] = {
      {"no clues", "", (Dir / "fill.txt").string(), {"Fill-In", "8 letters"}, {"Across", "Words"}},
      {"no clues, numbered as asked",
       "--variant clues",
       (Dir / "fill.txt").string(),
       {"Crossword", "Words"},
       {"Fill-In", "letters"}},
      {"clues",
       "--clues '" + (Dir / "clues.txt").string() + "'",
       (Dir / "words.txt").string(),
       {"Crossword", "Across", "Keeps the doctor away"},
       {"Fill-In"}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Run("--seed 1 --search classic --trials 30 --format pdf --output '" +
                      (Dir / "out.pdf").string() + "' " + c.Options,
                  c.List),
              0)
        << c.Name << ": " << Said;
    const std::string first = Text(1);
    for (const char* text : c.Has)
      EXPECT_NE(first.find(text), std::string::npos) << c.Name << ": " << text << " in\n" << first;
    for (const char* text : c.Lacks)
      EXPECT_EQ(first.find(text), std::string::npos) << c.Name << ": " << text << " in\n" << first;
  }
  ASSERT_EQ(Run("--seed 1 --search classic --trials 30 --format pdf --output '" +
                    (Dir / "out.pdf").string() + "'",
                (Dir / "fill.txt").string()),
            0)
      << Said;
  const TImage page = Render(1);
  const std::optional<std::array<double, 4>> given = WordBox(Dir / "out.pdf", "ELEPHANT");
  const std::optional<std::array<double, 4>> other = WordBox(Dir / "out.pdf", "HORSE");
  ASSERT_TRUE(given && other) << Text(1);
  EXPECT_LT((*given)[3] - (*given)[1], 20) << "the list's word, not the grid's letters";
  EXPECT_TRUE(RuledThrough(page, *given)) << "the word given is struck out";
  EXPECT_FALSE(RuledThrough(page, *other)) << "the others are not";
}

// The letters of a page's grid as pdftotext -bbox places them, row by row, a space for a cell
// without one: each capital set alone, at its cell by its middle, the cells `width` across.
std::vector<std::string> GridRead(const fs::path& pdf, int page, int width) {
  int exit = 0;
  const std::string boxes = Shell("pdftotext -f " + std::to_string(page) + " -l " +
                                      std::to_string(page) + " -bbox '" + pdf.string() + "' -",
                                  exit);
  const std::regex letter("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                          "yMax=\"([0-9.]+)\">([A-Z])</word>");
  std::vector<std::tuple<double, double, char>> letters;
  for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), letter);
       it != std::sregex_iterator(); ++it)
    letters.emplace_back((std::stod((*it)[1]) + std::stod((*it)[3])) / 2,
                         (std::stod((*it)[2]) + std::stod((*it)[4])) / 2, (*it)[5].str()[0]);
  if (letters.empty() || width < 2) return {};
  double left = 1e9, right = -1e9, top = 1e9;
  for (const auto& [x, y, c] : letters)
    left = std::min(left, x), right = std::max(right, x), top = std::min(top, y);
  const double pitch = (right - left) / (width - 1);
  std::vector<std::string> rows;
  for (const auto& [x, y, c] : letters) {
    const auto row = static_cast<std::size_t>(std::lround((y - top) / pitch));
    const auto column = static_cast<std::size_t>(std::lround((x - left) / pitch));
    if (rows.size() <= row) rows.resize(row + 1, std::string(static_cast<std::size_t>(width), ' '));
    rows[row][column] = c;
  }
  return rows;
}

// The pages, the web page and the ipuz of one run are one puzzle: the key's grid, read back from
// the PDF, is the ipuz file's solution and the JSON's grid, though the time-bound search that
// made them gives another layout each time it runs.
TEST_F(SheetPdf, SeveralOutputsShowOneGrid) {
  ASSERT_EQ(Run("--seed 1 --seconds 0.5 --output '" + (Dir / "p.pdf").string() + "' --output '" +
                (Dir / "p.ipuz").string() + "' --output '" + (Dir / "p.json").string() + "'"),
            0)
      << Said;
  std::ifstream in(Dir / "p.json");
  const std::string json{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::smatch m;
  ASSERT_TRUE(std::regex_search(json, m, std::regex("\"grid\":\\[([^\\]]*)\\]"))) << json;
  std::vector<std::string> grid;
  const std::string rows = m[1].str();
  const std::regex quoted("\"([^\"]*)\"");
  for (auto it = std::sregex_iterator(rows.begin(), rows.end(), quoted);
       it != std::sregex_iterator(); ++it) {
    std::string row = (*it)[1].str();
    for (char& c : row)
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    grid.push_back(row);
  }
  ASSERT_FALSE(grid.empty());
  const int pages = static_cast<int>(PageSizes(Dir / "p.pdf").size());
  EXPECT_EQ(GridRead(Dir / "p.pdf", pages, static_cast<int>(grid.front().size())), grid)
      << "the key of the PDF";
  std::ifstream ipuz(Dir / "p.ipuz");
  std::string solver{std::istreambuf_iterator<char>(ipuz), std::istreambuf_iterator<char>()};
  std::erase_if(solver, [](char c) { return c == ' ' || c == '\n'; });
  std::string solution = "\"solution\":[";
  for (std::size_t r = 0; r < grid.size(); ++r) {
    solution += r == 0 ? "[" : ",[";
    for (std::size_t c = 0; c < grid[r].size(); ++c)
      solution += (c == 0 ? "" : ",") +
                  (grid[r][c] == ' ' ? std::string("null") : "\"" + grid[r].substr(c, 1) + "\"");
    solution += "]";
  }
  EXPECT_NE(solver.find(solution + "]"), std::string::npos) << solution << "\nin\n" << solver;
}

// A fill-in's page as poppler reads it: its title, the words under their lengths, no clue
// headings and no numbers, and the given word's letters in the grid with the letters asked for.
TEST_F(SheetPdf, AFillInPage) {
  std::ofstream(Dir / "fill.txt") << "cat\ndog\nhorse\nelephant\nmouse\ngoat\n";
  ASSERT_EQ(Run("--seed 1 --search classic --trials 30 --variant fill-in --reveal 3 --format pdf "
                "--output '" +
                    (Dir / "fill.pdf").string() + "'",
                (Dir / "fill.txt").string()),
            0)
      << Said;
  const std::string first = Text(1, Dir / "fill.pdf");
  for (const char* text : {"Fill-In", "3 letters", "4 letters", "5 letters", "8 letters"})
    EXPECT_NE(first.find(text), std::string::npos) << text << " in\n" << first;
  EXPECT_EQ(first.find("Across"), std::string::npos) << first;
  EXPECT_FALSE(std::regex_search(first, std::regex("\\b[0-9]+\\b(?! letters)"))) << first;
  // ELEPHANT, given whole, and three letters more: eleven capitals in the grid.
  int capitals = 0;
  for (const char c : first)
    capitals += c >= 'A' && c <= 'Z';
  EXPECT_EQ(capitals, 8 + 3 + 2 + 28)
      << "and the F and the I of the title, and the list's 28 letters, in capitals as the grid "
         "shows them\n"
      << first;
}

// An empty list, or one none of whose words can be placed, is said, and no file is written.
// Every letter shows as its capital: the key of a word search of café and ñandú reads É and Ñ,
// never a small letter among capitals; a word typed with a combining accent is the same word.
TEST_F(SheetPdf, TheKeyShowsTrueCapitals) {
  std::ofstream(Dir / "list.txt") << "caf\xC3\xA9\n\xC3\xB1"
                                     "and\xC3\xBA\nnai\xCC\x88ve\n";
  for (const char* kind : {"crossword", "superword"}) {
    ASSERT_EQ(Run(std::string("--seed 3 --search classic --trials 50 --kind ") + kind +
                      " --format pdf --output '" + (Dir / "out.pdf").string() + "'",
                  (Dir / "list.txt").string()),
              0)
        << Said;
    const std::string key = Text(2);
    for (const char* capital : {"\xC3\x89", "\xC3\x91", "\xC3\x9A", "\xC3\x8F"}) // É Ñ Ú Ï
      EXPECT_NE(key.find(capital), std::string::npos) << kind << ": " << key;
    for (const char* small : {"\xC3\xA9", "\xC3\xB1", "\xC3\xBA", "\xC3\xAF", "\xCC\x88"})
      EXPECT_EQ(key.find(small), std::string::npos) << kind << ": " << key;
  }
}

TEST_F(SheetPdf, NothingToPrintWritesNoFile) {
  struct Case {
    const char* Name;
    std::string List, Options, Message;
  } cases[] = {
      {"empty", "", "", "the word list is empty"},
      {"only spaces and line ends", " \n\n  \r\n", "", "the word list is empty"},
      {"no word fits", std::string(101, 'x'), "--kind superword",
       "no word of the list could be placed"},
  };
  for (const Case& c : cases) {
    std::ofstream(Dir / "list.txt") << c.List;
    const fs::path pdf = Dir / "nothing.pdf";
    EXPECT_EQ(Run(c.Options + " --format pdf --output '" + pdf.string() + "'",
                  (Dir / "list.txt").string()),
              1)
        << c.Name;
    EXPECT_NE(Said.find(c.Message), std::string::npos) << c.Name << ": " << Said;
    EXPECT_FALSE(fs::exists(pdf)) << c.Name;
  }
}

// --key separate: the puzzle in the file named, its key in a second file beside it.
TEST_F(SheetPdf, TheKeyInAFileOfItsOwn) {
  const fs::path puzzle = Dir / "week 3.pdf", key = Dir / "week 3-key.pdf";
  ASSERT_EQ(Run("--seed 1 --search classic --trials 20 --key separate --format pdf --output '" +
                puzzle.string() + "'"),
            0)
      << Said;
  EXPECT_EQ(PageSizes(puzzle).size(), 1u);
  EXPECT_EQ(PageSizes(key).size(), 1u);
  EXPECT_EQ(Text(1, puzzle).find("answers"), std::string::npos);
  EXPECT_NE(Text(1, key).find("Fill-In: answers"), std::string::npos);

  ASSERT_EQ(Run("--seed 1 --search classic --trials 20 --key none --format pdf --output '" +
                puzzle.string() + "'"),
            0)
      << Said;
  EXPECT_EQ(PageSizes(puzzle).size(), 1u) << "no key";
}

// The lines of a page's text as pdftotext lays them out, each without the spaces around it, and
// without the empty ones.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    line.erase(0, line.find_first_not_of(" \f"));
    line.erase(line.find_last_not_of(" \f\r") + 1);
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

// The author under the title of the puzzle's page and of the key's, the copyright at the foot of
// both, whether the key is on the pages after the puzzle or in a file of its own; as given, in
// the writing of any language. Given empty, they leave the pages as they are without them.
TEST_F(SheetPdf, CreditsUnderTheTitleAndAtTheFoot) {
  const fs::path puzzle = Dir / "out.pdf", key = Dir / "out-key.pdf";
  const std::string base = "--seed 1 --search classic --trials 20 --title 'Fruit' --format pdf ";
  ASSERT_EQ(Run(base + "--output '" + puzzle.string() + "'"), 0) << Said;
  const std::string plain = Text(1, puzzle) + Text(2, puzzle);
  const struct {
    const char* Name;
    std::string Options, Author, Copyright;
    bool Separate;
  } cases[] = {
      {"both", "--author 'Jane Doe' --copyright '\xC2\xA9 2027 Jane Doe & Co'", "Jane Doe",
       "\xC2\xA9 2027 Jane Doe & Co", false},
      {"the author alone, the key apart",
       "--author 'Zo\xC3\xAB \xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xB2\xD0\xB0' --key "
       "separate",
       "Zo\xC3\xAB \xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xB2\xD0\xB0", "", true},
      {"the copyright alone, with a note the pages have no room for",
       "--copyright 'Copyright Lexigrid' --notes 'Solve it in pen'", "", "Copyright Lexigrid",
       false},
      {"given empty", "--author '' --copyright '' --notes ''", "", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    fs::remove(key);
    ASSERT_EQ(Run(base + c.Options + " --output '" + puzzle.string() + "'"), 0) << Said;
    const std::vector<std::pair<fs::path, int>> pages = {
        {puzzle, 1}, {c.Separate ? key : puzzle, c.Separate ? 1 : 2}};
    ASSERT_EQ(PageSizes(puzzle).size(), c.Separate ? 1u : 2u);
    if (c.Author.empty() && c.Copyright.empty()) {
      EXPECT_EQ(Text(1, puzzle) + Text(2, puzzle), plain);
      continue;
    }
    for (const auto& [pdf, page] : pages) {
      const std::string text = Text(page, pdf);
      SCOPED_TRACE(pdf.filename().string() + " page " + std::to_string(page) + ":\n" + text);
      const std::vector<std::string> lines = Lines(text);
      ASSERT_GE(lines.size(), 3u);
      EXPECT_TRUE(lines[0].starts_with("Fruit")) << "the title first";
      if (!c.Author.empty()) {
        EXPECT_EQ(lines[1], c.Author) << "under the title";
      } else {
        EXPECT_FALSE(lines[1].starts_with("Zo")) << "no author";
      }
      if (!c.Copyright.empty()) {
        EXPECT_EQ(lines.back(), c.Copyright) << "at the foot";
        EXPECT_EQ(std::count(lines.begin(), lines.end(), c.Copyright), 1);
      }
      EXPECT_EQ(text.find("Solve it in pen"), std::string::npos) << "the notes are not printed";
    }
  }
}

// A title of thousands of characters, with line breaks and Hebrew in it, wraps, shrinks and is
// cut short: every word poppler finds lies inside the page's margins.
TEST_F(SheetPdf, ALongTitleStaysOnThePage) {
  std::string title;
  for (int k = 0; k < 200; ++k)
    title += "The animals of the farm and the forest ";
  title += "\n\xD7\x97\xD7\x99\xD7\x95\xD7\xAA \xD7\x94\xD7\x91\xD7\x99\xD7\xAA";
  std::ofstream(Dir / "title.txt") << title;
  ASSERT_EQ(Run("--seed 1 --search classic --trials 20 --title \"$(cat '" +
                (Dir / "title.txt").string() + "')\" --format pdf --output '" +
                (Dir / "out.pdf").string() + "'"),
            0)
      << Said;
  int exit = 0;
  const std::string boxes = Shell("pdftotext -bbox '" + (Dir / "out.pdf").string() + "' -", exit);
  const std::regex page("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">");
  const std::regex word(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">");
  const double margin = 15 / 25.4 * 72 - 1; // a point's leeway for the glyphs' own edges
  double width = 0, height = 0;
  int words = 0;
  const std::regex tags("<(page|word) [^>]*>");
  for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), tags);
       it != std::sregex_iterator(); ++it) {
    const std::string tag = it->str();
    std::smatch m;
    if (std::regex_match(tag, m, page)) {
      width = std::stod(m[1]), height = std::stod(m[2]);
    } else if (std::regex_match(tag, m, word)) {
      ++words;
      EXPECT_GE(std::stod(m[1]), margin) << tag;
      EXPECT_GE(std::stod(m[2]), margin) << tag;
      EXPECT_LE(std::stod(m[3]), width - margin) << tag;
      EXPECT_LE(std::stod(m[4]), height - margin) << tag;
    }
  }
  EXPECT_GT(words, 30);
  EXPECT_NE(Text(1).find("\u2026"), std::string::npos) << "the title is cut with an ellipsis";
}

// A text as poppler reads it without its spaces, line breaks and direction marks: a page draws
// a word of a right-to-left script letter by letter, which pdftotext spaces out.
std::string Squeezed(std::string_view text) {
  std::string out;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const bool mark = text.substr(k, 2) == "\xE2\x80" && k + 2 < text.size() &&
                      static_cast<unsigned char>(text[k + 2]) >= 0xAA &&
                      static_cast<unsigned char>(text[k + 2]) <= 0xAE;
    if (mark)
      k += 2;
    else if (text[k] != ' ' && text[k] != '\n')
      out += text[k];
  }
  return out;
}

// The pages in the solver's language, read back with poppler: each heading in the words the
// language's own puzzle pages use, and none of the English left. The locale chooses it when
// --language does not, and a locale without texts of its own keeps the English.
TEST_F(SheetPdf, PagesInTheSolversLanguage) {
  const fs::path clues = Dir / "clues.txt";
  const struct {
    const char* Name;
    const char* Locale;
    std::string Options;
    std::vector<const char*> Puzzle, Key, Absent;
  } cases[] = {
      {"French crossword",
       "C.UTF-8",
       "--language fr --name-line --clues '" + clues.string() + "'",
       {"Mots crois\u00e9s", "Horizontalement", "Verticalement", "Nom _", "Date _"},
       {"Mots crois\u00e9s : solutions"},
       {"Across", "Down", "Name", "answers"}},
      {"French word search",
       "C.UTF-8",
       "--language fr --kind superword",
       {"Mots m\u00eal\u00e9s", "Trouvez ces mots"},
       {"Mots m\u00eal\u00e9s : solutions"},
       {"Find these words", "Word Search"}},
      {"French fill-in",
       "C.UTF-8",
       "--language fr-CA --variant fill-in",
       {"Mots cas\u00e9s", "4 lettres", "5 lettres"},
       {},
       {"letters"}},
      {"Hebrew crossword",
       "C.UTF-8",
       "--language he --clues '" + clues.string() + "'",
       {"\u05ea\u05e9\u05d1\u05e5", "\u05de\u05d0\u05d5\u05d6\u05df",
        "\u05de\u05d0\u05d5\u05e0\u05da"},             // תשבץ, מאוזן, מאונך
       {"\u05e4\u05ea\u05e8\u05d5\u05e0\u05d5\u05ea"}, // פתרונות
       {"Across", "Down", "Crossword"}},
      {"German from the locale",
       "de_DE.UTF-8",
       "--clues '" + clues.string() + "'",
       {"Kreuzwortr\u00e4tsel", "Waagerecht", "Senkrecht"},
       {},
       {"Across"}},
      {"English locale",
       "en_US.UTF-8",
       "--clues '" + clues.string() + "'",
       {"Crossword", "Across", "Down"},
       {},
       {"Waagerecht"}},
  };
  for (const auto& c : cases) {
    int exit = 0;
    Said = Shell(std::string("env LC_ALL= LC_MESSAGES= LANG=") + c.Locale + " " + LEXIGRID_CLI +
                     " --seed 1 --search classic --trials 50 " + c.Options +
                     " --format pdf --output '" + (Dir / "out.pdf").string() + "' '" +
                     (Dir / "words.txt").string() + "' 2>&1",
                 exit);
    ASSERT_EQ(exit, 0) << c.Name << ": " << Said;
    const int last = static_cast<int>(PageSizes(Dir / "out.pdf").size());
    const std::string puzzle = Squeezed(Text(1)), key = Squeezed(Text(last));
    for (const char* text : c.Puzzle)
      EXPECT_NE(puzzle.find(Squeezed(text)), std::string::npos) << c.Name << ": " << text << " in\n"
                                                                << Text(1);
    for (const char* text : c.Key)
      EXPECT_NE(key.find(Squeezed(text)), std::string::npos) << c.Name << ": " << text << " in\n"
                                                             << Text(last);
    for (const char* text : c.Absent)
      EXPECT_EQ((puzzle + key).find(Squeezed(text)), std::string::npos) << c.Name << ": " << text;
  }
}

// A word pdftotext -bbox finds on a page: its box in points and its text.
struct TBoxedWord {
  double Left, Top, Right, Bottom;
  std::u32string Text;
  double Middle() const { return (Top + Bottom) / 2; }
};

std::vector<TBoxedWord> BoxedWords(const fs::path& pdf, int page) {
  int exit = 0;
  const std::string boxes = Shell("pdftotext -f " + std::to_string(page) + " -l " +
                                      std::to_string(page) + " -bbox '" + pdf.string() + "' -",
                                  exit);
  const std::regex word("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                        "yMax=\"([0-9.]+)\">([^<]*)</word>");
  std::vector<TBoxedWord> words;
  for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), word);
       it != std::sregex_iterator(); ++it) {
    std::u32string text;
    DecodeUtf8Text((*it)[5].str(), text);
    std::erase_if(text, [](char32_t c) { return c >= U'\u202A' && c <= U'\u202E'; });
    if (!text.empty())
      words.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]),
                       std::stod((*it)[4]), text});
  }
  return words;
}

bool IsHebrewLetter(char32_t c) {
  return c >= U'\u05D0' && c <= U'\u05EA';
}

// A Hebrew list makes a right-to-left crossword, printed as its mirror, read back with poppler:
// on the puzzle's page every clue's number stands at its right, and its heading is set from the
// same right edge; the key's grid, read row by row from the left, is each row of the layout the
// JSON gives turned round, so that every across answer reads leftward from its number.
TEST_F(SheetPdf, AHebrewCrosswordPrintsMirrored) {
  std::ofstream(Dir / "hebrew.txt")
      << "\u05e9\u05dc\u05d5\u05dd\t\u05d1\u05e8\u05db\u05d4 \u05d1\u05e4\u05d2\u05d9\u05e9\u05d4\n"
         "\u05de\u05dc\u05d5\u05df\t\u05e4\u05e8\u05d9 \u05e6\u05d4\u05d5\u05d1 "
         "\u05d5\u05d2\u05d3\u05d5\u05dc\n"
         "\u05dc\u05d9\u05de\u05d5\u05df\t\u05e4\u05e8\u05d9 \u05d7\u05de\u05d5\u05e5\n"
         "\u05e9\u05de\u05e9\t\u05de\u05d0\u05d9\u05e8\u05d4 \u05d1\u05d9\u05d5\u05dd\n"
         "\u05d9\u05dc\u05d3\t\u05dc\u05d0 \u05de\u05d1\u05d5\u05d2\u05e8\n"
         "\u05de\u05d9\u05dd\t\u05e9\u05d5\u05ea\u05d9\u05dd \u05d0\u05d5\u05ea\u05dd\n"
         "\u05e1\u05e4\u05e8\t\u05e7\u05d5\u05e8\u05d0\u05d9\u05dd \u05d1\u05d5\n"
         "\u05d1\u05d9\u05ea\t\u05d2\u05e8\u05d9\u05dd \u05d1\u05d5\n";
  ASSERT_EQ(Run("--seed 1 --search classic --trials 200 --language he --output '" +
                    (Dir / "he.pdf").string() + "' --output '" + (Dir / "he.json").string() + "'",
                (Dir / "hebrew.txt").string()),
            0)
      << Said;
  std::ifstream in(Dir / "he.json");
  const std::string json{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::smatch m;
  ASSERT_TRUE(std::regex_search(json, m, std::regex("\"grid\":\\[([^\\]]*)\\]"))) << json;
  std::vector<std::u32string> mirrored;
  const std::string rows = m[1].str();
  const std::regex quoted("\"([^\"]*)\"");
  for (auto it = std::sregex_iterator(rows.begin(), rows.end(), quoted);
       it != std::sregex_iterator(); ++it) {
    std::u32string row;
    DecodeUtf8Text((*it)[1].str(), row);
    std::reverse(row.begin(), row.end());
    mirrored.push_back(row);
  }
  ASSERT_FALSE(mirrored.empty());
  int placed = 0;
  const std::regex placement("\\{\"x\":([0-9]+),\"y\":[0-9]+,\"dir\":[01]\\}");
  for (auto it = std::sregex_iterator(json.begin(), json.end(), placement);
       it != std::sregex_iterator(); ++it)
    placed += std::stoi((*it)[1]) > 0 ? 1 : 0;
  ASSERT_GT(placed, 4) << json;

  // The puzzle's page: its lines, each the words whose middles lie within a few points, cut
  // where a gap wider than a space and a clue's number apart leaves one column for the next.
  std::vector<TBoxedWord> words = BoxedWords(Dir / "he.pdf", 1);
  std::sort(words.begin(), words.end(),
            [](const TBoxedWord& a, const TBoxedWord& b) { return a.Left < b.Left; });
  std::vector<std::vector<TBoxedWord>> lines;
  for (const TBoxedWord& w : words) {
    auto line = std::find_if(lines.begin(), lines.end(), [&](const auto& l) {
      return std::abs(l.back().Middle() - w.Middle()) < 4 && w.Left - l.back().Right < 20;
    });
    if (line == lines.end())
      lines.push_back({w});
    else
      line->push_back(w);
  }
  const auto hebrew = [](const TBoxedWord& w) {
    return std::any_of(w.Text.begin(), w.Text.end(), IsHebrewLetter);
  };
  const auto number = [](const TBoxedWord& w) {
    return std::all_of(w.Text.begin(), w.Text.end(),
                       [](char32_t c) { return c >= U'0' && c <= U'9'; });
  };
  int clues = 0;
  std::set<long> numberEdges;
  for (const auto& line : lines) {
    if (!std::any_of(line.begin(), line.end(), hebrew) ||
        !std::any_of(line.begin(), line.end(), number))
      continue;
    ++clues;
    const auto rightmost = std::max_element(
        line.begin(), line.end(), [](const auto& a, const auto& b) { return a.Right < b.Right; });
    EXPECT_TRUE(number(*rightmost))
        << "a clue's number is at its right: " << Utf8Of(rightmost->Text);
    numberEdges.insert(std::lround(rightmost->Right));
  }
  EXPECT_EQ(clues, placed) << "every clue read back";
  for (const char32_t* heading :
       {U"\u05de\u05d0\u05d5\u05d6\u05df", U"\u05de\u05d0\u05d5\u05e0\u05da"}) {
    // A heading's letters may come as words of their own: its right edge is its last one's.
    double right = -1;
    for (const auto& line : lines) {
      std::u32string text;
      double edge = -1;
      for (const TBoxedWord& w : line)
        text += w.Text, edge = std::max(edge, w.Right);
      std::u32string sorted = text, wanted = heading;
      std::sort(sorted.begin(), sorted.end());
      std::sort(wanted.begin(), wanted.end());
      if (sorted == wanted) right = edge;
    }
    ASSERT_GT(right, 0) << Utf8Of(heading) << " is on the page";
    EXPECT_TRUE(std::any_of(numberEdges.begin(), numberEdges.end(),
                            [&](long edge) { return std::abs(edge - right) < 3; }))
        << Utf8Of(heading) << " is set from the right edge of its clues";
  }

  // The key's grid: its letters below the title, at their cells by their middles.
  const int last = static_cast<int>(PageSizes(Dir / "he.pdf").size());
  std::vector<TBoxedWord> letters = BoxedWords(Dir / "he.pdf", last);
  const double title =
      std::min_element(letters.begin(), letters.end(), [](const auto& a, const auto& b) {
        return a.Middle() < b.Middle();
      })->Middle();
  std::erase_if(letters, [&](const TBoxedWord& w) {
    return w.Text.size() != 1 || !IsHebrewLetter(w.Text[0]) || std::abs(w.Middle() - title) < 8;
  });
  ASSERT_FALSE(letters.empty());
  const int width = static_cast<int>(mirrored.front().size());
  double left = 1e9, right = -1e9, top = 1e9;
  for (const TBoxedWord& w : letters) {
    const double x = (w.Left + w.Right) / 2;
    left = std::min(left, x), right = std::max(right, x), top = std::min(top, w.Middle());
  }
  const double pitch = (right - left) / (width - 1);
  std::vector<std::u32string> read(mirrored.size(),
                                   std::u32string(static_cast<std::size_t>(width), U' '));
  for (const TBoxedWord& w : letters) {
    const auto row = static_cast<std::size_t>(std::lround((w.Middle() - top) / pitch));
    const auto column =
        static_cast<std::size_t>(std::lround(((w.Left + w.Right) / 2 - left) / pitch));
    ASSERT_LT(row, read.size());
    ASSERT_LT(column, read[row].size());
    read[row][column] = w.Text[0];
  }
  EXPECT_EQ(read, mirrored) << "the key's grid is the layout's mirror";
}

} // namespace
} // namespace lexi::test
