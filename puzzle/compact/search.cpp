// Workers take trial numbers from one counter and keep the best under a lock, ranked by the
// layout and then by the lower trial number, so a limited search ends with the same layout
// whatever the number of workers.
#include "puzzle/compact/search.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <tuple>

#include "puzzle/avoid_words.h"
#include "puzzle/fair_measure.h"
#include "puzzle/puzzle_request.h"

namespace lexi::compact {

TBox FixedBox(int width, int height) {
  const int x0 = std::max(2, 50 - width / 2), y0 = std::max(2, 50 - height / 2);
  return {x0, y0, std::min(GridSize - 1, x0 + width - 1), std::min(GridSize - 1, y0 + height - 1)};
}

std::pair<int, int> FairSize(const TCompactWords& words) {
  int longest = 0;
  for (int w = 1; w <= words.Count; ++w)
    longest = std::max(longest, static_cast<int>(words.Text[static_cast<std::size_t>(w)].size()));
  // Room for the words with one letter in five shared, which the fair search reaches on every
  // sample list; its choice of places then shares as many as bring the fill to its aim.
  const double used = words.TotalLetters * 4.0 / 5.0;
  int side = std::max(longest, 2);
  if (!words.Message.empty()) {
    // A message is the whole fill: a box that the words and its letters fill with no more
    // crossings than one letter in five, and no fewer than none. The squarest such box, where
    // there is one: a long word in a short list leaves a square too many cells.
    const int message = static_cast<int>(words.Message.size());
    const int least = static_cast<int>(std::ceil(used)) + message;
    const int most = words.TotalLetters + message;
    // The box that needs about as many crossings as the fair search makes (three letters in
    // twenty), else one that needs one in twenty, else any that needs up to one in five.
    for (const int from :
         {words.TotalLetters * 17 / 20 + message, words.TotalLetters * 19 / 20 + message, least}) {
      std::pair<int, int> best{0, 0};
      for (int w = 2; w < FixedSideMost; ++w)
        for (int h = std::max(2, w - 6); h <= std::min(w, FixedSideMost - 1); ++h) {
          if (w < longest || w * h < from || w * h > most) continue;
          if (best.first == 0 || w - h < best.first - best.second ||
              (w - h == best.first - best.second && w * h < best.first * best.second))
            best = {w, h};
        }
      if (best.first > 0) return best;
    }
    while (side < FixedSideMost && side * side < least)
      ++side;
    return {side, side};
  }
  // Words of three directions or fewer seldom meet: room for them with one letter in twenty
  // shared (with only two, random lists of 16 words left less than the least fill at one in
  // five).
  int ways = 0;
  for (int d = 0; d < 8; ++d)
    ways += Allows(words.Directions, d) ? 1 : 0;
  const double cells = (ways >= 4 ? used : words.TotalLetters * 19.0 / 20.0) / (1.0 - FairFillAim);
  while (side < FixedSideMost && side * side < cells)
    ++side;
  return {side, side};
}

TCompactWords SearchWords(const TWordTable& table, const TCompactSettings& settings) {
  TCompactWords words = CompactWords(table, settings.Crossword);
  words.Directions = settings.Directions;
  int width = settings.Width, height = settings.Height;
  if (settings.Shape) width = settings.Shape->Width(), height = settings.Shape->Height();
  words.Fair = settings.Fair && !settings.Crossword;
  if (!settings.Crossword) words.Message = settings.Message;
  if (words.Fair && (width <= 0 || height <= 0)) std::tie(width, height) = FairSize(words);
  if (width > 0 && height > 0) {
    words.Fixed = FixedBox(width, height);
    if (settings.Shape) {
      words.Outside.assign(GridSize * GridSize, 1);
      for (int y = words.Fixed.Y0; y <= words.Fixed.Y1; ++y)
        for (int x = words.Fixed.X0; x <= words.Fixed.X1; ++x)
          words.Outside[static_cast<std::size_t>(TCompactGrid::Index(x, y))] =
              settings.Shape->Has(x - words.Fixed.X0, y - words.Fixed.Y0) ? 0 : 1;
    }
    words.FixedCells = words.Fixed.Width() * words.Fixed.Height();
    if (!words.Outside.empty())
      for (int y = words.Fixed.Y0; y <= words.Fixed.Y1; ++y)
        for (int x = words.Fixed.X0; x <= words.Fixed.X1; ++x)
          words.FixedCells -= words.OutsideAt(TCompactGrid::Index(x, y));
  }
  if (!settings.Crossword) {
    words.Avoid = settings.Avoid;
    // A word longer than every line of the grid can never be read in it: dropped here, it costs
    // the fill nothing. Words to avoid are read every way, whatever ways the words run.
    const std::size_t longest = static_cast<std::size_t>(
        settings.Shape ? LongestRunAlong(*settings.Shape, TPuzzleKind::Superword, AllDirections)
        : width > 0    ? std::max(width, height)
                       : GridSize);
    std::erase_if(words.Avoid,
                  [&](const std::u32string& a) { return a.empty() || a.size() > longest; });
    words.AvoidIndex.Build(words.Avoid);
  }
  words.Capital = CapitalsOf(table.CharMap);
  return words;
}

TCompactSearch::TCompactSearch(const TWordTable& table, const TCompactSettings& settings)
    : Settings(settings), Words(SearchWords(table, settings)) {
  if (settings.Share.OnCaller) {
    Running = 1;
    return;
  }
  // More workers than cores only share the cores, and each must reach a check between two words
  // before Stop returns: past one per core, a stop would wait on all of them in turn.
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const int threads = settings.Threads <= 0 ? cores : std::min(settings.Threads, cores);
  Running = threads;
  Workers.reserve(static_cast<std::size_t>(threads));
  for (int t = 0; t < threads; ++t)
    Workers.emplace_back([this] { Work(); });
}

TCompactSearch::~TCompactSearch() {
  Stop();
}

// Offers a trial's layouts to the search as they improve, so that the first layout shows long
// before the first trial ends.
class TCompactSearch::TWatch final : public TTrialWatch {
public:
  TWatch(TCompactSearch& search, std::int64_t trial) : Search(search), Trial(trial) {}
  void Improved(const TCompactGrid& grid, const TCompactKey& key) override {
    Search.Offer(grid, key, Trial, true);
  }

private:
  TCompactSearch& Search;
  std::int64_t Trial;
};

void TCompactSearch::Offer(const TCompactGrid& grid, TCompactKey key, std::int64_t trial,
                           bool provisional) {
  if (Keep(grid, key, trial, provisional) && Settings.Share.OnCaller && Settings.Share.News)
    Settings.Share.News();
}

bool TCompactSearch::Keep(const TCompactGrid& grid, TCompactKey key, std::int64_t trial,
                          bool provisional) {
  const bool judged = !Words.Crossword && (!Words.Message.empty() || !Words.Avoid.empty());
  if (Settings.Refused || judged) {
    // On the worker's own copy, outside the lock.
    thread_local TLayout scratch;
    grid.ToLayout(scratch);
    if (Settings.Refused && Settings.Refused(scratch)) return false;
    // What the fill cannot mend: a word to avoid among the words' own letters, or a reading
    // that the message's letters complete.
    if (judged) key.Clash = AvoidedAmongLetters(scratch, Words) + WriteMessage(scratch, Words);
  }
  std::lock_guard<std::mutex> lock(BestLock);
  const bool sizeGoal = Settings.SizeGoal;
  // A trial's own end never ranks below what it offered on the way, so the end of trial i
  // replaces its provisional layout, and the result of a limited search is the final layout of
  // the best trial with the lowest number, however the trials were spread over the workers.
  bool better = Best.Trial < 0 || BetterKey(key, Best.Key, sizeGoal);
  if (!better && !BetterKey(Best.Key, key, sizeGoal))
    better = trial < Best.Trial || (trial == Best.Trial && Best.Provisional && !provisional);
  if (!better) return false;
  grid.ToLayout(Best.Layout);
  Best.Key = key;
  Best.Trial = trial;
  Best.Provisional = provisional;
  Fresh = true;
  News.notify_all();
  return true;
}

bool TCompactSearch::RunNextTrial(TCompactGrid& grid) {
  if (StopFlag.load()) return false;
  const std::int64_t trial = Settings.Share.First + NextTrial.fetch_add(1) * Settings.Share.Stride;
  if (Settings.TrialLimit && trial >= *Settings.TrialLimit) return false;
  TWatch watch(*this, trial);
  const TRandom random = TrialRandom(Settings.Seed, static_cast<std::uint64_t>(trial));
  const TCompactTuning tuning = TuningOfTrial(Settings.Tuning, trial);
  if (!CompactTrial(grid, Settings.SizeGoal, random, tuning, StopFlag, &watch)) return false;
  Offer(grid, KeyOf(grid), trial, false);
  Completed.fetch_add(1);
  return true;
}

bool TCompactSearch::RunTrialHere() {
  assert(Settings.Share.OnCaller);
  if (Running.load() == 0) return false;
  if (!CallerGrid) CallerGrid = std::make_unique<TCompactGrid>(Words);
  if (RunNextTrial(*CallerGrid)) return true;
  Running = 0;
  return false;
}

void TCompactSearch::Work() {
  auto grid = std::make_unique<TCompactGrid>(Words);
  while (RunNextTrial(*grid)) {
  }
  if (Running.fetch_sub(1) == 1) {
    std::lock_guard<std::mutex> lock(BestLock);
    News.notify_all();
  }
}

std::optional<TCompactBest> TCompactSearch::Poll() {
  std::unique_lock<std::mutex> lock(BestLock, std::try_to_lock);
  if (!lock.owns_lock() || !Fresh) return std::nullopt;
  Fresh = false;
  return Best;
}

std::optional<TCompactBest> TCompactSearch::Wait(std::chrono::milliseconds most) {
  std::unique_lock<std::mutex> lock(BestLock);
  News.wait_for(lock, most, [this] { return Fresh || Running.load() == 0; });
  if (!Fresh) return std::nullopt;
  Fresh = false;
  return Best;
}

bool TCompactSearch::Done() const {
  return Running.load() == 0;
}

void TCompactSearch::Stop() {
  StopFlag.store(true);
  if (Settings.Share.OnCaller) Running = 0;
  for (std::thread& t : Workers)
    if (t.joinable()) t.join();
}

TCompactBest TCompactSearch::Finish() {
  Stop();
  std::lock_guard<std::mutex> lock(BestLock);
  TCompactBest best = Best;
  Fresh = false;
  if (!Settings.Crossword && best.Trial >= 0) {
    FinishWordSearch(best, Words, Settings.Seed);
  }
  return best;
}

namespace {

// Tries of another shape when the message's letters spell a word: half of them taller, half wider.
constexpr int SlantsMost = 12;

// Grows a layout of no fixed size a line at a time until its free cells hold `needed` letters, on
// either side in turn: a column while it is narrower than its height less slant, else a row.
void GrowFor(TLayout& l, const TCompactWords& words, int needed, int slant) {
  bool after = true;
  while (static_cast<int>(FreeCellsOf(l, words).size()) < needed) {
    const bool rowRoom = l.MinY > 2 || l.MaxY < GridSize - 1;
    const bool columnRoom = l.MinX > 2 || l.MaxX < GridSize - 1;
    if (!rowRoom && !columnRoom) break;
    const bool column = columnRoom && (!rowRoom || l.MaxX - l.MinX + slant < l.MaxY - l.MinY);
    std::int32_t& low = column ? l.MinX : l.MinY;
    std::int32_t& high = column ? l.MaxX : l.MaxY;
    if ((after && high < GridSize - 1) || low <= 2)
      ++high;
    else
      --low;
    after = !after;
  }
}

} // namespace

void FinishWordSearch(TCompactBest& best, const TCompactWords& words, std::uint32_t seed) {
  TLayout& l = best.Layout;
  const int needed = static_cast<int>(words.Message.size());
  // A puzzle of no fixed size grows towards a square until its free cells hold the message: grown
  // one way only, a long message makes a strip of tiny cells on the page. At another width the
  // message's letters fall into other lines, so where they would spell a word, a shape a little
  // taller or wider may spell none.
  if (words.Fixed.Empty() && !l.Inverted() &&
      static_cast<int>(FreeCellsOf(l, words).size()) < needed) {
    const TLayout original = l;
    for (int i = 0; i <= 2 * SlantsMost; ++i) {
      const int slant = (i + 1) / 2 * (i % 2 == 1 ? 1 : -1); // 0, 1, -1, 2, -2, ...
      TLayout grown = original;
      GrowFor(grown, words, needed, slant);
      // The square is kept when every shape tried spells a word, for the clash to be said.
      if (i == 0) l = grown;
      if (TLayout written = grown; WriteMessage(written, words) == 0) {
        l = grown;
        break;
      }
    }
  }
  const int free = static_cast<int>(FreeCellsOf(l, words).size());
  best.MessageLeft = std::max(0, needed - free);
  // A fair puzzle's leftover letters are its message and nothing else: more free cells than
  // letters is a fault to say, never a message followed by fill.
  if (words.Fair && needed > 0) best.MessageSpare = std::max(0, free - needed);
  // Its own generator, so that the fill too depends only on the seed and the layout.
  TRandom random = TrialRandom(seed, ~std::uint64_t{0});
  best.MessageClashes = CleanFill(l, words, random);
  best.Avoided = AvoidedAmongLetters(l, words);
}

} // namespace lexi::compact
