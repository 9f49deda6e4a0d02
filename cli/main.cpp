// lexigrid-cli: the puzzle engine without a window, for scripts, documents and tests.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>
#include <new>
#include <optional>

#include "cli/compact_loop.h"
#include "cli/formats.h"
#include "cli/options.h"
#include "cli/output_file.h"
#include "cli/read_input.h"
#include "puzzle/search.h"

namespace {

using namespace lexi;

// Plays the window's part: Make is released at the N-th message visit, so exactly N trials run,
// or at the first visit after --seconds have passed.
class THeadlessHost final : public TSearchHost {
public:
  THeadlessHost(const cli::TOptions& options, std::string text)
      : Options(options), Text(std::move(text)),
        End(std::chrono::steady_clock::now() +
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(options.Seconds.value_or(0)))) {}

  void ProcessMessages() override {
    const bool counted = Options.TrialsGiven || !Options.Seconds;
    if (++Visits == Options.Trials && counted) MakeDown = false;
    if (Options.Seconds && std::chrono::steady_clock::now() >= End) MakeDown = false;
  }
  void SetStatusText(int panel, const std::string& text) override {
    if (Options.Verbose) std::cerr << "status " << panel << ": " << text << '\n';
  }
  bool IsMakeDown() override { return MakeDown; }
  void SetMakeUp() override {
    MakeDown = false;
    Refused = true;
  }
  bool IsSizeChosen() override { return Options.Size; }
  bool IsCrosswordChosen() override { return Options.Crossword; }
  std::string WordListText() override { return Text; }
  void SetViewSize(int, int) override {}
  void Repaint() override {}
  void ShowError(const std::string& message) override {
    std::cerr << "lexigrid-cli: " << message << '\n';
  }

  bool Refused = false; // the word list was refused and no search ran

private:
  const cli::TOptions& Options;
  std::string Text;
  std::chrono::steady_clock::time_point End;
  std::int64_t Visits = 0;
  bool MakeDown = true;
};

// Everything but the last resort: each failure says what went wrong and gives its exit code.
int Run(int argc, char** argv) {
  std::string error;
  const auto options = cli::ParseOptions({argv + 1, argv + argc}, error);
  if (!options) {
    std::cerr << "lexigrid-cli: " << error << "\nRun with --help for more information.\n";
    return 2;
  }
  if (options->Help || options->Version) {
    std::cout << (options->Help ? cli::Usage() : cli::VersionText() + "\n");
    return 0;
  }
  const cli::TOutputFormat& format = *cli::FindOutputFormat(options->Format);
  if (format.Write == nullptr) {
    std::cerr << "lexigrid-cli: " << format.Missing << '\n';
    return 2;
  }
  if (format.NeedsOutput && options->Output.empty()) {
    std::cerr << "lexigrid-cli: pictures are written to a file: give --output FILE, or --output - "
                 "for standard output\n";
    return 2;
  }
  std::optional<std::string> text = cli::ReadInput(options->Input, error);
  if (!text) {
    std::cerr << "lexigrid-cli: " << error << '\n';
    return 1;
  }

  auto engine = std::make_unique<TEngine>();
  engine->Random.FixedReseed = options->Seed;
  if (options->Compact) {
    if (!cli::RunCompact(*options, *text, *engine, error)) {
      std::cerr << "lexigrid-cli: " << error << '\n';
      return 1;
    }
  } else {
    THeadlessHost host(*options, std::move(*text));
    MakeClick(*engine, host);
    if (host.Refused) return 1;
  }

  const std::optional<std::string> out = format.Write({*engine, options->Indexes}, error);
  if (!out || !cli::WriteOutput(options->Output, *out, error)) {
    std::cerr << "lexigrid-cli: " << error << '\n';
    return 1;
  }
  return 0;
}

} // namespace

int main(int argc, char** argv) {
  // Past a file-size limit a write then fails with a reason instead of ending the tool.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    return Run(argc, argv);
  } catch (const std::bad_alloc&) {
    // Without memory to spare, say it without building a string.
    std::fputs("lexigrid-cli: out of memory; try a shorter word list\n", stderr);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lexigrid-cli: %s\n", e.what());
  }
  return 1;
}
