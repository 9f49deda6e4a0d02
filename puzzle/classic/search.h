// The classic search: one random trial per step, the better one kept, a word search filled last.
#pragma once

#include <cstdint>

#include "puzzle/engine.h"
#include "puzzle/layout.h"
#include "puzzle/random.h"
#include "puzzle/search_steps.h"

namespace lexi::classic {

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

// Whether a trial of this score and area replaces the best: under Size a smaller area, or an
// equal area with a higher score; under Intersections a higher score, or an equal score with a
// smaller area. A tie on both keeps the earlier layout.
bool AcceptsTrial(TGoal goal, std::int32_t score, std::int32_t area, const TBest& best);

// Fills every empty cell inside the bounds with a random capital, row by row, left to right.
void RandomFill(TLayout& layout, TRandom& random);

} // namespace lexi::classic
