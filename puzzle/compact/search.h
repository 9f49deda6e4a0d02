// The compact search: independent trials on worker threads, the best of them handed to the
// caller when it asks, and a word search's fill that lets no word be read twice.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "puzzle/compact/grid.h"
#include "puzzle/compact/trial.h"
#include "puzzle/layout.h"
#include "puzzle/shape.h"
#include "puzzle/word_table.h"

namespace lexi::compact {

// Which trials a search runs, and where. A front end without threads (a web page, whose workers
// share no memory) runs one search per worker, each on its caller's thread, and splits the trials
// between them by number: worker k of n runs trials k, k + n, k + 2n, ... Keeping the best of
// their results by the key, then by the lower trial number, gives what one search of n threads
// gives.
struct TTrialShare {
  bool OnCaller = false; // no worker threads: RunTrialHere runs the trials
  std::int64_t First = 0;
  int Stride = 1; // >= 1
  // OnCaller: called on the caller's thread when a layout better than the best so far is kept,
  // while its trial runs, so that the caller can show it long before a long trial ends.
  std::function<void()> News;
};

struct TCompactSettings {
  bool Crossword = true;
  TDirections Directions = AllDirections; // word search: where its words may run
  // A fixed size (both 1..98): the puzzle stays inside it, and a word search is that size.
  int Width = 0, Height = 0;
  // The outline the puzzle stays inside, as large as the fixed size (which it needs).
  std::optional<TShape> Shape;
  // Word search: a message the free cells spell, as the grid's bytes, and words that must not be
  // readable anywhere, in capitals.
  std::string Message;
  std::vector<std::u32string> Avoid;
  bool SizeGoal = true;
  // Word search: laid to the fair measure; with no fixed size or shape, in a square box whose
  // fill is about FairFillAim of its cells.
  bool Fair = false;
  std::uint32_t Seed = 0;
  int Threads = 0; // 0: one per core
  // When set, trials 0..TrialLimit-1 run and no others; the result then depends only on the
  // seed and this number.
  std::optional<std::int64_t> TrialLimit;
  TTrialShare Share;
  TCompactTuning Tuning;
  // Layouts the caller has already (the puzzles a book has made of the same list): never handed
  // over, so that the search hands over the best of the others. Called on the workers' threads.
  std::function<bool(const TLayout&)> Refused;
};

struct TCompactBest {
  TLayout Layout{}; // per-word entries hold each word's place, (0, 0) for a word left out
  TCompactKey Key;
  std::int64_t Trial = -1;  // the number of the trial that made it
  bool Provisional = false; // taken while its trial ran (a search stopped early, or still running)
  // After Finish, a word search's message: the letters that found no free cell, and readings
  // its letters complete that must not be there (both 0 when it is hidden as asked).
  int MessageLeft = 0;
  int MessageClashes = 0;
  // A fair word search's message: the free cells past its letters (0 when they spell it alone).
  int MessageSpare = 0;
  // Readings of words to avoid where the words' own letters meet, which no fill can mend.
  int Avoided = 0;
};

// The workers start with the object and are joined when it stops or is destroyed. The word
// table is copied, so the caller may change its own at once.
class TCompactSearch {
public:
  TCompactSearch(const TWordTable& table, const TCompactSettings& settings);
  ~TCompactSearch();
  TCompactSearch(const TCompactSearch&) = delete;
  TCompactSearch& operator=(const TCompactSearch&) = delete;

  // The best layout, when it is better than the one handed over last. Never waits for a worker:
  // while one is storing its result this returns nothing and the next call hands it over.
  std::optional<TCompactBest> Poll();
  // Like Poll, but waits up to the given time for news (the lock itself is held by a worker
  // only while it copies a layout).
  std::optional<TCompactBest> Wait(std::chrono::milliseconds most);
  // Whether every trial of the limit has ended (never, without a limit).
  bool Done() const;
  std::int64_t TrialsRun() const { return Completed.load(); }
  // With Share.OnCaller: runs the next trial of the share on this thread; false when none is
  // left.
  bool RunTrialHere();
  // Asks the workers to stop and waits for them; a trial that was cut short counts for nothing.
  // Workers see the request between two steps of a trial, well within 100 ms.
  void Stop();
  // Stops and returns the best layout; a word search's empty cells inside the bounds are filled.
  // With no trial ended the result has Trial -1 and an empty layout.
  TCompactBest Finish();

private:
  class TWatch;
  void Work();
  bool RunNextTrial(TCompactGrid& grid);
  void Offer(const TCompactGrid& grid, TCompactKey key, std::int64_t trial, bool provisional);
  bool Keep(const TCompactGrid& grid, TCompactKey key, std::int64_t trial, bool provisional);

  TCompactSettings Settings;
  TCompactWords Words;
  std::atomic<bool> StopFlag{false};
  std::atomic<std::int64_t> NextTrial{0};
  std::atomic<std::int64_t> Completed{0};
  std::atomic<int> Running{0};
  std::mutex BestLock;
  std::condition_variable News; // a fresh best, or the last worker ended
  TCompactBest Best;            // guarded by BestLock
  bool Fresh = false;           // guarded by BestLock: Best not handed over yet
  std::vector<std::thread> Workers;
  std::unique_ptr<TCompactGrid> CallerGrid; // RunTrialHere's
};

// Writes the message into the free cells, then fills each empty cell inside the bounds and the
// shape with a letter drawn by how often it stands in the list, redrawing one that would let a
// word be read where it was not placed, or a word to avoid be read. Returns the readings that
// the message's letters complete, which no draw can undo.
int CleanFill(TLayout& layout, const TCompactWords& words, TRandom& random);

// The empty cells inside the layout's bounds and the shape, in reading order.
std::vector<std::pair<int, int>> FreeCellsOf(const TLayout& layout, const TCompactWords& words);
// Writes the message's letters into the first free cells; returns the readings they complete.
int WriteMessage(TLayout& layout, const TCompactWords& words);
// Whether the letter at (x, y) completes a reading of a word of the list (as bytes), or of a
// word to avoid (as capitals), through that cell.
bool CompletesReading(const TLayout& layout, const TCompactWords& words, int x, int y);
bool CompletesAvoided(const TLayout& layout, const TCompactWords& words, int x, int y);
// Readings of words to avoid among the layout's letters, other than within one placed word.
int AvoidedAmongLetters(const TLayout& layout, const TCompactWords& words);

// A word search's end: grown until the message fits when its size is not fixed, its message
// written and its free cells filled, with what could not be hidden as asked.
void FinishWordSearch(TCompactBest& best, const TCompactWords& words, std::uint32_t seed);

// The box a puzzle of a fixed size stands in: around the middle of the grid, where a trial lays
// its first word.
TBox FixedBox(int width, int height);

// The size of a fair word search: a square whose fill is about FairFillAim of its cells once the
// words have crossed as they usually do, with room for the longest word; with a message, the
// squarest box (wider than tall) whose free cells its letters can fill exactly.
std::pair<int, int> FairSize(const TCompactWords& words);

// The words of a search as the settings make them: the shape's cells, the message and the words
// to avoid, with the capitals of the table's map.
TCompactWords SearchWords(const TWordTable& table, const TCompactSettings& settings);

} // namespace lexi::compact
