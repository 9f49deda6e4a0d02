// What a hostile-use probe of the tool found, each a command replayed as it was run, with what it
// must give now: the fill, and the messages that must say what went wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "puzzle/avoid_words.h"
#include "puzzle/char_map.h"
#include "support/json_value.h"
#include "tests/cli_run.h"

namespace lexi {
namespace {

using test::RunCli;
using test::TRun;

const std::string Samples = LEXIGRID_SAMPLES;
const std::string Words10 = Samples + "/words10.txt";
const std::string Words40 = Samples + "/words40.txt";

// A scratch file for the command, removed when the test ends.
class TScratch {
public:
  TScratch(const std::string& name, const std::string& bytes)
      : Path(std::filesystem::temp_directory_path() /
             ("lexigrid-findings-" + std::to_string(::getpid()) + "-" + name)) {
    std::ofstream(Path, std::ios::binary) << bytes;
  }
  ~TScratch() { std::filesystem::remove(Path); }
  std::string Name() const { return Path.string(); }

private:
  std::filesystem::path Path;
};

std::vector<std::string> JsonGrid(const std::string& json) {
  std::string error;
  const std::optional<TJsonValue> v = ParseJson(json, error);
  std::vector<std::string> rows;
  if (!v || v->Find("grid") == nullptr) return rows;
  for (const TJsonValue& row : v->Find("grid")->Items)
    rows.push_back(row.Text);
  return rows;
}

// The words of the program's list to avoid that the fill spells in a word search's JSON grid of
// an ASCII list written in lower case: there the fill's letters are the capitals.
std::vector<std::string> FillSpells(const std::string& json) {
  const std::vector<std::string> rows = JsonGrid(json);
  const int h = static_cast<int>(rows.size());
  const int w = h > 0 ? static_cast<int>(rows[0].size()) : 0;
  const auto at = [&](int x, int y) {
    return x < 0 || y < 0 || x >= w || y >= h ? '\0' : rows[y][x];
  };
  std::vector<std::string> found;
  for (const std::u32string& bad : BuiltInAvoidWords())
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int dx = -1; dx <= 1; ++dx)
          for (int dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) continue;
            bool reads = true, fill = false;
            for (std::size_t k = 0; k < bad.size() && reads; ++k) {
              const char c = at(x + static_cast<int>(k) * dx, y + static_cast<int>(k) * dy);
              reads = CapitalOf(static_cast<unsigned char>(c)) == bad[k];
              fill |= c >= 'A' && c <= 'Z';
            }
            if (reads && fill) found.push_back(Utf8Of(bad));
          }
  return found;
}

struct TFinding {
  const char* name;
  std::string args;
  std::string input;
  int exit;
  std::string errorHas; // a part of standard error, when it must say something
  std::function<void(const TRun&)> check = {};
};

void Replay(const std::vector<TFinding>& findings) {
  for (const TFinding& f : findings) {
    SCOPED_TRACE(std::string(f.name) + ": " + f.args);
    const TRun run = RunCli(f.args, f.input);
    EXPECT_EQ(run.Exit, f.exit) << run.Err;
    if (!f.errorHas.empty()) {
      EXPECT_NE(run.Err.find(f.errorHas), std::string::npos) << run.Err;
    }
    if (f.check) f.check(run);
  }
}

// Seed 2 of the 40 words: the classic search's fill alone spelled ASS, while the JSON said the
// program's words were avoided.
TEST(Findings, TheClassicFillKeepsTheProgramsWordsToAvoid) {
  const std::string search = "--kind superword --seed 2 --format json " + Words40;
  Replay({
      {"the fill avoids them", search, "", 0, "",
       [](const TRun& run) {
         EXPECT_EQ(FillSpells(run.Out), std::vector<std::string>{});
         EXPECT_NE(run.Out.find("\"builtin_avoid\":true"), std::string::npos);
       }},
      {"asked not to, the fill is the one it always was", search + " --no-builtin-avoid", "", 0, "",
       [](const TRun& run) {
         EXPECT_EQ(FillSpells(run.Out), std::vector<std::string>{"ASS"});
         EXPECT_NE(run.Out.find("\"builtin_avoid\":false"), std::string::npos);
       }},
  });
}

// The bounds of the JSON's layout: width and height in cells.
std::pair<int, int> JsonSize(const std::string& json) {
  std::string error;
  const std::optional<TJsonValue> v = ParseJson(json, error);
  if (!v || v->Find("bounds") == nullptr || v->Find("bounds")->Items.size() != 4) return {0, 0};
  const auto at = [&](std::size_t i) {
    return static_cast<int>(v->Find("bounds")->Items[i].Integer(0, 9999).value_or(0));
  };
  return {at(2) - at(0) + 1, at(3) - at(1) + 1};
}

std::string Letters(int count) {
  const std::string pangram = "pack my box with five dozen liquor jugs ";
  std::string text;
  for (int n = 0; n < count; ++n)
    text += pangram[static_cast<std::size_t>(n) % pangram.size()];
  return "'" + text + "'";
}

