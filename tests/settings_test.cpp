// The settings file: line ends read and written back, the first run, and the failures that must
// never cost the user the file.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/settings.h"

namespace lexi {
namespace {

namespace fs = std::filesystem;

// A fresh directory per test, removed afterwards.
class SettingsDir : public ::testing::Test {
protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    Dir = fs::temp_directory_path() /
          ("lexigrid_settings_" + std::string(info->name()) + "_" + std::to_string(getpid()));
    fs::remove_all(Dir);
    fs::create_directories(Dir);
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(Dir, fs::perms::owner_all, ec);
    fs::remove_all(Dir, ec);
  }
  std::string Exe() const { return (Dir / "lexigrid").string(); }
  fs::path Ini() const { return Dir / "lexigrid.ini"; }

  void WriteIni(const std::string& bytes) const { std::ofstream(Ini(), std::ios::binary) << bytes; }
  std::string ReadIni() const { return ReadWholeFile(Ini().string()).value_or("<missing>"); }

  // One whole run: start-up with the file as it is, then the exit save.
  void Run(const TWriteBytes& write = WriteAllBytes) const {
    TSettings s;
    InitSettings(s, Exe(), DefaultTitle(Exe()));
    DoneSettings(s, write);
  }

  fs::path Dir;
};

TEST(SettingsLines, SplitAtEveryKindOfLineEnd) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"LF", "a\nb\n", {"a", "b"}},
      {"lone CR", "a\rb\r", {"a", "b"}},
      {"CR LF", "a\r\nb\r\n", {"a", "b"}},
      {"LF CR is two line ends", "a\n\rb", {"a", "", "b"}},
      {"no final line end", "a\nb", {"a", "b"}},
      {"empty lines kept", "\na\n\n\nb\n\n", {"", "a", "", "", "b", ""}},
      {"NUL ends the text", std::string("a\nb\0c\nd\n", 8), {"a", "b"}},
      {"NUL first", std::string("\0a\n", 3), {}},
      {"empty file", "", {}},
      {"spaces and high bytes kept", " x = 1 \n\xE9t\xE9\n", {" x = 1 ", "\xE9t\xE9"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SplitLines(c.bytes), c.lines) << c.name;
}

TEST(SettingsLines, WrittenWithCrLfAfterEveryLine) {
  EXPECT_EQ(JoinLines({}), "");
  EXPECT_EQ(JoinLines({"a", "b"}), "a\r\nb\r\n");
  EXPECT_EQ(JoinLines({"", "a", ""}), "\r\na\r\n\r\n");
}

TEST(SettingsName, TitleAndDirectoryFromTheExecutablePath) {
  EXPECT_EQ(DefaultTitle("/usr/bin/lexigrid"), "lexigrid");
  EXPECT_EQ(DefaultTitle("/games/PUZZLE.EXE"), "Puzzle");
  EXPECT_EQ(DefaultTitle("/a.b/Lexi.Grid.bin"), "Lexi");
  EXPECT_EQ(DirectoryOf("/games/PUZZLE.EXE"), "/games/");
  EXPECT_EQ(DirectoryOf("/a.b/lexigrid"), "/a.b/");
}

TEST_F(SettingsDir, PathGetsIniUnlessTheNameHasAFullStop) {
  TSettings s;
  s.ExeDir = (Dir / "dotted.dir").string() + "/";
  LoadSettings(s, "lexigrid");
  EXPECT_EQ(s.SettingsPath, s.ExeDir + "lexigrid.ini"); // the '.' of the directory does not count
  LoadSettings(s, "lexigrid.cfg");
  EXPECT_EQ(s.SettingsPath, s.ExeDir + "lexigrid.cfg");
}

TEST_F(SettingsDir, FirstRunLeavesAnEmptyFile) {
  TSettings s;
  InitSettings(s, Exe(), "lexigrid");
  EXPECT_TRUE(s.SettingsList.empty());
  EXPECT_EQ(s.SettingsPath, Ini().string());
  DoneSettings(s);
  EXPECT_EQ(ReadIni(), "");
  EXPECT_TRUE(s.SettingsPath.empty());
  EXPECT_TRUE(s.ExeDir.empty());
}

TEST_F(SettingsDir, LinesCarriedThroughWithCrLf) {
  struct Case {
    const char* name;
    std::string before, after;
  } cases[] = {
      {"lone LF", "a\nb\n", "a\r\nb\r\n"},
      {"lone CR", "a\rb", "a\r\nb\r\n"},
      {"no final line end", "[x]\nk=v", "[x]\r\nk=v\r\n"},
      {"empty lines and an empty last line", "a\n\n\n", "a\r\n\r\n\r\n"},
      {"LF CR", "a\n\r", "a\r\n\r\n"},
      {"NUL", std::string("a\nb\0junk", 8), "a\r\nb\r\n"},
  };
  for (const auto& c : cases) {
    WriteIni(c.before);
    TSettings s;
    InitSettings(s, Exe(), "lexigrid");
    EXPECT_FALSE(s.KeepFile) << c.name;
    DoneSettings(s);
    EXPECT_EQ(ReadIni(), c.after) << c.name;
  }
}

