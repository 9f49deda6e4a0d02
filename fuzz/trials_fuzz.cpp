// Both trials and a short search on arbitrary word tables; small tables are also compared with
// the literal oracle.
#include <fuzzer/FuzzedDataProvider.h>

#include <memory>

#include "fuzz/fuzz_check.h"
#include "output/pictures.h"
#include "puzzle/classic/trials.h"
#include "tests/reference_trials.h"
#include "tests/test_util.h"

using namespace lexi;

namespace {

TWordTable TableFrom(FuzzedDataProvider& in) {
  TWordTable t;
  const int count = in.ConsumeIntegralInRange(0, MaxWords);
  // A small alphabet makes words share letters, which is where placement gets interesting.
  const int alphabet = in.ConsumeIntegralInRange(1, 222);
  for (int w = 1; w <= count && in.remaining_bytes() > 0; ++w) {
    const auto length = in.ConsumeIntegralInRange<std::size_t>(1, 300);
    std::string word = in.ConsumeBytesAsString(length);
    if (word.empty()) word = "a";
    for (char& c : word)
      c = static_cast<char>(33 + static_cast<std::uint8_t>(c) % alphabet);
    t.Words[++t.WordCount] = word;
  }
  return t;
}

int TotalLength(const TWordTable& t) {
  int n = 0;
  for (int w = 1; w <= t.WordCount; ++w)
    n += static_cast<int>(t.Words[w].size());
  return n;
}

void CheckBounds(const TLayout& l, int low, int high) {
  int minX = 9999, minY = 9999, maxX = 0, maxY = 0;
  for (int y = 1; y <= 100; ++y)
    for (int x = 1; x <= 100; ++x) {
      if (l.Cell(x, y) == 0) continue;
      FUZZ_CHECK(l.Cell(x, y) >= 33 && l.Cell(x, y) <= 254);
      FUZZ_CHECK(x >= low && x <= high && y >= low && y <= high);
      minX = std::min(minX, x), maxX = std::max(maxX, x);
      minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
  if (minX == 9999 && low == 2) minX = minY = 0; // the empty crossword form
  FUZZ_CHECK(l.MinX == minX && l.MinY == minY && l.MaxX == maxX && l.MaxY == maxY);
}

void CheckCrossword(const TLayout& l, const TWordTable& t) {
  CheckBounds(l, 2, 99);
  for (int w = 1; w <= t.WordCount; ++w) {
    if (l.WordX[w] == 0) continue; // left out
    const int dx = l.WordDir[w] == 0 ? 1 : 0, dy = 1 - dx;
    for (std::size_t k = 0; k < t.Words[w].size(); ++k)
      FUZZ_CHECK(
          l.Cell(l.WordX[w] + static_cast<int>(k) * dx, l.WordY[w] + static_cast<int>(k) * dy) ==
          static_cast<std::uint8_t>(t.Words[w][k]));
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const std::uint32_t seed = in.ConsumeIntegral<std::uint32_t>();
  const int stopAfter = in.ConsumeIntegralInRange(1, 3);
  const bool sizeGoal = in.ConsumeBool();
  const TWordTable table = TableFrom(in);
  // The oracle scans every candidate: compare only where that stays quick.
  const bool compare = table.WordCount <= 6 && TotalLength(table) <= 60;

  auto work = std::make_unique<TLayout>();
  auto oracle = std::make_unique<TLayout>();
  TRandom r, ro;
  r.Seed = ro.Seed = seed;
  test::TNoErrors errors, oracleErrors;
  const std::int32_t total = classic::CrosswordTrial(*work, table, r, errors);
  CheckCrossword(*work, table);
  if (compare) {
    FUZZ_CHECK(reference::CrosswordTrial(*oracle, table, ro, oracleErrors) == total);
    FUZZ_CHECK(work->Grid == oracle->Grid && r.Seed == ro.Seed);
    FUZZ_CHECK(errors.Messages == oracleErrors.Messages);
  }

  const std::int32_t last = classic::SuperwordTrial(*work, table, r);
  CheckBounds(*work, 1, 100);
  FUZZ_CHECK(last >= -1);
  if (compare) {
    FUZZ_CHECK(reference::SuperwordTrial(*oracle, table, ro) == last);
    FUZZ_CHECK(work->Grid == oracle->Grid && r.Seed == ro.Seed);
    FUZZ_CHECK(work->MinX == oracle->MinX && work->MaxY == oracle->MaxY);
  }

  // A short search of each kind, as a front end runs it after a press of Make.
  std::string text;
  for (int w = 1; w <= table.WordCount; ++w)
    text += Cp1252ToUtf8(table.Words[w]) + "\n";
  for (TPuzzleKind kind : {TPuzzleKind::Crossword, TPuzzleKind::Superword}) {
    auto engine = std::make_unique<TEngine>();
    engine->Random.FixedReseed = seed;
    FUZZ_CHECK(test::PressMake(*engine, text) == TWordListResult::Ok);
    test::RunClassic(*engine, kind, stopAfter, sizeGoal ? TGoal::Size : TGoal::Intersections);
    FUZZ_CHECK(engine->Best.TrialCount == stopAfter);
    FUZZ_CHECK(engine->Table.WordCount == table.WordCount);
    const TPictureSize view = ViewSize(engine->Best.BestLayout);
    FUZZ_CHECK(view.Width >= 0 && view.Height >= 0);
    // A crossword's best says a word is left out exactly where the trial gave it no start.
    for (int w = 1; w <= table.WordCount; ++w)
      if (kind == TPuzzleKind::Crossword)
        FUZZ_CHECK(engine->Best.LeftOut.test(static_cast<std::size_t>(w)) ==
                   (engine->Best.BestLayout.WordX[w] == 0));
  }
  return 0;
}
