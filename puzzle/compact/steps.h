// The compact search behind the steps a front end drives: its workers run on their own, and each
// step hands the best they found so far to the engine's best layout.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "puzzle/compact/search.h"
#include "puzzle/engine.h"
#include "puzzle/puzzle_request.h"
#include "puzzle/search_steps.h"

namespace lexi::compact {

struct TCompactStepsSettings {
  int Threads = 0;                        // 0: one per core
  TDirections Directions = AllDirections; // word search: where its words may run
  int Width = 0, Height = 0;              // a fixed size, or 0 × 0
  std::optional<TShape> Shape;            // the outline, at the fixed size
  // A crossword in a drawn shape of no size asked for: the shape is drawn again as small as it
  // can be around each layout handed over, for the pages to show it close around the words.
  std::optional<TShapeName> FitShape;
  // Word search: a message the free cells spell (UTF-8; its letters are spelled), and words that
  // must not be readable anywhere, in capitals.
  std::string Message;
  std::vector<std::u32string> Avoid;
  bool Fair = false; // word search: laid to the fair measure, as the search's settings say
  // When set, the search runs trials 0..TrialLimit-1 and no more (the result then depends only on
  // the seed and this number).
  std::optional<std::int64_t> TrialLimit;
  TTrialShare Share; // as the search's settings have it
  TCompactTuning Tuning;
  std::function<bool(const TLayout&)> Refused; // as the search's settings have it
};

// What the request asks of the compact search for this list: a word search's directions, message
// and words to avoid, the size, and the shape at its size.
TCompactStepsSettings StepsSettingsOf(const TPuzzleRequest& request, const TWordTable& table);

class TCompactSteps final : public TSearchSteps {
public:
  explicit TCompactSteps(const TCompactStepsSettings& settings = {}) : Settings(settings) {}
  ~TCompactSteps() override;

  // The search's seed is the engine's generator as the intake's reseed left it.
  void Start(TEngine& engine, TPuzzleKind kind) override;
  // Waits a few milliseconds at most for the workers' news; a search on the caller's thread runs
  // one trial instead. A change of goal or of the word table
  // starts the workers again, judged against the best kept so far.
  bool Step(TGoal goal) override;
  // Hands the search's news to the engine without running or waiting: for a search on the
  // caller's thread, from its News, while a trial runs.
  bool TakeNews();
  // The trials that have ended.
  std::int32_t TrialCount() const override;
  void Stop() override;
  bool Finish() override;

  // Whether every trial of the limit has ended.
  bool Done() const;
  // After Finish, for a word search with a message: the letters that found no free cell, and
  // the readings its letters complete that must not be there.
  int MessageLeft() const { return Left; }
  int MessageClashes() const { return Clashes; }
  int MessageSpare() const { return Spare; }
  // After Finish: readings of words to avoid that the word search's own words make.
  int Avoided() const { return AvoidedCount; }
  // The best handed to the engine, with its key and trial, for a caller that ranks the bests of
  // several searches (a web page's workers).
  const std::optional<TCompactBest>& ShownBest() const { return Shown; }

private:
  void Restart(TGoal goal);
  bool Take(const TCompactBest& best);

  TCompactStepsSettings Settings;
  TCompactSettings Search0; // what the workers were last started with
  int Left = 0, Clashes = 0, AvoidedCount = 0;
  int Unmapped = 0; // message letters the map had no byte for
  int Spare = 0;    // free cells past the message's letters, in a fair word search
  std::map<int, TShape> FitDrawings; // FitShape drawn at each side tried, kept between layouts
  TEngine* Engine = nullptr;
  TPuzzleKind Kind = TPuzzleKind::Crossword;
  TGoal Goal = TGoal::Size;
  std::uint32_t Seed = 0;
  TWordTable Table; // the table the workers were given
  std::unique_ptr<TCompactSearch> Search;
  std::int32_t EarlierTrials = 0;    // trials of workers that a restart ended
  std::optional<TCompactBest> Shown; // what the engine's best holds
  int Generation = 0;                // of the workers, raised at each start
  int ShownGeneration = 0;           // of the workers that made Shown
};

} // namespace lexi::compact
