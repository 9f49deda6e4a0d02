// lexigrid-cli --book, read back with poppler: every puzzle's heading and seed and every key's
// heading found in the PDF's text, the keys four or six to an answers page, and a book file
// printed as it stands.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "book/book_file.h"
#include "tests/emf/png_reader.h"
#include "tests/shell_run.h"

namespace lexi::test {
namespace {

namespace fs = std::filesystem;

class BookPdf : public ::testing::Test {
protected:
  void SetUp() override {
    Dir = fs::temp_directory_path() / ("lexigrid-book-" + std::to_string(::getpid()));
    fs::create_directories(Dir);
    std::ofstream(Dir / "fruit.txt") << "apple\nbanana\ncherry\ngrape\nlemon\nmango\norange\n";
  }
  void TearDown() override { fs::remove_all(Dir); }

  void Run(const std::string& args) {
    int exit = 0;
    const std::string said = Shell(std::string(LEXIGRID_CLI) + " " + args + " 2>&1", exit);
    ASSERT_EQ(exit, 0) << args << "\n" << said;
  }

  int Pages(const fs::path& pdf) {
    int exit = 0;
    const std::string info = Shell("pdfinfo '" + pdf.string() + "'", exit);
    std::smatch m;
    EXPECT_TRUE(std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)"))) << info;
    return m.empty() ? 0 : std::stoi(m[1]);
  }

  std::string Text(const fs::path& pdf, int page = 0) {
    int exit = 0;
    const std::string range =
        page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
    return Shell("pdftotext -raw" + range + " '" + pdf.string() + "' -", exit);
  }

  fs::path Dir;
};

// A book's crossword of a list without clues is a fill-in, as one puzzle's pages are, unless
// --variant says otherwise; a list with clues keeps them.
TEST_F(BookPdf, ACrosswordWithoutCluesIsFilledIn) {
  const std::string clued = " '" + std::string(LEXIGRID_SAMPLES) + "/animals-clues.txt'";
  const std::string lists = " '" + (Dir / "fruit.txt").string() + "'" + clued;
  const struct {
    const char* Variant;
    const char* First; // on the fruit's page
    const char* Lacks;
  } cases[] = {
      {"", "6 letters", "Words"},
      {" --variant clues", "Words", "letters"},
      {" --variant fill-in", "6 letters", "Words"},
  };
  for (const auto& c : cases) {
    const fs::path pdf = Dir / "book.pdf";
    Run(std::string("--seed 1 --search classic --trials 20") + c.Variant + " --book '" +
        pdf.string() + "'" + lists);
    const std::string fruit = Text(pdf, 1);
    EXPECT_NE(fruit.find(c.First), std::string::npos) << c.Variant << "\n" << fruit;
    EXPECT_EQ(fruit.find(c.Lacks), std::string::npos) << c.Variant << "\n" << fruit;
    const std::string animals = Text(pdf, 2);
    EXPECT_EQ(animals.find("Across") != std::string::npos,
              std::string(c.Variant) != " --variant fill-in")
        << c.Variant << "\n"
        << animals;
  }
}

TEST_F(BookPdf, HeadingsSeedsAndKeys) {
  const std::string lists =
      " '" + (Dir / "fruit.txt").string() + "' '" + std::string(LEXIGRID_SAMPLES) + "/animals.txt'";
  for (const char* kind : {"crossword", "superword"}) {
    SCOPED_TRACE(kind);
    const std::string options =
        std::string("--kind ") + kind + " --seed 3 --search classic --trials 40 --count 4";
    const fs::path kept = Dir / "book.lexibook", pdf = Dir / "book.pdf", again = Dir / "again.pdf";
    // The second kind writes over the first's book file.
    Run(options + " --replace --book '" + kept.string() + "'" + lists);
    Run(options + " --book '" + pdf.string() + "'" + lists);
    std::vector<TBookPuzzle> puzzles;
    std::string error;
    std::stringstream file;
    file << std::ifstream(kept).rdbuf();
    ASSERT_TRUE(ReadBookFile(file.str(), puzzles, error)) << error;
    ASSERT_EQ(puzzles.size(), 8u);

    // Each puzzle's heading and its seed, in order, and the answers after them all.
    const std::string text = Text(pdf);
    std::size_t at = 0;
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
      const std::string title = i < 4 ? "Fruit" : "Animals";
      EXPECT_EQ(puzzles[i].Title, title);
      const std::string heading = "Puzzle " + std::to_string(i + 1) + ": " + title;
      at = text.find(heading, at);
      ASSERT_NE(at, std::string::npos) << heading << " in\n" << text;
      EXPECT_NE(text.find("Seed " + std::to_string(puzzles[i].Seed) + "\n", at), std::string::npos)
          << heading;
    }
    const std::size_t answers = text.find("Answers", at);
    ASSERT_NE(answers, std::string::npos);
    // Keys side by side share a line of the text.
    const std::string keyText = text.substr(answers);
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
      const std::string heading = std::to_string(i + 1) + ": " + (i < 4 ? "Fruit" : "Animals");
      EXPECT_TRUE(std::regex_search(keyText, std::regex("\\s" + heading + "\\s")))
          << heading << " in\n"
          << keyText;
    }

