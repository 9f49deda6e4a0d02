// The compact search's tuning: the weights and lengths a trial runs with, each with a name by
// which the benchmarks' experiments change it without a rebuild.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace lexi::compact {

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

// One setting of the tuning by name: a new member of TCompactTuning is read by name once its row
// is in the table that TuningSettings returns.
struct TTuningSetting {
  std::string_view Name;
  std::variant<double TCompactTuning::*, int TCompactTuning::*> Member;
};

// Every setting, in the order of TCompactTuning.
std::span<const TTuningSetting> TuningSettings();

// The tuning with the changes that `text` lists ("Patience=30,Kicks=1", names as above), for the
// benchmarks' experiments; false, with `tuning` as far as it got, at a name or number it does not
// know.
bool ParseTuning(const std::string& text, TCompactTuning& tuning);

// The tuning that trial number `trial` of a search runs with: the quick trims of the first trials
// only.
TCompactTuning TuningOfTrial(const TCompactTuning& tuning, std::int64_t trial);

} // namespace lexi::compact
