// The command-line tool without a process: its option parsing on arbitrary argument lists, and
// its reading and writing of files with arbitrary contents, including a write that fails midway.
#include <fuzzer/FuzzedDataProvider.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/options.h"
#include "cli/output_file.h"
#include "formats/formats.h"
#include "fuzz/fuzz_check.h"
#include "support/read_input.h"
#include "support/replace_file.h"

using namespace lexi;
namespace fs = std::filesystem;

namespace {

// A directory of this run's own, in memory where the system offers it: every input replaces a
// file, and each replacement waits for the disk.
struct TDir {
  TDir() {
    const fs::path base =
        fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    Path = base / ("lexigrid-cli-fuzz-" + std::to_string(getpid()));
    fs::create_directories(Path);
  }
  ~TDir() {
    std::error_code ec;
    fs::remove_all(Path, ec);
  }
  fs::path Path;
};

const fs::path& Dir() {
  static const TDir dir;
  return dir.Path;
}

std::size_t FilesIn(const fs::path& dir) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir))
    ++n;
  return n;
}

void CheckOptions(const std::vector<std::string>& args) {
  std::string error;
  const auto o = cli::ParseOptions(args, error);
  if (!o) {
    FUZZ_CHECK(!error.empty());
    return;
  }
  FUZZ_CHECK(o->Trials >= 1 && o->Trials <= 2147483647);
  FUZZ_CHECK(FindOutputFormat(o->Format) != nullptr);
}

void CheckFiles(std::string_view oldBytes, std::string_view newBytes, std::size_t failAt) {
  const fs::path file = Dir() / "file";
  fs::remove_all(file);
  std::ofstream(file, std::ios::binary)
      .write(oldBytes.data(), static_cast<std::streamsize>(oldBytes.size()));
  std::string error;
  const auto read = ReadInput(file.string(), WordListInput(), error);
  FUZZ_CHECK(read && *read == oldBytes);

  // A write that fails part way leaves the old file whole and nothing beside it.
  std::error_code why;
  const TWriteBytes failing = [&](int fd, std::string_view bytes) {
    WriteAllBytes(fd, bytes.substr(0, failAt));
    errno = ENOSPC;
    return false;
  };
  FUZZ_CHECK(!ReplaceFile(file.string(), newBytes, failing, &why));
  FUZZ_CHECK(why == std::errc::no_space_on_device);
  FUZZ_CHECK(ReadInput(file.string(), WordListInput(), error) == std::string(oldBytes));
  FUZZ_CHECK(FilesIn(Dir()) == 1);

  FUZZ_CHECK(cli::WriteOutput(file.string(), newBytes, error));
  FUZZ_CHECK(ReadInput(file.string(), WordListInput(), error) == std::string(newBytes));
  FUZZ_CHECK(FilesIn(Dir()) == 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  std::vector<std::string> args;
  const int count = in.ConsumeIntegralInRange(0, 12);
  for (int i = 0; i < count; ++i)
    args.push_back(in.ConsumeRandomLengthString(64));
  CheckOptions(args);

  const std::string oldBytes = in.ConsumeRandomLengthString();
  const std::size_t failAt = in.ConsumeIntegral<std::uint16_t>();
  const std::string newBytes = in.ConsumeRemainingBytesAsString();
  CheckFiles(oldBytes, newBytes, failAt);
  return 0;
}
