// Built once per search and only read after, so the workers share it without a lock.
#include "puzzle/compact/avoid_index.h"

#include <algorithm>

namespace lexi::compact {

void TAvoidIndex::Build(const std::vector<std::u32string>& words) {
  std::vector<std::pair<std::uint64_t, TAvoidLetter>> keyed;
  for (std::size_t w = 0; w < words.size(); ++w) {
    const std::u32string& word = words[w];
    for (std::size_t k = 0; k < word.size(); ++k) {
      const char32_t before = k == 0 ? 0 : word[k - 1];
      const char32_t after = k + 1 == word.size() ? 0 : word[k + 1];
      keyed.push_back({Key(before, word[k], after),
                       {static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(k)}});
    }
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  Letters.clear();
  Groups.clear();
  Letters.reserve(keyed.size());
  for (std::size_t i = 0; i < keyed.size(); ++i) {
    if (i == 0 || keyed[i].first != keyed[i - 1].first)
      Groups[keyed[i].first] = {static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(i)};
    ++Groups[keyed[i].first].second;
    Letters.push_back(keyed[i].second);
  }
}

std::span<const TAvoidLetter> TAvoidIndex::At(char32_t before, char32_t here,
                                              char32_t after) const {
  const auto group = Groups.find(Key(before, here, after));
  if (group == Groups.end()) return {};
  return {Letters.data() + group->second.first, group->second.second - group->second.first};
}

} // namespace lexi::compact
