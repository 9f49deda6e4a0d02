// Short runs of the compact search for the tests: few steps a trial, so that a debug build under
// the sanitizers runs many lists, and two trials on two threads, finished.
#pragma once

#include <chrono>

#include "puzzle/compact/search.h"

namespace lexi::test {

inline compact::TCompactTuning QuickTuning() {
  compact::TCompactTuning t;
  t.Steps = 4;
  t.SearchSteps = 12;
  t.Evictions = 3;
  return t;
}

// The end of two short trials on two threads, with the rest of the settings given.
inline compact::TCompactBest FinishTwoTrials(const TWordTable& table,
                                             compact::TCompactSettings settings) {
  settings.Threads = 2;
  settings.TrialLimit = 2;
  settings.Tuning = QuickTuning();
  compact::TCompactSearch search(table, settings);
  while (!search.Done())
    search.Wait(std::chrono::milliseconds(20));
  return search.Finish();
}

} // namespace lexi::test
