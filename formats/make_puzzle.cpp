// The step draws nothing from the engine's generator before the search starts, so that a front
// end that reseeds and then makes a puzzle gets the layouts it always got from that seed.
#include "formats/make_puzzle.h"

#include "formats/shape_file.h"
#include "puzzle/avoid_words.h"
#include "puzzle/classic/search.h"
#include "puzzle/compact/steps.h"
#include "puzzle/hidden_message.h"
#include "puzzle/language.h"
#include "puzzle/left_out.h"
#include "puzzle/message_box.h"
#include "support/read_input.h"
#include "support/text.h"

namespace lexi {

namespace {

// A shape of the most cells is a few KB as text, and less as a picture: the limit leaves room
// for margins, blank lines and what a drawing program writes into a PNG besides its pixels.
constexpr std::size_t MaxShapeFileBytes = 1u << 20;
// The most words to avoid, each as long as a puzzle's longest line, in letters of four bytes.
constexpr std::size_t MaxAvoidFileBytes = AvoidMost * (FixedSideMost * 4 + 1);

TInputKind ShapeFileInput() {
  const std::string side = std::to_string(FixedSideMost);
  return {"the shape file", MaxShapeFileBytes,
          "a shape of at most " + side + " × " + side + " cells"};
}

TInputKind AvoidFileInput() {
  return {"the file of words to avoid", MaxAvoidFileBytes,
          std::to_string(AvoidMost) + " words to avoid of " + std::to_string(FixedSideMost) +
              " letters"};
}

} // namespace

bool ReadRequestFiles(TPuzzleRequest& request, std::string& error) {
  if (!request.ShapeFile.empty() && !request.ShapeCells && !request.ShapeName) {
    const std::optional<std::string> text = ReadInput(request.ShapeFile, ShapeFileInput(), error);
    if (!text) return false;
    std::optional<TShape> shape = ReadShapeFile(*text, FixedSideMost, error);
    if (!shape) {
      error = request.ShapeFile + ": " + error;
      return false;
    }
    request.ShapeCells = std::move(shape);
  }
  if (!request.AvoidFile.empty() && request.Avoid.empty()) {
    const std::optional<std::string> text = ReadInput(request.AvoidFile, AvoidFileInput(), error);
    if (!text) return false;
    const std::optional<std::vector<std::u32string>> words = ReadAvoidWords(*text, error);
    if (!words) {
      error = request.AvoidFile + ": " + error;
      return false;
    }
    for (const std::u32string& word : *words)
      request.Avoid.push_back(Utf8Of(word));
  }
  return true;
}

TPuzzleMaking::TPuzzleMaking(const TPuzzleChoices& choices, TMakeRun run)
    : Made(choices), Run(std::move(run)) {
  Made.Request.Search = SearchFor(Made.Request);
}

TPuzzleMaking::~TPuzzleMaking() = default;

bool TPuzzleMaking::Begin(TEngine& engine, const std::string& text) {
  Engine = &engine;
  const auto fail = [this](TMakeFault fault, std::vector<std::string> texts) {
    FaultFound = fault;
    FaultTexts = std::move(texts);
    return false;
  };
  // What needs no list is said first, so that a fault of the choices is not hidden behind a
  // file that cannot be read.
  if (std::vector<std::string> faults = RequestFaults(Made); !faults.empty())
    return fail(TMakeFault::Unfit, std::move(faults));
  if (std::string error; !ReadRequestFiles(Made.Request, error))
    return fail(TMakeFault::FileUnreadable, {error});
  // The classic search keeps to the high bytes of the map; the compact one may borrow more.
  const bool classic = Search() == TSearchKind::Classic;
  Read = ReadWordList(text, engine.Table, classic ? TMapRoom::HighBytes : TMapRoom::Borrowing);
  if (classic && Read == TWordListResult::TooManyCharacters) {
    auto scratch = std::make_unique<TWordTable>();
    if (ReadWordList(text, *scratch) == TWordListResult::Ok) Read = TWordListResult::TooManyForClassic;
  }
  if (Read != TWordListResult::Ok) return fail(TMakeFault::ListRefused, {});
  if (engine.Table.WordCount == 0 && Run.RefuseEmpty)
    // A puzzle of no words is an empty page, which nobody asked for.
    return fail(TMakeFault::ListEmpty,
                {"the word list is empty: there is no word to make a puzzle of"});
  if (std::vector<std::string> faults = RequestFaults(Made, &engine.Table); !faults.empty())
    return fail(TMakeFault::Unfit, std::move(faults));
  if (Made.Request.Kind == TPuzzleKind::Superword)
    Made.Request.Directions = ReadingDirections(
        Made.Request.Directions, WritesRightToLeft(Made.Presentation.Writing, engine.Table));
  if (Search() == TSearchKind::Compact && Made.Request.Kind == TPuzzleKind::Superword)
    NotesFound.Unavoidable = UnavoidableWords(engine.Table, RequestAvoidWords(Made.Request));
  return true;
}

bool TPuzzleMaking::NoneCanFit() const {
  return lexi::NoneCanFit(Engine->Table, Made.Request.Kind);
}

void TPuzzleMaking::LeaveEveryWordOut() {
  Engine->Best.Kind = Made.Request.Kind;
  for (int w = 1; w <= Engine->Table.WordCount; ++w)
    Engine->Best.LeftOut.set(static_cast<std::size_t>(w));
}

void TPuzzleMaking::Start(TEngine& engine, TPuzzleKind kind) {
  Engine = &engine;
  if (Search() == TSearchKind::Classic) {
    // The classic fill keeps the program's own words unreadable as the compact fill does.
    Steps = std::make_unique<classic::TClassicSearch>(
        kind == TPuzzleKind::Superword ? RequestAvoidWords(Made.Request)
                                       : std::vector<std::u32string>{});
  } else {
    compact::TCompactStepsSettings settings = compact::StepsSettingsOf(Made.Request, engine.Table);
    settings.Refused = Run.Refused;
    settings.Threads = Run.Threads;
    settings.TrialLimit = Run.TrialLimit;
    settings.Share = Run.Share;
    Steps = std::make_unique<compact::TCompactSteps>(settings);
  }
  Steps->Start(engine, kind);
}

bool TPuzzleMaking::Step(TGoal goal) {
  return Steps->Step(goal);
}

bool TPuzzleMaking::TakeNews() {
  auto* compactSteps = dynamic_cast<compact::TCompactSteps*>(Steps.get());
  return compactSteps != nullptr && compactSteps->TakeNews();
}

std::int32_t TPuzzleMaking::TrialCount() const {
  return Steps ? Steps->TrialCount() : 0;
}

void TPuzzleMaking::Stop() {
  if (Steps) Steps->Stop();
}

bool TPuzzleMaking::Finish() {
  if (!Steps) return false;
  const bool changed = Steps->Finish();
  if (const auto* compactSteps = dynamic_cast<const compact::TCompactSteps*>(Steps.get())) {
    NotesFound.Avoided = compactSteps->Avoided();
    if (!Made.Request.Message.empty()) {
      NotesFound.MessageNeeded = static_cast<int>(MessageLetters(Made.Request.Message).size());
      NotesFound.MessageLeft = compactSteps->MessageLeft();
      NotesFound.MessageClashes = compactSteps->MessageClashes();
      NotesFound.MessageSpare = compactSteps->MessageSpare();
      const TPuzzleRequest& r = Made.Request;
      const bool ownBox = r.FixedSize() || r.Shaped();
      if (ownBox && (NotesFound.MessageLeft > 0 || NotesFound.MessageSpare > 0)) {
        const std::optional<TShape> shape = ShapeForList(r, Engine->Table);
        const int width = r.FixedSize() ? r.Width : shape ? shape->Width() : 0;
        const int height = r.FixedSize() ? r.Height : shape ? shape->Height() : 0;
        // The size the search has just failed to fill is no advice.
        const auto size = MessageSize(r, Engine->Table, width, height);
        if (size && *size != std::pair(width, height))
          std::tie(NotesFound.MessageWidth, NotesFound.MessageHeight) = *size;
      }
    }
  }
  return changed;
}

bool TPuzzleMaking::Done() const {
  const auto* compactSteps = CompactSteps();
  return compactSteps != nullptr && compactSteps->Done();
}

const compact::TCompactSteps* TPuzzleMaking::CompactSteps() const {
  return dynamic_cast<const compact::TCompactSteps*>(Steps.get());
}

} // namespace lexi
