// The book file's reading on arbitrary bytes: it never crashes, and what it accepts is a puzzle
// that lays out, plans its pages and its answers, and is written and read back the same.
#include <cstdint>
#include <string_view>
#include <vector>

#include "book/book_file.h"
#include "fuzz/fuzz_check.h"
#include "output/book_pages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lexi;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<TBookPuzzle> puzzles;
  std::string error;
  if (!ReadBookFile(text, puzzles, error)) {
    FUZZ_CHECK(!error.empty());
    FUZZ_CHECK(puzzles.empty());
    return 0;
  }
  std::vector<TBookKey> keys;
  for (std::size_t i = 0; i < puzzles.size(); ++i) {
    const TBookPuzzle& p = puzzles[i];
    const auto layout = LayOutBookPuzzle(p, error);
    FUZZ_CHECK(layout != nullptr);
    const TSheet sheet =
        BookPuzzleSheet(BookSheetSource(p, *layout, TPaper::A4, TPageLabels::Numbers, true),
                        static_cast<int>(i) + 1, p.Title, p.Seed);
    FUZZ_CHECK(!sheet.Pages.empty());
    const TLayout& l = layout->Layout;
    keys.push_back({BookKeyTitle(static_cast<int>(i) + 1, p.Title), l.MaxX - l.MinX + 1,
                    l.MaxY - l.MinY + 1, p.Crossword, false});
  }
  std::size_t placed = 0;
  for (const TBookAnswerPage& page : BookAnswerPages(keys, TPaper::Letter)) {
    FUZZ_CHECK(page.Keys.size() <= KeysMany);
    placed += page.Keys.size();
  }
  FUZZ_CHECK(placed == keys.size());
  std::vector<TBookPuzzle> again;
  FUZZ_CHECK(ReadBookFile(BookFileText(puzzles), again, error));
  FUZZ_CHECK(again == puzzles);
  return 0;
}
