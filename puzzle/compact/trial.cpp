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

namespace {

// A word search of a fixed size or shape, whose greedy layout left words out of the box they must
// fit: the conflict pack first, which fits most boxes that can be filled, then rounds of
// evictions, each from the best packing so far, pack them in as far as they go before the walk
// goes on from there. False at a stop, with the grid at the best packing.
bool PackFixedBox(TTrial& trial, TCompactGrid& grid, TCompactKey& key, bool sizeGoal,
                  const TCompactTuning& tuning, TTrialWatch* watch) {
  const TCompactWords& words = grid.WordsOf();
  int placeable = words.Count;
  for (int w = 1; w <= words.Count; ++w)
    placeable -= words.Never[w];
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
  if (tuning.ConflictMoves > 0 && key.Placed < placeable && trial.ConflictFit(words.Fixed))
    keepIfBetter();
  if (trial.Stopped()) {
    grid = packed;
    return false;
  }
  for (int round = 0; round < tuning.PackRounds && key.Placed < placeable; ++round) {
    const bool whole = trial.Pack(words.Fixed, tuning.PackSteps * words.Count);
    if (trial.Stopped()) {
      grid = packed;
      return false;
    }
    keepIfBetter();
    if (whole) break;
  }
  return true;
}

// The perturbations in a row that end a walk: none for a word search, nor for the quick first
// trials of a list shorter than QuickPerturbWords.
int PerturbLimitOf(const TCompactTuning& tuning, bool crossword, int count) {
  const bool quick = tuning.QuickCutAfter > 0;
  return crossword && (!quick || count >= tuning.QuickPerturbWords) ? tuning.Perturbs : 0;
}

// The walk from layout to layout that improves a trial's first layout, keeping its best: steps
// that rank no worse stand, a walk that finds nothing better for a while is kicked or squeezed
// from its best, and a crossword's walk whose squeezes keep failing is perturbed.
class TWalk {
public:
  TWalk(TTrial& trial, TCompactGrid& grid, const TCompactKey& key, bool sizeGoal,
        const TCompactTuning& tuning, TTrialWatch* watch);
  // At most `steps` turns. False at a stop, with the grid back at the best.
  bool Run(int steps);

  TCompactGrid Best;
  TCompactKey BestKey;

private:
  enum class TTurn { On, End, Stop };
  TTurn Turn();
  TTurn Perturb();
  void Move(bool kick);
  void Judge(bool kick);
  bool Worse(const TCompactKey& next, bool kick) const;
  void Improve(bool kick);

