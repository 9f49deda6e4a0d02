// No window around it: nothing to let run between two steps, and Make is released by counting,
// by the clock or by a signal.
#include "cli/search_run.h"
#include "cli/say.h"

#include <chrono>
#include <memory>
#include <optional>

#include "formats/make_puzzle.h"
#include "output/status_texts.h"
#include "puzzle/left_out.h"
#include "puzzle/search_settled.h"
#include "support/text.h"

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
// A fair word search, made for the pages by the clock, is released as soon as it has settled
// (puzzle/search_settled.h): a short list reaches its best layout in a fraction of the time. One
// of a size or shape of its own (a message's) packs its box first, in trials that take seconds,
// and runs its time.
// The clock never releases the compact search before its first layout, which a loaded machine
// may take long to reach, unless that has not come in as long again (at least 10 s more): then
// there is nothing to write, and the tool says so.
class TRelease {
public:
  TRelease(const TOptions& options, const TPuzzleMaking& making)
      : Making(making), Compact(making.Search() == TSearchKind::Compact),
        Counted(!Compact && (options.TrialsGiven || !options.Seconds)), Trials(options.Trials),
        Settles(Compact && !options.TrialsGiven && FairWordSearch(making.Choices().Request) &&
                !making.Choices().Request.FixedSize() && !making.Choices().Request.Shaped()) {
    const std::optional<double> seconds =
        options.Seconds
            ? options.Seconds
            : (Compact && !options.TrialsGiven ? std::optional<double>(10.0) : std::nullopt);
    if (seconds) {
      const auto given =
          std::chrono::duration_cast<TClock::duration>(std::chrono::duration<double>(*seconds));
      End = Start + given;
      LastChance = Start + 2 * given + std::chrono::seconds(10);
    }
  }
  bool AtVisit() {
    ++Visits;
    const TClock::time_point now = TClock::now();
    if ((Counted && Visits >= Trials) || (Compact && Making.Done())) return true;
    if (Compact && !Shown) return now >= LastChance;
    return (End && now >= *End) ||
           (Settles && SearchSettled(Seconds(now - Start), Seconds(LastBetter - Start)));
  }
  // The step handed over a better layout.
  void Improved() {
    LastBetter = TClock::now();
    Shown = true;
  }
  // Whether the compact search ended without a layout to write.
  bool NothingMade() const { return Compact && !Shown; }

private:
  static double Seconds(TClock::duration d) { return std::chrono::duration<double>(d).count(); }

  const TPuzzleMaking& Making;
  bool Compact;
  bool Counted;
  std::int64_t Trials;
  std::optional<TClock::time_point> End;
  std::int64_t Visits = 0;
  bool Settles;
  TClock::time_point Start = TClock::now();
  TClock::time_point LastBetter = Start;
  TClock::time_point LastChance = TClock::time_point::max(); // without a time: none
  bool Shown = false;
};

} // namespace

TRunResult SayLeftOut(const TEngine& engine, std::ostream& errors) {
  const std::vector<std::string> lines =
      LeftOutLines(engine.Best.LeftOut, engine.Table, engine.Best.Kind, engine.Best.ReadOnceIn);
  for (std::size_t i = 0; i < lines.size(); ++i)
    Say(errors) << (i == 0 ? std::string(BestBelowZeroMessage) + ": " : "  ") << lines[i] << '\n';
  if (!NothingPlaced(engine.Best.LeftOut, engine.Table)) return TRunResult::Done;
  Say(errors) << "no word of the list could be placed\n";
  return TRunResult::NothingPlaced;
}

