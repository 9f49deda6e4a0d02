// No window around it: nothing to let run between two trials, and Make is released by counting.
#include "cli/search_run.h"

#include <chrono>

#include "output/status_texts.h"
#include "puzzle/classic/search.h"
#include "puzzle/left_out.h"

namespace lexi::cli {

namespace {

// The status texts that the window would show, for --verbose.
class TStatus {
public:
  TStatus(bool verbose, std::ostream& out) : Verbose(verbose), Out(out) {}
  void Set(int panel, const std::string& text) {
    if (Verbose) Out << "status " << panel << ": " << text << '\n';
  }

private:
  bool Verbose;
  std::ostream& Out;
};

// Make is released at the N-th visit, so exactly N trials run, or at the first visit after the
// time is up; the trial of that visit still runs, as in the window.
class TRelease {
public:
  explicit TRelease(const TOptions& options)
      : Counted(options.TrialsGiven || !options.Seconds), Trials(options.Trials),
        Timed(options.Seconds.has_value()),
        End(std::chrono::steady_clock::now() +
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(options.Seconds.value_or(0)))) {}
  bool AtVisit() {
    ++Visits;
    return (Counted && Visits >= Trials) || (Timed && std::chrono::steady_clock::now() >= End);
  }

private:
  bool Counted;
  std::int64_t Trials;
  bool Timed;
  std::chrono::steady_clock::time_point End;
  std::int64_t Visits = 0;
};

} // namespace

TRunResult SayLeftOut(const TEngine& engine, std::ostream& errors) {
  const std::vector<std::string> lines =
      LeftOutLines(engine.Best.LeftOut, engine.Table, engine.Best.Kind);
  for (std::size_t i = 0; i < lines.size(); ++i)
    errors << "lexigrid-cli: " << (i == 0 ? std::string(BestBelowZeroMessage) + ": " : "  ")
           << lines[i] << '\n';
  if (!NothingPlaced(engine.Best.LeftOut, engine.Table)) return TRunResult::Done;
  errors << "lexigrid-cli: no word of the list could be placed\n";
  return TRunResult::NothingPlaced;
}

TRunResult RunSearch(const TOptions& options, const std::string& text, TEngine& engine,
                     std::ostream& errors) {
  engine.Random.Reseed();
  const TWordListResult read = ReadWordList(text, engine.Table);
  if (read != TWordListResult::Ok) {
    errors << "lexigrid-cli: " << WordListMessage(read) << '\n';
    return TRunResult::Refused;
  }
  TStatus status(options.Verbose, errors);
  status.Set(0, WordCountText(engine.Table.WordCount));
  const TPuzzleKind kind = options.Crossword ? TPuzzleKind::Crossword : TPuzzleKind::Superword;
  const TGoal goal = options.Size ? TGoal::Size : TGoal::Intersections;
  classic::TClassicSearch search;
  TRelease release(options);
  search.Start(engine, kind);
  bool released;
  do {
    released = release.AtVisit();
    status.Set(1, TrialCountText(search.TrialCount()));
    if (search.Step(goal)) {
      status.Set(2, ScoreText(engine.Best.BestScore));
      status.Set(3, AreaText(engine.Best.BestArea));
    }
  } while (!released);
  search.Stop();
  search.Finish();
  return SayLeftOut(engine, errors);
}

} // namespace lexi::cli
