// The greedy layout scores each place by the letters it shares and by how much it grows the
// bounds; the improvement then trims a line off the bounds (or shakes a few words) and keeps the
// change when the layout ranks no worse by the walk's order (for a crossword under Size, the
// larger side alone), so that it wanders across equal layouts too and hands over the best seen.
// A walk that finds nothing better for a while squeezes its best into a box a line smaller; a
// crossword walk whose squeezes keep failing goes on from its best with a region of its words
// taken out and put back, and a trial that those moves no longer take further ends, so that the
// search starts afresh. A word search's trial then hands its best to the conflict pack, a line
// smaller at a time, and one of a fixed size or shape packs its box that way before it walks.
#include "puzzle/compact/trial.h"

#include "puzzle/compact/moves.h"

namespace lexi::compact {

TRandom TrialRandom(std::uint32_t seed, std::uint64_t index) {
  // splitmix64 of the pair: neighbouring trials get unrelated generators.
  std::uint64_t z = (static_cast<std::uint64_t>(seed) << 32 ^ index) + 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  TRandom random;
  random.Seed = static_cast<std::uint32_t>(z >> 32);
  return random;
}

bool CompactTrial(TCompactGrid& grid, bool sizeGoal, TRandom random, const TCompactTuning& tuning,
                  const std::atomic<bool>& stop, TTrialWatch* watch) {
  TTrial trial(grid, sizeGoal, random, tuning, stop);
  trial.Build();
  if (trial.Stopped()) return false; // the layout may lack words: nothing to offer
  TCompactKey key = KeyOf(grid);
  if (watch != nullptr) watch->Improved(grid, key);
  const int count = grid.WordsOf().Count;
  const bool crossword = grid.WordsOf().Crossword;
  if (!crossword && !grid.WordsOf().Fixed.Empty() && tuning.PackSteps > 0) {
    // A box the words must fit, and the greedy layout left some out: pack them in, round after
    // round from the best packing so far, before the walk goes on from there.
    int placeable = count;
    for (int w = 1; w <= count; ++w)
      placeable -= grid.WordsOf().Never[w];
    TCompactGrid packed = grid;
    // The grid as a packing left it, kept when it ranks better, else back to the best so far.
    const auto keepIfBetter = [&] {
      const TCompactKey next = KeyOf(grid);
      if (BetterKey(next, key, sizeGoal)) {
        packed = grid;
        key = next;
        if (watch != nullptr) watch->Improved(grid, key);
      } else {
        grid = packed;
      }
    };
    // First the conflict pack, which fits most boxes that can be filled; what it leaves out the
    // rounds of evictions below pack as far as they go.
    if (tuning.ConflictMoves > 0 && key.Placed < placeable &&
        trial.ConflictFit(grid.WordsOf().Fixed))
      keepIfBetter();
    if (trial.Stopped()) {
      grid = packed;
      return false;
    }
    for (int round = 0; round < tuning.PackRounds && key.Placed < placeable; ++round) {
      const bool whole = trial.Pack(grid.WordsOf().Fixed, tuning.PackSteps * count);
      if (trial.Stopped()) {
        grid = packed;
        return false;
      }
      keepIfBetter();
      if (whole) break;
    }
  }
  // A crossword takes many cheap steps; a word search fewer, each packing a box with many
  // evictions.
  const int steps = crossword ? tuning.Steps * count : tuning.SearchSteps;
  trial.Budget = crossword ? tuning.CrossEvictions : tuning.Evictions * count;
  TCompactGrid saved(grid.WordsOf());
  TCompactGrid best = grid;
  TCompactKey bestKey = key;
  // Steps since the best improved, and the kicks given since: a walk that a kick no longer
  // moves on ends (a crossword's after its perturbations), and the search starts another trial
  // from nothing.
  const int patience = crossword ? tuning.Patience * count : tuning.SearchPatience;
  // Perturbations in a row that found nothing better, and how many end the trial. On a 40-word
  // list a quick trial that perturbs holds its worker in a poor layout through the first second
  // (bench/quality), where one that ends gives way to a deeper trial.
  const bool quick = tuning.QuickCutAfter > 0;
  const int perturbLimit =
      crossword && (!quick || count >= tuning.QuickPerturbWords) ? tuning.Perturbs : 0;
  int idle = 0, kicks = 0, squeezeLeft = 0, perturbs = 0;
  for (int s = 0; s < steps; ++s) {
    const bool kick = squeezeLeft == 0 && patience > 0 && idle >= patience;
    if (kick) {
      if (kicks == tuning.Kicks) {
        if (perturbs == perturbLimit) break;
        ++perturbs;
        kicks = 0;
        idle = 0;
        grid = best;
        trial.Perturb(tuning.PerturbShare);
        if (trial.Stopped()) {
          grid = best;
          return false;
        }
        key = KeyOf(grid);
        continue;
      }
      ++kicks;
      idle = 0;
      grid = best;
    }
    saved = grid;
    if (kick && tuning.SqueezeSteps > 0) {
      trial.StartSqueeze();
      squeezeLeft = tuning.SqueezeSteps * (crossword ? count : 1);
    } else if (kick) {
      trial.Kick();
    } else if (squeezeLeft > 0) {
      trial.SqueezeStep(key.Pieces);
    } else {
      trial.Step();
    }
    if (trial.Stopped()) {
      grid = best; // the step was cut short
      return false;
    }
    ++idle;
    const TCompactKey next = KeyOf(grid);
    bool worse = !kick && WalkWorse(next, key, sizeGoal, crossword);
    // A crossword squeeze's step that leaves as many words out, in as many pieces, stands only
    // when the words now out have waited no longer than those before it: the words that the box
    // keeps failing to hold are let in, and others wait in their stead (bench/quality, with the
    // smallest piece put back whole: words40 reaches 20 x 20 from each of 12 seeds, against 4 of
    // 8 before).
    if (!worse && !kick && crossword && squeezeLeft > 0 && next.Placed == key.Placed &&
        next.Pieces == key.Pieces)
      worse = trial.Waiting(grid) > trial.Waiting(saved);
    if (worse) {
      grid = saved;
    } else {
      key = next;
    }
    if (crossword && squeezeLeft > 0) trial.Wait(grid);
    if (BetterKey(key, bestKey, sizeGoal)) {
      // A crossword squeeze that got its words into the smaller box squeezes the new best at
      // once: the next line often comes off as well, and the walk's patience would only wait
      // for it (bench/quality: words100 at 1 s 38.93 -> 38.57 over 14 seeds, the same at 10 s).
      const bool squeezed = crossword && (kick || squeezeLeft > 0);
      best = grid;
      bestKey = key;
      idle = squeezed ? patience : 0;
      kicks = 0;
      perturbs = 0;
      squeezeLeft = 0;
      if (watch != nullptr) watch->Improved(grid, key);
    } else if (squeezeLeft > 0 && --squeezeLeft == 0) {
      grid = best; // the squeeze gave up: back to the best, to walk or squeeze again
      key = bestKey;
    }
  }
  if (!crossword && grid.WordsOf().Fixed.Empty() && tuning.ConflictMoves > 0 && sizeGoal &&
      !trial.Shrink(best, bestKey, watch)) {
    grid = best;
    return false;
  }
  grid = best;
  return true;
}

} // namespace lexi::compact
