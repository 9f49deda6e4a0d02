#include "book/book_rules.h"

#include <algorithm>
#include <memory>
#include <set>

#include "book/book_file.h"
#include "puzzle/char_map.h"
#include "puzzle/random.h"

namespace lexi {

bool IsBookFileName(const std::string& path) {
  const std::string ending = "." + std::string(BookFileExtension);
  if (path.size() <= ending.size()) return false;
  std::string tail = path.substr(path.size() - ending.size());
  for (char& c : tail)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return tail == ending;
}

std::uint32_t NextBookSeed(std::uint32_t seed) {
  // The finishing mix of MurmurHash3 over a Weyl step: every seed has one next, and neighbours
  // land far apart.
  std::uint32_t h = seed + 0x9E3779B9u;
  h ^= h >> 16;
  h *= 0x85EBCA6Bu;
  h ^= h >> 13;
  h *= 0xC2B2AE35u;
  h ^= h >> 16;
  return h;
}

std::string ListTitle(const std::string& path) {
  if (path.empty() || path == "-") return {};
  std::string name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
  if (const std::size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0)
    name.resize(dot);
  std::replace(name.begin(), name.end(), '_', ' ');
  std::u32string chars;
  if (name.empty() || !DecodeUtf8Text(name, chars)) return name;
  chars[0] = CapitalOf(chars[0]);
  std::string title;
  for (const char32_t c : chars)
    AppendUtf8(title, c);
  return title;
}

std::vector<std::string> SplitAtWhiteSpace(const std::string& text) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && static_cast<unsigned char>(text[i]) <= 32)
      ++i;
    const std::size_t start = i;
    while (i < text.size() && static_cast<unsigned char>(text[i]) > 32)
      ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

std::vector<std::string> DifferentWords(const std::string& text) {
  std::vector<std::string> words;
  std::set<std::string> seen;
  for (std::string& w : SplitAtWhiteSpace(text))
    if (seen.insert(w).second) words.push_back(std::move(w));
  return words;
}

std::string PickedWords(const std::string& text, int pick, std::uint32_t seed) {
  std::vector<std::string> words = DifferentWords(text);
  const std::size_t n = words.size(), k = std::min<std::size_t>(static_cast<std::size_t>(pick), n);
  // Its own stream, apart from the search's draws that start from the same seed.
  TRandom random;
  random.Seed = seed ^ 0x5EED5EEDu;
  std::vector<std::size_t> order(n);
  for (std::size_t i = 0; i < n; ++i)
    order[i] = i;
  for (std::size_t i = 0; i < k; ++i)
    std::swap(order[i], order[i + random.Draw(static_cast<std::uint32_t>(n - i))]);
  order.resize(k);
  std::sort(order.begin(), order.end()); // in the list's order
  std::string picked;
  for (const std::size_t i : order)
    picked += words[i] + '\n';
  return picked;
}

TDifferentPuzzles::TDifferentPuzzles(const TBookPlan& plan, std::uint32_t firstSeed,
                                     TBookSearch search)
    : Plan(plan), Search(std::move(search)), Seed(firstSeed) {}

std::uint32_t TDifferentPuzzles::TakeSeed() {
  if (!First) Seed = NextBookSeed(Seed);
  First = false;
  return Seed;
}

std::optional<TBookPuzzle> TDifferentPuzzles::Make(TBookList& list, std::size_t index, int number,
                                                   std::string& error) {
  const std::vector<TBookPuzzle>& made = list.Made;
  for (int attempt = 0; attempt < MostSeedsForADifferentPuzzle; ++attempt) {
    const std::uint32_t seed = TakeSeed();
    const std::string words = Plan.Pick > 0 ? PickedWords(list.Words, Plan.Pick, seed) : list.Words;
    auto engine = std::make_unique<TEngine>();
    engine->Random.FixedReseed = seed;
    // The compact search finds the one best layout of a short list from many seeds: it is asked
    // for the best of those the book has not made yet.
    TWordTable table;
    ReadWordList(words, table);
    const bool crossword = Plan.Crossword;
    const auto refused = [&made, &table, crossword](const TLayout& l) {
      return std::any_of(made.begin(), made.end(), [&](const TBookPuzzle& p) {
        return SameBookLayout(p, l, table, crossword);
      });
    };
    const TBookSearchEnd end = Search(
        words, seed, *engine, made.empty() ? std::function<bool(const TLayout&)>() : refused);
    if (end == TBookSearchEnd::Stopped) {
      error = "interrupted: the book is not written";
      return std::nullopt;
    }
    if (end != TBookSearchEnd::Done) {
      error = "puzzle " + std::to_string(number) + " of " + list.Name + " could not be made";
      return std::nullopt;
    }
    TBookPuzzle puzzle = BookPuzzleOf(*engine, list.Clues, list.Title, seed);
    const bool again = std::any_of(made.begin(), made.end(),
                                   [&](const TBookPuzzle& p) { return SameBookLayout(p, puzzle); });
    if (again) continue;
    // Only what tells a layout apart is kept, and only while more puzzles of the list are to come.
    if (index + 1 < static_cast<std::size_t>(Plan.Count)) {
      TBookPuzzle kept;
      kept.Crossword = puzzle.Crossword;
      kept.Words = puzzle.Words;
      kept.Places = puzzle.Places;
      list.Made.push_back(std::move(kept));
    }
    return puzzle;
  }
  error = list.Name + ": " + std::to_string(MostSeedsForADifferentPuzzle) +
          " seeds in a row gave puzzles made already; the list is too short for " +
          std::to_string(Plan.Count) + " different puzzles";
  return std::nullopt;
}

} // namespace lexi