    // The answers pages: four or six keys on each but the last.
    const int pages = Pages(pdf);
    std::vector<int> keys;
    for (int p = 1; p <= pages; ++p) {
      const std::string page = Text(pdf, p);
      if (page.find("Answers") == std::string::npos) continue;
      const std::regex heading("\\s\\d+: (Fruit|Animals)(?=\\s)");
      keys.push_back(static_cast<int>(
          std::distance(std::sregex_iterator(page.begin(), page.end(), heading), {})));
    }
    ASSERT_FALSE(keys.empty());
    int total = 0;
    for (std::size_t k = 0; k < keys.size(); ++k) {
      total += keys[k];
      if (k + 1 < keys.size()) {
        EXPECT_TRUE(keys[k] == 4 || keys[k] == 6) << "page " << k << ": " << keys[k];
      }
      EXPECT_GE(keys[k], 1);
      EXPECT_LE(keys[k], 6);
    }
    EXPECT_EQ(total, 8);

    // The book file printed as it stands: the same pages, word for word.
    Run("--book '" + again.string() + "' '" + kept.string() + "'");
    EXPECT_EQ(Text(again), text);
    EXPECT_EQ(Pages(again), pages);
  }
}

// Every puzzle of a book made with credits carries them on its page: the author under its
// heading, the copyright at its foot; the answers pages, which gather many puzzles' keys, carry
// neither. A book file keeps them per puzzle, and prints them as it stands, whatever credits the
// run that prints it is given.
TEST_F(BookPdf, CreditsOnEveryPuzzlesPage) {
  const std::string fruit = " '" + (Dir / "fruit.txt").string() + "'";
  const std::string credits =
      " --author 'Jane Doe' --copyright '\xC2\xA9 2027 Lexigrid' --notes 'Solve it in pen'";
  const std::string options = "--seed 5 --search classic --trials 20 --count 3";
  const fs::path kept = Dir / "book.lexibook";
  const struct {
    const char* Name;
    std::string Make; // the runs that make book.pdf
  } cases[] = {
      {"straight to the PDF",
       options + credits + " --book '" + (Dir / "book.pdf").string() + "'" + fruit},
      {"through a book file", options + credits + " --book '" + kept.string() + "'" + fruit +
                                  "\n--author 'Someone Else' --book '" +
                                  (Dir / "book.pdf").string() + "' '" + kept.string() + "'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    std::istringstream runs(c.Make);
    for (std::string run; std::getline(runs, run);)
      Run(run);
    const fs::path pdf = Dir / "book.pdf";
    int puzzlePages = 0, headings = 0;
    for (int p = 1; p <= Pages(pdf); ++p) {
      const std::string page = Text(pdf, p);
      SCOPED_TRACE("page " + std::to_string(p) + ":\n" + page);
      EXPECT_EQ(page.find("Solve it in pen"), std::string::npos) << "the notes are not printed";
      EXPECT_EQ(page.find("Someone Else"), std::string::npos);
      if (page.find("Answers") != std::string::npos) {
        EXPECT_EQ(page.find("Jane Doe"), std::string::npos);
        EXPECT_EQ(page.find("Lexigrid"), std::string::npos);
        continue;
      }
      ++puzzlePages;
      EXPECT_NE(page.find("\xC2\xA9 2027 Lexigrid\n"), std::string::npos) << "at the foot";
      const std::smatch heading = [&] {
        std::smatch m;
        std::regex_search(page, m, std::regex("Puzzle \\d+: Fruit\n"));
        return m;
      }();
      if (heading.empty()) continue; // a page that continues a puzzle's list
      ++headings;
      EXPECT_TRUE(page.substr(static_cast<std::size_t>(heading.position(0) + heading.length(0)))
                      .starts_with("Jane Doe\n"))
          << "under the heading";
    }
    EXPECT_EQ(headings, 3);
    EXPECT_GE(puzzlePages, 3);
  }
  std::vector<TBookPuzzle> puzzles;
  std::string error;
  std::stringstream file;
  file << std::ifstream(kept).rdbuf();
  ASSERT_TRUE(ReadBookFile(file.str(), puzzles, error)) << error;
  ASSERT_EQ(puzzles.size(), 3u);
  for (const TBookPuzzle& p : puzzles)
    EXPECT_EQ(p.Credits, (TCredits{"Jane Doe", "\xC2\xA9 2027 Lexigrid", "Solve it in pen"}));
}

// A page of each part, rendered: the puzzle's page has its grid, and an answers page of a word
// search shows the key's tinted bands.
TEST_F(BookPdf, Rendered) {
  const fs::path pdf = Dir / "search.pdf";
  Run("--kind superword --seed 4 --search classic --trials 20 --count 2 --book '" + pdf.string() +
      "' '" + (Dir / "fruit.txt").string() + "'");
  const int pages = Pages(pdf);
  ASSERT_EQ(pages, 3);
  int exit = 0;
  for (int p : {1, pages}) {
    const fs::path stem = Dir / ("page" + std::to_string(p));
    Shell("pdftoppm -r 50 -singlefile -png -f " + std::to_string(p) + " -l " + std::to_string(p) +
              " '" + pdf.string() + "' '" + stem.string() + "'",
          exit);
    TImage image;
    std::string error;
    ASSERT_TRUE(ReadPng(stem.string() + ".png", image, error)) << error;
    int dark = 0, tinted = 0;
    for (int y = 0; y < image.Height; ++y)
      for (int x = 0; x < image.Width; ++x) {
        const auto px = image.At(x, y);
        dark += px.R < 100 && px.G < 100 && px.B < 100;
        tinted += px.B > px.R + 30;
      }
    EXPECT_GT(dark, 500) << "page " << p;
    if (p == pages) {
      EXPECT_GT(tinted, 200) << "the key's bands";
    } else {
      EXPECT_EQ(tinted, 0) << "no key on the puzzle's page";
    }
  }
}

} // namespace
} // namespace lexi::test
