// One puzzle made from the choices and a word list, the same way in the window, the command line
// and the book: the files the request names are read, the list is read into the engine, the
// choices are checked against it, the search is picked and stepped, and what it could not make as
// asked is noted. Each front end owns its loop between the steps, and words the faults and the
// notes in its own way.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/compact/steps.h"
#include "puzzle/engine.h"
#include "puzzle/puzzle_request.h"
#include "puzzle/search_steps.h"

namespace lexi {

// How long the search runs and what it may hand over; the front end's loop releases it.
struct TMakeRun {
  // The compact search runs trials 0..TrialLimit-1 and no more; the classic one is counted by
  // its caller, visit by visit.
  std::optional<std::int64_t> TrialLimit;
  int Threads = 0;            // the compact search's workers; 0: one per core
  compact::TTrialShare Share; // the compact search's trials, where it runs them
  // Layouts that must not be handed over (a book's puzzles made already of the same list).
  std::function<bool(const TLayout&)> Refused;
  // A list of no words is refused, as a page of nothing; the window searches it, and shows
  // nothing.
  bool RefuseEmpty = true;
};

// Why no search was run.
enum class TMakeFault {
  None,
  FileUnreadable, // a file the request names could not be read, or holds no shape or words
  ListRefused,    // the word list is refused by the intake
  ListEmpty,      // the word list has no word
  Unfit,          // the choices cannot make a puzzle of this list
};

// What the search could not make as asked, for the front end to say once it has ended.
struct TMakeNotes {
  // Words to avoid that a word of the list holds, so that they can be read there (known before
  // the search).
  std::vector<std::u32string> Unavoidable;
  // A word search's message: its letters, those that found no free cell, and whether every layout
  // found lets its letters spell a word that must not be there.
  int MessageNeeded = 0, MessageLeft = 0, MessageClashes = 0;
  // A fair word search's free cells past the message's letters, which it must not have.
  int MessageSpare = 0;
  // A message that is not read alone in a size or shape of the request's own: the size whose
  // cells its letters and the words fill (0 x 0 when none does).
  int MessageWidth = 0, MessageHeight = 0;
  // Readings of words to avoid where the words of the list meet, which no fill can mend.
  int Avoided = 0;
};

// The files the request names, read into it where it does not hold them yet: the shape file's
// cells (unless a drawn shape is chosen) and the words to avoid of their file. False with error naming the file and why.
bool ReadRequestFiles(TPuzzleRequest& request, std::string& error);

class TPuzzleMaking final : public TSearchSteps {
public:
  TPuzzleMaking(const TPuzzleChoices& choices, TMakeRun run = {});
  ~TPuzzleMaking() override;

  // Reads the request's files and the word list into the engine's table, and checks the choices
  // against it. False when no search can run, with Fault and Faults saying why (the intake's
  // faults are for the front end to word, from ListResult).
  bool Begin(TEngine& engine, const std::string& text);
  TMakeFault Fault() const { return FaultFound; }
  const std::vector<std::string>& Faults() const { return FaultTexts; }
  TWordListResult ListResult() const { return Read; }

  // Whether no word of the list can ever fit: the engine's best then lacks every word, as a search
  // would end, without waiting for its time to run out. Start is not needed.
  bool NoneCanFit() const;
  void LeaveEveryWordOut();

  // The search of the choices, on the table Begin read; Start takes the kind of the request.
  void Start(TEngine& engine, TPuzzleKind kind) override;
  bool Step(TGoal goal) override;
  // The compact search's news handed to the engine between two steps (TCompactSteps::TakeNews).
  bool TakeNews();
  std::int32_t TrialCount() const override;
  void Stop() override;
  bool Finish() override;

  // Whether the compact search has run every trial of its limit.
  bool Done() const;
  // After Finish.
  const TMakeNotes& Notes() const { return NotesFound; }
  // The choices as made: the search named, the files read.
  const TPuzzleChoices& Choices() const { return Made; }
  TSearchKind Search() const { return *Made.Request.Search; }
  // The compact search's steps, after Start; nullptr for the classic search.
  const compact::TCompactSteps* CompactSteps() const;

private:
  TPuzzleChoices Made;
  TMakeRun Run;
  TEngine* Engine = nullptr;
  TMakeFault FaultFound = TMakeFault::None;
  std::vector<std::string> FaultTexts;
  TWordListResult Read = TWordListResult::Ok;
  std::unique_ptr<TSearchSteps> Steps;
  TMakeNotes NotesFound;
};

} // namespace lexi
