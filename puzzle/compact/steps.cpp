// The engine's best is written only here, on the front end's thread; the workers hand their
// layouts over through the search's lock.
#include "puzzle/compact/steps.h"

#include <chrono>

#include "puzzle/hidden_message.h"
#include "puzzle/shape_fit.h"

namespace lexi::compact {

namespace {

bool SameWords(const TWordTable& a, const TWordTable& b) {
  if (a.WordCount != b.WordCount) return false;
  for (int w = 1; w <= a.WordCount; ++w)
    if (a.Words[w] != b.Words[w]) return false;
  return true;
}

} // namespace

TCompactStepsSettings StepsSettingsOf(const TPuzzleRequest& request, const TWordTable& table) {
  TCompactStepsSettings settings;
  const bool wordSearch = request.Kind == TPuzzleKind::Superword;
  if (wordSearch) settings.Directions = request.Directions;
  settings.Width = request.Width;
  settings.Height = request.Height;
  settings.Shape = ShapeForList(request, table);
  if (!wordSearch && request.ShapeName && !request.FixedSize())
    settings.FitShape = request.ShapeName;
  if (wordSearch) {
    settings.Message = request.Message;
    settings.Avoid = RequestAvoidWords(request);
    // A size or a shape asked for is laid as asked: the fair box is for a puzzle of no size.
    // A message in one is laid fair within it, its free cells its letters.
    settings.Fair = FairWordSearch(request);
  }
  return settings;
}

TCompactSteps::~TCompactSteps() {
  Stop();
}

void TCompactSteps::Start(TEngine& engine, TPuzzleKind kind) {
  Stop();
  Engine = &engine;
  Kind = kind;
  Seed = engine.Random.Seed;
  engine.Best.BestScore = -1;
  engine.Best.BestArea = NoArea;
  engine.Best.Outline.reset();
  EarlierTrials = 0;
  Shown.reset();
}

void TCompactSteps::Restart(TGoal goal) {
  if (Search) {
    Search->Stop();
    EarlierTrials += static_cast<std::int32_t>(Search->TrialsRun());
  }
  Goal = goal;
  ++Generation;
  Table = Engine->Table;
  TCompactSettings settings;
  settings.Crossword = Kind == TPuzzleKind::Crossword;
  settings.Directions = Settings.Directions;
  settings.Width = Settings.Width;
  settings.Height = Settings.Height;
  settings.Shape = Settings.Shape;
  settings.Fair = Settings.Fair;
  Unmapped = 0;
  if (!settings.Crossword) {
    const std::vector<std::u32string> letters = MessageLetters(Settings.Message);
    // Letters the words do not hold get bytes of the table's map, which the layout is read
    // through.
    if (const std::optional<std::string> bytes = MessageBytes(letters, Table, Table.CharMap))
      settings.Message = *bytes;
    else
      Unmapped = static_cast<int>(letters.size());
    settings.Avoid = Settings.Avoid;
  }
  settings.SizeGoal = goal == TGoal::Size;
  settings.Seed = Seed;
  settings.Threads = Settings.Threads;
  settings.TrialLimit = Settings.TrialLimit;
  settings.Share = Settings.Share;
  settings.Tuning = Settings.Tuning;
  settings.Refused = Settings.Refused;
  Search0 = settings;
  Search = std::make_unique<TCompactSearch>(Table, settings);
}

bool TCompactSteps::Take(const TCompactBest& best) {
  const bool sizeGoal = Goal == TGoal::Size;
  if (best.Trial < 0) return false;
  // The search hands over only what ranks before its previous best (an equal layout of a lower
  // trial, or a trial's end after its provisional layout); workers started again after a change
  // of goal or table must beat the kept best.
  if (Shown && !BetterKey(best.Key, Shown->Key, sizeGoal) &&
      (ShownGeneration != Generation || BetterKey(Shown->Key, best.Key, sizeGoal)))
    return false;
  Shown = best;
  ShownGeneration = Generation;
  TBest& b = Engine->Best;
  b.BestLayout = best.Layout;
  b.BestScore = best.Key.Shared;
  b.BestArea = LayoutArea(best.Layout);
  b.CharMap = Table.CharMap;
  b.Kind = Kind;
  b.TrialCount = TrialCount();
  b.Outline.reset();
  b.ReadOnceIn.reset();
  if (Kind == TPuzzleKind::Superword) b.ReadOnceIn = Search0.Directions;
  if (Search0.Shape) {
    const TBox box = FixedBox(Search0.Shape->Width(), Search0.Shape->Height());
    b.Outline = TPlacedShape{*Search0.Shape, box.X0, box.Y0};
    if (Settings.FitShape)
      if (std::optional<TPlacedShape> tight = TightShape(
              [this](int side) -> const TShape& {
                const auto [at, fresh] = FitDrawings.try_emplace(side);
                if (fresh) at->second = DrawShape(*Settings.FitShape, side, side);
                return at->second;
              },
              b.BestLayout, Search0.Shape->Width())) {
        b.Outline = std::move(tight);
        b.BestLayout.MinX = b.Outline->X, b.BestLayout.MinY = b.Outline->Y;
        b.BestLayout.MaxX = b.Outline->X + b.Outline->Cells.Width() - 1;
        b.BestLayout.MaxY = b.Outline->Y + b.Outline->Cells.Height() - 1;
        b.BestArea = LayoutArea(b.BestLayout);
      }
  }
  b.LeftOut.reset();
  for (int w = 1; w <= Table.WordCount; ++w)
    if (best.Layout.WordX[w] == 0 && best.Layout.WordY[w] == 0) b.LeftOut.set(w);
  return true;
}

bool TCompactSteps::Step(TGoal goal) {
  if (Engine == nullptr) return false;
  if (!Search || goal != Goal || !SameWords(Table, Engine->Table)) Restart(goal);
  if (Search0.Share.OnCaller) Search->RunTrialHere();
  const auto news =
      Search0.Share.OnCaller ? Search->Poll() : Search->Wait(std::chrono::milliseconds(10));
  Engine->Best.TrialCount = TrialCount();
  return news && Take(*news);
}

bool TCompactSteps::TakeNews() {
  if (!Search || Engine == nullptr) return false;
  const auto news = Search->Poll();
  Engine->Best.TrialCount = TrialCount();
  return news && Take(*news);
}

std::int32_t TCompactSteps::TrialCount() const {
  return EarlierTrials + (Search ? static_cast<std::int32_t>(Search->TrialsRun()) : 0);
}

bool TCompactSteps::Done() const {
  return Search && Search->Done();
}

void TCompactSteps::Stop() {
  if (Search) Search->Stop();
}

bool TCompactSteps::Finish() {
  if (!Search || Engine == nullptr) return false;
  const TCompactBest final = Search->Finish();
  Engine->Best.TrialCount = TrialCount();
  Left = Unmapped + final.MessageLeft;
  Clashes = final.MessageClashes;
  Spare = final.MessageSpare;
  AvoidedCount = final.Avoided;
  if (final.Trial >= 0 && Shown && BetterKey(Shown->Key, final.Key, Goal == TGoal::Size)) {
    // The workers of an earlier goal or table found better: fill that one instead.
    if (Kind == TPuzzleKind::Superword) {
      TCompactBest shown = *Shown;
      FinishWordSearch(shown, SearchWords(Table, Search0), Seed);
      Engine->Best.BestLayout = shown.Layout;
      Left = Unmapped + shown.MessageLeft;
      Clashes = shown.MessageClashes;
      Spare = shown.MessageSpare;
      AvoidedCount = shown.Avoided;
      return true;
    }
    return false;
  }
  // A crossword's final layout is usually the one already shown.
  if (Kind == TPuzzleKind::Crossword && Shown && ShownGeneration == Generation &&
      final.Trial == Shown->Trial && final.Provisional == Shown->Provisional)
    return false;
  return Take(final);
}

} // namespace lexi::compact
