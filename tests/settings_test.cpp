// The settings file: line ends read and written back, the first run, and the failures that must
// never cost the user the file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/settings.h"
#include "tests/temp_dir_test.h"

namespace lexi {
namespace {

namespace fs = std::filesystem;

// A fresh directory per test, removed afterwards.
class SettingsDir : public test::TTempDirTest {
protected:
  SettingsDir() : TTempDirTest("lexigrid_settings_") {}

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

// What stands at the settings path, as far as the exit save could change it.
std::string Fingerprint(const fs::path& p) {
  const auto type = fs::symlink_status(p).type();
  if (type == fs::file_type::symlink) return "link to " + fs::read_symlink(p).string();
  if (type == fs::file_type::regular) return "file " + ReadWholeFile(p.string()).value_or("?");
  return "type " + std::to_string(static_cast<int>(type));
}

// Binary or damaged text, anything but a regular file: none of it is read as settings, none of
// it blocks the start, and the exit save leaves it as it was.
TEST_F(SettingsDir, WhatIsNotATextFileIsLeftUntouched) {
  std::string binary(65536, 'a');
  for (std::size_t i = 9; i < binary.size(); i += 10)
    binary[i] = '\n';
  binary[466] = '\0';
  struct Case {
    const char* name;
    std::function<void(const fs::path& ini)> make;
  } cases[] = {
      {"64 KiB with a NUL at byte 466", [&](const fs::path&) { WriteIni(binary); }},
      {"a NUL first", [&](const fs::path&) { WriteIni(std::string("\0a\nb\n", 5)); }},
      {"a directory", [](const fs::path& ini) { fs::create_directory(ini); }},
      {"a FIFO", [](const fs::path& ini) { ASSERT_EQ(mkfifo(ini.c_str(), 0644), 0); }},
      {"a link to a FIFO",
       [](const fs::path& ini) {
         ASSERT_EQ(mkfifo((ini.parent_path() / "fifo").c_str(), 0644), 0);
         fs::create_symlink("fifo", ini);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& e : fs::directory_iterator(Dir))
      fs::remove_all(e.path());
    c.make(Ini());
    const std::string before = Fingerprint(Ini());
    // A start that blocks ends the test here rather than hanging it.
    alarm(20);
    TSettings s;
    s.ExeDir = Dir.string() + "/";
    EXPECT_FALSE(LoadSettings(s, "lexigrid"));
    EXPECT_TRUE(s.SettingsList.empty());
    EXPECT_TRUE(s.KeepFile);
    DoneSettings(s);
    alarm(0);
    EXPECT_EQ(Fingerprint(Ini()), before);
  }
}

TEST_F(SettingsDir, AFailedWriteKeepsTheOldFileWhole) {
  WriteIni("one\ntwo\nthree\n");
  // A disk that fills up halfway through the new file.
  const TWriteBytes halfThenFail = [](int fd, std::string_view bytes) {
    WriteAllBytes(fd, bytes.substr(0, bytes.size() / 2));
    errno = ENOSPC;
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

// The new file takes the old one's place with its permissions, and with its owner and group
// where the process may give them (the superuser always may: the file here belongs to nobody).
TEST_F(SettingsDir, TheFileKeepsItsPermissionsOwnerAndGroup) {
  const bool root = geteuid() == 0;
  for (const bool throughLink : {false, true}) {
    SCOPED_TRACE(throughLink ? "the settings path is a link" : "the settings path is the file");
    for (const auto& e : fs::directory_iterator(Dir))
      fs::remove_all(e.path());
    const fs::path real = throughLink ? Dir / "real.ini" : Ini();
    std::ofstream(real, std::ios::binary) << "a\nb\n";
    if (throughLink) fs::create_symlink("real.ini", Ini());
    ASSERT_EQ(chmod(real.c_str(), 0640), 0);
    if (root) {
      ASSERT_EQ(chown(real.c_str(), 65534, 65534), 0);
    }
    struct stat before {};
    ASSERT_EQ(stat(real.c_str(), &before), 0);
    Run();
    EXPECT_EQ(fs::is_symlink(Ini()), throughLink);
    EXPECT_EQ(ReadIni(), "a\r\nb\r\n");
    struct stat after {};
    ASSERT_EQ(stat(real.c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino) << "replaced, not written over";
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
  }
}

// A run killed during its exit write leaves its new file behind; the next run removes it, and
// only it: a new file that a live writer holds, and files of other names, stay.
TEST_F(SettingsDir, NewFilesOfDeadRunsAreCleanedUp) {
  WriteIni("a\n");
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    Run([](int fd, std::string_view bytes) {
      WriteAllBytes(fd, bytes.substr(0, 1));
      ::kill(::getpid(), SIGKILL);
      return false;
    });
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  std::vector<std::string> orphans;
  for (const auto& e : fs::directory_iterator(Dir))
    if (e.path() != Ini()) orphans.push_back(e.path().filename().string());
  ASSERT_EQ(orphans.size(), 1u) << "the killed run left its new file";
  EXPECT_TRUE(IsNewFileName(orphans[0], "lexigrid.ini")) << orphans[0];

  const std::vector<std::string> others = {"lexigrid.ini.new", "lexigrid.ini.newer",
                                           "lexigrid.ini.new1234567", "other.ini.new12",
                                           "lexigrid.ini.new77"};
  for (const auto& name : others)
    std::ofstream(Dir / name) << "x";
  // Another copy of the program writing its settings right now.
  const int held = ::open((Dir / "lexigrid.ini.new77").c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  Run();
  ::close(held);
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(Dir))
    left.push_back(e.path().filename().string());
  std::vector<std::string> expected = others;
  expected.push_back("lexigrid.ini");
  std::sort(left.begin(), left.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(left, expected);
  EXPECT_EQ(ReadIni(), "a\r\n");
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
