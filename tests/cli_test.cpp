// lexigrid-cli: option parsing, and the built tool run as a user would run it.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "cli/options.h"

namespace lexi::cli {
namespace {

TEST(ParseOptions, DefaultsAndValues) {
  std::string error;
  auto o = ParseOptions({}, error);
  ASSERT_TRUE(o);
  EXPECT_TRUE(o->Crossword);
  EXPECT_TRUE(o->Size);
  EXPECT_EQ(o->Trials, 1000);
  EXPECT_FALSE(o->Seed);
  EXPECT_EQ(o->Format, TFormat::Text);
  EXPECT_TRUE(o->Input.empty());

  o = ParseOptions({"--kind", "superword", "--goal", "intersections", "--trials", "7", "--seed",
                    "4294967295", "--labels", "contents", "--format", "json", "words.txt"},
                   error);
  ASSERT_TRUE(o) << error;
  EXPECT_FALSE(o->Crossword);
  EXPECT_FALSE(o->Size);
  EXPECT_EQ(o->Trials, 7);
  EXPECT_EQ(*o->Seed, 4294967295u);
  EXPECT_FALSE(o->Indexes);
  EXPECT_EQ(o->Format, TFormat::Json);
  EXPECT_EQ(o->Input, "words.txt");
}

TEST(ParseOptions, RefusesBadArguments) {
  const std::vector<std::vector<std::string>> bad = {
      {"--kind", "maze"}, {"--trials", "0"},        {"--trials", "-3"},  {"--trials", "12x"},
      {"--seed", "-1"},   {"--seed", "4294967296"}, {"--format", "gif"}, {"--trials"},
      {"--colour"},       {"a.txt", "b.txt"}};
  for (const auto& args : bad) {
    std::string error;
    EXPECT_FALSE(ParseOptions(args, error)) << args[0];
    EXPECT_FALSE(error.empty()) << args[0];
  }
}

struct TRun {
  int Exit;
  std::string Out, Err;
};

// Runs the built tool through the shell, with `input` on its standard input.
TRun RunCli(const std::string& args, const std::string& input = "") {
  const auto dir = std::filesystem::temp_directory_path();
  const auto tag = std::to_string(::getpid());
  const auto in = dir / ("lexigrid-cli-in-" + tag), err = dir / ("lexigrid-cli-err-" + tag);
  std::ofstream(in, std::ios::binary) << input;
  const std::string command =
      std::string(LEXIGRID_CLI) + " " + args + " <" + in.string() + " 2>" + err.string();
  TRun run{};
  FILE* pipe = ::popen(command.c_str(), "r");
  std::array<char, 4096> buffer;
  for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
    run.Out.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  run.Exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::stringstream e;
  e << std::ifstream(err).rdbuf();
  run.Err = e.str();
  std::filesystem::remove(in);
  std::filesystem::remove(err);
  return run;
}

const std::string Sample = std::string(LEXIGRID_SAMPLES) + "/animals.txt";

TEST(CliTool, SameSeedSameJson) {
  const TRun a = RunCli("--seed 1 --trials 50 --format json " + Sample);
  const TRun b = RunCli("--seed 1 --trials 50 --format json " + Sample);
  ASSERT_EQ(a.Exit, 0) << a.Err;
  EXPECT_EQ(a.Out, b.Out);
  for (const char* key : {"\"words\":[\"cat\",\"dog\",", "\"trials\":50,", "\"score\":",
                          "\"area\":", "\"bounds\":[", "\"grid\":[", "\"placements\":[{\"x\":"})
    EXPECT_NE(a.Out.find(key), std::string::npos) << key << " in " << a.Out;
  const TRun other = RunCli("--seed 2 --trials 50 --format json " + Sample);
  EXPECT_NE(a.Out, other.Out);
}

TEST(CliTool, TextIsTheClipboardText) {
  const TRun cross = RunCli("--seed 3 --trials 20", "CAT\nTEA\nEAT\n");
  ASSERT_EQ(cross.Exit, 0) << cross.Err;
  for (const char* label : {"1", "2", "3"})
    EXPECT_NE(cross.Out.find(label), std::string::npos) << cross.Out;
  EXPECT_EQ(cross.Out.substr(cross.Out.size() - 2), "\r\n");

  const TRun super = RunCli("--seed 3 --trials 20 --kind superword", "\xC3\xA9t\xC3\xA9\n");
  ASSERT_EQ(super.Exit, 0) << super.Err;
  EXPECT_EQ(super.Out, "\xC3\xA9 T \xC3\xA9 \r\n") << "letters map back to what was typed";

  const TRun verbose = RunCli("--seed 3 --trials 2 --verbose", "CAT");
  EXPECT_NE(verbose.Err.find("1 words"), std::string::npos) << verbose.Err;
  EXPECT_NE(verbose.Err.find("[1]"), std::string::npos) << verbose.Err;
}

TEST(CliTool, Failures) {
  std::string many;
  for (int i = 0; i < 101; ++i)
    many += "w" + std::to_string(i) + "\n";
  struct Case {
    const char* name;
    std::string args, input;
    int exit;
    const char* message;
  } cases[] = {
      {"too many words", "", many, 1, "Too Many Words"},
      {"unreadable file", "/nonexistent/words.txt", "", 1, "cannot read"},
      {"unknown option", "--colour red", "", 2, "unknown option"},
      {"not UTF-8", "", "caf\xE9", 1, "not UTF-8"},
  };
  for (const auto& c : cases) {
    const TRun run = RunCli(c.args, c.input);
    EXPECT_EQ(run.Exit, c.exit) << c.name;
    EXPECT_NE(run.Err.find(c.message), std::string::npos) << c.name << ": " << run.Err;
    EXPECT_TRUE(run.Out.empty()) << c.name;
  }
}

TEST(CliTool, AWordThatNeverFitsIsReportedAndTheSearchGoesOn) {
  const TRun run = RunCli("--seed 5 --trials 3 --format json", "CAT " + std::string(99, 'x'));
  EXPECT_EQ(run.Exit, 0);
  EXPECT_NE(run.Err.find("Best < 0"), std::string::npos);
  EXPECT_NE(run.Out.find("\"trials\":3,"), std::string::npos);
}

} // namespace
} // namespace lexi::cli
