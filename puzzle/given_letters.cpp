#include "puzzle/given_letters.h"

#include <algorithm>
#include <set>

namespace lexi {

int GivenWord(const std::vector<TWordPlace>& places) {
  int best = 0;
  for (std::size_t n = 1; n < places.size(); ++n)
    if (places[n].Length > (best == 0 ? 0 : places[static_cast<std::size_t>(best)].Length))
      best = static_cast<int>(n);
  return best;
}

std::vector<std::pair<int, int>> GivenCells(const std::vector<TWordPlace>& places, bool wholeWord,
                                            int letters) {
  std::vector<std::pair<int, int>> cells;
  std::set<std::pair<int, int>> taken;
  const auto give = [&](int x, int y) {
    if (!taken.insert({x, y}).second) return false;
    cells.emplace_back(x, y);
    return true;
  };
  const int whole = wholeWord ? GivenWord(places) : 0;
  if (whole != 0) {
    const TWordPlace& p = places[static_cast<std::size_t>(whole)];
    for (int k = 0; k < p.Length; ++k)
      give(p.X + k * p.DX, p.Y + k * p.DY);
  }
  std::vector<int> words;
  for (std::size_t n = 1; n < places.size(); ++n)
    if (places[n].Length > 0 && static_cast<int>(n) != whole) words.push_back(static_cast<int>(n));
  if (words.empty() || letters <= 0) return cells;
  // First the words spread evenly over the list, one to each letter asked for, then the others
  // in the list's order, for a letter whose cell another word has given already and for the
  // rounds after the first.
  const int count = static_cast<int>(words.size());
  const int spread = std::min(count, letters);
  std::vector<int> order;
  std::vector<bool> chosen(words.size(), false);
  for (int i = 0; i < spread; ++i) {
    const auto at = static_cast<std::size_t>(static_cast<long>(i) * count / spread);
    order.push_back(words[at]);
    chosen[at] = true;
  }
  for (std::size_t i = 0; i < words.size(); ++i)
    if (!chosen[i]) order.push_back(words[i]);
  // Each word's letters from its middle outwards: 2, 1, 3, 0, 4 of five.
  const auto nth = [](int length, int round) {
    const int middle = (length - 1) / 2;
    const int step = (round + 1) / 2;
    return round % 2 == 1 ? middle - step : middle + step;
  };
  int given = 0;
  int longest = 0;
  for (const int w : words)
    longest = std::max(longest, places[static_cast<std::size_t>(w)].Length);
  for (int round = 0; given < letters && round < 2 * longest + 1; ++round)
    for (std::size_t i = 0; i < order.size() && given < letters; ++i) {
      const TWordPlace& p = places[static_cast<std::size_t>(order[i])];
      const int k = nth(p.Length, round);
      if (k < 0 || k >= p.Length) continue;
      given += give(p.X + k * p.DX, p.Y + k * p.DY);
    }
  return cells;
}

} // namespace lexi