// Says what the step noted that the search could not make as asked; Unfit when the message could
// not be hidden.
TRunResult SayNotes(const TMakeNotes& notes, std::ostream& errors) {
  if (notes.Avoided > 0)
    Say(errors) << "a word to avoid can be read where the words of the list meet; "
                   "Make again, or give another seed, for another layout\n";
  // The size that would hold the message as asked, where the request's own would not.
  const std::string size = notes.MessageWidth > 0
                               ? " (such as --size " + std::to_string(notes.MessageWidth) + "x" +
                                     std::to_string(notes.MessageHeight) + ")"
                               : std::string();
  if (notes.MessageLeft > 0) {
    Say(errors) << "the message needs " << notes.MessageNeeded
                << " free cells and the puzzle leaves " << notes.MessageNeeded - notes.MessageLeft
                << "; give a larger --size" << size << " or a shorter message\n";
    return TRunResult::Unfit;
  }
  if (notes.MessageSpare > 0) {
    const int free = notes.MessageNeeded + notes.MessageSpare;
    Say(errors) << "the puzzle leaves " << free << " free cells for the message's "
                << notes.MessageNeeded << " letters, so the letters left over would not spell it "
                << "alone; give a message of " << free << " letters, or a --size" << size
                << " whose cells the words and the message fill\n";
    return TRunResult::Unfit;
  }
  if (notes.MessageClashes > 0) {
    Say(errors) << "every layout found would let the message's letters spell a word "
                   "of the list again or a word to avoid; try another message, or another size\n";
    return TRunResult::Unfit;
  }
  return TRunResult::Done;
}

// Says why the step could not begin.
TRunResult SayFault(const TPuzzleMaking& making, std::ostream& errors) {
  if (making.Fault() == TMakeFault::ListRefused) {
    Say(errors) << WordListFault(making.ListResult()) << '\n';
    return TRunResult::Refused;
  }
  for (const std::string& fault : making.Faults())
    Say(errors) << fault << '\n';
  return making.Fault() == TMakeFault::Unfit ? TRunResult::Unfit : TRunResult::Refused;
}

TRunResult RunSearch(const TOptions& options, const std::string& text, TEngine& engine,
                     std::ostream& errors, const std::atomic<bool>* stop,
                     const std::function<bool(const TLayout&)>& refused, TPuzzleChoices* made) {
  engine.Random.Reseed();
  TMakeRun run;
  run.Threads = options.Threads;
  if (options.TrialsGiven) run.TrialLimit = options.Trials;
  run.Refused = refused;
  TPuzzleMaking making(options.Choices, run);
  if (!making.Begin(engine, text)) return SayFault(making, errors);
  if (made) *made = making.Choices();
  if (making.NoneCanFit()) {
    // What a search would end with, without waiting for its time to run out.
    making.LeaveEveryWordOut();
    return SayLeftOut(engine, errors);
  }
  TStatus status(options.Verbose, errors);
  status.Set(0, WordCountText(engine.Table.WordCount));
  for (const std::u32string& word : making.Notes().Unavoidable)
    Say(errors) << "a word of the list holds \"" << Utf8Of(word)
                << "\", so it can be read there; it is avoided everywhere else\n";
  TRelease release(options, making);
  making.Start(engine, making.Choices().Request.Kind);
  const TGoal goal = making.Choices().Request.Goal;
  bool released;
  do {
    released = release.AtVisit() || (stop && stop->load());
    status.Set(1, TrialCountText(making.TrialCount()));
    if (making.Step(goal)) {
      release.Improved();
      status.Set(2, ScoreText(engine.Best.BestScore));
      status.Set(3, AreaText(engine.Best.BestArea));
    }
  } while (!released);
  making.Stop();
  making.Finish();
  status.Set(1, TrialCountText(making.TrialCount()));
  if (release.NothingMade()) {
    Say(errors) << (stop && stop->load()
                        ? "stopped before the search had found a layout of the words"
                        : "the search found no layout of the words in the time given; give it "
                          "more (--seconds)")
                << '\n';
    return TRunResult::NothingPlaced;
  }
  if (const TRunResult said = SayNotes(making.Notes(), errors); said != TRunResult::Done)
    return said;
  return SayLeftOut(engine, errors);
}

} // namespace lexi::cli