TEST_F(SettingsDir, LoadReportsWhetherTheFileWasRead) {
  TSettings s;
  s.ExeDir = Dir.string() + "/";
  EXPECT_FALSE(LoadSettings(s, "lexigrid"));
  WriteIni("a\n");
  EXPECT_TRUE(LoadSettings(s, "lexigrid"));
  EXPECT_EQ(s.SettingsList, std::vector<std::string>{"a"});
}

TEST_F(SettingsDir, AFileThatCouldNotBeReadIsNotOverwritten) {
  WriteIni("precious\n");
  TSettings s;
  const TReadFile failingRead = [](const std::string&) { return std::nullopt; };
  InitSettings(s, Exe(), "lexigrid", failingRead);
  EXPECT_TRUE(s.SettingsList.empty());
  EXPECT_TRUE(s.KeepFile);
  DoneSettings(s);
  EXPECT_EQ(ReadIni(), "precious\n");
}

TEST_F(SettingsDir, ASettingsPathThatIsADirectoryIsLeftAlone) {
  fs::create_directory(Ini());
  TSettings s;
  InitSettings(s, Exe(), "lexigrid");
  EXPECT_TRUE(s.SettingsList.empty());
  EXPECT_TRUE(s.KeepFile);
  DoneSettings(s);
  EXPECT_TRUE(fs::is_directory(Ini()));
}

TEST_F(SettingsDir, AFailedWriteKeepsTheOldFileWhole) {
  WriteIni("one\ntwo\nthree\n");
  // A disk that fills up halfway through the new file.
  const TWriteBytes halfThenFail = [](std::ostream& out, std::string_view bytes) {
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size() / 2));
    return false;
  };
  Run(halfThenFail);
  EXPECT_EQ(ReadIni(), "one\ntwo\nthree\n");
  // No half-written file is left beside it.
  int files = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(Dir))
    ++files;
  EXPECT_EQ(files, 1);
}

TEST_F(SettingsDir, ADirectoryThatCannotHoldFilesGetsNoFileAndNoFault) {
  // A regular file where the directory should be refuses new files even to root.
  std::ofstream(Dir / "notadir") << "x";
  TSettings s;
  InitSettings(s, (Dir / "notadir" / "lexigrid").string(), "lexigrid");
  DoneSettings(s);
  EXPECT_EQ(ReadWholeFile((Dir / "notadir").string()), "x");
}

TEST_F(SettingsDir, ADirectoryWithoutWritePermissionGetsNoFile) {
  fs::permissions(Dir, fs::perms::owner_read | fs::perms::owner_exec);
  if (geteuid() != 0) {
    Run();
    EXPECT_FALSE(fs::exists(Ini()));
    return;
  }
  // Permission bits do not hold the superuser back, so the run happens as an ordinary user
  // (nobody) in a child process, which must end normally and leave no file behind.
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
    Run();
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the run as nobody did not end normally";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_FALSE(fs::exists(Ini()));
}

// As an ordinary user (nobody) in a child process, in a directory that user may write in: a
// settings file that cannot be opened for writing keeps what it held, though the directory
// would let a new file be renamed over it.
TEST_F(SettingsDir, AFileThatCannotBeWrittenKeepsWhatItHeld) {
  fs::permissions(Dir, fs::perms::all);
  WriteIni("a\nb\n");
  fs::permissions(Ini(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    Run();
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(ReadIni(), "a\nb\n");
}

TEST_F(SettingsDir, ALinkStaysALinkAndTheFileKeepsItsPermissions) {
  const fs::path real = Dir / "real.ini";
  std::ofstream(real, std::ios::binary) << "a\nb\n";
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("real.ini", Ini());
  Run();
  EXPECT_TRUE(fs::is_symlink(Ini()));
  EXPECT_EQ(ReadIni(), "a\r\nb\r\n");
  EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

// A real full disk: a small file system made for the test and filled to the last byte before the
// exit save. Making one needs the right to mount; without it the simulated failure above stands.
TEST_F(SettingsDir, AFullDiskKeepsTheOldFileWhole) {
  if (mount("lexigrid-test", Dir.c_str(), "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "cannot mount a small file system here; the simulated write failure covers it";
  }
  struct TUnmount {
    const fs::path& Dir;
    ~TUnmount() { umount2(Dir.c_str(), MNT_DETACH); }
  } unmount{Dir};
  WriteIni("keep\nthis\n");
  {
    std::ofstream filler(Dir / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) &&
           filler.flush()) {
    }
  }
  std::ofstream(Dir / "probe") << std::string(4096, 'y');
  ASSERT_LT(fs::file_size(Dir / "probe"), 4096u) << "the disk is not full";
  fs::remove(Dir / "probe");
  Run();
  EXPECT_EQ(ReadIni(), "keep\nthis\n");
  EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(Dir), {}).size(), 2u)
      << "no half-written file is left behind";
}

} // namespace
} // namespace lexi
