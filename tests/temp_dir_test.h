// A test fixture with a fresh directory of its own, removed afterwards, even if a test took away
// its permissions.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include <gtest/gtest.h>
#include <unistd.h>

namespace lexi::test {

class TTempDirTest : public ::testing::Test {
protected:
  // prefix: the start of the directory's name, so that a leftover one tells which test made it.
  explicit TTempDirTest(std::string prefix) : Prefix(std::move(prefix)) {}

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    Dir = std::filesystem::temp_directory_path() /
          (Prefix + std::string(info->name()) + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(Dir);
    std::filesystem::create_directories(Dir);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::permissions(Dir, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(Dir, ec);
  }

  std::filesystem::path Dir;

private:
  std::string Prefix;
};

} // namespace lexi::test
