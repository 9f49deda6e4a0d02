// With --trials alone the result depends only on the seed and the number of trials; --seconds
// (10 when neither is given) stops the workers at the time whatever they have reached.
#include "cli/compact_loop.h"

#include <chrono>
#include <iostream>

#include "puzzle/compact/steps.h"
#include "support/text.h"

namespace lexi::cli {

bool RunCompact(const TOptions& options, const std::string& text, TEngine& engine,
                std::string& error) {
  const TWordListResult read = ReadWordList(text, engine.Table);
  if (read != TWordListResult::Ok) {
    error = WordListMessage(read);
    return false;
  }
  const auto say = [&](int panel, const std::string& s) {
    if (options.Verbose) std::cerr << "status " << panel << ": " << s << '\n';
  };
  say(0, IntStr(engine.Table.WordCount) + " words");
  engine.Random.Seed = options.Seed ? *options.Seed : ClockSeed();

  compact::TCompactStepsSettings settings;
  settings.Threads = options.Threads;
  if (options.TrialsGiven) settings.TrialLimit = options.Trials;
  const double seconds = options.Seconds ? *options.Seconds : options.TrialsGiven ? 0 : 10;
  const auto end = std::chrono::steady_clock::now() +
                   std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                       std::chrono::duration<double>(seconds));

  compact::TCompactSteps search(settings);
  const TPuzzleKind kind = options.Crossword ? TPuzzleKind::Crossword : TPuzzleKind::Superword;
  const TGoal goal = options.Size ? TGoal::Size : TGoal::Intersections;
  search.Start(engine, kind);
  do {
    if (search.Step(goal)) {
      say(1, "[" + IntStr(search.TrialCount()) + "]");
      say(2, IntStr(engine.Best.BestScore) + " intersections");
      say(3, "Area = " + IntStr(engine.Best.BestArea));
    }
  } while (!search.Done() && (seconds == 0 || std::chrono::steady_clock::now() < end));
  search.Stop();
  search.Finish();
  say(1, "[" + IntStr(search.TrialCount()) + "]");
  return true;
}

} // namespace lexi::cli
