// No window around it: nothing to let run between two steps, and Make is released by counting,
// by the clock or by a signal.
#include "cli/search_run.h"

#include <chrono>
#include <memory>
#include <optional>

#include "output/status_texts.h"
#include "puzzle/avoid_words.h"
#include "puzzle/classic/search.h"
#include "puzzle/compact/steps.h"
#include "puzzle/hidden_message.h"
#include "puzzle/left_out.h"
#include "puzzle/puzzle_request.h"

namespace lexi::cli {

namespace {

using TClock = std::chrono::steady_clock;

// The status texts that the window would show, for --verbose; a panel is said again only when
// its text changes, as the window's panel would.
class TStatus {
public:
  TStatus(bool verbose, std::ostream& out) : Verbose(verbose), Out(out) {}
  void Set(int panel, const std::string& text) {
    if (!Verbose || Shown[panel] == text) return;
    Shown[panel] = text;
    Out << "status " << panel << ": " << text << '\n';
  }

private:
  bool Verbose;
  std::ostream& Out;
  std::string Shown[4];
};

// When Make is released. The classic search is released at the N-th visit, so exactly N trials
// run (the trial of that visit still runs, as in the window); the compact search counts its own
// trials. Either is released at the first visit after the time is up.
class TRelease {
public:
  TRelease(const TOptions& options, const compact::TCompactSteps* compact)
      : Compact(compact), Counted(!compact && (options.TrialsGiven || !options.Seconds)),
        Trials(options.Trials) {
    const std::optional<double> seconds =
        options.Seconds
            ? options.Seconds
            : (compact && !options.TrialsGiven ? std::optional<double>(10.0) : std::nullopt);
    if (seconds)
      End = TClock::now() +
            std::chrono::duration_cast<TClock::duration>(std::chrono::duration<double>(*seconds));
  }
  bool AtVisit() {
    ++Visits;
    return (Counted && Visits >= Trials) || (Compact && Compact->Done()) ||
           (End && TClock::now() >= *End);
  }

private:
  const compact::TCompactSteps* Compact;
  bool Counted;
  std::int64_t Trials;
  std::optional<TClock::time_point> End;
  std::int64_t Visits = 0;
};

std::unique_ptr<TSearchSteps> SearchOf(const TOptions& options, const TPuzzleRequest& request,
                                       const TWordTable& table,
                                       const std::function<bool(const TLayout&)>& refused) {
  if (!options.Compact()) return std::make_unique<classic::TClassicSearch>();
  compact::TCompactStepsSettings settings = compact::StepsSettingsOf(request, table);
  settings.Refused = refused;
  settings.Threads = options.Threads;
  if (options.TrialsGiven) settings.TrialLimit = options.Trials;
  return std::make_unique<compact::TCompactSteps>(settings);
}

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
                     std::ostream& errors, const std::atomic<bool>* stop,
                     const std::function<bool(const TLayout&)>& refused) {
  engine.Random.Reseed();
  const TWordListResult read = ReadWordList(text, engine.Table);
  if (read != TWordListResult::Ok) {
    const std::string detail = WordListDetail(read);
    errors << "lexigrid-cli: " << WordListMessage(read) << (detail.empty() ? "" : ": ") << detail
           << '\n';
    return TRunResult::Refused;
  }
  if (engine.Table.WordCount == 0) {
    // A puzzle of no words is an empty page, which nobody asked for.
    errors << "lexigrid-cli: the word list is empty: there is no word to make a puzzle of\n";
    return TRunResult::Refused;
  }
  const TPuzzleRequest& request = options.Request;
  const TPuzzleKind kind = request.Kind;
  if (const std::vector<std::string> faults = RequestFaults(request, engine.Table);
      !faults.empty()) {
    for (const std::string& fault : faults)
      errors << "lexigrid-cli: " << fault << '\n';
    return TRunResult::Unfit;
  }
  if (NoneCanFit(engine.Table, kind)) {
    // What a search would end with, without waiting for its time to run out.
    engine.Best.Kind = kind;
    for (int w = 1; w <= engine.Table.WordCount; ++w)
      engine.Best.LeftOut.set(static_cast<std::size_t>(w));
    return SayLeftOut(engine, errors);
  }
  TStatus status(options.Verbose, errors);
  status.Set(0, WordCountText(engine.Table.WordCount));
  const TGoal goal = request.Goal;
  if (options.Compact() && kind == TPuzzleKind::Superword)
    for (const std::u32string& word : UnavoidableWords(engine.Table, RequestAvoidWords(request)))
      errors << "lexigrid-cli: a word of the list holds \"" << Utf8Of(word)
             << "\", so it can be read there; it is avoided everywhere else\n";
  const std::unique_ptr<TSearchSteps> search = SearchOf(options, request, engine.Table, refused);
  TRelease release(options, dynamic_cast<const compact::TCompactSteps*>(search.get()));
  search->Start(engine, kind);
  bool released;
  do {
    released = release.AtVisit() || (stop && stop->load());
    status.Set(1, TrialCountText(search->TrialCount()));
    if (search->Step(goal)) {
      status.Set(2, ScoreText(engine.Best.BestScore));
      status.Set(3, AreaText(engine.Best.BestArea));
    }
  } while (!released);
  search->Stop();
  search->Finish();
  status.Set(1, TrialCountText(search->TrialCount()));
  const auto* compactSearch = dynamic_cast<const compact::TCompactSteps*>(search.get());
  if (compactSearch && compactSearch->Avoided() > 0)
    errors << "lexigrid-cli: a word to avoid can be read where the words of the list meet; "
              "Make again, or give another seed, for another layout\n";
  if (compactSearch && !request.Message.empty()) {
    const int needed = static_cast<int>(MessageLetters(request.Message).size());
    if (const int left = compactSearch->MessageLeft(); left > 0) {
      errors << "lexigrid-cli: the message needs " << needed << " free cells and the puzzle "
             << "leaves " << needed - left << "; give a larger --size or a shorter message\n";
      return TRunResult::Unfit;
    }
    if (compactSearch->MessageClashes() > 0) {
      errors << "lexigrid-cli: every layout found would let the message's letters spell a word "
                "of the list again or a word to avoid; try another message, or another size\n";
      return TRunResult::Unfit;
    }
  }
  return SayLeftOut(engine, errors);
}

} // namespace lexi::cli
