// Runs the built lexigrid-cli as a user would, for the tests of the tool (LEXIGRID_CLI names it).
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace lexi::test {

struct TRun {
  int Exit;
  std::string Out, Err;
};

// Runs the built tool through the shell, with `input` on its standard input; `prefix` comes
// before the tool's name on the command line (limits, the environment).
inline TRun RunCli(const std::string& args, const std::string& input = "",
                   const std::string& prefix = "") {
  const auto dir = std::filesystem::temp_directory_path();
  const auto tag = std::to_string(::getpid());
  const auto in = dir / ("lexigrid-cli-in-" + tag), err = dir / ("lexigrid-cli-err-" + tag);
  std::ofstream(in, std::ios::binary) << input;
  const std::string command =
      prefix + " " + LEXIGRID_CLI + " " + args + " <" + in.string() + " 2>" + err.string();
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

} // namespace lexi::test
