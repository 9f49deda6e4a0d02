// When a search that makes pages has settled: its best has stopped improving, so that more time
// would give the same puzzle. The rule is measured with bench/quality on the sample lists.
#pragma once

namespace lexi {

// Before this, a search never counts as settled: the first trials' layouts come in quick steps
// and then a pause, which is not the end of their improving.
inline constexpr double SettleFloorSeconds = 0.5;

// Whether a search that has run `elapsed` seconds, its best last improved at `lastBetter`, has
// settled: past the floor, with no better layout in the last half of its time.
inline bool SearchSettled(double elapsed, double lastBetter) {
  return elapsed >= SettleFloorSeconds && elapsed - lastBetter >= elapsed / 2;
}

} // namespace lexi
