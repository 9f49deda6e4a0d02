// lexigrid-cli --format emf|svg|png: the file it writes is the picture of the layout it reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "output/emf_canvas.h"
#include "output/svg_canvas.h"
#include "tests/emf/picture_check.h"
#include "tests/emf/png_reader.h"
#include "tests/emf/uemf_reader.h"

namespace lexi::test {
namespace {

namespace fs = std::filesystem;

struct TRun {
  int Exit;
  std::string Out, Err;
};

TRun RunShell(const std::string& command) {
  const fs::path err =
      fs::temp_directory_path() / ("lexigrid-picture-err-" + std::to_string(getpid()));
  TRun run{};
  FILE* pipe = ::popen((command + " 2>'" + err.string() + "'").c_str(), "r");
  std::array<char, 4096> buffer;
  for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
    run.Out.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  run.Exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(err);
  run.Err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  fs::remove(err);
  return run;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The layout and word count that the tool's JSON reports (ASCII words only).
TLayout LayoutFromJson(const std::string& json, int& wordCount) {
  TLayout l{};
  std::smatch m;
  EXPECT_TRUE(std::regex_search(json, m, std::regex(R"("words":\[([^\]]*)\])")));
  const std::string words = m[1];
  wordCount = static_cast<int>(std::count(words.begin(), words.end(), '"') / 2);
  EXPECT_TRUE(
      std::regex_search(json, m, std::regex(R"("bounds":\[(-?\d+),(-?\d+),(-?\d+),(-?\d+)\])")));
  l.MinX = std::stoi(m[1]), l.MinY = std::stoi(m[2]), l.MaxX = std::stoi(m[3]),
  l.MaxY = std::stoi(m[4]);
  EXPECT_TRUE(std::regex_search(json, m, std::regex(R"("grid":\[([^\]]*)\])")));
  const std::string grid = m[1];
  const std::regex row("\"([^\"]*)\"");
  int y = l.MinY;
  for (auto it = std::sregex_iterator(grid.begin(), grid.end(), row); it != std::sregex_iterator();
       ++it, ++y) {
    const std::string cells = (*it)[1];
    for (std::size_t i = 0; i < cells.size(); ++i)
      if (cells[i] != ' ')
        l.Cell(l.MinX + static_cast<int>(i), y) = static_cast<std::uint8_t>(cells[i]);
  }
  const std::regex placement(R"(\{"x":(-?\d+),"y":(-?\d+),"dir":(\d+)\})");
  int n = 1;
  for (auto it = std::sregex_iterator(json.begin(), json.end(), placement);
       it != std::sregex_iterator(); ++it, ++n) {
    l.WordX[n] = std::stoi((*it)[1]);
    l.WordY[n] = std::stoi((*it)[2]);
    l.WordDir[n] = static_cast<std::uint8_t>(std::stoi((*it)[3]));
  }
  return l;
}

const std::string Cli = LEXIGRID_CLI;
const std::string Sample = std::string(LEXIGRID_SAMPLES) + "/animals.txt";

struct TKindCase {
  const char* Name;
  const char* Args;
  TPictureKind Kind;
};
const TKindCase KindCases[] = {
    {"blank puzzle", "--labels indexes", TPictureKind::CrosswordIndexes},
    {"crossword letters", "--labels contents", TPictureKind::CrosswordContents},
    {"word search", "--kind superword", TPictureKind::Superword},
};

TEST(PictureCli, EmfAndSvgArePicturesOfTheReportedLayout) {
  const fs::path dir =
      fs::temp_directory_path() / ("lexigrid-pictures-" + std::to_string(getpid()));
  fs::create_directories(dir);
  for (const TKindCase& c : KindCases) {
    const std::string common = Cli + " --seed 11 --trials 30 " + c.Args + " " + Sample;
    const TRun json = RunShell(common + " --format json");
    ASSERT_EQ(json.Exit, 0) << c.Name << ": " << json.Err;
    int wordCount = 0;
    const TLayout layout = LayoutFromJson(json.Out, wordCount);
    EXPECT_EQ(wordCount, 10) << c.Name;

    const fs::path emf = dir / "picture.emf", svg = dir / "picture.svg";
    const TRun emfRun = RunShell(common + " --format emf --output '" + emf.string() + "'");
    const TRun svgRun = RunShell(common + " --format svg --output '" + svg.string() + "'");
    ASSERT_EQ(emfRun.Exit, 0) << c.Name << ": " << emfRun.Err;
    ASSERT_EQ(svgRun.Exit, 0) << c.Name << ": " << svgRun.Err;
    EXPECT_TRUE(emfRun.Out.empty() && svgRun.Out.empty()) << c.Name;

    const std::string bytes = ReadFile(emf);
    EXPECT_EQ(bytes, PictureEmf(layout, wordCount, TCharMap{}, c.Kind)) << c.Name;
    EXPECT_EQ(ReadFile(svg), PictureSvg(layout, wordCount, TCharMap{}, c.Kind)) << c.Name;
    TEmfContents contents;
    std::string error;
    EXPECT_TRUE(ReadEmf(bytes, contents, error)) << c.Name << ": " << error;
    const TRun check = RunShell(std::string(LEXIGRID_UEMF_CHECK) + " '" + emf.string() + "'");
    EXPECT_EQ(check.Exit, 0) << c.Name << ": " << check.Err;
  }
  fs::remove_all(dir);
}

TEST(PictureCli, Png) {
  const fs::path png =
      fs::temp_directory_path() / ("lexigrid-picture-" + std::to_string(getpid()) + ".png");
  for (const TKindCase& c : KindCases) {
    const std::string common = Cli + " --seed 11 --trials 30 " + c.Args + " " + Sample;
    const TRun run = RunShell(common + " --format png --output '" + png.string() + "'");
    if (!LEXIGRID_CLI_HAS_PNG) {
      EXPECT_EQ(run.Exit, 2);
      EXPECT_NE(run.Err.find("PNG"), std::string::npos) << run.Err;
      EXPECT_FALSE(fs::exists(png));
      return;
    }
    ASSERT_EQ(run.Exit, 0) << c.Name << ": " << run.Err;
    int wordCount = 0;
    const TLayout layout = LayoutFromJson(RunShell(common + " --format json").Out, wordCount);
    TImage image;
    std::string error;
    ASSERT_TRUE(ReadPng(png.string(), image, error)) << c.Name << ": " << error;
    // Grey around the cells, black frame lines in a crossword, and every letter in the middle
    // of its cell's face with nothing of it or its background outside.
    for (const std::string& fault : PictureFaults(image, layout, c.Kind))
      ADD_FAILURE() << c.Name << ": " << fault;
    if (c.Kind == TPictureKind::Superword) continue;
    // Every letter cell's frame corner is black and the middle of its face's top row white.
    for (int x = layout.MinX; x <= layout.MaxX; ++x)
      for (int y = layout.MinY; y <= layout.MaxY; ++y) {
        const int px = CellLeft(layout, x), py = CellTop(layout, y);
        if (layout.CellOrEmpty(x, y) == 0) continue;
        EXPECT_TRUE(IsBlack(image.At(px, py))) << x << "," << y;
        EXPECT_TRUE(IsWhite(image.At(px + 15, py + 1))) << x << "," << y;
      }
  }
  fs::remove(png);
}

TEST(PictureCli, Refusals) {
  struct Case {
    const char* Name;
    std::string Args;
    int Exit;
    const char* Message;
  } cases[] = {
      {"emf without a file", "--format emf " + Sample, 2, "--output"},
      {"svg without a file", "--format svg " + Sample, 2, "--output"},
      {"unwritable file", "--format emf --output /nonexistent/dir/p.emf " + Sample, 1,
       "cannot write"},
  };
  for (const Case& c : cases) {
    const TRun run = RunShell(Cli + " --trials 3 " + c.Args);
    EXPECT_EQ(run.Exit, c.Exit) << c.Name;
    EXPECT_NE(run.Err.find(c.Message), std::string::npos) << c.Name << ": " << run.Err;
    EXPECT_TRUE(run.Out.empty()) << c.Name;
  }
}

} // namespace
} // namespace lexi::test
