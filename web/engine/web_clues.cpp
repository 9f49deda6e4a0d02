// The rows are read from the best layout itself, so that the list names what the view draws and
// never a word the search has dropped since the list was typed.
#include "web/engine/web_clues.h"

#include <algorithm>
#include <vector>

#include "output/crossword_numbers.h"
#include "output/word_label.h"
#include "puzzle/char_map.h"
#include "support/text.h"

namespace lexi::web {

std::string ClueListJson(const TEngine& engine, const TClues& clues, TLabels labels) {
  const TBest& best = engine.Best;
  const TWordTable& table = engine.Table;
  const int count = table.WordCount;
  const bool crossword = best.Kind == TPuzzleKind::Crossword;
  const bool numbers = crossword && labels == TLabels::Numbers;
  struct TRow {
    int Word;
    int Number = 0;
    bool Across = true;
  };
  std::vector<TRow> rows;
  std::vector<bool> listed(static_cast<std::size_t>(count) + 1);
  if (numbers) {
    std::vector<TNumberedWord> numbered = NumberCrossword(best.BestLayout, count).Words;
    std::stable_sort(numbered.begin(), numbered.end(), [](const auto& a, const auto& b) {
      return a.Number != b.Number ? a.Number < b.Number : a.Dir < b.Dir;
    });
    for (const TNumberedWord& w : numbered)
      if (w.Word >= 1 && w.Word <= count && !best.LeftOut.test(static_cast<std::size_t>(w.Word)) &&
          !listed[static_cast<std::size_t>(w.Word)]) {
        rows.push_back({w.Word, w.Number, w.Dir == 0});
        listed[static_cast<std::size_t>(w.Word)] = true;
      }
  }
  for (int n = 1; n <= count; ++n)
    if (!listed[static_cast<std::size_t>(n)] && !best.LeftOut.test(static_cast<std::size_t>(n)))
      rows.push_back({n});
  for (int n = 1; n <= count; ++n)
    if (best.LeftOut.test(static_cast<std::size_t>(n))) rows.push_back({n});

  std::string out = std::string("{\"crossword\":") + (crossword ? "true" : "false") +
                    ",\"numbers\":" + (numbers ? "true" : "false") + ",\"rows\":[";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const TRow& r = rows[i];
    const bool placed = !best.LeftOut.test(static_cast<std::size_t>(r.Word));
    std::string label;
    if (placed && r.Number > 0)
      label = IntStr(r.Number) + (r.Across ? " Across" : " Down");
    else if (placed && crossword && !numbers)
      label = Utf8Of(std::u32string(1, Cp1252Char(LabelOf(r.Word))));
    out += std::string(i ? "," : "") + "{\"label\":" + JsonString(label) +
           ",\"number\":" + IntStr(r.Number) + ",\"across\":" + (r.Across ? "true" : "false") +
           ",\"word\":" + JsonString(clues.AnswerOf(table, r.Word)) +
           ",\"clue\":" + JsonString(crossword ? clues.ClueOf(table, r.Word) : std::string()) +
           ",\"placed\":" + (placed ? "true" : "false") + "}";
  }
  return out + "]}";
}

} // namespace lexi::web
