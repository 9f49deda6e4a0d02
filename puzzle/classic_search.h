// The classic search: one random trial per step, the better one kept, a word search filled last.
#pragma once

#include "puzzle/layout.h"
#include "puzzle/search.h"
#include "puzzle/search_steps.h"

namespace lexi {

// Draw for draw the search the program has always run. A crossword search counts its trials from
// 0; a word search reseeds at its start and counts on from the last search of either kind. The
// trials' own "Best < 0" messages stop here: the front end hears of a left-out word through
// TBest::LeftOut, once, instead of once per word and trial.
class TClassicSearch final : public TSearchSteps {
public:
  void Start(TEngine& engine, TPuzzleKind kind) override;
  // Exactly one trial.
  bool Step(TGoal goal) override;
  std::int32_t TrialCount() const override;
  void Stop() override {}
  bool Finish() override;

private:
  TEngine* Engine = nullptr;
  TPuzzleKind Kind = TPuzzleKind::Crossword;
  // Reused by every trial of the search, never cleared between them.
  TLayout Work{};
};

} // namespace lexi
