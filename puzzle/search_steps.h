// A search as steps: the front end starts it, steps it from its own loop, and finishes it.
#pragma once

#include <cstdint>

namespace lexi {

struct TEngine; // puzzle/engine.h

enum class TPuzzleKind { Crossword, Superword };
enum class TGoal { Size, Intersections };

// What every search offers a front end. The front end owns the loop, so the engine never waits
// on a window and a tool without one drives the same search:
//
//   search.Start(engine, kind);
//   do {
//     let the window's messages run; show search.TrialCount();
//     if (search.Step(goal)) show engine.Best;
//   } while (the user has not stopped it);
//   search.Stop();
//   if (search.Finish()) show engine.Best again;
//
// A search writes the engine's best (TBest: layout, score, area, the words it lacks) and its
// generator only inside these calls, on the caller's thread, so whatever the front end runs
// between two steps (painting, copying, a search nested through Make's shortcut) reads a whole
// best layout. It reads the engine's word table afresh at each step: a nested search may have
// rebuilt it.
class TSearchSteps {
public:
  virtual ~TSearchSteps() = default;

  // Begins a search of this kind on the engine's word table. Resets the best score and area; the
  // best layout itself stays (and stays shown) until a step replaces it. engine outlives the
  // search.
  virtual void Start(TEngine& engine, TPuzzleKind kind) = 0;

  // Moves the search on by one step under the goal chosen now (the user may switch it between
  // two steps) and returns whether engine.Best changed. Returns within about one trial, or within
  // a few milliseconds for a search whose trials run on other threads.
  virtual bool Step(TGoal goal) = 0;

  // The number of trials counted so far, as the status bar shows it before each step.
  virtual std::int32_t TrialCount() const = 0;

  // No trial starts after this; a search with threads has joined them when it returns. Calling it
  // again does nothing.
  virtual void Stop() = 0;

  // After Stop: the last change to the best layout (a word search's fill of its empty cells).
  // Returns whether engine.Best changed.
  virtual bool Finish() = 0;
};

} // namespace lexi