  TTrial& Trial;
  TCompactGrid& Grid;
  const TCompactTuning& T;
  TTrialWatch* Watch;
  const bool SizeGoal, Crossword;
  const int Count;
  // Steps since the best improved, and the kicks given since: a walk that a kick no longer
  // moves on ends (a crossword's after its perturbations), and the search starts another trial
  // from nothing.
  const int Patience;
  int Idle = 0, Kicks = 0;
  // Perturbations in a row that found nothing better, and how many end the trial. On a 40-word
  // list a quick trial that perturbs holds its worker in a poor layout through the first second
  // (bench/quality), where one that ends gives way to a deeper trial.
  int Perturbs = 0;
  const int PerturbLimit;
  int SqueezeLeft = 0; // steps the squeeze under way has left
  TCompactKey Key;     // of the grid as the walk stands
  TCompactGrid Saved;  // the grid before the move, to go back to
};

TWalk::TWalk(TTrial& trial, TCompactGrid& grid, const TCompactKey& key, bool sizeGoal,
             const TCompactTuning& tuning, TTrialWatch* watch)
    : Best(grid), BestKey(key), Trial(trial), Grid(grid), T(tuning), Watch(watch),
      SizeGoal(sizeGoal), Crossword(grid.WordsOf().Crossword), Count(grid.WordsOf().Count),
      Patience(Crossword ? tuning.Patience * Count : tuning.SearchPatience),
      PerturbLimit(PerturbLimitOf(tuning, Crossword, Count)), Key(key), Saved(grid.WordsOf()) {}

bool TWalk::Run(int steps) {
  for (int s = 0; s < steps; ++s) {
    const TTurn turn = Turn();
    if (turn == TTurn::End) break;
    if (turn == TTurn::Stop) {
      Grid = Best; // the move was cut short
      return false;
    }
  }
  return true;
}

TWalk::TTurn TWalk::Turn() {
  const bool kick = SqueezeLeft == 0 && Patience > 0 && Idle >= Patience;
  if (kick) {
    if (Kicks == T.Kicks) return Perturb();
    ++Kicks;
    Idle = 0;
    Grid = Best;
  }
  Saved = Grid;
  Move(kick);
  if (Trial.Stopped()) return TTurn::Stop;
  ++Idle;
  Judge(kick);
  return TTurn::On;
}

// The kicks have run out: a perturbation of the best, or the end of the walk once as many
// perturbations in a row as the limit have found nothing better.
TWalk::TTurn TWalk::Perturb() {
  if (Perturbs == PerturbLimit) return TTurn::End;
  ++Perturbs;
  Kicks = 0;
  Idle = 0;
  Grid = Best;
  Trial.Perturb(T.PerturbShare);
  if (Trial.Stopped()) return TTurn::Stop;
  Key = KeyOf(Grid);
  return TTurn::On;
}

void TWalk::Move(bool kick) {
  if (kick && T.SqueezeSteps > 0) {
    Trial.StartSqueeze();
    SqueezeLeft = T.SqueezeSteps * (Crossword ? Count : 1);
  } else if (kick) {
    Trial.Kick();
  } else if (SqueezeLeft > 0) {
    Trial.SqueezeStep(Key.Pieces);
  } else {
    Trial.Step();
  }
}

// The move's layout stands or is undone, a better one becomes the best, and a squeeze that has
// run out of steps gives up.
void TWalk::Judge(bool kick) {
  const TCompactKey next = KeyOf(Grid);
  if (Worse(next, kick)) {
    Grid = Saved;
  } else {
    Key = next;
  }
  if (Crossword && SqueezeLeft > 0) Trial.Wait(Grid);
  if (BetterKey(Key, BestKey, SizeGoal)) {
    Improve(kick);
  } else if (SqueezeLeft > 0 && --SqueezeLeft == 0) {
    Grid = Best; // the squeeze gave up: back to the best, to walk or squeeze again
    Key = BestKey;
  }
}

// Whether the layout of key `next` that a move has made is undone; a kick's always stands.
bool TWalk::Worse(const TCompactKey& next, bool kick) const {
  if (kick) return false;
  if (WalkWorse(next, Key, SizeGoal, Crossword)) return true;
  // A crossword squeeze's step that leaves as many words out, in as many pieces, stands only
  // when the words now out have waited no longer than those before it: the words that the box
  // keeps failing to hold are let in, and others wait in their stead (bench/quality, with the
  // smallest piece put back whole: words40 reaches 20 x 20 from each of 12 seeds, against 4 of
  // 8 before).
  return Crossword && SqueezeLeft > 0 && next.Placed == Key.Placed && next.Pieces == Key.Pieces &&
         Trial.Waiting(Grid) > Trial.Waiting(Saved);
}

void TWalk::Improve(bool kick) {
  // A crossword squeeze that got its words into the smaller box squeezes the new best at
  // once: the next line often comes off as well, and the walk's patience would only wait
  // for it (bench/quality: words100 at 1 s 38.93 -> 38.57 over 14 seeds, the same at 10 s).
  const bool squeezed = Crossword && (kick || SqueezeLeft > 0);
  Best = Grid;
  BestKey = Key;
  Idle = squeezed ? Patience : 0;
  Kicks = 0;
  Perturbs = 0;
  SqueezeLeft = 0;
  if (Watch != nullptr) Watch->Improved(Grid, Key);
}

} // namespace

bool CompactTrial(TCompactGrid& grid, bool sizeGoal, TRandom random, const TCompactTuning& tuning,
                  const std::atomic<bool>& stop, TTrialWatch* watch) {
  TTrial trial(grid, sizeGoal, random, tuning, stop);
  trial.Build();
  if (trial.Stopped()) return false; // the layout may lack words: nothing to offer
  TCompactKey key = KeyOf(grid);
  if (watch != nullptr) watch->Improved(grid, key);
  const TCompactWords& words = grid.WordsOf();
  if (!words.Crossword && !words.Fixed.Empty() && tuning.PackSteps > 0 &&
      !PackFixedBox(trial, grid, key, sizeGoal, tuning, watch))
    return false;
  // A crossword takes many cheap steps; a word search fewer, each packing a box with many
  // evictions.
  const int steps = words.Crossword ? tuning.Steps * words.Count : tuning.SearchSteps;
  trial.Budget = words.Crossword ? tuning.CrossEvictions : tuning.Evictions * words.Count;
  TWalk walk(trial, grid, key, sizeGoal, tuning, watch);
  if (!walk.Run(steps)) return false;
  // A word search under Size with no size asked for: the conflict pack then fits its best into
  // a box a line smaller, box after box.
  const bool shrink =
      !words.Crossword && words.Fixed.Empty() && tuning.ConflictMoves > 0 && sizeGoal;
  const bool finished = !shrink || trial.Shrink(walk.Best, walk.BestKey, watch);
  grid = walk.Best;
  return finished;
}

} // namespace lexi::compact
