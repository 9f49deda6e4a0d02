// The classic search: one random trial per step, the better one kept, a word search filled last.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "puzzle/avoid_words.h"
#include "puzzle/classic/fill_letters.h"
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
  TClassicSearch() = default;
  // A word search whose fill keeps from spelling these words (in capitals, none empty).
  explicit TClassicSearch(std::vector<std::u32string> fillAvoids)
      : FillAvoids(std::move(fillAvoids)) {}

  void Start(TEngine& engine, TPuzzleKind kind) override;
  // Exactly one trial.
  bool Step(TGoal goal) override;
  std::int32_t TrialCount() const override;
  void Stop() override {}
  bool Finish() override;

private:
  // The words the fill keeps from spelling: with the list's own letters, the list's words too.
  std::vector<std::u32string> FillAvoidsWith(const TFillLetters& own) const;

  TEngine* Engine = nullptr;
  TPuzzleKind Kind = TPuzzleKind::Crossword;
  std::vector<std::u32string> FillAvoids;
  // Reused by every trial of the search, never cleared between them.
  TLayout Work{};
};

// Whether a trial of this score and area replaces the best: under Size a smaller area, or an
// equal area with a higher score; under Intersections a higher score, or an equal score with a
// smaller area. A tie on both keeps the earlier layout.
bool AcceptsTrial(TGoal goal, std::int32_t score, std::int32_t area, const TBest& best);

// Fills every empty cell inside the bounds with a random capital, row by row, left to right, one
// draw a cell; or, given the list's own letters, with one of them, drawn as often as the list
// holds it (the search then keeps the fill from spelling the list's words again, too). A letter
// that would complete a reading of a word to avoid (compared through the capitals of the layout's
// bytes) is drawn again, so that a fill that spells none draws exactly what it always drew.
void RandomFill(TLayout& layout, TRandom& random, const std::vector<std::u32string>& avoid = {},
                const TCapitals& capital = {}, const TFillLetters& own = {});

} // namespace lexi::classic
