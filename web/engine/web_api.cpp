// The engine as the web page calls it: a small C interface over the one step that makes a puzzle,
// one puzzle per module instance. The page's form is built from the request table, its values go
// in as typed, and each worker of the page steps its own share of the trials.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "book/book_file.h"
#include "formats/formats.h"
#include "formats/make_puzzle.h"
#include "output/sheet.h"
#include "puzzle/clues.h"
#include "puzzle/compact/key.h"
#include "puzzle/compact/steps.h"
#include "puzzle/language.h"
#include "puzzle/request_fields.h"
#include "puzzle/word_table.h"
#include "support/json_value.h"
#include "support/read_input.h"
#include "support/text.h"
#include "support/word_list_file.h"
#include "web/engine/web_clues.h"
#include "web/engine/web_form.h"

namespace lexi::web {
namespace {

struct TMaking {
  TPuzzleChoices Choices;
  TClues Clues;
  std::string Words;
  std::uint32_t Seed = 0;
  std::optional<std::int64_t> Trials;
  std::int64_t Visits = 0; // of the classic search, which the page counts as the tool does
  std::unique_ptr<TEngine> Engine;
  std::unique_ptr<TPuzzleMaking> Making;
  bool Finished = false;
  // The pages follow the clues (a fill-in without any) unless the form names the variant, as the
  // tool's do unless --variant is given.
  bool VariantGiven = false;
};

TMaking Current;
TPaper LocalePaper = TPaper::A4; // the browser's, for a request that names no paper
double LastNews = 0;             // when the page was last told, in milliseconds

void TellThePage() {
  LastNews = emscripten_get_now();
  EM_ASM({
    if (Module.onNews) Module.onNews();
  });
}

// A better layout kept while a long trial runs: the page hears of it at most a few times a
// second, the rest at the end of the step.
bool NewsWaiting = false;
void OnNews() {
  if (emscripten_get_now() - LastNews < 250) {
    NewsWaiting = true;
    return;
  }
  NewsWaiting = false;
  if (Current.Making && Current.Making->TakeNews()) TellThePage();
}
std::string Answer; // what the last call returns, kept until the next

const char* Say(std::string text) {
  Answer = std::move(text);
  return Answer.c_str();
}

std::string JsonList(const std::vector<std::string>& items) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i)
    out += (i ? "," : "") + JsonString(items[i]);
  return out + "]";
}

// The faults of the step that could not begin, worded as the tool words them.
std::vector<std::string> FaultTexts(const TPuzzleMaking& making) {
  if (making.Fault() != TMakeFault::ListRefused) return making.Faults();
  return {WordListFault(making.ListResult())};
}

const compact::TCompactSteps* CompactSteps() {
  return Current.Making ? Current.Making->CompactSteps() : nullptr;
}

std::string KeyJson(const compact::TCompactKey& k) {
  return "[" + IntStr(k.Placed) + "," + IntStr(k.Pieces) + "," + IntStr(k.Side) + "," +
         IntStr(k.Area) + "," + IntStr(k.Shared) + "," + IntStr(k.Short) + "," + IntStr(k.Clash) +
         "]";
}

std::optional<compact::TCompactKey> KeyOfJson(const char* text) {
  std::string error;
  const std::optional<TJsonValue> v = ParseJson(text, error);
  if (!v || v->Items.size() != 7) return std::nullopt;
  int n[7];
  for (int i = 0; i < 7; ++i) {
    const std::optional<std::int64_t> x =
        v->Items[static_cast<std::size_t>(i)].Integer(-1, 1 << 30);
    if (!x) return std::nullopt;
    n[i] = static_cast<int>(*x);
  }
  return compact::TCompactKey{n[0], n[1], n[2], n[3], n[4], n[5], n[6]};
}

TResult ResultOf(const TMaking& m) {
  const TPresentation& p = m.Choices.Presentation;
  const std::optional<TLabels> labels = p.Labels;
  TResult result{
      *m.Engine,
      labels.value_or(TLabels::Indexes),
      &m.Clues,
      p.Paper.value_or(LocalePaper),
      p.Title,
      labels && *labels != TLabels::Numbers ? TPageLabels::Indexes : TPageLabels::Numbers,
      p.NameLine};
  result.Variant = m.VariantGiven ? std::optional(p.Variant) : std::nullopt;
  result.Reveal = p.Reveal;
  result.Choices = &m.Making->Choices();
  result.Credits = CreditsOf(m.Making->Choices().Presentation);
  result.Shown = ShownMap(m.Engine->Best.CharMap, p.Case, p.Language, m.Engine->Table);
  result.RightToLeft = WritesRightToLeft(p.Writing, m.Engine->Table);
  return result;
}

} // namespace
} // namespace lexi::web

using namespace lexi;
using namespace lexi::web;

