// One trial of the compact search: a greedy layout of every word, then improved by taking a few
// words out and putting them back inside a smaller box. Its result depends only on the words, the
// goal, the search's seed and the trial's number.
#pragma once

#include <atomic>
#include <cstdint>

#include "puzzle/compact/grid.h"
#include "puzzle/compact/key.h"
#include "puzzle/compact/tuning.h"
#include "puzzle/layout.h"
#include "puzzle/random.h"

namespace lexi::compact {

// The generator of trial `index` of a search started with `seed`: a mix of both, so that every
// trial draws its own numbers whichever worker runs it.
TRandom TrialRandom(std::uint32_t seed, std::uint64_t index);

// Told of the trial's layout each time it ranks better than before, while the trial runs.
class TTrialWatch {
public:
  virtual void Improved(const TCompactGrid& grid, const TCompactKey& key) = 0;

protected:
  ~TTrialWatch() = default;
};

// Runs one trial into grid, watching stop between two words. Returns false when stop was set
// before the trial ended (what the trial had reached was offered to the watch on the way).
bool CompactTrial(TCompactGrid& grid, bool sizeGoal, TRandom random, const TCompactTuning& tuning,
                  const std::atomic<bool>& stop, TTrialWatch* watch = nullptr);

} // namespace lexi::compact
