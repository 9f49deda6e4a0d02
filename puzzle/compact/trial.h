// One trial of the compact search: a greedy layout of every word, then improved by taking a few
// words out and putting them back inside a smaller box. Its result depends only on the words, the
// goal, the search's seed and the trial's number.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "puzzle/compact/grid.h"
#include "puzzle/compact/key.h"
#include "puzzle/layout.h"
#include "puzzle/random.h"

namespace lexi::compact {

// The generator of trial `index` of a search started with `seed`: a mix of both, so that every
// trial draws its own numbers whichever worker runs it.
TRandom TrialRandom(std::uint32_t seed, std::uint64_t index);

// Weights of the greedy choice and the length of the improvement; the defaults are measured
// (bench/quality).
struct TCompactTuning {
  double SharedWeight = 3.0; // per letter laid on a letter already there
  double SideWeight = 6.0;   // per cell that the larger side grows
  double AreaWeight = 0.15;  // per cell that the area grows
  double Noise = 2.0;        // random spread added to each place's score
  int Steps = 1000;          // crossword: improvement steps per word of the list, at most
  int SearchSteps = 100;     // word search: attempts at a smaller box or a denser packing
  int Evictions = 3;         // word search: words an attempt may move, per word of the list
  int SearchShrink = 20;     // word search: percent of attempts that try a smaller box
  int CrossEvictions = 40;   // crossword: words a step may move out of another's way
  // Crossword: the first QuickTrials trials of a search (by number, whatever the workers) give
  // up a trim of a line that still leaves more than QuickCutOut words out after QuickCutAfter
  // evictions, so that a long list's first layouts come down sooner; later trials go deep.
  int QuickTrials = 2;
  int QuickCutAfter = 10;
  int QuickCutOut = 2;
  // Steps without a better layout before the walk squeezes its best (crossword: per word of the
  // list; 0: never), and squeezes in a row that find nothing better before the trial ends.
  int Patience = 5;
  int SearchPatience = 100;
  int Kicks = 2;
  // Crossword: a walk whose squeezes have failed goes back to its best, takes out the words of a
  // region (PerturbShare percent of the list, with what hangs on them), puts them back inside the
  // bounds and walks on; the trial ends after Perturbs of these in a row find nothing better. The
  // quick first trials do so only on a list of QuickPerturbWords words or more, which runs so
  // few trials in a search that its quick ones are most of what it has.
  int Perturbs = 15;
  int PerturbShare = 15;
  int QuickPerturbWords = 80;
  // Steps a squeeze may take to fit every word inside a box a line smaller than the best (per
  // word of the list for a crossword); 0: a band is taken out instead.
  int SqueezeSteps = 10;
  // Word search of a fixed size or shape whose words do not all fit: rounds of packing into the
  // box, each of PackSteps moves per word of the list (0: the walk alone), before the walk.
  int PackSteps = 100;
  int PackRounds = 20;
  // Word search: moves per word of the list that the conflict pack may take to fit every word
  // into a box (0: no conflict pack): a fixed size or shape before the walk, or else, under Size,
  // a box a line smaller than the walk's best, box after box.
  int ConflictMoves = 2000;
  int ConflictAgree = 1;  // weights of a disagreement and of a shared letter, as the conflict
  int ConflictShare = 8;  // pack's settings have them
  int ConflictDecay = 50; // moves per word of the list after which old disputes weigh half
  // A box of more cells than this gets fewer moves, in proportion (the work of a move grows with
  // the box): 15 x 15, where the 40-word lists pack.
  int ConflictCells = 225;
};

// The tuning with the changes that `text` lists ("Patience=30,Kicks=1", names as above), for the
// benchmarks' experiments; false, with `tuning` as far as it got, at a name or number it does not
// know.
bool ParseTuning(const std::string& text, TCompactTuning& tuning);

// Told of the trial's layout each time it ranks better than before, while the trial runs.
class TTrialWatch {
public:
  virtual void Improved(const TCompactGrid& grid, const TCompactKey& key) = 0;

protected:
  ~TTrialWatch() = default;
};

// The tuning that trial number `trial` of a search runs with: the quick trims of the first trials
// only.
TCompactTuning TuningOfTrial(const TCompactTuning& tuning, std::int64_t trial);

// Runs one trial into grid, watching stop between two words. Returns false when stop was set
// before the trial ended (what the trial had reached was offered to the watch on the way).
bool CompactTrial(TCompactGrid& grid, bool sizeGoal, TRandom random, const TCompactTuning& tuning,
                  const std::atomic<bool>& stop, TTrialWatch* watch = nullptr);

} // namespace lexi::compact