extern "C" {

// The paper of the browser's language ("en-US"), as the tool takes it from its locale.
EMSCRIPTEN_KEEPALIVE void lexi_locale(const char* language) {
  std::string name(language);
  std::replace(name.begin(), name.end(), '-', '_');
  LocalePaper = PaperForLocale(name);
}

// The form's fields, from the request table: [{key, label, type, choices, value}].
EMSCRIPTEN_KEEPALIVE const char* lexi_form() {
  return Say(FormJson());
}

// The faults of the form's values ({key: text as typed}) that need no list: the syntax of each
// value, then the request's rules, in the tool's words. An empty list when there is none.
EMSCRIPTEN_KEEPALIVE const char* lexi_check(const char* form) {
  TPuzzleChoices choices;
  return Say(JsonList(ReadForm(form, choices)));
}

// The search the form's choices make ("classic" or "compact"): the page gives the compact one a
// worker per core.
EMSCRIPTEN_KEEPALIVE const char* lexi_search(const char* form) {
  TPuzzleChoices choices;
  ReadForm(form, choices);
  return Say(std::string(SearchKindName(SearchFor(choices.Request))));
}

// A word-list file dropped on the page, read as the tool reads its list: "=" and its text, or "!"
// and why it is refused, in the tool's words. A list the intake would refuse (not UTF-8, too many
// words or letters) is refused here too, so that it never replaces the list typed.
EMSCRIPTEN_KEEPALIVE const char* lexi_read_list(const char* path) {
  std::string error;
  std::optional<std::string> text = ReadInput(path, WordListInput(), error);
  if (!text) return Say("!" + error);
  std::vector<TWordListEntry> entries;
  switch (ParseWordList(*text, entries)) {
  case TWordListFileResult::Ok:
    break;
  case TWordListFileResult::NotUtf8:
    return Say("!" + WordListMessage(TWordListResult::NotUtf8));
  default: // a NUL, which no text the page holds can carry on to the search
    return Say("!cannot read the word list '" + std::string(path) +
               "': " + WordListFileReason(TWordListFileResult::NotText, path, {}));
  }
  TWordTable table;
  if (const TWordListResult read = ReadWordList(WordsOf(entries), table);
      read != TWordListResult::Ok) {
    return Say("!" + WordListFault(read));
  }
  return Say("=" + *text);
}

// Reads the form and the list (a word-list file's text: a TAB starts a clue) and starts the
// search of the given seed. trials < 0: no limit. The compact search runs on this thread the
// trials first, first + stride, ...; the classic one, which runs in one worker, ignores both.
// Returns the faults, as lexi_check does; an empty list when the search has started.
EMSCRIPTEN_KEEPALIVE const char* lexi_begin(const char* form, const char* list, double seed,
                                            double trials, int first, int stride) {
  Current = TMaking{};
  // A worker runs one search after another: the last one's news must not hold back this one's.
  LastNews = 0;
  NewsWaiting = false;
  std::vector<std::string> faults = ReadForm(form, Current.Choices);
  if (!faults.empty()) return Say(JsonList(faults));
  std::string error;
  if (const std::optional<TJsonValue> values = ParseJson(form, error))
    if (const TJsonValue* variant = values->Find("variant"))
      Current.VariantGiven = variant->Kind == TJsonValue::TKind::String && !variant->Text.empty();
  std::vector<TWordListEntry> entries;
  std::vector<std::string> notes;
  if (ParseWordList(list, entries) == TWordListFileResult::Ok) {
    Current.Clues = CluesOf(entries, &notes);
    Current.Words = WordsOf(entries);
  } else {
    Current.Words = list; // for the intake to say why it refuses it
  }
  Current.Seed = static_cast<std::uint32_t>(seed);
  if (trials >= 0) Current.Trials = static_cast<std::int64_t>(trials);
  Current.Engine = std::make_unique<TEngine>();
  Current.Engine->Random.FixedReseed = Current.Seed;
  Current.Engine->Random.Reseed();
  TMakeRun run;
  run.TrialLimit = Current.Trials;
  run.Share = {true, first, stride < 1 ? 1 : stride, OnNews};
  Current.Making = std::make_unique<TPuzzleMaking>(Current.Choices, run);
  if (!Current.Making->Begin(*Current.Engine, Current.Words)) {
    faults = FaultTexts(*Current.Making);
    Current.Making.reset();
    return Say(JsonList(faults));
  }
  if (Current.Making->NoneCanFit()) {
    Current.Making.reset();
    return Say(JsonList({"no word of the list could be placed"}));
  }
  Current.Making->Start(*Current.Engine, Current.Making->Choices().Request.Kind);
  return Say("[]");
}

// Runs up to `steps` steps of the search (for the compact search, a trial each); 1 when the best
// changed. Module.onNews, when the page's script sets it, is called whenever the best changes,
// also while a trial runs.
EMSCRIPTEN_KEEPALIVE int lexi_step(int steps) {
  if (!Current.Making || Current.Finished) return 0;
  bool changed = false;
  const TGoal goal = Current.Making->Choices().Request.Goal;
  for (int i = 0; i < steps; ++i) {
    if (Current.Making->Search() == TSearchKind::Classic) {
      if (Current.Trials && Current.Visits >= *Current.Trials) break;
      ++Current.Visits;
    } else if (Current.Making->Done()) {
      break;
    }
    changed = Current.Making->Step(goal) || changed;
  }
  if (changed || NewsWaiting) {
    NewsWaiting = false;
    TellThePage();
  }
  return changed ? 1 : 0;
}

// Whether the search has run every trial it was given.
EMSCRIPTEN_KEEPALIVE int lexi_done() {
  if (!Current.Making) return 1;
  if (Current.Making->Search() == TSearchKind::Classic)
    return Current.Trials && Current.Visits >= *Current.Trials ? 1 : 0;
  return Current.Making->Done() ? 1 : 0;
}

// Where the search stands: {"trials", "score", "area", "side", "placed", "words", "search",
// "key", "trial", "sizeGoal"}; the compact search's key and trial rank this worker's best
// against the others'.
EMSCRIPTEN_KEEPALIVE const char* lexi_status() {
  if (!Current.Making) return Say("{}");
  const TBest& b = Current.Engine->Best;
  const TLayout& l = b.BestLayout;
  const int words = Current.Engine->Table.WordCount;
  const int side = b.BestScore < 0 ? 0 : std::max(l.MaxX - l.MinX + 1, l.MaxY - l.MinY + 1);
  std::string out =
      "{\"trials\":" + IntStr(Current.Making->TrialCount()) + ",\"score\":" + IntStr(b.BestScore) +
      ",\"area\":" + IntStr(b.BestArea) + ",\"side\":" + IntStr(side) +
      ",\"words\":" + IntStr(words) +
      ",\"placed\":" + IntStr(words - static_cast<int>(b.LeftOut.count())) +
      ",\"search\":" + JsonString(std::string(SearchKindName(Current.Making->Search()))) +
      ",\"sizeGoal\":" + (Current.Making->Choices().Request.Goal == TGoal::Size ? "true" : "false");
  if (const compact::TCompactSteps* steps = CompactSteps())
    if (const auto& shown = steps->ShownBest())
      out += ",\"key\":" + KeyJson(shown->Key) + ",\"trial\":" + std::to_string(shown->Trial);
  return Say(out + "}");
}

// 1 when key a ranks before key b (both as lexi_status gives them) under the goal.
EMSCRIPTEN_KEEPALIVE int lexi_better(const char* a, const char* b, int sizeGoal) {
  const auto ka = KeyOfJson(a), kb = KeyOfJson(b);
  return ka && kb && compact::BetterKey(*ka, *kb, sizeGoal != 0) ? 1 : 0;
}

// Stops the search and finishes its best (a word search's free cells filled); the notes of what
// could not be made as asked, in the tool's words.
EMSCRIPTEN_KEEPALIVE const char* lexi_finish() {
  if (!Current.Making) return Say("[]");
  if (!Current.Finished) {
    Current.Making->Stop();
    Current.Making->Finish();
    Current.Finished = true;
  }
  return Say(JsonList(FinishNotes(Current.Making->Notes(), *Current.Engine)));
}

// The puzzle in a format of the tool's table; part 0 the whole, 1 the puzzle alone, 2
// the key alone (for the pages). "book" gives a book file of this one puzzle, "clues" the view's
// clue list (as web_clues.h writes it). Its bytes stay
// until the next call; lexi_size gives their length. An error's text starts with "!".
EMSCRIPTEN_KEEPALIVE const char* lexi_output(const char* name, int part) {
  // Before Finish this is the best so far, as the view shows it while the search runs.
  if (!Current.Making || Current.Engine->Best.BestScore < 0) return Say("!no puzzle has been made");
  const std::string format(name);
  if (format == "book")
    return Say(BookFileText({BookPuzzleOf(*Current.Engine, Current.Clues,
                                          Current.Choices.Presentation.Title, Current.Seed)}));
  if (format == "clues")
    return Say(ClueListJson(*Current.Engine, Current.Clues,
                            Current.Choices.Presentation.Labels.value_or(TLabels::Indexes)));
  const TOutputFormat* row = FindOutputFormat(format);
  if (row == nullptr || row->Write == nullptr) return Say("!this page cannot write " + format);
  TResult result = ResultOf(Current);
  result.Part = part == 1 ? TSheetPart::Puzzle : part == 2 ? TSheetPart::Key : TSheetPart::Whole;
  std::string error;
  const std::optional<TFormatFiles> files = MakeFormatFiles(*row, result, TKeyPlace::Last, error);
  if (!files) return Say("!" + error);
  return Say(files->Main);
}

EMSCRIPTEN_KEEPALIVE int lexi_size() {
  return static_cast<int>(Answer.size());
}

} // extern "C"
