// Runs a command through the shell for the tests that read our files back with other programs.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace lexi::test {

// The command's standard output; exit is set to its exit status, or -1 when it did not exit.
inline std::string Shell(const std::string& command, int& exit) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) {
    exit = -1;
    return out;
  }
  std::array<char, 4096> buffer;
  for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
    out.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

} // namespace lexi::test
