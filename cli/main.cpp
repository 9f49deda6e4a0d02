// lexigrid-cli: the puzzle engine without a window, for scripts, documents and tests.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>

#include "cli/json_output.h"
#include "cli/options.h"
#include "output/emf_canvas.h"
#include "output/svg_canvas.h"
#include "output/text_export.h"
#include "puzzle/search.h"
#ifdef LEXIGRID_CLI_PNG
#include "cli/png_output.h"
#endif

namespace {

using namespace lexi;

// Plays the window's part: Make is released at the N-th message visit, so exactly N trials run.
class THeadlessHost final : public TSearchHost {
public:
  THeadlessHost(const cli::TOptions& options, std::string text)
      : Options(options), Text(std::move(text)) {}

  void ProcessMessages() override {
    if (++Visits == Options.Trials) MakeDown = false;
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
  std::int64_t Visits = 0;
  bool MakeDown = true;
};

bool ReadAll(const std::string& path, std::string& text) {
  if (path.empty()) {
    std::ostringstream s;
    s << std::cin.rdbuf();
    text = s.str();
    return !std::cin.bad();
  }
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  text.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  return !f.bad();
}

bool IsPicture(cli::TFormat format) {
  return format == cli::TFormat::Emf || format == cli::TFormat::Png || format == cli::TFormat::Svg;
}

bool WriteOut(const std::string& path, const std::string& bytes) {
  if (path.empty()) {
    std::cout << bytes;
    std::cout.flush();
    return static_cast<bool>(std::cout);
  }
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f << bytes;
  f.close();
  return static_cast<bool>(f);
}

} // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto options = cli::ParseOptions({argv + 1, argv + argc}, error);
  if (!options) {
    std::cerr << "lexigrid-cli: " << error << "\n" << cli::Usage;
    return 2;
  }
  if (options->Help) {
    std::cout << cli::Usage;
    return 0;
  }
  if (IsPicture(options->Format) && options->Output.empty()) {
    std::cerr << "lexigrid-cli: pictures are written to a file: give --output FILE\n";
    return 2;
  }
#ifndef LEXIGRID_CLI_PNG
  if (options->Format == cli::TFormat::Png) {
    std::cerr << "lexigrid-cli: this build has no Qt to paint PNG with; use --format emf or svg\n";
    return 2;
  }
#endif
  std::string text;
  if (!ReadAll(options->Input, text)) {
    std::cerr << "lexigrid-cli: cannot read the word list '" << options->Input << "'\n";
    return 1;
  }

  auto engine = std::make_unique<TEngine>();
  engine->Random.FixedReseed = options->Seed;
  THeadlessHost host(*options, std::move(text));
  MakeClick(*engine, host);
  if (host.Refused) return 1;

  const TBest& best = engine->Best;
  const TPictureKind kind = PictureKindFor(options->Crossword, options->Indexes);
  std::string out;
  switch (options->Format) {
  case cli::TFormat::Text:
    out = CopyText(best.BestLayout, engine->Table.WordCount, best.CharMap, options->Crossword);
    break;
  case cli::TFormat::Json:
    out = cli::ResultJson(*engine, options->Crossword);
    break;
  case cli::TFormat::Emf:
    out = PictureEmf(best.BestLayout, engine->Table.WordCount, best.CharMap, kind);
    break;
  case cli::TFormat::Svg:
    out = PictureSvg(best.BestLayout, engine->Table.WordCount, best.CharMap, kind);
    break;
  case cli::TFormat::Png: {
#ifdef LEXIGRID_CLI_PNG
    std::string error;
    if (!cli::WritePicturePng(options->Output, best.BestLayout, engine->Table.WordCount,
                              best.CharMap, kind, error)) {
      std::cerr << "lexigrid-cli: " << error << '\n';
      return 1;
    }
    return 0;
#else
    return 2; // refused before the search
#endif
  }
  }
  if (!WriteOut(options->Output, out)) {
    std::cerr << "lexigrid-cli: cannot write '" << options->Output << "'\n";
    return 1;
  }
  return 0;
}