// Grown one way only, a long message made a strip (17 x 44 cells of the 40 words); 800 letters of
// two short words could not fit under the 98 rows.
void ExpectNearSquare(const TRun& run) {
  const auto [w, h] = JsonSize(run.Out);
  EXPECT_GT(w, 0) << run.Out;
  EXPECT_LE(std::max(w, h) * 2, std::min(w, h) * 3) << w << " x " << h;
}

// The fill never writes a digit for a letter it may not use: it refuses, before the search.
void ExpectNoDigit(const TRun& run) {
  EXPECT_EQ(run.Out.find_first_of("0123456789"), std::string::npos) << run.Out;
}

TEST(Findings, TheFillAndTheMessage) {
  std::string az;
  for (char c = 'A'; c <= 'Z'; ++c)
    az += std::string(1, c) + "\n";
  const TScratch letters("az.txt", az);
  const TScratch lettersAndE("aze.txt", az + "\xC3\x89\n");
  const TScratch ete("ete.txt", "\xC3\xA9t\xC3\xA9 \xC3\xA9t\xC3\xA9s\n");
  const std::string search = "--kind superword --seed 1 --trials 50 ";
  const std::string refusal = "every letter the fill could use is a word to avoid";
  Replay({
      {"all 26 letters avoided, text", search + "--avoid " + letters.Name() + " " + Words10, "", 2,
       refusal, ExpectNoDigit},
      {"all 26 letters avoided, ipuz",
       search + "--format ipuz --avoid " + letters.Name() + " " + Words10, "", 2, refusal,
       ExpectNoDigit},
      {"the list's own letter avoided too",
       search + "--avoid " + lettersAndE.Name() + " " + ete.Name(), "", 2, refusal, ExpectNoDigit},
      {"the list's own letter is left to the fill",
       search + "--avoid " + letters.Name() + " " + ete.Name(), "", 0, "", ExpectNoDigit},
      {"a long message grows both ways",
       "--kind superword --seed 1 --trials 100 --format json "
       "--message " +
           Letters(700) + " " + Words40,
       "", 0, "", ExpectNearSquare},
      // Two short words cannot set their overlaps to leave exactly a long message's cells: the
      // puzzle is refused with what would work, never written with fill after the message.
      {"a message far longer than its words",
       "--kind superword --seed 1 --trials 100 --format json "
       "--message " +
           Letters(400),
       "cat\ndog\n", 2, "so the letters left over would not spell it alone"},
  });
}

std::function<void(const TRun&)> ErrorLacks(std::string part) {
  return [part](const TRun& run) { EXPECT_EQ(run.Err.find(part), std::string::npos) << run.Err; };
}

TEST(Findings, TheMessagesSayWhatWentWrong) {
  using namespace std::string_literals;
  const TScratch nulClue("clues.txt", "cat\tA pet\ndog\tA \0friend\n"s);
  const TScratch markedShape("shape.txt", "\xEF\xBB\xBF###\n###\n###\n");
  const std::string eastOnly = "--kind superword --directions E --seed 1 --trials 200";
  Replay({
      {"no direction", "--kind superword --directions ''", "cat", 2,
       "--directions: no direction given", ErrorLacks("between two commas")},
      {"a reverse of another word", eastOnly, "stop\npots\nhorse\n", 0,
       "\"stop\": it reads as \"pots\" backwards", ErrorLacks("no free place")},
      {"a word inside, backwards", eastOnly, "tac\ncatalog\nhorse\n", 0,
       "\"catalog\": it holds \"tac\" backwards", ErrorLacks("no free place")},
      {"a word inside twice", eastOnly, "on\nnone\nhorse\n", 0, "\"none\": it holds \"on\" twice",
       ErrorLacks("no free place")},
      {"a word inside, shown already", eastOnly, "cat\ncatalog\nscatter\nhorse\n", 0,
       "it holds \"cat\", which the puzzle shows already", ErrorLacks("no free place")},
      {"more letters given than the grid has",
       "--reveal 1000 --seed 1 --format sheet-svg --output /dev/null " + Words10, "", 0,
       "--reveal 1000: the grid has 41 letters to give beside the word given, and all 41 are "
       "given"},
      {"a line separator in an Across Lite title",
       "--seed 1 --format puz --output - --title 'A\xE2\x80\xA8"
       "B'",
       "cat\ntac\n", 1, "the title holds U+2028,", ErrorLacks("\xE2\x80\xA8")},
      {"a line break in an Across Lite title",
       "--seed 1 --format puz --output - --title \"$(printf 'Two\\nlines')\"", "cat\ntac\n", 0, "",
       [](const TRun& run) {
         EXPECT_NE(run.Out.find("Two lines"s + '\0'), std::string::npos);
         EXPECT_EQ(run.Out.find("Two\n"), std::string::npos);
       }},
      {"a NUL in a clue file",
       "--seed 1 --format html --output /dev/null --clues " + nulClue.Name(), "cat\ndog\n", 1,
       "clue file, line 2: it holds a NUL", ErrorLacks("not UTF-8")},
      {"a byte-order mark before a shape",
       "--kind superword --seed 1 --trials 5 --shape " + markedShape.Name(), "cat\ndog\n", 0, ""},
  });
}

} // namespace
} // namespace lexi
