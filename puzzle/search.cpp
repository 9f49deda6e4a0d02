// The search: Make's handler, the two search loops that keep the best trial, and the final fill.
#include "puzzle/search.h"

#include <algorithm>

#include "puzzle/trials.h"
#include "support/text.h"

namespace lexi {

namespace {

enum class TKind { Crossword, Superword };

void Search(TEngine& engine, TSearchHost& host, TKind kind) {
  TBest& best = engine.Best;
  if (kind == TKind::Crossword) {
    best.TrialCount = 0;
  } else {
    engine.Random.Reseed();
  }
  best.BestScore = -1;
  best.BestArea = NoArea;
  // The working record starts all zero, so entries that no trial writes never point anywhere.
  TLayout work{};
  do {
    host.ProcessMessages();
    host.SetStatusText(1, "[" + IntStr(best.TrialCount) + "]");
    // Counts on across word searches without end; wrap rather than overflow.
    best.TrialCount = static_cast<std::int32_t>(static_cast<std::uint32_t>(best.TrialCount) + 1u);
    // A nested search inside ProcessMessages may have rebuilt the table; this trial uses the new
    // one, as does its map.
    const std::int32_t score = kind == TKind::Crossword
                                   ? CrosswordTrial(work, engine.Table, engine.Random, host)
                                   : SuperwordTrial(work, engine.Table, engine.Random);
    const std::int32_t area = LayoutArea(work);
    if (AcceptsTrial(host.IsSizeChosen(), score, area, best)) {
      best.BestScore = score;
      best.BestArea = area;
      best.BestLayout = work;
      best.CharMap = engine.Table.CharMap;
      best.Kind = kind == TKind::Crossword ? TPuzzleKind::Crossword : TPuzzleKind::Superword;
      ShowBest(best, host);
    }
  } while (host.IsMakeDown());
  if (kind == TKind::Superword) {
    RandomFill(best.BestLayout, engine.Random);
    host.Repaint();
  }
}

} // namespace

bool AcceptsTrial(bool sizeGoal, std::int32_t score, std::int32_t area, const TBest& best) {
  if (sizeGoal) return area < best.BestArea || (area == best.BestArea && score > best.BestScore);
  return score > best.BestScore || (score == best.BestScore && area < best.BestArea);
}

void MakeClick(TEngine& engine, TSearchHost& host) {
  engine.Random.Reseed();
  if (!host.IsMakeDown() || engine.SearchDepth >= MaxSearchDepth) return;
  const TWordListResult result = ReadWordList(host.WordListText(), engine.Table);
  if (result != TWordListResult::Ok) {
    host.ShowError(WordListMessage(result));
    host.SetMakeUp();
    return;
  }
  host.SetStatusText(0, IntStr(engine.Table.WordCount) + " words");
  struct TDepth {
    int& Depth;
    ~TDepth() { --Depth; }
  } depth{++engine.SearchDepth};
  if (host.IsCrosswordChosen()) {
    MakeCrossword(engine, host);
  } else {
    MakeSuperword(engine, host);
  }
}

void MakeCrossword(TEngine& engine, TSearchHost& host) {
  Search(engine, host, TKind::Crossword);
}

void MakeSuperword(TEngine& engine, TSearchHost& host) {
  Search(engine, host, TKind::Superword);
}

TViewSize ViewSize(const TLayout& layout) {
  if (layout.Inverted()) return {0, 0};
  return {(layout.MaxX - layout.MinX + 1) * 16 + 1, (layout.MaxY - layout.MinY + 1) * 16 + 1};
}

void ShowBest(const TBest& best, TSearchHost& host) {
  host.SetStatusText(2, IntStr(best.BestScore) + " intersections");
  host.SetStatusText(3, "Area = " + IntStr(best.BestArea));
  const TViewSize size = ViewSize(best.BestLayout);
  host.SetViewSize(size.Width, size.Height);
  host.Repaint();
}

void RandomFill(TLayout& layout, TRandom& random) {
  // Clamp to the grid: a nested search can leave any bounds behind, and no cell outside exists.
  const int y0 = std::max(layout.MinY, 1), y1 = std::min(layout.MaxY, GridSize);
  const int x0 = std::max(layout.MinX, 1), x1 = std::min(layout.MaxX, GridSize);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      if (layout.Cell(x, y) == 0)
        layout.Cell(x, y) = static_cast<std::uint8_t>(65 + random.Draw(26));
    }
}

} // namespace lexi
